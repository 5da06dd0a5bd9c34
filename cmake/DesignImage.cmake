# brindle_add_design_image(<Applet> <description>): turns an applet's design description into its
# design image. Builds ${BRINDLE_OUTPUT_DIR}/<Applet>.hap and the static library
# <Applet>_design_image, whose header "<Applet>DesignImage.h" declares the same bytes as
# velq::<Applet>::designImage and velq::<Applet>::designImageSize. The tool, hapc, comes from
# sim/design, which must be added before any applet.
function(brindle_add_design_image applet description)
  get_property(hapc GLOBAL PROPERTY BRINDLE_HAPC_COMMAND)
  get_property(hapcDepends GLOBAL PROPERTY BRINDLE_HAPC_DEPENDS)
  if(NOT hapc)
    message(FATAL_ERROR "brindle_add_design_image(${applet}): hapc is not defined yet; add sim/design first")
  endif()

  cmake_path(ABSOLUTE_PATH description BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE descriptionPath)
  set(generatedDir "${CMAKE_CURRENT_BINARY_DIR}/${applet}_design_image")
  set(image "${BRINDLE_OUTPUT_DIR}/${applet}.hap")
  set(source "${generatedDir}/${applet}DesignImage.cpp")
  set(header "${generatedDir}/${applet}DesignImage.h")

  add_custom_command(
    OUTPUT "${image}" "${source}" "${header}"
    COMMAND "${hapc}" "${descriptionPath}" "${applet}" "${image}" "${source}" "${header}"
    DEPENDS "${descriptionPath}" ${hapcDepends}
    COMMENT "Building the design image of ${applet}"
    VERBATIM)

  add_library(${applet}_design_image STATIC "${source}" "${header}")
  target_include_directories(${applet}_design_image PUBLIC "${generatedDir}")
  set_target_properties(${applet}_design_image PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_link_libraries(${applet}_design_image PRIVATE brindle_flags)
endfunction()
