# What `cmake --install` delivers, into one folder as a frame-grabber host finds applets: each applet
# library beside its design file (component "applets"), and for trying an applet without a board the
# host program with the stand-ins of the runtime, bitrun, velq_hw and the simulated board
# (component "simulation"), which the host program and the applets find beside themselves. The
# delivered libraries and programs are stripped; the build folder keeps its copies with their debug
# information. The target "delivery" builds exactly what is delivered.

# Installs a library or program of the build into the delivery folder, and strips the installed copy.
function(brindle_deliver target component)
  install(PROGRAMS "$<TARGET_FILE:${target}>" DESTINATION . COMPONENT ${component})
  install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/$<TARGET_FILE_NAME:${target}>\" COMMAND_ERROR_IS_FATAL ANY)"
    COMPONENT ${component})
endfunction()

# Called once every applet is defined.
function(brindle_install_delivery)
  if(NOT CMAKE_STRIP)
    message(FATAL_ERROR "No strip program was found (binutils); the delivery strips what it installs")
  endif()
  get_property(applets GLOBAL PROPERTY BRINDLE_APPLETS)
  set(simulation applet-host boardsim grabcore5 bitrun velq_hw)
  foreach(applet IN LISTS applets)
    brindle_deliver(${applet} applets)
    # Written by the applet's build, so the delivery target names only the applet.
    install(FILES "${BRINDLE_OUTPUT_DIR}/${applet}.hap" DESTINATION . COMPONENT applets)
  endforeach()
  foreach(target IN LISTS simulation)
    brindle_deliver(${target} simulation)
  endforeach()
  add_custom_target(delivery)
  add_dependencies(delivery ${applets} ${simulation})
endfunction()
