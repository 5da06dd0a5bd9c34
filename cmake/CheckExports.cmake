# brindle_add_exports_test(<library target> <expected name[@ordinal]...>): a test that compares the
# names the library exports with the expected list, exactly; on Windows also the ordinals the list
# gives as name@ordinal. On ELF every defined dynamic symbol counts, data, weak and unique objects
# as much as functions. The test runs this file in CMake's script mode:
#   cmake -DLIBRARY=<file> -DEXPECTED=<name[@ordinal],...> -DLISTER=<nm or objdump> [-DWINDOWS=ON] -P CheckExports.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
  string(REPLACE "," ";" expected "${EXPECTED}")

  set(exports "")
  if(WINDOWS)
    execute_process(COMMAND "${LISTER}" -p "${LIBRARY}" OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "${LISTER} -p ${LIBRARY} failed")
    endif()
    string(REGEX MATCH "Ordinal Base[ \t]+([0-9]+)" base "${dump}")
    set(base "${CMAKE_MATCH_1}")
    string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n([^\n]+\n)+" table "${dump}")
    string(REGEX MATCHALL "\\[ *[0-9]+\\] [A-Za-z_][A-Za-z0-9_]*" rows "${table}")
    foreach(row IN LISTS rows)
      string(REGEX REPLACE "\\[ *([0-9]+)\\] (.*)" "\\1;\\2" parts "${row}")
      list(GET parts 0 index)
      list(GET parts 1 name)
      math(EXPR ordinal "${index} + ${base}")
      list(APPEND exports "${name}@${ordinal}")
    endforeach()
    # An expected name without an ordinal matches the name at any ordinal.
    set(actual "")
    foreach(export IN LISTS exports)
      string(REGEX REPLACE "@.*" "" name "${export}")
      if("${export}" IN_LIST expected)
        list(APPEND actual "${export}")
      else()
        list(APPEND actual "${name}")
      endif()
    endforeach()
  else()
    execute_process(COMMAND "${LISTER}" -D --defined-only "${LIBRARY}" OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "${LISTER} -D --defined-only ${LIBRARY} failed")
    endif()
    # Rows are "<address> <type> <name>"; every type counts.
    string(REGEX MATCHALL "[^\n]+" rows "${dump}")
    set(actual "")
    foreach(row IN LISTS rows)
      string(REGEX REPLACE "^[0-9a-f]* *[^ ] " "" name "${row}")
      list(APPEND actual "${name}")
    endforeach()
    list(TRANSFORM expected REPLACE "@.*" "")
  endif()

  list(SORT actual)
  list(SORT expected)
  if(NOT actual STREQUAL expected)
    list(JOIN actual "\n  " actualText)
    list(JOIN expected "\n  " expectedText)
    message(FATAL_ERROR "${LIBRARY} exports\n  ${actualText}\nbut should export\n  ${expectedText}")
  endif()
  return()
endif()

function(brindle_add_exports_test target)
  if(WIN32)
    set(lister "${CMAKE_OBJDUMP}")
  else()
    set(lister "${CMAKE_NM}")
  endif()
  list(JOIN ARGN "," expected)
  add_test(NAME exports_${target}
    COMMAND "${CMAKE_COMMAND}" "-DLIBRARY=$<TARGET_FILE:${target}>" "-DEXPECTED=${expected}" "-DLISTER=${lister}"
      "-DWINDOWS=${WIN32}" -P "${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
endfunction()

# What every applet library exports, and nothing else.
set(BRINDLE_APPLET_EXPORTS
  Std_entry Info Fg_setParameterWithType Fg_getParameterWithType Fg_getNrOfParameter Fg_getParameterName
  Fg_getParameterId Fg_getParameterIdByName Fg_getEventMask Fg_getEventName Fg_saveConfig Fg_loadConfig
  Fg_getParameterInfoXML Fg_getParameterInfo Fg_getAppletId Fg_AcquireEx Fg_stopAcquireEx Fg_getStatusEx
  Fg_getLastPicNumberEx Fg_getLastPicNumberBlockingEx Fg_FreeGrabber Fg_getLastErrorNumber Fg_AllocShading
  Fg_FreeShading Shad_SetSubValueLine Shad_SetMultValueLine Shad_SetFixedPatternNoiseLine Shad_GetMaxLine
  Shad_GetAccess Shad_FreeAccess Shad_WriteActLine)
