// The process arguments split into options (one leading dash removed) and
// parameters, in command-line order.
#pragma once

#include <string>
#include <vector>

#include "foundation/string.h"

namespace kelvane {

struct Argument {
    String text;
    bool isOption = false;
};

class ArgumentList {
public:
    ArgumentList(int argc, const char* const* argv);
    explicit ArgumentList(const std::vector<std::string>& arguments);  // without the program path

    std::size_t count() const { return entries_.size(); }
    const Argument& at(std::size_t pos) const { return entries_[pos]; }

private:
    void addEntry(std::string_view raw);

    std::string programPath_;
    std::vector<Argument> entries_;
};

}  // namespace kelvane
