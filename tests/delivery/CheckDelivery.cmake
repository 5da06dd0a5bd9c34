# The delivery folder as `cmake --install` makes it: the "applets" component holds exactly each
# applet library, exporting exactly the applet exports, and its design file; with the "simulation"
# component beside it, the host program runs every applet from that folder. Every delivered library
# and program is stripped, while its copy in the build's output folder keeps its debug information
# when the build compiles with it (DEBUG_INFO); that output folder holds no folder.
#
#   cmake -DBUILD_DIR=<build folder> -DOUTPUT_DIR=<its output folder> -DWORK_DIR=<scratch folder>
#         -DAPPLETS=<name;...> -DLIBRARY_SUFFIX=<.so or .dll> -DPROGRAM_SUFFIX=<"" or .exe>
#         -DEXPORTS=<name,...> -DLISTER=<nm or objdump> -DOBJDUMP=<objdump> -DDEBUG_INFO=<ON or OFF>
#         -DWINDOWS=<ON or empty> -DEMULATOR=<loader or empty> -DCHECK_EXPORTS=<CheckExports.cmake>
#         -P CheckDelivery.cmake

cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK_DIR}")
set(delivery "${WORK_DIR}/delivery")

function(install_component component)
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${delivery}" --component ${component}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE problem)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "installing ${component} failed:\n${problem}")
  endif()
endfunction()

# The debug sections of a library or program, as objdump lists its sections.
function(debug_sections file result)
  execute_process(COMMAND "${OBJDUMP}" -h "${file}" OUTPUT_VARIABLE dump RESULT_VARIABLE rc ERROR_VARIABLE problem)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -h ${file} failed:\n${problem}")
  endif()
  string(REGEX MATCHALL " \\.z?debug_[a-z_]+" sections "${dump}")
  list(TRANSFORM sections STRIP)
  set(${result} "${sections}" PARENT_SCOPE)
endfunction()

install_component(applets)
file(GLOB delivered RELATIVE "${delivery}" "${delivery}/*")
set(expected "")
foreach(applet IN LISTS APPLETS)
  list(APPEND expected "${applet}${LIBRARY_SUFFIX}" "${applet}.hap")
endforeach()
list(SORT delivered)
list(SORT expected)
if(NOT delivered STREQUAL expected)
  message(SEND_ERROR "the applets component holds\n  ${delivered}\nbut should hold\n  ${expected}")
endif()

foreach(applet IN LISTS APPLETS)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DLIBRARY=${delivery}/${applet}${LIBRARY_SUFFIX}" "-DEXPECTED=${EXPORTS}"
                          "-DLISTER=${LISTER}" "-DWINDOWS=${WINDOWS}" -P "${CHECK_EXPORTS}"
    RESULT_VARIABLE rc ERROR_VARIABLE problem)
  if(NOT rc EQUAL 0)
    message(SEND_ERROR "${applet}: ${problem}")
  endif()
endforeach()

install_component(simulation)
foreach(applet IN LISTS APPLETS)
  execute_process(COMMAND ${EMULATOR} "${delivery}/applet-host${PROGRAM_SUFFIX}" ${applet} info 4176
    WORKING_DIRECTORY "${WORK_DIR}" OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^info 4176 = ${applet}\r?\n$")
    message(SEND_ERROR "applet-host from the delivery folder on ${applet}: exit ${rc}\n${out}${err}")
  endif()
endforeach()

# Stripped in the delivery, not in the build.
file(GLOB binaries RELATIVE "${delivery}" "${delivery}/*")
list(FILTER binaries EXCLUDE REGEX "\\.hap$")
foreach(binary IN LISTS binaries)
  debug_sections("${delivery}/${binary}" delivered)
  if(delivered)
    message(SEND_ERROR "${binary} is delivered with its debug sections ${delivered}")
  endif()
  if(DEBUG_INFO)
    debug_sections("${OUTPUT_DIR}/${binary}" built)
    if(NOT ".debug_info" IN_LIST built)
      message(SEND_ERROR "${OUTPUT_DIR}/${binary} lost its debug information")
    endif()
  endif()
endforeach()

# The build's output folder holds what was built, side by side, and no folder: what only tests load
# by path lies in the test folders beside it.
file(GLOB outputEntries LIST_DIRECTORIES true "${OUTPUT_DIR}/*")
foreach(entry IN LISTS outputEntries)
  if(IS_DIRECTORY "${entry}")
    message(SEND_ERROR "the output folder holds a folder: ${entry}")
  endif()
endforeach()
