# The CMake package: after `cmake --install`, find_package(KWindow) gives the imported targets
# KWindow::KWindow (libKWindow.so), KWindow::Core, KWindow::Engine, KWindow::Win32,
# KWindow::Win32Xml, KWindow::Win32Net and the program KWindow::kwindow-host.
include(CMakePackageConfigHelpers)

install(EXPORT KWindowTargets NAMESPACE KWindow:: DESTINATION ${KWINDOW_INSTALL_CMAKEDIR}
  COMPONENT Development)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/KWindowConfig.cmake.in
  ${PROJECT_BINARY_DIR}/KWindowConfig.cmake INSTALL_DESTINATION ${KWINDOW_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KWindowConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KWindowConfig.cmake ${PROJECT_BINARY_DIR}/KWindowConfigVersion.cmake
  DESTINATION ${KWINDOW_INSTALL_CMAKEDIR} COMPONENT Development)
