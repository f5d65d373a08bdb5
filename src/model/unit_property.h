// The unit statements (is_unit, is_loaded, file_name) applied to the object
// being built, with the kind check the reader reports when it fails.
#pragma once

#include <optional>
#include <string_view>

#include "element/model_element.h"
#include "foundation/string.h"

namespace kelvane {

// A kind check that failed: the reader turns it into "Unexpected object type"
// naming this source unit, location and the two class names.
struct UnexpectedKind {
    std::string_view sourceUnit;
    int location;
    std::string_view expectedClass;
    std::string_view actualClass;
};

// Location numbers of the three checks.
inline constexpr int kIsUnitCheck = 420;
inline constexpr int kFileNameCheck = 434;
inline constexpr int kIsLoadedCheck = 451;

// Each statement leaves the placeholder Token alone, fails on an object that is
// no RefObject, acts on categories and classes and is ignored on any other
// RefObject (an association).
std::optional<UnexpectedKind> applyIsUnit(ModelElement& object, bool value);
std::optional<UnexpectedKind> applyIsLoaded(ModelElement& object, bool value);
std::optional<UnexpectedKind> applyFileName(ModelElement& object, const String& fileName);

}  // namespace kelvane
