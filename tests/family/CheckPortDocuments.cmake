# The GenApi documents that applet_family_test wrote, one per port of each applet (the test checks
# that every port has one), read by a real XML parser (xmllint): each is well-formed, and every
# feature's value, every category's feature and every register's port names a node of the same
# document.
#
#   cmake -DXMLLINT=<xmllint> -DDOCUMENTS=<folder with one folder per applet> -DAPPLETS=<name;...>
#         -P CheckPortDocuments.cmake

# Node names in the document's namespace, whatever prefix it binds.
set(named "//*[local-name()='%s']")
set(nodeNames "//*/@Name")
string(REPLACE "%s" "pValue" values "${named}")
string(REPLACE "%s" "pFeature" features "${named}")
string(REPLACE "%s" "pPort" ports "${named}")
set(danglingReferences "count(${values}[not(. = ${nodeNames})] | ${features}[not(. = ${nodeNames})] | ${ports}[not(. = ${nodeNames})])")
set(references "count(${values} | ${features} | ${ports})")

foreach(applet IN LISTS APPLETS)
  file(GLOB documents "${DOCUMENTS}/${applet}/port*.xml")
  if(NOT documents)
    message(SEND_ERROR "${applet}: no document in ${DOCUMENTS}/${applet}")
  endif()
  foreach(document IN LISTS documents)
    get_filename_component(port "${document}" NAME_WE)
    execute_process(COMMAND "${XMLLINT}" --noout "${document}" RESULT_VARIABLE rc ERROR_VARIABLE problem)
    if(NOT rc EQUAL 0)
      message(SEND_ERROR "${applet} ${port}: not well-formed:\n${problem}")
      continue()
    endif()
    foreach(query IN ITEMS danglingReferences references)
      execute_process(COMMAND "${XMLLINT}" --xpath "${${query}}" "${document}"
        OUTPUT_VARIABLE ${query}Count ERROR_VARIABLE problem RESULT_VARIABLE rc)
      string(STRIP "${${query}Count}" ${query}Count)
      if(NOT rc EQUAL 0)
        message(SEND_ERROR "${applet} ${port}: ${query}: ${problem}")
      endif()
    endforeach()
    if(NOT danglingReferencesCount STREQUAL "0")
      message(SEND_ERROR "${applet} ${port}: ${danglingReferencesCount} references name no node")
    endif()
    if(referencesCount LESS 1)
      message(SEND_ERROR "${applet} ${port}: no feature names a node")
    endif()
  endforeach()
endforeach()
