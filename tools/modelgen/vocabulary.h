// Words, names and sentences for generated models: plain business vocabulary,
// so that a generated model reads like a real one in a report.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "random_source.h"

namespace kelvane::modelgen::words {

std::span<const std::string_view> nouns();
std::span<const std::string_view> verbs();
std::span<const std::string_view> areas();
std::span<const std::string_view> primitiveTypes();

std::string capitalised(std::string_view word);
// verbNoun, as operation names are written.
std::string operationName(RandomSource& random);
// A sentence of `words` words with a capital and a full stop.
std::string sentence(RandomSource& random, int words);
// A few sentences on one line.
std::string paragraph(RandomSource& random, int sentences);
// `lines` lines of prose separated by line feeds, for `|` text runs.
std::string lines(RandomSource& random, int lines);

}  // namespace kelvane::modelgen::words
