// Elements that declare relationships (and own them) or are their suppliers,
// with the properties of an element stored as a separate unit file.
#pragma once

#include <memory>
#include <vector>

#include "element/model_element.h"
#include "element/owned_collection.h"
#include "model/relationship.h"

namespace kelvane {

class RefObject : public ModelObject {
public:
    static constexpr ElementKind kKind{"RefObject", &ModelObject::kKind};

    RefObject() { setKind(kKind); }
    // A placeholder stands for an element named before its definition was read.
    explicit RefObject(String name, bool placeholder = false)
        : ModelObject(std::move(name)), placeholder_(placeholder) {
        setKind(kKind);
    }
    // Leaves every relationship bound here with a null supplier (its supplier
    // name stays), then destroys the relationships this element declares.
    ~RefObject() override;

    void accept(ElementVisitor& visitor) const override;
    // Its relationships, and what links and roles among them hold.
    void putInOrder(ModelOrdering& ordering) override;

    // Binds `relationship` to this element as its supplier, first unbinding it
    // from any other supplier; binding it here twice changes nothing.
    virtual void addReferrer(Relationship& relationship);
    // Unbinds `relationship` from whatever supplier it has, so its supplier
    // pointer ends up null; an unbound relationship is left as it is.
    virtual void removeReferrer(Relationship& relationship);
    // Unbinds every relationship bound here at once, for a model destroyed
    // whole: their names shared with this element are not taken back. One by
    // one, each relationship would look for itself among the referrers and
    // close the gap, quadratic in the relationships naming one element
    // (docs/performance.md, "RefObject").
    void releaseReferrers();

    // Makes this element the relationship's owner (its client) and keeps it,
    // sorted by elementLess. Its name must be final by now.
    Relationship& addRelationship(std::unique_ptr<Relationship> relationship);
    const OwnedSortedCollection<Relationship>& relationships() const { return relationships_; }

    const String& fileName() const { return fileName_; }
    void setFileName(String fileName) { fileName_ = std::move(fileName); }
    bool isUnit() const { return unit_; }
    void setUnit(bool unit) { unit_ = unit; }
    // The unit's content is in the file being read rather than in its own file.
    bool isLoaded() const { return loaded_; }
    void setLoaded(bool loaded) { loaded_ = loaded; }
    // The unit's own file was read into the model (units loaded on request).
    bool isReadFromFile() const { return readFromFile_; }
    void setReadFromFile(bool read) { readFromFile_ = read; }
    bool isPlaceholder() const { return placeholder_; }
    void setPlaceholder(bool placeholder) { placeholder_ = placeholder; }

protected:
    // Relationships whose supplier is this element, in binding order.
    const std::vector<Relationship*>& boundReferrers() const;

private:
    String fileName_;
    OwnedSortedCollection<Relationship> relationships_{kElementOrder<Relationship>};
    // Kept for every supplier, not only for cross-referenced ones, so that no
    // supplier can vanish under a relationship still pointing at it. Made by
    // the first referrer: most elements are never a supplier.
    std::unique_ptr<std::vector<Relationship*>> referrers_;
    // Last, so that the small fields of derived classes fill their word.
    bool unit_ = false;
    bool loaded_ = false;
    bool readFromFile_ = false;
    bool placeholder_ = false;
    // Some relationship declared here holds collections of its own (a link
    // its messages, a role its key attributes): only then does putInOrder()
    // go down into them, not into each of a class's many others.
    bool relationshipsHoldCollections_ = false;
};

// A RefObject that other elements name as supplier and that lists them.
class CrossRefObject : public RefObject {
public:
    static constexpr ElementKind kKind{"CrossRefObject", &RefObject::kKind};

    CrossRefObject() { setKind(kKind); }
    explicit CrossRefObject(String name, bool placeholder = false)
        : RefObject(std::move(name), placeholder) {
        setKind(kKind);
    }

    const std::vector<Relationship*>& referrers() const { return boundReferrers(); }
};

}  // namespace kelvane
