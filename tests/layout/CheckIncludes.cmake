# Dependencies point one way: the product (platform/, framework/, applets/) includes no header of
# the stand-ins (sim/), and the stand-ins include only interfaces/ and their own headers.
#   cmake -DSOURCE_DIR=<project root> -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)

set(violations "")
# check(<folder> <regular expression of forbidden include paths>)
function(check folder forbidden)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"${forbidden}")
    foreach(line IN LISTS includes)
      file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
      list(APPEND violations "${name}: ${line}")
    endforeach()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

foreach(product IN ITEMS platform framework applets interfaces)
  check(${product} "sim/")
endforeach()
check(sim "(framework|applets|platform|tools|tests)/")
check(interfaces "(framework|applets|platform|sim|tools|tests)/")

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "includes against the direction of the dependencies:\n  ${text}")
endif()
