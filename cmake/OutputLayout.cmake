# Every library and program lands in one folder per build, so that a test finds the applets, the
# stand-ins of the outside libraries and the design files side by side. On Windows the program's
# folder is searched first; on Linux every binary looks beside itself ($ORIGIN).

set(BRINDLE_OUTPUT_DIR "${CMAKE_BINARY_DIR}/out")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${BRINDLE_OUTPUT_DIR}")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${BRINDLE_OUTPUT_DIR}")
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")

if(WIN32)
  # Windows libraries carry no "lib" prefix: grabcore5.dll, bitrun.dll, velq_hw.dll.
  set(CMAKE_SHARED_LIBRARY_PREFIX "")
else()
  set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
  set(CMAKE_SKIP_BUILD_RPATH OFF)
  set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)
  set(CMAKE_INSTALL_RPATH "$ORIGIN")
  add_link_options(-Wl,--enable-new-dtags)
endif()

# An applet library is named after its applet on both systems (no "lib" prefix), so that the base
# name of its file, which names its settings section, is the same everywhere.
function(brindle_applet_output target)
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME "${target}")
endfunction()

# A library that lives in a subfolder of the output folder (the runtime variants) still finds the
# shared libraries of the main folder.
function(brindle_output_subfolder target subfolder)
  set(dir "${BRINDLE_OUTPUT_DIR}/${subfolder}")
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${dir}"
    LIBRARY_OUTPUT_DIRECTORY "${dir}")
  if(NOT WIN32)
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN:$ORIGIN/..")
  endif()
endfunction()
