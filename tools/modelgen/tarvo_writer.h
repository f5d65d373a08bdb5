// Writes the parenthesised model notation in the layout the modelling tool uses
// for its own files: one property per line, a nested object opened right after
// its key, closing parentheses gathered at the end of the last line. Keeping
// every property on its own line makes a line diff of two models meaningful.
#pragma once

#include <cstdint>
#include <string_view>

#include "output_sink.h"

namespace kelvane::modelgen {

// A documentation-like value: one quoted string, or a run of `|` lines.
struct Text {
    std::string_view body;
    bool asLines = false;
};

class TarvoWriter {
public:
    explicit TarvoWriter(OutputSink& sink) : sink_(sink) {}

    void comment(std::string_view line);

    // Opens an object at the current position: "(object Kind" and its names.
    void object(std::string_view kind);
    void object(std::string_view kind, std::string_view name);
    void object(std::string_view kind, std::string_view first, std::string_view second);
    // " @ n" right after the names: the reader registers the object under n.
    void tag(int number);
    // Opens "(list kind" at the current position.
    void list(std::string_view kind);
    // Puts the next element of the open list (or the next top-level object) on a line of its own.
    void item();
    // Closes the innermost open object or list.
    void end();
    // Ends the file with a line feed.
    void finish() { sink_.append('\n'); }

    // A property line of the innermost object: the key, then exactly one value.
    void key(std::string_view name);
    void string(std::string_view text);
    void text(Text value);
    // One more `|` line of a text written line by line after its key.
    void textLine(std::string_view line);
    void word(std::string_view keyword) { sink_.append(keyword); }
    void integer(long long number);
    // "@ n": a reference to the object registered under n.
    void reference(int number);
    // "(value kind "text")".
    void value(std::string_view kind, std::string_view text);
    void point(int x, int y);

    // Shorthands for the commonest property lines.
    void property(std::string_view name, std::string_view text) {
        key(name);
        string(text);
    }
    void flag(std::string_view name, bool on) {
        key(name);
        word(on ? "TRUE" : "FALSE");
    }
    void number(std::string_view name, long long n) {
        key(name);
        integer(n);
    }

    // What was written: elements the reader builds, and numbers it registers.
    void countElement() { ++elements_; }
    std::uint64_t elements() const { return elements_; }
    std::uint64_t numberedViews() const { return numbered_; }
    std::uint64_t bytes() const { return sink_.bytes(); }

private:
    void newLine(int depth);

    OutputSink& sink_;
    int depth_ = 0;
    // A run of `|` lines ends only at a line that does not start with `|`.
    bool afterLines_ = false;
    std::uint64_t elements_ = 0;
    std::uint64_t numbered_ = 0;
};

}  // namespace kelvane::modelgen
