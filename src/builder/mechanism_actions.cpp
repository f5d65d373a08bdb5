// Building the scenarios of a category: mechanisms, the objects they hold
// (found or created by name), the links between objects and the messages sent
// along links.
#include <memory>
#include <utility>

#include "builder/diagram_actions.h"
#include "element/enumerations.h"
#include "model/category.h"
#include "model/link.h"
#include "model/mechanism.h"
#include "model/message.h"
#include "model/object.h"
#include "reader/reader_diagnostics.h"
#include "reader/reader_messages.h"

namespace kelvane {
namespace {

// Locations of the kind checks.
constexpr int kMechanismBegin = 1082;
// A location only travels through expectParent or expectTarget into the report of a failed check,
// so it has no influence on what is built.
constexpr int kMechanismEnd = 1093;
constexpr int kObjectBegin = 1116;
constexpr int kObjectEnd = 1130;
constexpr int kObjectClass = 1137;
constexpr int kObjectPersistence = 1146;
constexpr int kObjectMulti = 1159;
// Link begin and end have no location here, because beginRelationship and endRelationship bring
// their own.
constexpr int kLinkSupplierVisibility = 1772;
constexpr int kLinkSupplierContainment = 1785;
constexpr int kLinkClientVisibility = 1798;
constexpr int kLinkClientContainment = 1811;
constexpr int kMessageBegin = 1872;
constexpr int kMessageEnd = 1883;
constexpr int kMessageSynchronization = 1890;
constexpr int kMessageFrequency = 1903;
constexpr int kMessageDir = 1916;
constexpr int kMessageOrdinal = 1935;

// The file's way of writing an object without a name.
constexpr std::string_view kUnnamed = "$UNNAMED$";

}  // namespace

DiagramActions::DiagramActions(Design& design, ReaderDiagnostics& diagnostics,
                               std::size_t dictionarySize, bool skipDiagrams)
    : ModelActions(design, diagnostics, dictionarySize), skipDiagrams_(skipDiagrams) {}

DiagramActions::~DiagramActions() = default;

// The category owns the new mechanism; currentMechanism_ is a plain pointer to it, kept so that
// resolveSupplier can find objects by name until mechanismObject clears it.
ModelElement* DiagramActions::mechanismBegin() {
    Category* category = expectParent<Category>(topContext(), kMechanismBegin);
    // The placeholder silences the properties and the end of the rejected mechanism, but an object
    // begun in it is reported again, since expectParent does not exempt the placeholder.
    if (category == nullptr) return placeholder();
    // Nameless until a diagram that shows it names it.
    currentMechanism_ = &category->addMechanism(std::make_unique<Mechanism>());
    return currentMechanism_;
}

void DiagramActions::mechanismObject(ModelElement* mechanism) {
    // Cleared before the check, so that a wrong element ends the mechanism too; otherwise later
    // link suppliers would still be created in it.
    currentMechanism_ = nullptr;
    expectTarget<Mechanism>(mechanism, kMechanismEnd);
}

// The result may be an object that already has properties; those read next are set on that same
// object.
ModelElement* DiagramActions::objectBegin(String name) {
    Mechanism* mechanism = expectParent<Mechanism>(topContext(), kObjectBegin);
    if (mechanism == nullptr) return placeholder();
    // Read twice, or named by a link before, it is still one object.
    return &mechanism->findOrCreateObject(name.view() == kUnnamed ? String("") : name);
}

// Nothing is adopted here: the mechanism has held the object since objectBegin, and the end is
// just a kind check.
void DiagramActions::objectObject(ModelElement* object) {
    expectTarget<Object>(object, kObjectEnd);
}

void DiagramActions::objectMulti(bool value) {
    if (Object* object = expectTarget<Object>(topContext(), kObjectMulti)) {
        object->setMultiple(value);
    }
}

// A text that names no persistence value gives a warning with that text, and the object keeps the
// value it had.
void DiagramActions::objectPersistence(String text) {
    Object* object = expectTarget<Object>(topContext(), kObjectPersistence);
    if (object == nullptr) return;
    if (auto value = readEnumeration<Persistence>(std::move(text), kInvalidObjectPersistence)) {
        object->setPersistence(*value);
    }
}

void DiagramActions::objectClass(String name) {
    if (Object* object = expectTarget<Object>(topContext(), kObjectClass)) {
        object->setObjectClass(std::move(name));
    }
}

// The link is held as unfinished with the object on top of the stack as its owner, and joins that
// object at linkObject.
ModelElement* DiagramActions::linkBegin() {
    return beginRelationship(std::make_unique<Link>(), Object::kKind);
}

void DiagramActions::linkObject(ModelElement* link) { endRelationship(link, Link::kKind); }

// Called by relationshipSupplier. Objects are looked up within one mechanism, while the suppliers
// of other relationships are looked up in the whole design by the base class.
RefObject* DiagramActions::resolveSupplier(const Relationship& relationship, const String& name) {
    if (kindCast<Link>(&relationship) == nullptr) {
        return ModelActions::resolveSupplier(relationship, name);
    }
    // Links are read only inside objects of a mechanism; without one there
    // is nothing to bind, and the name stays as written.
    if (currentMechanism_ == nullptr) return nullptr;
    // A link may name an object that has not been read yet. If a link in object A names B first, B
    // is created here, and a later objectBegin for B returns the same object to be filled in.
    return &currentMechanism_->findOrCreateObject(name);
}

// Both containments of a link warn with kInvalidHasBy, the message that attributes and has
// relationships use as well.
void DiagramActions::linkSupplierContainment(String text) {
    Link* link = expectTarget<Link>(topContext(), kLinkSupplierContainment);
    if (link == nullptr) return;
    if (auto value = readEnumeration<ContainmentType>(std::move(text), kInvalidHasBy)) {
        link->setSupplierContainment(*value);
    }
}

void DiagramActions::linkClientContainment(String text) {
    Link* link = expectTarget<Link>(topContext(), kLinkClientContainment);
    if (link == nullptr) return;
    if (auto value = readEnumeration<ContainmentType>(std::move(text), kInvalidHasBy)) {
        link->setClientContainment(*value);
    }
}

// Supplier and client visibility are separate values of one enumeration; an unknown text leaves
// the one concerned unchanged.
void DiagramActions::linkSupplierVisibility(String text) {
    Link* link = expectTarget<Link>(topContext(), kLinkSupplierVisibility);
    if (link == nullptr) return;
    if (auto value = readEnumeration<ObjectVisibility>(std::move(text), kInvalidObjectVisibility)) {
        link->setSupplierVisibility(*value);
    }
}

void DiagramActions::linkClientVisibility(String text) {
    Link* link = expectTarget<Link>(topContext(), kLinkClientVisibility);
    if (link == nullptr) return;
    if (auto value = readEnumeration<ObjectVisibility>(std::move(text), kInvalidObjectVisibility)) {
        link->setClientVisibility(*value);
    }
}

// The link is still unfinished at this point, yet it already owns its messages, so they move along
// with it when its object adopts it.
ModelElement* DiagramActions::messageBegin(String name) {
    Link* link = expectParent<Link>(topContext(), kMessageBegin);
    if (link == nullptr) return placeholder();
    return &link->addMessage(std::make_unique<Message>(std::move(name)));
}

void DiagramActions::messageObject(ModelElement* message) {
    expectTarget<Message>(message, kMessageEnd);
}

// The number is stored as read, without a check for range or for duplicates within the link.
void DiagramActions::messageOrdinal(std::int32_t value) {
    if (Message* message = expectTarget<Message>(topContext(), kMessageOrdinal)) {
        message->setSequenceNumber(value);
    }
}

// As with the other enumerated properties, the target is checked before the text, so a placeholder
// message causes no warning about its direction.
void DiagramActions::messageDir(String text) {
    Message* message = expectTarget<Message>(topContext(), kMessageDir);
    if (message == nullptr) return;
    if (auto value = readEnumeration<Direction>(std::move(text), kInvalidMessageDirection)) {
        message->setDirection(*value);
    }
}

void DiagramActions::messageFrequency(String text) {
    Message* message = expectTarget<Message>(topContext(), kMessageFrequency);
    if (message == nullptr) return;
    if (auto value = readEnumeration<Frequency>(std::move(text), kInvalidMessageFrequency)) {
        message->setFrequency(*value);
    }
}

// An unknown text is reported and dropped, which leaves the message's synchronization as it was.
void DiagramActions::messageSynchronization(String text) {
    Message* message = expectTarget<Message>(topContext(), kMessageSynchronization);
    if (message == nullptr) return;
    if (auto value =
            readEnumeration<Synchronization>(std::move(text), kInvalidMessageSynchronization)) {
        message->setSynchronization(*value);
    }
}

}  // namespace kelvane
