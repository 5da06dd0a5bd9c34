# What `cmake --install` delivers, into one folder as a frame-grabber host finds applets: each applet
# library beside its design file (component "applets"), and for trying an applet without a board the
# host program with the stand-ins of the runtime, bitrun, velq_hw and the simulated board
# (component "simulation"), which the host program and the applets find beside themselves.

# Called once every applet is defined.
function(brindle_install_delivery)
  get_property(applets GLOBAL PROPERTY BRINDLE_APPLETS)
  foreach(applet IN LISTS applets)
    install(PROGRAMS "$<TARGET_FILE:${applet}>" DESTINATION . COMPONENT applets)
    install(FILES "${BRINDLE_OUTPUT_DIR}/${applet}.hap" DESTINATION . COMPONENT applets)
  endforeach()
  foreach(target IN ITEMS applet-host boardsim grabcore5 bitrun velq_hw)
    install(PROGRAMS "$<TARGET_FILE:${target}>" DESTINATION . COMPONENT simulation)
  endforeach()
endfunction()
