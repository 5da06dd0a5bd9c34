# brindle_add_applet(<AppletName> SOURCES <files...> [LIBRARIES <targets...>])
# One applet library over a static library <AppletName>_core of the applet's own code (SOURCES),
# which the applet's unit tests link too. From the applet's folder it embeds the design image of
# <AppletName>.design and the icon <AppletName>.icon.png. The generated header
# "<AppletName>Applet.h" declares what every applet defines in its namespace velq::<AppletName>: its
# profile, information records, tables and applet object. The library's exports are those every
# applet shares and the two over these declarations (applets/common/applet/AppletExports.cpp). It
# links bitrun and velq_hw; the runtime grabcore5 is loaded by name at run time. It exports exactly
# the functions of Applet.map, which a test checks when tests are built.
include(ExportedInterface)

function(brindle_add_applet name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  brindle_add_design_image(${name} ${name}.design)
  brindle_embed_file(${name}_icon ${name}.icon.png HEADER ${name}Icon.h NAMESPACE velq::${name} SYMBOL icon)

  set(declarationsDir "${CMAKE_CURRENT_BINARY_DIR}/${name}_declarations")
  set(APPLET ${name})
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/AppletDeclarations.h.in" "${declarationsDir}/${name}Applet.h" @ONLY)
  string(CONCAT builtApplet
    "// Generated: the applet whose library the shared exports are compiled into.\n#pragma once\n\n"
    "#include \"${name}Applet.h\"\n#include \"${name}DesignImage.h\"\n#include \"${name}Icon.h\"\n\n"
    "namespace velq {\nnamespace builtApplet = ${name};\n}  // namespace velq\n")
  file(CONFIGURE OUTPUT "${declarationsDir}/exports/BuiltApplet.h" CONTENT "${builtApplet}")

  add_library(${name}_core STATIC ${ARG_SOURCES})
  set_target_properties(${name}_core PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_include_directories(${name}_core PUBLIC "${declarationsDir}")
  target_link_libraries(${name}_core PUBLIC velq_framework ${name}_design_image ${ARG_LIBRARIES} PRIVATE brindle_flags)
  add_library(${name} SHARED "${PROJECT_SOURCE_DIR}/applets/common/applet/AppletExports.cpp"
                             $<TARGET_OBJECTS:velq_framework_exports>)
  target_include_directories(${name} PRIVATE "${declarationsDir}/exports")
  target_link_libraries(${name} PRIVATE brindle_flags ${name}_core ${name}_icon)
  brindle_exported_interface(${name} "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Applet.map")
  if(BRINDLE_BUILD_TESTS)
    brindle_add_exports_test(${name} ${BRINDLE_APPLET_EXPORTS})
  endif()
  brindle_applet_output(${name})
  set_property(GLOBAL APPEND PROPERTY BRINDLE_APPLETS ${name})
endfunction()
