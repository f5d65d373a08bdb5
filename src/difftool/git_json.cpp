/*
 * Writes one-line JSON documents for paths without a comparison. The shared opening leaves the
 * outer object open, so each caller adds its own members and must close it.
 */
#include "difftool/git_json.h"

#include "difftool/json_writer.h"

namespace kelvane {
namespace {

void beginDocument(JsonWriter& json, std::string_view oldName, std::string_view newName) {
    json.beginObject();
    json.member("format", "kelvane-diff/1");
    for (const auto& [key, name] : {std::pair{"old", oldName}, std::pair{"new", newName}}) {
        json.key(key);
        json.beginObject();
        json.member("path", name);
        json.endObject();
    }
}

}  // namespace

void writeUnmergedJson(std::ostream& out, std::string_view oldName, std::string_view newName) {
    JsonWriter json(out);
    beginDocument(json, oldName, newName);
    json.member("unmerged", true);
    json.endObject();
    out << '\n';
}

void writeFailedJson(std::ostream& out, std::string_view oldName, std::string_view newName,
                     std::string_view error, std::string_view messages) {
    JsonWriter json(out);
    beginDocument(json, oldName, newName);
    json.member("error", error);
    json.key("messages");
    json.beginArray();
    // Each pass takes one line off the front: "a\nb\n" gives "a" and "b", and an empty line gives
    // "". A last line without its end is taken whole, since find then returns npos.
    while (!messages.empty()) {
        const std::size_t end = messages.find('\n');
        json.string(messages.substr(0, end));
        messages.remove_prefix(end == std::string_view::npos ? messages.size() : end + 1);
    }
    json.endArray();
    json.endObject();
    out << '\n';
}

}  // namespace kelvane
