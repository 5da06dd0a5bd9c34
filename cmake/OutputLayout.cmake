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

# What only tests load by path (the runtime variants, a probe library, a folder without the
# runtime) lives in subfolders beside the output folder, so that the output folder holds only what
# was built: the build system makes every target's folder when it is configured.
set(BRINDLE_TEST_FOLDERS_DIR "${CMAKE_BINARY_DIR}/test-folders")
# The same folder as the test programs, which run in the output folder, reach it.
file(RELATIVE_PATH BRINDLE_TEST_FOLDERS_FROM_OUTPUT "${BRINDLE_OUTPUT_DIR}" "${BRINDLE_TEST_FOLDERS_DIR}")

# A library in a test folder still finds the shared libraries of the output folder.
function(brindle_test_folder target subfolder)
  set(dir "${BRINDLE_TEST_FOLDERS_DIR}/${subfolder}")
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${dir}"
    LIBRARY_OUTPUT_DIRECTORY "${dir}")
  if(NOT WIN32)
    file(RELATIVE_PATH backToOutput "${dir}" "${BRINDLE_OUTPUT_DIR}")
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN:$ORIGIN/${backToOutput}")
  endif()
endfunction()
