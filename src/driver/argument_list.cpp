/*
 * Classes each argument as option or parameter by its first character alone.
 */
#include "driver/argument_list.h"

namespace kelvane {

ArgumentList::ArgumentList(int argc, const char* const* argv) {
    if (argc > 0 && argv[0]) programPath_ = argv[0];
    for (int i = 1; i < argc; ++i) addEntry(argv[i] ? argv[i] : "");
}

ArgumentList::ArgumentList(const std::vector<std::string>& arguments) {
    for (const auto& a : arguments) addEntry(a);
}

void ArgumentList::addEntry(std::string_view raw) {
    // "-B" becomes the option "B" and a lone "-" an option with empty text; an empty argument is a
    // parameter.
    if (!raw.empty() && raw.front() == '-')
        entries_.push_back({String(raw.substr(1)), true});
    else
        entries_.push_back({String(raw), false});
}

}  // namespace kelvane
