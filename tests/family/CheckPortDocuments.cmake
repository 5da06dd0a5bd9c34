# The GenApi documents that applet_family_test wrote, read by a real XML parser (xmllint): each is
# well-formed, and every feature's value, every category's feature and every register's port names
# a node of the same document.
#
#   cmake -DXMLLINT=<xmllint> -DDOCUMENTS=<folder with one folder per applet> -DAPPLETS=<name;...>
#         -DPORTS=<port count;...> -P CheckPortDocuments.cmake

# Node names in the document's namespace, whatever prefix it binds.
set(named "//*[local-name()='%s']")
set(nodeNames "//*/@Name")
string(REPLACE "%s" "pValue" values "${named}")
string(REPLACE "%s" "pFeature" features "${named}")
string(REPLACE "%s" "pPort" ports "${named}")
set(danglingReferences "count(${values}[not(. = ${nodeNames})] | ${features}[not(. = ${nodeNames})] | ${ports}[not(. = ${nodeNames})])")
set(references "count(${values} | ${features} | ${ports})")

foreach(applet portCount IN ZIP_LISTS APPLETS PORTS)
  math(EXPR lastPort "${portCount} - 1")
  foreach(port RANGE ${lastPort})
    set(document "${DOCUMENTS}/${applet}/port${port}.xml")
    if(NOT EXISTS "${document}")
      message(SEND_ERROR "${applet} port ${port}: no document at ${document}")
      continue()
    endif()
    execute_process(COMMAND "${XMLLINT}" --noout "${document}" RESULT_VARIABLE rc ERROR_VARIABLE problem)
    if(NOT rc EQUAL 0)
      message(SEND_ERROR "${applet} port ${port}: not well-formed:\n${problem}")
      continue()
    endif()
    foreach(query IN ITEMS danglingReferences references)
      execute_process(COMMAND "${XMLLINT}" --xpath "${${query}}" "${document}"
        OUTPUT_VARIABLE ${query}Count ERROR_VARIABLE problem RESULT_VARIABLE rc)
      string(STRIP "${${query}Count}" ${query}Count)
      if(NOT rc EQUAL 0)
        message(SEND_ERROR "${applet} port ${port}: ${query}: ${problem}")
      endif()
    endforeach()
    if(NOT danglingReferencesCount STREQUAL "0")
      message(SEND_ERROR "${applet} port ${port}: ${danglingReferencesCount} references name no node")
    endif()
    if(referencesCount LESS 1)
      message(SEND_ERROR "${applet} port ${port}: no feature names a node")
    endif()
  endforeach()
endforeach()
