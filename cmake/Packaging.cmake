# Packages of the installed tree (cmake/Install.cmake) with CPack: a Debian
# package on Linux (`cpack -G DEB` in a build folder; scripts/package does it
# all). The version is project()'s, which is also the text of `kelvane -v`.
set(CPACK_PACKAGE_NAME kelvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kelvane developers")
set(CPACK_PACKAGE_CONTACT "${KELVANE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "compare two Tarvo design models and report the differences")
# Lines of at most 80 characters, as Debian's description field wants them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Kelvane reads two object-oriented design models in the Tarvo model format,"
  "the nested, parenthesised text notation of a visual modelling tool, and"
  "reports the categories, classes, members, relationships, associations,"
  "scenarios and diagrams that were added, deleted, moved or changed."
  ""
  "kelvane writes an indented text report to a file; kelvane-diff follows the"
  "conventions of diff, prints text or JSON on standard output and serves as"
  "git's diff driver for model files.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# Directories the package creates are 0755 whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(CPACK_GENERATOR DEB)
  # kelvane_<version>_<architecture>.deb
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION devel)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The libraries the programs link, as dpkg-shlibdeps finds them (dpkg-dev).
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
  include(${CMAKE_CURRENT_LIST_DIR}/DebianChangelog.cmake)
endif()

include(CPack)
