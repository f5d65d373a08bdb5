# The manual pages are written in Markdown (docs/*.1.md) and turned into roff
# by pandoc at build time, so a build without pandoc simply has none.
find_program(KELVANE_PANDOC pandoc)
if(KELVANE_PANDOC)
  set(manpages_default ON)
else()
  set(manpages_default OFF)
endif()
option(KELVANE_MANPAGES "Build the manual pages (needs pandoc; default: when pandoc is found)"
       ${manpages_default})

set(KELVANE_MAN_PAGES kelvane.1 kelvane-diff.1)
set(KELVANE_MAN_DIR ${PROJECT_BINARY_DIR}/man)
if(KELVANE_MANPAGES)
  if(NOT KELVANE_PANDOC)
    message(FATAL_ERROR "KELVANE_MANPAGES needs pandoc (apt-get install pandoc)")
  endif()
  include(${CMAKE_CURRENT_LIST_DIR}/ReleaseDate.cmake)
  set(man_date "${KELVANE_RELEASE_DATE}")
  if(NOT man_date)
    set(man_date "unreleased")
  endif()
  file(MAKE_DIRECTORY ${KELVANE_MAN_DIR})
  set(man_outputs)
  foreach(page ${KELVANE_MAN_PAGES})
    set(source ${PROJECT_SOURCE_DIR}/docs/${page}.md)
    # Installed compressed, as Debian wants; -n keeps the build reproducible.
    add_custom_command(OUTPUT ${KELVANE_MAN_DIR}/${page} ${KELVANE_MAN_DIR}/${page}.gz
      # Not "smart": "--" stays two hyphens and quotes stay straight, as typed.
      COMMAND ${KELVANE_PANDOC} --standalone --from markdown-smart --to man
              --metadata "footer=Kelvane ${PROJECT_VERSION}" --metadata "date=${man_date}"
              --output ${KELVANE_MAN_DIR}/${page} ${source}
      COMMAND sed -i -f ${CMAKE_CURRENT_LIST_DIR}/manpage.sed ${KELVANE_MAN_DIR}/${page}
      COMMAND gzip -9 -n -k -f ${KELVANE_MAN_DIR}/${page}
      DEPENDS ${source} ${CMAKE_CURRENT_LIST_DIR}/manpage.sed
      COMMENT "Writing the manual page ${page}"
      VERBATIM)
    list(APPEND man_outputs ${KELVANE_MAN_DIR}/${page}.gz)
  endforeach()
  add_custom_target(kelvane_man_pages ALL DEPENDS ${man_outputs})
endif()
