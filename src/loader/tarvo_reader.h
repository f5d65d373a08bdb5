// Reads one model file, and on request the unit files it names, into a Design:
// owns the scanner of the file being parsed, runs the parser with itself as
// the receiver of every grammar action, and opens and closes the model context
// of each file.
#pragma once

#include <istream>
#include <memory>
#include <string>
#include <unordered_set>

#include "builder/diagram_actions.h"
#include "reader/diagnostic.h"
#include "reader/read_options.h"
#include "reader/tarvo_lexer.h"
#include "reader/unit_texts.h"

namespace kelvane {

class Category;
class Design;

// What a read hands back: whether the model was read, what the read had to
// say, in order, the unit file that it refused to read because it is the
// report (empty: none), and whether a parse found no scanner to run on (a
// programming error that the program turns into its exit status).
struct ReadResult {
    bool valid = false;
    Diagnostics diagnostics;
    std::string reportUnit;
    bool withoutScanner = false;
};

// Resets `design`, reads a whole model file (and its units) into it and
// records whether that succeeded as its valid flag. A model read whole is put
// in order for comparison on the thread that read it. Prints nothing.
ReadResult readDesign(Design& design, std::istream& stream, const ReadOptions& options = {});

class TarvoReader : public DiagramActions {
public:
    TarvoReader(Design& design, ReaderDiagnostics& diagnostics, ReadOptions options = {});
    ~TarvoReader() override;

    // The whole model from `stream` (opened in binary mode), then its units
    // when they are to be loaded. True when every file parsed was accepted
    // without a reported error.
    bool read(std::istream& stream);

    // Opens the model context at the start of a file: a new "<Context>"
    // category as the model's root, or in unit mode the current root.
    Category& beginContext();
    // Opens it for a Design or project object named `name`: the model takes
    // the name, and the context is the current root.
    Category& beginContext(const String& name);
    // Closes the context of the file just reduced.
    void endFile();

    // Reads the units among the child categories of `category`, in name order
    // and depth first, each before the units nested in it. The first failure
    // stops all loading (false).
    bool loadUnitsBelow(Category& category);

    // The unit file that failed the read for being the report, if one did.
    const std::string& reportUnit() const { return reportUnit_; }
    // Whether a parse had no scanner to run on.
    bool withoutScanner() const { return withoutScanner_; }

    // ---- File-level and unit statements ---------------------------------------------
    ModelElement* fileBegin() override;
    void tarvoFile(ModelElement* context) override;
    ModelElement* designBegin(String name) override;
    void unitIsUnit(bool value) override;
    void unitIsLoaded(bool value) override;
    void unitFileName(String fileName) override;

private:
    // Parses `stream` with a fresh scanner; true when it was accepted.
    bool parse(std::istream& stream);
    bool loadUnit(Category& unit);
    Category& currentRoot();
    // Says which file the diagnostics that follow belong to (null: the model
    // file). A diagnostic after a unit's parse (a next unit file that cannot
    // be opened) quotes the line of the file scanned last, and so still
    // belongs to it.
    void tellMessageFile(const std::string* unitFile);

    ReadOptions options_;
    UnitTexts unitTexts_;
    // The unit text being read; it outlives the scanner that reads it.
    std::unique_ptr<std::istream> unitFile_;
    std::unique_ptr<TarvoLexer> scanner_;
    // A category is loaded from its file at most once per read, so that a
    // unit naming its own file or an ancestor's cannot load forever.
    std::unordered_set<const Category*> visitedUnits_;
    std::string reportUnit_;
    bool withoutScanner_ = false;
};

}  // namespace kelvane
