# brindle_add_applet(<AppletName> SOURCES <files...>)
# One applet library: the applet's own sources, the exports every applet shares, the framework and
# the embedded design image (from <AppletName>.design in the applet's folder). It links bitrun and
# velq_hw; the runtime grabcore5 is loaded by name at run time.
function(brindle_add_applet name)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  brindle_add_design_image(${name} ${name}.design)
  add_library(${name} SHARED ${ARG_SOURCES} $<TARGET_OBJECTS:velq_framework_exports>)
  target_link_libraries(${name} PRIVATE brindle_flags velq_framework ${name}_design_image bitrun velq_hw)
  brindle_applet_output(${name})
endfunction()
