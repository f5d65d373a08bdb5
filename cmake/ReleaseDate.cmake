# The release date of this version is its heading in CHANGELOG.md
# ("## [4.0.00] - 2026-12-18"): the manual pages and the package's changelog
# take it from there, so that it is written once. Sets KELVANE_RELEASE_DATE,
# empty for a version the changelog does not name yet.
include_guard(GLOBAL)
string(REPLACE "." "\\." version_pattern "${PROJECT_VERSION}")
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md release_heading
     REGEX "^## \\[${version_pattern}\\] - [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
string(REGEX MATCH "[0-9-]+$" KELVANE_RELEASE_DATE "${release_heading}")
if(NOT KELVANE_RELEASE_DATE)
  message(WARNING "CHANGELOG.md has no heading for version ${PROJECT_VERSION}: "
                  "the manual pages and the package carry no release date")
endif()
