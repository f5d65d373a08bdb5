# The model file parser is generated from src/reader/tarvo_grammar.y by GNU
# Bison into the build tree and compiled into kelvane_reader.

find_package(BISON 3.8)
if(NOT BISON_FOUND)
  message(FATAL_ERROR
    "GNU Bison 3.8 or newer is needed to generate the model file parser. "
    "On Debian and Ubuntu install the package 'bison' (apt-get install bison).")
endif()

set(KELVANE_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${KELVANE_GENERATED_DIR}/reader)

# Bison's own warnings (conflicts beyond %expect, leaked typed values) fail the build.
bison_target(TarvoGrammar
  ${PROJECT_SOURCE_DIR}/src/reader/tarvo_grammar.y
  ${KELVANE_GENERATED_DIR}/reader/tarvo_grammar.cpp
  DEFINES_FILE ${KELVANE_GENERATED_DIR}/reader/tarvo_grammar.h
  COMPILE_FLAGS "-Wall -Werror")

target_sources(kelvane_reader PRIVATE ${BISON_TarvoGrammar_OUTPUT_SOURCE})
target_include_directories(kelvane_reader PRIVATE ${KELVANE_GENERATED_DIR})
# The parser's wrapper includes the generated header: generate it first.
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/reader/tarvo_parser.cpp PROPERTIES
  OBJECT_DEPENDS ${KELVANE_GENERATED_DIR}/reader/tarvo_grammar.h)

