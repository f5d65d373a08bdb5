// Writes the libFuzzer dictionary of the model format, made from the
// scanner's own keyword table so that the two cannot drift apart, plus the
// punctuation of the notation and the part separator of the comparison target.
//   tarvo_dictionary <output file>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "reader/keywords.h"

namespace {

// Quoted for the dictionary; keywords need no escapes, the rest use \xNN.
std::string entry(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
            quoted += "\\x";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 15];
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tarvo_dictionary <output file>\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::trunc);
    for (int position = 0; position < kelvane::kKeywordCount; ++position) {
        out << entry(kelvane::keywordText(position)) << '\n';
    }
    for (const std::string_view piece : {"(object ", "(list ", "\"", "\\\"", "\n|", "#", "@", ", ",
                                         "$", "/", ".unit", "\n#=====\n"}) {
        out << entry(piece) << '\n';
    }
    out.close();
    return out ? 0 : 1;
}
