# brindle_add_applet(<AppletName> EXPORTS <files...> SOURCES <files...> [LIBRARIES <targets...>])
# One applet library: its exported entries (EXPORTS) and the exports every applet shares, over a
# static library <AppletName>_core of the applet's own code (SOURCES), which the applet's unit tests
# link too. The design image is embedded from <AppletName>.design in the applet's folder. It links
# bitrun and velq_hw; the runtime grabcore5 is loaded by name at run time. It exports exactly the
# functions of Applet.map, which a test checks when tests are built.
include(ExportedInterface)

function(brindle_add_applet name)
  cmake_parse_arguments(ARG "" "" "EXPORTS;SOURCES;LIBRARIES" ${ARGN})
  brindle_add_design_image(${name} ${name}.design)
  add_library(${name}_core STATIC ${ARG_SOURCES})
  set_target_properties(${name}_core PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_link_libraries(${name}_core PUBLIC velq_framework ${name}_design_image ${ARG_LIBRARIES} PRIVATE brindle_flags)
  add_library(${name} SHARED ${ARG_EXPORTS} $<TARGET_OBJECTS:velq_framework_exports>)
  target_link_libraries(${name} PRIVATE brindle_flags ${name}_core)
  brindle_exported_interface(${name} "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Applet.map")
  if(BRINDLE_BUILD_TESTS)
    brindle_add_exports_test(${name} ${BRINDLE_APPLET_EXPORTS})
  endif()
  brindle_applet_output(${name})
  set_property(GLOBAL APPEND PROPERTY BRINDLE_APPLETS ${name})
endfunction()
