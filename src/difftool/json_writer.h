// A streaming JSON writer: values are written as they come, commas and
// nesting kept here. Texts are bytes: valid UTF-8 passes through, any other
// byte is read as Latin-1 and escaped, so the output is always valid JSON.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane {

// `text` as a JSON string literal, quotes included.
void appendJsonString(std::string& out, std::string_view text);

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The name of the next member of the open object.
    void key(std::string_view name);
    void string(std::string_view text);
    void number(std::uint64_t value);
    void boolean(bool value);
    void null();

    // A member with its value.
    template <typename Value>
    void member(std::string_view name, const Value& value) {
        key(name);
        write(value);
    }

private:
    void write(std::string_view text) { string(text); }
    void write(const char* text) { string(text); }
    void write(bool value) { boolean(value); }
    void write(std::uint64_t value) { number(value); }
    // Before a value: the comma after a sibling.
    void separate();
    void open(char bracket);
    void close(char bracket);

    std::ostream& out_;
    std::string buffer_;
    // Per open container: whether it holds a value yet.
    std::vector<bool> filled_;
    bool afterKey_ = false;
};

}  // namespace kelvane
