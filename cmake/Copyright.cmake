# The copyright file in Debian's machine-readable format, written from LICENSE
# so that the terms are kept in one place. Sets KELVANE_COPYRIGHT_FILE.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" ignored "${license}")
set(KELVANE_COPYRIGHT "${CMAKE_MATCH_1}")
# The terms are what follows the copyright line; in the file each line is
# indented by one blank and an empty line is a lone full stop.
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]*\n+" "" terms "${license}")
string(REGEX REPLACE "\n+$" "" terms "${terms}")
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " terms "${terms}")
set(KELVANE_LICENSE_TERMS " ${terms}")
set(KELVANE_COPYRIGHT_FILE ${PROJECT_BINARY_DIR}/copyright)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${KELVANE_COPYRIGHT_FILE} @ONLY)
