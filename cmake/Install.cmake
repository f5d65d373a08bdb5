# What `cmake --install` and the package put on a machine: the two programs,
# their documentation, manual pages and shell completions. Tests, benchmarks,
# fuzz targets and the model generator stay in the build folder.
include(GNUInstallDirs)
set(KELVANE_CONTACT "Kelvane developers <kelvane@example.org>")
include(${CMAKE_CURRENT_LIST_DIR}/Copyright.cmake)

install(TARGETS kelvane kelvane-diff RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md
              ${PROJECT_SOURCE_DIR}/docs/kelvane-diff-json.md
              ${PROJECT_SOURCE_DIR}/docs/kelvane-diff.schema.json
              ${KELVANE_COPYRIGHT_FILE}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(NOT WIN32)
  if(KELVANE_MANPAGES)
    foreach(page ${KELVANE_MAN_PAGES})
      install(FILES ${KELVANE_MAN_DIR}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endforeach()
  endif()
  # Where each shell looks for the completions of installed packages on Debian.
  set(completions ${PROJECT_SOURCE_DIR}/completions)
  install(FILES ${completions}/kelvane.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
          RENAME kelvane)
  install(FILES ${completions}/kelvane-diff.bash
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME kelvane-diff)
  install(FILES ${completions}/_kelvane ${completions}/_kelvane-diff
          DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
  install(FILES ${completions}/kelvane.fish ${completions}/kelvane-diff.fish
          DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
endif()
