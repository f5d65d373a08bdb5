#include "element/model_element.h"

#include <cassert>

namespace kelvane {

bool ModelElement::compare(const ModelElement&, DifferenceGroup&, const ComparisonContext&) const {
    // Nothing compared means nothing found: answering "changed" here would
    // file an empty change record for every pair of such elements.
    return true;
}

String ModelElement::label() const {
    std::string text;
    appendLabel(text);
    return String(text);
}

void ModelElement::appendLabel(std::string& out) const {
    out.append(name_.view()).append(" [").append(className()).append("]");
}

String ModelElement::qualifiedName() const {
    if (owner_ == nullptr) return name_;
    return owner_->getName() + "::" + name_;
}

String ModelElement::qualifiedLabel() const {
    std::string text;
    appendQualifiedLabel(text);
    return String(text);
}

void ModelElement::appendQualifiedLabel(std::string& out) const {
    if (owner_ != nullptr) out.append(owner_->getName().view()).append("::");
    appendLabel(out);
}

void ModelElement::accept(ElementVisitor&) const {}

const ModelElement* ModelElement::findCounterpart(const Design&) const { return nullptr; }

void ModelElement::compareContents(const ComparisonContext&, DifferenceGroup&) const {}

void ModelElement::setKind(const ElementKind& link) {
    // A class whose entry names another base than the one just constructed
    // would make kind tests lie.
    assert(link.base == kind_);
    kind_ = &link;
}

int nameOrder(const String& a, const String& b) {
    if (!a.isSet() || !b.isSet()) return static_cast<int>(a.isSet()) - static_cast<int>(b.isSet());
    return a.view().compare(b.view());
}

int elementOrder(const ModelElement* a, const ModelElement* b) {
    // Siblings are mostly of one kind: the same tag, no need to read its name.
    if (&a->kind() != &b->kind()) {
        if (int byClass = a->headClassName().compare(b->headClassName()); byClass != 0)
            return byClass;
    }
    return nameOrder(a->getName(), b->getName());
}

bool elementLess(const ModelElement* a, const ModelElement* b) { return elementOrder(a, b) < 0; }

}  // namespace kelvane
