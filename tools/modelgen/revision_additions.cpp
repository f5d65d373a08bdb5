// New elements a revision adds beside existing ones. Their keys come from the
// shadow of the sibling's key, so they never meet a key of the base model.
#include "builders.h"
#include "revision_edits.h"
#include "vocabulary.h"

namespace kelvane::modelgen {

// The start depends on the sibling alone, so two factories made beside one sibling begin at the
// same key. An addition that needs several keys must therefore take them all from one factory.
ElementFactory factoryBeside(std::uint64_t seed, Key sibling) {
    Key first = addedKey(sibling, 0);
    return ElementFactory(seed, KeySource(groupOf(first), serialOf(first)));
}

ClassDraft addedClass(std::uint64_t seed, const ClassDraft& sibling, const Neighbourhood& around) {
    ElementFactory factory = factoryBeside(seed, sibling.key);
    // The class is generated whole and renamed afterwards, so the name from the factory is
    // dropped: beside "Order" it becomes "OrderExtra".
    ClassDraft made = factory.makeClass(ClassKind::Class, 0, around);
    made.name = besideName(sibling.name);
    return made;
}

ClassDraft addedNestedClass(std::uint64_t seed, const ClassDraft& sibling,
                            const Neighbourhood& around) {
    ElementFactory factory = factoryBeside(seed, sibling.key);
    ClassDraft made;
    // Filled by hand instead of by makeClass, with just a key, a name and one attribute. The class
    // takes its key first, before makeAttribute can draw on the same source.
    made.key = factory.keys().take();
    made.name = besideName(sibling.name);
    made.attributes.push_back(factory.makeAttribute({}, around));
    return made;
}

ClassDraft addedUseCase(std::uint64_t seed, const ClassDraft& sibling) {
    ElementFactory factory = factoryBeside(seed, sibling.key);
    ClassDraft made = factory.makeUseCase(0, {});
    // A separate word instead of the besideName suffix: "Place order" gives "Place order extra".
    made.name = sibling.name + " extra";
    return made;
}

OperationDraft addedOperation(std::uint64_t seed, const OperationDraft& sibling,
                              const Neighbourhood& around) {
    ElementFactory factory = factoryBeside(seed, sibling.key);
    OperationDraft made = factory.makeOperation({}, around);
    made.name = besideName(sibling.name);
    return made;
}

ParameterDraft addedParameter(std::uint64_t seed, const ParameterDraft& sibling,
                              const Neighbourhood& around) {
    ElementFactory factory = factoryBeside(seed, sibling.key);
    ParameterDraft made = factory.makeParameter({}, around);
    made.name = besideName(sibling.name);
    return made;
}

AttributeDraft addedAttribute(std::uint64_t seed, const AttributeDraft& sibling,
                              const Neighbourhood& around) {
    ElementFactory factory = factoryBeside(seed, sibling.key);
    AttributeDraft made = factory.makeAttribute({}, around);
    made.name = besideName(sibling.name);
    return made;
}

RelationshipDraft addedRelationship(std::uint64_t seed, const RelationshipDraft& sibling) {
    ElementFactory factory = factoryBeside(seed, sibling.key);
    // Kind and supplier are the sibling's, so the new relationship runs to the same target. The
    // quid copied next keeps the name and the identifier of that target in step.
    RelationshipDraft made = factory.makeRelationship(sibling.kind, sibling.supplier);
    made.supplierQuid = sibling.supplierQuid;
    // An unlabelled sibling gets an unlabelled neighbour; besideName on an empty label would give
    // the bare text "Extra".
    made.label = sibling.label.empty() ? "" : besideName(sibling.label);
    return made;
}

AssociationDraft addedAssociation(std::uint64_t seed, const AssociationDraft& sibling,
                                  const Neighbourhood& around) {
    ElementFactory factory = factoryBeside(seed, sibling.key);
    AssociationDraft made = factory.makeAssociation(around);
    made.name = besideName(sibling.name.empty() ? "link" : sibling.name);
    return made;
}

ObjectDraft addedObject(std::uint64_t seed, const ObjectDraft& sibling) {
    ElementFactory factory = factoryBeside(seed, sibling.key);
    ObjectDraft made;
    made.key = factory.keys().take();
    made.name = besideName(sibling.name);
    made.className = sibling.className;
    return made;
}

LinkDraft addedLink(std::uint64_t seed, const LinkDraft& sibling) {
    ElementFactory factory = factoryBeside(seed, sibling.key);
    LinkDraft made;
    made.key = factory.keys().take();
    made.label = besideName(sibling.label);
    made.supplier = sibling.supplier;
    MessageDraft message;
    message.key = factory.keys().take();
    message.name = "notifyExtra";
    // Sorts after the messages of buildScenario: at most five objects give four chain links and a
    // shortcut with at most two messages each, so ordinals there end at 10, or 11 with the self
    // call.
    message.ordinal = 99;
    made.messages.push_back(std::move(message));
    return made;
}

MessageDraft addedMessage(std::uint64_t seed, const MessageDraft& sibling) {
    ElementFactory factory = factoryBeside(seed, sibling.key);
    MessageDraft made;
    made.key = factory.keys().take();
    made.name = besideName(sibling.name);
    // The offset clears the ordinals of the scenario and keeps the order among siblings: 3 and 4
    // give 103 and 104.
    made.ordinal = sibling.ordinal + 100;
    return made;
}

CategoryDraft addedPackage(std::uint64_t seed, const CategoryDraft& sibling,
                           std::span<const std::string> shared) {
    ElementFactory factory = factoryBeside(seed, sibling.key);
    CategoryDraft made;
    made.key = factory.keys().take();
    made.name = sibling.name + " Extra";
    RandomSource random = factory.streamFor(made.key);
    made.documentation = factory.makeDocumentation(random, 100);
    made.exportControl = "Public";
    // The class names below are numbered from the sibling's own group, not from the new keys. The
    // "Extra" prefix tells them apart from what className gives for the same numbers.
    std::uint64_t group = groupOf(sibling.key);
    for (int i = 0; i < 2; ++i) {
        // Rebuilt on each turn because push_back may move the vector's storage and leave an older
        // span dangling. It covers the classes made so far: none for the first, one for the
        // second.
        Neighbourhood around{made.name,
                             std::span<const ClassDraft>(made.classes.data(), made.classes.size()),
                             shared};
        ClassDraft added = factory.makeClass(ClassKind::Class, 0, around, true);
        added.name = "Extra" + className(seed, classNumber(group, i));
        made.classes.push_back(std::move(added));
    }
    return made;
}

}  // namespace kelvane::modelgen
