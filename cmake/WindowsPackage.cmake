# The package for Windows users: a zip of kelvane.exe and kelvane-diff.exe
# with the README and the licence, made by a Windows build:
#   cmake --build build-windows --target package
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Windows")
  return()
endif()

install(TARGETS kelvane kelvane-diff RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME kelvane)
set(CPACK_PACKAGE_VENDOR "Kelvane developers")
set(CPACK_SYSTEM_NAME windows-x64)
# The programs without their debugging information.
set(CPACK_STRIP_FILES TRUE)
