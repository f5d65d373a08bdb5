/*
 * Applies an access statement to whichever property the element has for it, driven by a table of
 * kind test, setter and warning. The caller hands over an element and the text; the table is
 * walked from the top and the first row whose test passes decides the outcome alone, so special
 * kinds must stand above the general kinds that include them. Nothing is reported here: a refusal
 * travels back as a warning for the caller to count, and an empty result means the value was
 * stored.
 */
#include "builder/access_dispatch.h"

#include <array>

#include "element/enumerations.h"
#include "model/attribute.h"
#include "model/category.h"
#include "model/class.h"
#include "model/relationship_kinds.h"
#include "model/role.h"
#include "reader/reader_messages.h"

namespace kelvane {
namespace {

// Export control is the class's own, a separate field from the category's;
// the class row comes first because every class is a category too.
constexpr std::array kRows = {
    AccessRow{[](const ModelElement& e) { return e.isKind(Class::kKind); },
              &storeEnumeration<Class, ExportControl, &Class::setExportControl>,
              kInvalidCategoryExport,
              {}},
    AccessRow{[](const ModelElement& e) { return e.isKind(Category::kKind); },
              &storeEnumeration<Category, ExportControl, &Category::setExportControl>,
              kInvalidCategoryExport,
              {}},
    // Access levels; a role is a relationship too, so it comes before the
    // catch-all row of relationships.
    AccessRow{[](const ModelElement& e) { return e.isKind(Attribute::kKind); },
              &storeEnumeration<Attribute, AccessLevel, &Attribute::setAccessLevel>,
              kInvalidHasAccess,
              {}},
    AccessRow{[](const ModelElement& e) { return e.isKind(Role::kKind); },
              &storeEnumeration<Role, AccessLevel, &Role::setAccessLevel>,
              kInvalidHasAccess,
              {}},
    AccessRow{[](const ModelElement& e) { return e.isKind(HasRel::kKind); },
              &storeEnumeration<HasRel, AccessLevel, &HasRel::setAccessLevel>,
              kInvalidHasAccess,
              {}},
    AccessRow{[](const ModelElement& e) { return e.isKind(InheritRel::kKind); },
              &storeEnumeration<InheritRel, AccessLevel, &InheritRel::setAccessLevel>,
              kInvalidInheritAccess,
              {}},
    AccessRow{[](const ModelElement& e) { return e.isKind(UsesRel::kKind); },
              &storeEnumeration<UsesRel, AccessLevel, &UsesRel::setAccessLevel>,
              kInvalidUsesAccess,
              {}},
    AccessRow{[](const ModelElement& e) { return e.isKind(Relationship::kKind); }, nullptr,
              kInvalidRelationshipProperty, "Access decl not supported by relationship type"},
};

}  // namespace

std::optional<AccessWarning> applyAccess(ModelElement& element, const String& text) {
    for (const AccessRow& row : kRows) {
        if (!row.matches(element)) continue;
        // Tested before the call below, since a row without a setter has nothing to call. The text
        // is not looked at: even a valid access level draws the row's fixed detail.
        if (row.store == nullptr) return AccessWarning{row.message, String(row.detail)};
        // A text that names no value leaves the element as it was and becomes the warning's detail
        // itself, so the reader's message shows what was written.
        if (!row.store(element, text)) return AccessWarning{row.message, text};
        return std::nullopt;
    }
    // Reached when no row's test passed; the label tells which element the statement stood in.
    return AccessWarning{kBadStatementContext, "Export Control for " + element.label()};
}

}  // namespace kelvane
