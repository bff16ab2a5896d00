# Compiler and linker flags of every target of the project (this folder and below only, so that
# an enclosing project keeps its own).

add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)

# GCC 12 at -O3 (the Release build) reports a string literal joined to a temporary string
# ("a" + std::string(...)) as an overlapping copy of 2^63 bytes from inside its own standard
# library: a fault of that compiler's inliner, mended in GCC 13, that fires at some fifty plain
# string joins. Only that compiler's optimised builds leave the warning out; every other build
# keeps it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options("$<$<CONFIG:Release>:-Wno-restrict>")
endif()

# The project's shared libraries are never interposed: calls between functions of one library
# bind inside it at link time (-Bsymbolic-functions) and the compiler may inline and call them
# directly (-fno-semantic-interposition), instead of every call going through the procedure
# linkage table and its global offset entry. Function addresses and the libraries' data are as
# before (data symbols are left to the dynamic linker).
# Link options for libraries only (shared and module libraries) take this condition.
set(KWINDOW_IS_LIBRARY
    "$<OR:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>,$<STREQUAL:$<TARGET_PROPERTY:TYPE>,MODULE_LIBRARY>>")
add_compile_options(-fno-semantic-interposition)
add_link_options("$<${KWINDOW_IS_LIBRARY}:-Wl,-Bsymbolic-functions>")

# Sanitizer builds: the first error stops the program (-fno-sanitize-recover=all), so that a
# finding fails its test instead of scrolling past in the log.
set(KWINDOW_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
if(KWINDOW_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link ${KWINDOW_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
elseif(KWINDOW_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(WARNING "KWINDOW_SANITIZE is meant for clang (CC=clang-14 CXX=clang++-14); "
                    "${CMAKE_CXX_COMPILER_ID} may report differently")
  endif()
  add_compile_options(${KWINDOW_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
endif()

# A shared library leaves no symbol unresolved: a function declared and called but never
# defined (a native of the manifest without a body) fails the link instead of the load.
# Sanitizer builds leave this out: clang links the sanitizer runtimes into the programs only, so
# the libraries' calls into them are resolved at load time by design; the plain build checks.
if(NOT KWINDOW_FUZZ AND NOT KWINDOW_SANITIZE)
  add_link_options("$<${KWINDOW_IS_LIBRARY}:-Wl,-z,defs>")
endif()
