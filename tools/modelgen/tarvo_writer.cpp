/*
 * Appends the notation straight to the sink as the calls come in, with no tree in between, so the
 * order of calls is the order of the output. Opening an object or list raises the shared depth and
 * end lowers it, which sets the indentation of the keys and items that follow. A flag remembers
 * that '|' lines came last, because whatever follows them has to start on a new line.
 */
#include "tarvo_writer.h"

#include <array>
#include <charconv>
#include <string>

namespace kelvane::modelgen {
namespace {

// Four blanks per level, eight of them written as a tab, as the tool does.
std::string_view indentation(int depth) {
    // Built once, and static so that the returned view stays valid. Depth 5 gives two tabs and
    // four blanks; depths above 63 share the last entry.
    static const std::array<std::string, 64> table = [] {
        std::array<std::string, 64> made;
        for (std::size_t d = 0; d < made.size(); ++d)
            made[d] = std::string(d / 2, '\t') + (d % 2 ? "    " : "");
        return made;
    }();
    return table[static_cast<std::size_t>(depth < 63 ? depth : 63)];
}

}  // namespace

void TarvoWriter::newLine(int depth) {
    sink_.append('\n');
    sink_.append(indentation(depth));
    afterLines_ = false;
}

void TarvoWriter::comment(std::string_view line) {
    sink_.append("# ");
    sink_.append(line);
    sink_.append('\n');
}

void TarvoWriter::object(std::string_view kind) {
    sink_.append("(object ");
    sink_.append(kind);
    ++depth_;
}

void TarvoWriter::object(std::string_view kind, std::string_view name) {
    object(kind);
    sink_.append(' ');
    string(name);
}

void TarvoWriter::object(std::string_view kind, std::string_view first, std::string_view second) {
    object(kind, first);
    sink_.append(' ');
    string(second);
}

void TarvoWriter::tag(int number) {
    sink_.append(" @ ");
    integer(number);
    ++numbered_;
}

void TarvoWriter::list(std::string_view kind) {
    sink_.append("(list ");
    sink_.append(kind);
    ++depth_;
}

void TarvoWriter::item() { newLine(depth_); }

void TarvoWriter::end() {
    // A parenthesis right behind a '|' line would count as part of its text. The break clears the
    // flag, so further closing parentheses join this one on the same line.
    if (afterLines_) newLine(depth_);
    sink_.append(')');
    --depth_;
}

void TarvoWriter::key(std::string_view name) {
    newLine(depth_);
    sink_.append(name);
    sink_.append(" \t");
}

void TarvoWriter::string(std::string_view text) {
    sink_.append('"');
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '"' && text[i] != '\\') continue;
        sink_.append(text.substr(start, i - start));
        sink_.append('\\');
        // Leaves the escaped character to open the next chunk: a"b goes out as a, then a
        // backslash, then "b.
        start = i;
    }
    sink_.append(text.substr(start));
    sink_.append('"');
}

void TarvoWriter::text(Text value) {
    if (!value.asLines) {
        string(value.body);
        return;
    }
    std::size_t start = 0;
    // The bound includes the size, so an empty body still writes one bare '|' line, and a line
    // feed at the end of the body adds an empty last line.
    while (start <= value.body.size()) {
        std::size_t stop = value.body.find('\n', start);
        if (stop == std::string_view::npos) stop = value.body.size();
        sink_.append("\n|");
        sink_.append(value.body.substr(start, stop - start));
        start = stop + 1;
    }
    afterLines_ = true;
}

void TarvoWriter::textLine(std::string_view line) {
    sink_.append("\n|");
    sink_.append(line);
    afterLines_ = true;
}

void TarvoWriter::integer(long long number) {
    // Enough for the 20 characters of the longest 64-bit value; to_chars adds no terminator.
    char digits[24];
    auto [end, ignored] = std::to_chars(digits, digits + sizeof digits, number);
    (void)ignored;
    sink_.append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void TarvoWriter::reference(int number) {
    sink_.append("@ ");
    integer(number);
}

void TarvoWriter::value(std::string_view kind, std::string_view text) {
    sink_.append("(value ");
    sink_.append(kind);
    sink_.append(' ');
    string(text);
    sink_.append(')');
}

void TarvoWriter::point(int x, int y) {
    sink_.append('(');
    integer(x);
    sink_.append(", ");
    integer(y);
    sink_.append(')');
}

}  // namespace kelvane::modelgen
