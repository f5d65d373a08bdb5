/*
 * Reads model texts into a Design and returns the outcome as a ReadRun. readFixture loads a file
 * of the test data and hands it to readText, which runs a TarvoReader with fresh diagnostics, puts
 * the design in order and then renders the collected messages.
 */
#include "read_test_support.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "loader/tarvo_reader.h"
#include "reader/reader_diagnostics.h"
#include "support/printed_diagnostics.h"

namespace kelvane::testing {

std::string readDataPath(std::string_view relative) {
    return std::string(KELVANE_TEST_DATA) + "/read/" + std::string(relative);
}

std::string readDataText(std::string_view relative) {
    // Binary mode keeps the file's line ends as they are on every platform, so a fixture with CR
    // LF reaches the reader unchanged.
    std::ifstream in(readDataPath(relative), std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + std::string(relative));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string membersFixture(const std::string& name) {
    std::ifstream in(std::string(KELVANE_TEST_DATA) + "/members/" + name, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + name);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string unitsFolder() { return readDataPath("units"); }

PathMap unitsPathMap() {
    PathMap map;
    map.addMapping("UNITS=" + unitsFolder());
    return map;
}

ReadRun readText(Design& design, const std::string& text, ReadOptions options) {
    std::istringstream in(text);
    ReaderDiagnostics diagnostics;
    ReadRun run;
    {
        // The inner block ends the reader's life before the design is put in order and the
        // messages are read.
        TarvoReader reader(design, diagnostics, options);
        run.ok = reader.read(in);
    }
    // As a read through readDesign ends.
    design.putInOrder();
    const PrintedDiagnostics shown = printed(diagnostics.list());
    run.errors = shown.errors;
    run.messages = shown.messages;
    run.messageCount = diagnostics.messageCount();
    return run;
}

ReadRun readFixture(Design& design, std::string_view relative, ReadOptions options) {
    return readText(design, readDataText(relative), options);
}

}  // namespace kelvane::testing
