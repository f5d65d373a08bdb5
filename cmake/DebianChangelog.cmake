# A Debian package carries a changelog in Debian's format; this one points at
# CHANGELOG.md and takes its version and date from there (cmake/ReleaseDate.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseDate.cmake)
if(KELVANE_RELEASE_DATE)
  execute_process(COMMAND date --utc --rfc-email --date "${KELVANE_RELEASE_DATE} 00:00:00"
                  OUTPUT_VARIABLE KELVANE_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  set(changelog ${PROJECT_BINARY_DIR}/debian/changelog)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/debian-changelog.in ${changelog} @ONLY)
  # Compressed to the most with no name or time stamp inside, as lintian expects.
  execute_process(COMMAND gzip -9 -n -k -f ${changelog} COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
