# Flags every target of the project shares. Warnings are errors where BRINDLE_WARNINGS_AS_ERRORS
# says so (every preset); floating point stays IEEE-exact (no contraction into fused multiply-add)
# so documented tick and table values match on every flavour; symbols are hidden unless a library
# exports them on purpose.

set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_library(brindle_flags INTERFACE)
target_compile_options(brindle_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -ffp-contract=off -fno-fast-math)

# Off by default: a build configured by hand with another build type or compiler must not stop on
# a compiler's false positive.
option(BRINDLE_WARNINGS_AS_ERRORS "Treat compiler warnings as errors (on in every preset)" OFF)
if(BRINDLE_WARNINGS_AS_ERRORS)
  target_compile_options(brindle_flags INTERFACE -Werror)
endif()

if(WIN32)
  # Static runtime: the DLLs and programs need no compiler runtime DLL beside them.
  target_link_options(brindle_flags INTERFACE -static -static-libgcc -static-libstdc++)
  target_compile_definitions(brindle_flags INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX)
else()
  # Each library binds its own exported names first: applets and the runtime export functions
  # of the same names.
  target_link_options(brindle_flags INTERFACE -Wl,-Bsymbolic -Wl,--no-undefined)
endif()

set(BRINDLE_SANITIZE "" CACHE STRING "Sanitizers to build with: empty, 'address;undefined' or 'thread'")
if(BRINDLE_SANITIZE)
  list(JOIN BRINDLE_SANITIZE "," _brindle_sanitizers)
  target_compile_options(brindle_flags INTERFACE -fsanitize=${_brindle_sanitizers} -fno-omit-frame-pointer
    -fno-sanitize-recover=all)
  target_link_options(brindle_flags INTERFACE -fsanitize=${_brindle_sanitizers})
endif()
