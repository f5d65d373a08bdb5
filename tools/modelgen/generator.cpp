/*
 * Writes a generated model to a file, or a revised copy of a model made earlier. A revision
 * doesn't parse the old file: it reads the parameters from the first line, generates the base
 * model again without writing it, and checks that the size agrees. The same plan and shape then
 * serve a second pass that applies the changes while writing. This works only while the same
 * parameters still give the same bytes, so a change to what is generated can make existing files
 * unfit for revision.
 */
#include "generator.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <memory>
#include <ostream>

#include "model_frame.h"
#include "shapes.h"

namespace kelvane::modelgen {
namespace {

constexpr int kWritten = 0;
constexpr int kFailed = 2;

struct Written {
    std::uint64_t bytes = 0;
    std::uint64_t elements = 0;
    std::uint64_t numberedViews = 0;
};

// Writes one pass to `path`; false when the file could not be written.
bool writeFile(const std::string& path, const ModelParameters& model, Reviser* reviser,
               std::string firstLine, Shape& shape, Written& written) {
    // Binary mode keeps line ends untranslated, so the file's size equals the sink's byte count,
    // which reviseModel relies on. The deleter closes the file if an exception leaves the function
    // early.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                         &std::fclose);
    if (!file) return false;
    OutputSink sink(file.get());
    TarvoWriter out(sink);
    Generation pass(model, out, reviser, std::move(firstLine));
    writeModel(pass, shape);
    bool ok = sink.finish();
    written = {sink.bytes(), out.elements(), out.numberedViews()};
    // Closing can fail when buffered data is flushed, so the file is released and closed by hand
    // to see the result. fclose stands first so that a failed finish doesn't skip it.
    return std::fclose(file.release()) == 0 && ok;
}

void describe(std::ostream& out, const Written& written, double seconds) {
    out << written.bytes << " bytes, elements=" << written.elements
        << " numbered-views=" << written.numberedViews;
    // Exactly 4000 views give no hint; 4001 give "-z4001".
    if (written.numberedViews > 4000) out << " (kelvane needs -z" << written.numberedViews << ")";
    out << ", " << std::fixed << std::setprecision(2) << seconds << " s\n";
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int generateModel(const Options& options, std::ostream& out, std::ostream& err) {
    auto start = std::chrono::steady_clock::now();
    std::unique_ptr<Shape> shape = makeShape(options.model.shape);
    shape->prepare(options.model);
    Written written;
    if (!writeFile(options.output, options.model, nullptr, headerLine(options.model, std::nullopt),
                   *shape, written)) {
        err << "kelvane-modelgen: cannot write '" << options.output << "'\n";
        return kFailed;
    }
    out << "kelvane-modelgen: wrote " << options.output << " (shape=" << options.model.shape
        << " size=" << options.model.size << "MB seed=" << options.model.seed << "): ";
    describe(out, written, secondsSince(start));
    return kWritten;
}

int reviseModel(const Options& options, std::ostream& out, std::ostream& err) {
    auto start = std::chrono::steady_clock::now();
    std::ifstream base(options.from, std::ios::binary);
    std::string firstLine;
    if (!base || !std::getline(base, firstLine)) {
        err << "kelvane-modelgen: cannot read '" << options.from << "'\n";
        return kFailed;
    }
    // rfind with position 0 tests only the start of the line; the two characters of "# " are then
    // cut off before parsing.
    std::optional<Header> header = firstLine.rfind("# ", 0) == 0
                                       ? parseHeader(std::string_view(firstLine).substr(2))
                                       : std::nullopt;
    if (!header) {
        err << "kelvane-modelgen: '" << options.from
            << "' was not written by kelvane-modelgen: its first line does not record the "
               "arguments that "
               "made it\n";
        return kFailed;
    }
    // The first pass can rebuild only a base model, so a revision would have nothing to be
    // compared with.
    if (header->revised) {
        err << "kelvane-modelgen: '" << options.from
            << "' is itself a revision; revise the model it was made from, with another --seed\n";
        return kFailed;
    }
    // From here on, model holds the base's parameters, while options.model.seed is the seed of the
    // revision. Mixing them up would rebuild a different base.
    const ModelParameters& model = header->model;
    std::unique_ptr<Shape> shape = makeShape(model.shape);
    if (!shape) {
        err << "kelvane-modelgen: '" << options.from << "' names an unknown shape '" << model.shape
            << "'\n";
        return kFailed;
    }
    shape->prepare(model);

    // First pass: the base model again, written nowhere, while the plan takes its census.
    RevisionPlan plan(std::strtod(options.share.c_str(), nullptr), options.model.seed);
    Reviser census(plan, model.seed, Reviser::Mode::Census);
    // A sink without a file just counts the bytes.
    OutputSink counter;
    TarvoWriter counted(counter);
    Generation first(model, counted, &census, headerLine(model, std::nullopt));
    writeModel(first, *shape);
    std::error_code sizeError;
    std::uint64_t actual = std::filesystem::file_size(options.from, sizeError);
    // Only the lengths are compared. The check comes before the output is opened, so a mismatch
    // leaves an existing output file untouched.
    if (sizeError || actual != counter.bytes()) {
        err << "kelvane-modelgen: '" << options.from
            << "' is not the model its first line describes (" << actual << " bytes, expected "
            << counter.bytes() << "): it was edited, or written by another version\n";
        return kFailed;
    }
    // These two calls belong between the passes: after the census has seen the whole model and
    // before the Apply pass uses the plan and the shape.
    plan.settle();
    shape->freeze();

    Reviser reviser(plan, model.seed, Reviser::Mode::Apply);
    Written written;
    if (!writeFile(options.output, model, &reviser,
                   headerLine(model, RevisionParameters{options.share, options.model.seed}), *shape,
                   written)) {
        err << "kelvane-modelgen: cannot write '" << options.output << "'\n";
        return kFailed;
    }
    const RevisionTally& tally = reviser.tally();
    auto count = [&](Action action) { return tally.counts[static_cast<std::size_t>(action)]; };
    out << "kelvane-modelgen: wrote " << options.output << ", a revision of " << options.from
        << " (share=" << options.share << " seed=" << options.model.seed
        << "): touched=" << tally.touched() << " added=" << count(Action::Add)
        << " deleted=" << count(Action::Delete) << " moved=" << count(Action::Move)
        << " renamed=" << count(Action::Rename) << " changed=" << count(Action::Change) << ", ";
    describe(out, written, secondsSince(start));
    return kWritten;
}

}  // namespace kelvane::modelgen
