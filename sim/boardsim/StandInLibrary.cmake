# boardsim_stand_in(<target> <sources...>): a shared library of the simulated board that includes
# from the project root, as its users do, and sees the outside libraries' interfaces only. Each
# names its exported interface with brindle_exported_interface.
include(ExportedInterface)

function(boardsim_stand_in target)
  add_library(${target} SHARED ${ARGN})
  target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../..")
  target_link_libraries(${target} PUBLIC brindle_interfaces PRIVATE brindle_flags)
endfunction()
