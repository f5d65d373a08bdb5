# Writes the scanner's keyword table and the grammar's keyword tokens from the
# one keyword list, so that the two cannot disagree. Run at build time:
#   cmake -DKEYWORDS=<keywords.list> -DTOKENS=<token_source.h>
#         [-DTABLE=<keyword_table.h>] [-DTEMPLATE=<grammar template> -DGRAMMAR=<grammar>]
#         -P keyword_sources.cmake
# The list is sorted into byte order, the order the scanner's table needs; the
# keyword at position i of it is token K_<keyword> with code kFirstKeyword + i,
# kFirstKeyword being read from token_source.h, the scanner's side of the contract.

cmake_minimum_required(VERSION 3.25)

foreach(input KEYWORDS TOKENS)
  if(NOT EXISTS "${${input}}")
    message(FATAL_ERROR "keyword_sources: ${input} names no file: '${${input}}'")
  endif()
endforeach()

# ---- The list: one keyword a line, '#' starts a comment line.
file(READ "${KEYWORDS}" text)
# Comments go first: their text could hold a ';' and split a line in two.
string(REGEX REPLACE "(^|\n)#[^\n]*" "\\1" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(keywords)
set(number 0)
foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  # What the scanner reads as one identifier.
  if(NOT line MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "${KEYWORDS}:${number}: '${line}' is not an identifier")
  endif()
  list(APPEND keywords "${line}")
endforeach()
list(SORT keywords COMPARE STRING CASE SENSITIVE ORDER ASCENDING)
list(LENGTH keywords count)
if(count EQUAL 0)
  message(FATAL_ERROR "${KEYWORDS}: no keywords")
endif()
set(previous "")
foreach(keyword IN LISTS keywords)
  if(keyword STREQUAL previous)
    message(FATAL_ERROR "${KEYWORDS}: '${keyword}' is listed twice")
  endif()
  set(previous "${keyword}")
endforeach()

file(STRINGS "${TOKENS}" first_line REGEX "kFirstKeyword = [0-9]+")
if(NOT first_line MATCHES "kFirstKeyword = ([0-9]+)")
  message(FATAL_ERROR "keyword_sources: no 'kFirstKeyword = <code>' in ${TOKENS}")
endif()
set(first_code "${CMAKE_MATCH_1}")

# ---- The scanner's table.
if(DEFINED TABLE)
  set(longest 0)
  set(entries "")
  foreach(keyword IN LISTS keywords)
    string(LENGTH "${keyword}" length)
    if(length GREATER longest)
      set(longest ${length})
    endif()
    string(APPEND entries "    \"${keyword}\",\n")
  endforeach()
  file(WRITE "${TABLE}" "\
// Generated from src/reader/keywords.list by cmake/keyword_sources.cmake:
// edit the list, not this file.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kelvane {

inline constexpr int kKeywordCount = ${count};
// Longer identifiers can never be keywords.
inline constexpr std::size_t kMaxKeywordLength = ${longest};

// In ascending byte order; the keyword at position i has token code
// kFirstKeyword + i, ${first_code} + i.
inline constexpr std::array<std::string_view, kKeywordCount> kKeywordTable = {
${entries}};

}  // namespace kelvane
")
endif()

# ---- The grammar: the template with its marker line replaced by the tokens.
if(DEFINED GRAMMAR)
  set(marker "@KEYWORD_TOKENS@")
  file(READ "${TEMPLATE}" grammar)
  string(REGEX MATCHALL "\n${marker}\n" found "${grammar}")
  list(LENGTH found markers)
  if(NOT markers EQUAL 1)
    message(FATAL_ERROR "${TEMPLATE}: needs the line ${marker} exactly once, has it ${markers} times")
  endif()
  # One declaration on the marker's own line, so that every other line of the
  # grammar keeps its number and Bison's messages point into the template.
  set(tokens "%token")
  set(code ${first_code})
  foreach(keyword IN LISTS keywords)
    string(APPEND tokens " K_${keyword} ${code} \"${keyword}\"")
    math(EXPR code "${code} + 1")
  endforeach()
  string(REPLACE "\n${marker}\n" "\n${tokens}\n" grammar "${grammar}")
  file(WRITE "${GRAMMAR}" "${grammar}")
endif()
