# How a library of the project is declared: its folders are include roots (headers are included
# by file name), in the build tree and, once installed, in include/KWindow, with include/ a root
# too so that a consumer may write <KWindow/KConsoleWnd.h>; the library requires C++20 of its
# users; the library, its headers and its place in the package's target list are installed with
# it.

function(kwindow_library target)
  cmake_parse_arguments(ARG "" "" "FOLDERS" ${ARGN})
  foreach(dir ${ARG_FOLDERS})
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${dir}>)
    file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.def)
    install(FILES ${headers} DESTINATION ${KWINDOW_INSTALL_INCLUDEDIR} COMPONENT Development)
  endforeach()
  target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${KWINDOW_INSTALL_INCLUDEDIR}>
                                                 $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${target} PUBLIC cxx_std_20)
  kwindow_install_target(${target})
endfunction()

# A library or program that the package installs (libraries in lib/, programs in bin/).
function(kwindow_install_target target)
  install(TARGETS ${target} EXPORT KWindowTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
endfunction()
