/*
 * Streams JSON with just enough state to place commas: one flag per open container and one for a
 * key awaiting its value. Values, keys and opening brackets all pass through separate() before
 * they are written. Calls must be properly nested, since closing a container does not check its
 * kind.
 */
#include "difftool/json_writer.h"

#include "foundation/visible_text.h"

namespace kelvane {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void appendEscapedCodeUnit(std::string& out, unsigned value) {
    out += "\\u00";
    out += kHex[(value >> 4) & 0xF];
    out += kHex[value & 0xF];
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // A length of 0 means no valid sequence starts here, so this one byte is escaped and
            // the scan resumes at the next.
            if (const std::size_t length = utf8SequenceLength(text, i)) {
                out.append(text.substr(i, length));
                i += length;
            } else {
                appendEscapedCodeUnit(out, c);
                ++i;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20)
                    appendEscapedCodeUnit(out, c);
                else
                    out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
}

// For {"a":1,"b":2} the comma comes with the key "b"; the value after a key only clears
// `afterKey_`, or a comma would follow the colon.
void JsonWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!filled_.empty()) {
        if (filled_.back()) out_ << ',';
        filled_.back() = true;
    }
}

void JsonWriter::open(char bracket) {
    separate();
    out_ << bracket;
    filled_.push_back(false);
}

void JsonWriter::close(char bracket) {
    // Only the container's own flag goes; its parent was marked as filled when this one was
    // opened.
    filled_.pop_back();
    out_ << bracket;
}

void JsonWriter::beginObject() { open('{'); }
void JsonWriter::endObject() { close('}'); }
void JsonWriter::beginArray() { open('['); }
void JsonWriter::endArray() { close(']'); }

void JsonWriter::key(std::string_view name) {
    separate();
    buffer_.clear();
    appendJsonString(buffer_, name);
    out_ << buffer_ << ':';
    afterKey_ = true;
}

void JsonWriter::string(std::string_view text) {
    separate();
    buffer_.clear();
    appendJsonString(buffer_, text);
    out_ << buffer_;
}

void JsonWriter::number(std::uint64_t value) {
    separate();
    out_ << value;
}

void JsonWriter::boolean(bool value) {
    separate();
    out_ << (value ? "true" : "false");
}

void JsonWriter::null() {
    separate();
    out_ << "null";
}

}  // namespace kelvane
