# Test programs: GoogleTest, one CTest test per program. The Windows flavour builds GoogleTest from
# the sources Debian installs and runs every program under Wine (the cross-compiling emulator).
# Export tables are checked by brindle_add_exports_test.
include(CheckExports)

if(CMAKE_CROSSCOMPILING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
  foreach(lib gtest gtest_main gmock gmock_main)
    # Compiled once as plain objects rather than again in every test program's link-time step.
    # Its GCC visibility attributes mean nothing to a Windows target: its own sources are told so.
    set_target_properties(${lib} PROPERTIES INTERPROCEDURAL_OPTIMIZATION OFF)
    target_compile_options(${lib} PRIVATE -Wno-attributes)
    target_link_options(${lib} INTERFACE -static -static-libgcc -static-libstdc++)
    if(NOT TARGET GTest::${lib})
      add_library(GTest::${lib} ALIAS ${lib})
    endif()
  endforeach()
  set(BRINDLE_WINE_PREFIX "${CMAKE_BINARY_DIR}/wineprefix")
  set(BRINDLE_TEST_ENVIRONMENT "WINEDEBUG=-all" "WINEPREFIX=${BRINDLE_WINE_PREFIX}")
  # Wine creates its prefix on first use; do that once before any test runs.
  add_test(NAME wine_prefix COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init)
  set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine
    ENVIRONMENT "${BRINDLE_TEST_ENVIRONMENT}" TIMEOUT 600)
else()
  find_package(GTest REQUIRED)
  set(BRINDLE_TEST_ENVIRONMENT "")
endif()

# brindle_add_test(<name> SOURCES <files...> LIBRARIES <targets...> [ENVIRONMENT <NAME=VALUE...>])
function(brindle_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE brindle_flags GTest::gmock GTest::gtest_main ${ARG_LIBRARIES})
  # The test folders as the program, which runs in the output folder, reaches them.
  target_compile_definitions(${name} PRIVATE TEST_FOLDERS="${BRINDLE_TEST_FOLDERS_FROM_OUTPUT}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${BRINDLE_TEST_ENVIRONMENT};${ARG_ENVIRONMENT}"
    WORKING_DIRECTORY "${BRINDLE_OUTPUT_DIR}"
    TIMEOUT 600)
  if(CMAKE_CROSSCOMPILING)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
  endif()
endfunction()
