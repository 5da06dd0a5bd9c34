# brindle_exported_interface(<target> <version script>): the shared library <target> exports exactly
# the functions its interface names. Hidden visibility alone still lets the standard library's
# template instances and unique objects into the dynamic symbol table, and a unique object keeps
# the library loaded for good; so on ELF the linker's version script, which lists the interface
# and makes every other name local, decides. On Windows only dllexport'ed functions (and those of
# a module-definition file) are exported: every library here marks its interface, so the linker
# never falls back to exporting everything.
include_guard(GLOBAL)

function(brindle_exported_interface target script)
  if(WIN32)
    return()
  endif()
  cmake_path(ABSOLUTE_PATH script BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE scriptPath)
  target_link_options(${target} PRIVATE "LINKER:--version-script=${scriptPath}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${scriptPath}")
endfunction()
