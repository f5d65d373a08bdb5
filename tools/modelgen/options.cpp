/*
 * Turns the command line into an `Options` value or a message that says what is wrong. The loop
 * checks each argument by itself and notes what was given, and rules about combinations are tested
 * after it, so the order of the options does not matter. The first problem found ends the parsing.
 */
#include "options.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "shapes.h"

namespace kelvane::modelgen {
namespace {

// `from_chars` accepts no sign for an unsigned type and reports numbers beyond 64 bits as errors.
// For "12x" it has already stored 12 when the result is false, so `seed` must not be used after a
// failure.
bool parseSeed(std::string_view text, std::uint64_t& seed) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Compares with the list from `shapeNames`, so a new shape is accepted here as soon as it is in
// that list. The usage text has to be extended by hand.
bool knownShape(std::string_view name) {
    for (std::string_view known : shapeNames())
        if (known == name) return true;
    return false;
}

}  // namespace

// One string literal, so the caller has nothing to free. The limits and defaults it states are
// repeated in `parseOptions` and `ModelParameters` and must be changed together.
const char* usageText() {
    return "Usage:\n"
           "  kelvane-modelgen --size <MB> [--seed <n>] [--shape <name>] -o <file>\n"
           "  kelvane-modelgen --revise <share> --from <model> [--seed <n>] -o <file>\n"
           "  kelvane-modelgen --help\n"
           "\n"
           "Writes a synthetic model for benchmarking kelvane: the same arguments give the\n"
           "same bytes. The first line of the file records the arguments.\n"
           "\n"
           "  --size <MB>      about that many megabytes (of 1048576 bytes), 1 to 2048\n"
           "  --seed <n>       the random seed (default 1); with --revise, the seed of the\n"
           "                   revision\n"
           "  --shape <name>   mixed (default): nested categories with classes of every\n"
           "                     kind, members, relationships, associations, scenarios\n"
           "                     and diagrams\n"
           "                   wide-category: one category with as many classes as the\n"
           "                     size gives\n"
           "                   many-views: one class diagram with as many numbered views\n"
           "                     as the size gives\n"
           "                   unnamed-relationships: one class with as many unnamed\n"
           "                     relationships as the size gives, 10000 at least\n"
           "                   big-documentation: one documentation text of nearly the\n"
           "                     whole size\n"
           "                   The special shapes add two small packages of the mixed kind.\n"
           "  --revise <share> writes a revised copy of a model this program wrote: about\n"
           "                   that share of its elements (0.01 is 1%) is added, deleted,\n"
           "                   moved to another category, renamed or changed; every other\n"
           "                   element is written byte for byte as in the model\n"
           "  --from <model>   the model to revise\n"
           "  -o <file>        the file to write\n"
           "\n"
           "One line on standard output tells what was written, with the number of\n"
           "numbered views: kelvane needs -z<n> with n at least that number when it\n"
           "exceeds 4000.\n"
           "Exit status: 0 written, 2 bad arguments or a model that cannot be revised or\n"
           "written.\n";
}

ParsedOptions parseOptions(int argc, const char* const* argv) {
    Options options;
    // The values alone cannot show what was given, as `Options` starts with a default size and
    // shape.
    bool sizeGiven = false, shapeGiven = false, outputGiven = false;
    auto fail = [](std::string message) { return ParsedOptions{std::nullopt, std::move(message)}; };
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.mode = Options::Mode::Help;
            // Returns at once, so help needs no output file and later arguments are not looked at.
            // A mistake before it is still reported.
            return ParsedOptions{options, {}};
        }
        // Tested before looking for a value, so an unknown word at the end is reported as unknown
        // and not as lacking a value.
        bool takesValue = arg == "--size" || arg == "--seed" || arg == "--shape" ||
                          arg == "--revise" || arg == "--from" || arg == "-o";
        if (!takesValue) return fail("unknown argument '" + std::string(arg) + "'");
        if (i + 1 >= argc) return fail(std::string(1, '\'').append(arg).append("' needs a value"));
        // The next argument is taken whatever it looks like: in "--seed -o" the "-o" becomes the
        // value and is refused as a seed.
        std::string_view value = argv[++i];
        if (arg == "--size") {
            std::optional<std::string> size = normalisedNumber(value);
            if (!size)
                return fail("the size must be a number of megabytes, not '" + std::string(value) +
                            "'");
            // Reads the normalised text, which is a null-terminated string, unlike the view in
            // `value`. Both limits are included: 1 and 2048 pass, 0.5 does not.
            double megabytes = std::strtod(size->c_str(), nullptr);
            if (megabytes < 1 || megabytes > 2048)
                return fail("the size must be from 1 to 2048 megabytes");
            // The normal form goes into the header line, so "--size 1.0" and "--size 1" lead to
            // the same first line.
            options.model.size = *size;
            sizeGiven = true;
        } else if (arg == "--seed") {
            // The same field is filled in both modes; according to the usage text it is the seed
            // of the revision when `--revise` is given.
            if (!parseSeed(value, options.model.seed))
                return fail("the seed must be a whole number, not '" + std::string(value) + "'");
        } else if (arg == "--shape") {
            if (!knownShape(value)) return fail("unknown shape '" + std::string(value) + "'");
            options.model.shape = std::string(value);
            shapeGiven = true;
        } else if (arg == "--revise") {
            std::optional<std::string> share = normalisedNumber(value);
            // The -1 only fills the gap when the text is no number. A share of 0 is refused, 0.01
            // and 1 are accepted.
            double fraction = share ? std::strtod(share->c_str(), nullptr) : -1;
            if (!share || fraction <= 0 || fraction > 1)
                return fail("the share to revise must be a number above 0 and at most 1, not '" +
                            std::string(value) + "'");
            options.share = *share;
            // `--revise` alone switches the mode. `--from` does not, which is why the two are
            // checked against each other after the loop.
            options.mode = Options::Mode::Revise;
        } else if (arg == "--from") {
            options.from = std::string(value);
        } else {
            // This branch is for `-o`, the one name in `takesValue` not handled above. An option
            // added there without its own branch would end up here and overwrite the output name.
            options.output = std::string(value);
            outputGiven = true;
        }
    }
    // The second test catches an empty name, as in `-o ""`, where the option was given but names
    // no file.
    if (!outputGiven || options.output.empty()) return fail("no output file (-o <file>)");
    if (options.mode == Options::Mode::Revise) {
        if (options.from.empty())
            return fail("--revise needs the model to revise (--from <model>)");
        // Both are recorded in the first line of the model to revise, so giving them here could
        // contradict it.
        if (sizeGiven || shapeGiven)
            return fail("--size and --shape come from the model being revised");
    } else {
        if (!options.from.empty()) return fail("--from is only used with --revise");
        // The default size is not used silently: writing a new model needs an explicit `--size`,
        // while seed and shape may be left out.
        if (!sizeGiven) return fail("no size (--size <MB>)");
    }
    return ParsedOptions{options, {}};
}

}  // namespace kelvane::modelgen
