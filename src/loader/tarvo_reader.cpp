/*
 * Parses a model file and then the unit files its categories name, building them all into one
 * design. readDesign resets the design, runs one reader over it and settles the result. The model
 * file and the units go through the same parse, which installs a fresh scanner and lets the parser
 * call the reader back. Unit mode tells those callbacks whether to start a new root or to add to
 * the current one. The scanner, the stream it reads and the diagnostics that point to it depend on
 * each other, so the order in which they are replaced matters.
 */
#include "loader/tarvo_reader.h"

#include <new>
#include <vector>

#include "model/category.h"
#include "model/design.h"
#include "model/unit_property.h"
#include "reader/reader_diagnostics.h"
#include "reader/reader_messages.h"
#include "reader/sparse_text.h"
#include "reader/tarvo_parser.h"

namespace kelvane {
namespace {

constexpr std::string_view kContextName = "<Context>";

void reportUnexpectedKind(ReaderDiagnostics& diagnostics,
                          const std::optional<UnexpectedKind>& kind) {
    if (!kind) return;
    diagnostics.reportFatalAt(kUnexpectedObjectType, kind->sourceUnit, kind->location,
                              kind->expectedClass, kind->actualClass);
}

}  // namespace

TarvoReader::TarvoReader(Design& design, ReaderDiagnostics& diagnostics, ReadOptions options)
    : DiagramActions(design, diagnostics, options.dictionarySize, options.skipDiagrams),
      options_(options) {}

// In readDesign the diagnostics outlive the reader, and would otherwise keep a pointer to the
// scanner that is destroyed with it.
TarvoReader::~TarvoReader() { diagnostics().setLineSource(nullptr); }

bool TarvoReader::read(std::istream& stream) {
    visitedUnits_.clear();
    unitTexts_.clear();
    if (!parse(stream)) return false;
    if (!options_.loadUnits) return true;
    Category* root = design().rootCategory();
    const bool loaded = root == nullptr || loadUnitsBelow(*root);
    tellMessageFile(nullptr);
    return loaded;
}

void TarvoReader::tellMessageFile(const std::string* unitFile) {
    diagnostics().list().setFile(unitFile);
}

bool TarvoReader::parse(std::istream& stream) {
    scanner_ = std::make_unique<TarvoLexer>(stream, &diagnostics().list(), options_.cancelled);
    diagnostics().setLineSource(scanner_.get());
    clearModelContexts();
    TarvoParser parser;
    const ParseEnd end = parser.parse(scanner_.get(), *this);
    if (end == kParseWithoutScanner) withoutScanner_ = true;
    return end == kParseAccepted;
}

Category& TarvoReader::currentRoot() {
    if (Category* root = design().rootCategory()) return *root;
    return design().replaceRootCategory(std::make_unique<Category>(String(kContextName)));
}

// In unit mode the root has to stay, because loadUnitsBelow holds pointers to categories beneath
// it while the unit is parsed.
Category& TarvoReader::beginContext() {
    diagnostics().restart();
    Category& context =
        unitMode() ? currentRoot()
                   : design().replaceRootCategory(std::make_unique<Category>(String(kContextName)));
    pushModelContext(context);
    return context;
}

Category& TarvoReader::beginContext(const String& name) {
    diagnostics().restart();
    design().setName(name);
    Category& context = currentRoot();
    pushModelContext(context);
    return context;
}

void TarvoReader::endFile() { popModelContext(); }

ModelElement* TarvoReader::fileBegin() {
    GrammarActions::fileBegin();
    return &beginContext();
}

void TarvoReader::tarvoFile(ModelElement* context) {
    GrammarActions::tarvoFile(context);
    endFile();
}

ModelElement* TarvoReader::designBegin(String name) {
    GrammarActions::designBegin(name);
    return &beginContext(name);
}

// Applies to the element on top of the context stack and does nothing when there is none. A
// mismatch of kind comes back as a value and is reported as fatal.
void TarvoReader::unitIsUnit(bool value) {
    if (ModelElement* element = topContext()) {
        reportUnexpectedKind(diagnostics(), applyIsUnit(*element, value));
    }
}

void TarvoReader::unitIsLoaded(bool value) {
    if (ModelElement* element = topContext()) {
        reportUnexpectedKind(diagnostics(), applyIsLoaded(*element, value));
    }
}

void TarvoReader::unitFileName(String fileName) {
    if (ModelElement* element = topContext()) {
        reportUnexpectedKind(diagnostics(), applyFileName(*element, fileName));
    }
}

// With units A and B below `category`, and a unit C declared inside A by A's file, the order is A,
// C, B.
bool TarvoReader::loadUnitsBelow(Category& category) {
    // An explicit stack: units nest as deep as a model cares to chain them.
    // Each level holds the children of its category as they were when the
    // walk reached it, since a unit file can add categories while they are
    // walked.
    struct Level {
        std::vector<Category*> children;
        std::size_t next = 0;
    };
    const auto levelOf = [](Category& parent) {
        Level level;
        const OwnedSortedCollection<Category>& children = parent.childCategoriesInOrder();
        level.children.assign(children.begin(), children.end());
        return level;
    };
    std::vector<Level> levels;
    levels.push_back(levelOf(category));
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == level.children.size()) {
            levels.pop_back();
            continue;
        }
        // `next` moves on before the child is handled, so the walk resumes at its sibling once the
        // child's own level is popped.
        Category& child = *level.children[level.next++];
        if (!child.isUnit()) continue;
        if (!visitedUnits_.insert(&child).second) continue;
        if (!child.isLoaded() && !loadUnit(child)) return false;
        // The children are taken after the load, so that those the unit file added are included.
        // push_back can move the levels in memory, so `level` must not be used past this point.
        levels.push_back(levelOf(child));
    }
    return true;
}

bool TarvoReader::loadUnit(Category& unit) {
    const ExpandedPath path = options_.pathMap.expandPath(unit.fileName());
    FileIdentity identity;
    // A path that is too long takes the same way out as a file that cannot be opened.
    const SparseText* text = path.tooLong ? nullptr : unitTexts_.textOf(path.text.str(), &identity);
    if (text == nullptr) {
        diagnostics().reportFatal(kCouldNotOpenFile, path.text.view());
        return false;
    }
    // The identity of the file just opened, so that no other file can stand
    // in its place between the check and the read.
    if (options_.report == identity) {
        // No diagnostic is added for this failure; the caller learns of it from reportUnit.
        reportUnit_ = path.text.str();
        return false;
    }
    if (!unitTexts_.chargeParse(*text)) {
        diagnostics().reportFatal(kUnitFilesNamedTooOften, path.text.view());
        return false;
    }
    // The note about the unit is filed under the model file; messages move to the unit's own name
    // just before its parse.
    tellMessageFile(nullptr);
    diagnostics().noteUnit(path.text.view());
    // The old scanner may still refer to the old unit stream, so it goes before that stream is
    // replaced.
    scanner_.reset();
    unitFile_ = std::make_unique<SparseTextStream>(*text);
    unit.setReadFromFile(true);
    const std::string opened = path.text.str();
    tellMessageFile(&opened);
    setUnitMode(true);
    const bool accepted = parse(*unitFile_);
    setUnitMode(false);
    return accepted;
}

ReadResult readDesign(Design& design, std::istream& stream, const ReadOptions& options) {
    design.reset();
    ReadResult result;
    ReaderDiagnostics diagnostics;
    bool valid = false;
    try {
        // The reader lives inside the try block, so its scanner and unit texts are freed before
        // the handler runs, while the diagnostics declared outside survive it.
        TarvoReader reader(design, diagnostics, options);
        valid = reader.read(stream);
        result.reportUnit = reader.reportUnit();
        result.withoutScanner = reader.withoutScanner();
    } catch (const std::bad_alloc&) {
        // A model too big for the memory left is a failed read. What was built
        // goes at once, so that the notices that follow find memory again.
        design.reset();
        // Even this small record may find no memory; it is then left out, and the exception does
        // not leave the handler.
        try {
            diagnostics.list().setFile(nullptr);
            Diagnostic outOfMemory;
            outOfMemory.kind = DiagnosticKind::kOutOfMemory;
            diagnostics.list().add(std::move(outOfMemory));
        } catch (const std::bad_alloc&) {}
    }
    result.valid = valid;
    result.diagnostics = std::move(diagnostics.list());
    design.setValid(valid);
    if (valid) design.putInOrder();
    return result;
}

}  // namespace kelvane
