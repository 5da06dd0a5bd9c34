# Dependencies point one way: the product (platform/, framework/, applets/) includes no header of
# the stand-ins (sim/), and the stand-ins include only interfaces/ and their own headers. Within
# applets/, the shared engine's folders are layers that include only themselves and those below
# them, shared code includes no applet's folder, and no applet includes another's.
#   cmake -DSOURCE_DIR=<project root> -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)

# The folders of applets/common/, bottom first.
set(common_layers vocabulary design shapes trigger camera registry configuration applet)
# The applets that build on the line-scan family's shared folder, applets/linescan/.
set(line_scan_applets TetraScanMono16 TetraScanMono8 TetraScanColor24)

set(violations "")

# The sources of a folder with their quoted include paths, as "<source>|<path>" entries.
function(quoted_includes folder out)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  set(entries "")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" path "${line}")
      list(APPEND entries "${name}|${path}")
    endforeach()
  endforeach()
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

# check(<folder> <regular expression of forbidden include paths>)
function(check folder forbidden)
  quoted_includes(${folder} entries)
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 1 path)
    if(path MATCHES "^${forbidden}")
      list(GET parts 0 name)
      list(APPEND violations "${name}: #include \"${path}\"")
    endif()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

foreach(product IN ITEMS platform framework applets interfaces)
  check(${product} "sim/")
endforeach()
check(sim "(framework|applets|platform|tools|tests)/")
check(interfaces "(framework|applets|platform|sim|tools|tests)/")

# A file of applets/common/ includes its own layer and those listed before it; a folder missing from
# the list has no place in the order.
quoted_includes(applets/common entries)
foreach(entry IN LISTS entries)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 path)
  string(REGEX REPLACE "^applets/common/([^/]*)/.*" "\\1" own "${name}")
  list(FIND common_layers "${own}" own_rank)
  if(own_rank EQUAL -1)
    list(APPEND violations "${name}: its folder is not in the layer order of applets/common/")
  elseif(path MATCHES "^applets/common/([^/]*)/")
    list(FIND common_layers "${CMAKE_MATCH_1}" rank)
    if(rank GREATER own_rank OR rank EQUAL -1)
      list(APPEND violations "${name}: #include \"${path}\" (a layer above ${own}/)")
    endif()
  endif()
endforeach()

# Shared code includes no applet's folder.
foreach(shared IN ITEMS applets/common framework)
  quoted_includes(${shared} entries)
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 1 path)
    if(path MATCHES "^applets/([^/]*)/" AND NOT CMAKE_MATCH_1 STREQUAL "common")
      list(GET parts 0 name)
      list(APPEND violations "${name}: #include \"${path}\" (an applet's folder)")
    endif()
  endforeach()
endforeach()

# An applet's folder includes its own, applets/common/ and, for a line-scan applet, applets/linescan/.
file(GLOB applet_folders LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}/applets" "${SOURCE_DIR}/applets/*")
foreach(applet IN LISTS applet_folders)
  if(applet STREQUAL "common" OR NOT IS_DIRECTORY "${SOURCE_DIR}/applets/${applet}")
    continue()
  endif()
  set(allowed "${applet}" common)
  if(applet IN_LIST line_scan_applets)
    list(APPEND allowed linescan)
  endif()
  quoted_includes(applets/${applet} entries)
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 1 path)
    if(path MATCHES "^applets/([^/]*)/" AND NOT CMAKE_MATCH_1 IN_LIST allowed)
      list(GET parts 0 name)
      list(APPEND violations "${name}: #include \"${path}\" (another applet's folder)")
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "includes against the direction of the dependencies:\n  ${text}")
endif()
