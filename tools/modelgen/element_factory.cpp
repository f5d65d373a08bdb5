/*
 * Builds class, use case, association and member drafts at random but repeatably. A keyed element
 * first takes the next key from the factory's one KeySource and opens the random stream of that
 * key, then fills its draft from the word lists and returns it by value. Children are built while
 * their parent is being filled, so their keys follow the parent's. Parts without a key, such as
 * documentation and semantics, draw from the stream of their owner. The order of draws and of
 * taken keys is therefore part of the result: one more draw can alter the rest of that element,
 * and one more key alters the elements built after it.
 */
#include "element_factory.h"

#include <algorithm>
#include <array>

#include "vocabulary.h"

namespace kelvane::modelgen {
namespace {

using Names = std::span<const std::string_view>;

// These lists feed the seeded draws, so adding, removing or reordering an entry can change the
// model that a given seed produces.
constexpr std::array<std::string_view, 4> kAccess = {"Public", "Protected", "Private",
                                                     "Implementation"};
constexpr std::array<std::string_view, 3> kContainment = {"By Value", "By Reference",
                                                          "Unspecified"};
constexpr std::array<std::string_view, 3> kPersistence = {"Persistent", "Transient", "Static"};
constexpr std::array<std::string_view, 4> kConcurrency = {"Sequential", "Guarded", "Synchronous",
                                                          "Active"};
constexpr std::array<std::string_view, 6> kCardinality = {"0..n", "1", "1..n", "n", "0..1", "2..5"};
constexpr std::array<std::string_view, 4> kStereotypes = {"entity", "control", "boundary",
                                                          "interface"};
constexpr std::array<std::string_view, 5> kFormals = {"T", "Key", "Value", "Item", "Size"};
constexpr std::array<std::string_view, 5> kComplexity = {"O(1)", "O(log n)", "O(n)", "O(n log n)",
                                                         "O(n^2)"};
constexpr std::array<std::string_view, 6> kNested = {"Entry", "Cursor", "Piece",
                                                     "Line",  "Step",   "State"};

// A name derived from `base` that none of `siblings` has yet.
template <typename Draft>
std::string uniqueName(std::string base, std::span<const Draft> siblings) {
    // Names are compared whole, so "Key" and "Key2" count as different names.
    auto taken = [&](const std::string& name) {
        return std::any_of(siblings.begin(), siblings.end(),
                           [&](const Draft& s) { return s.name == name; });
    };
    if (!taken(base)) return base;
    // The numbering starts at 2 because the bare name counts as the first: with "Key" and "Key2"
    // taken, a third "Key" becomes "Key3". The loop ends because the siblings are finite in number
    // and each can rule out just one candidate.
    for (int suffix = 2;; ++suffix) {
        std::string candidate = base + std::to_string(suffix);
        if (!taken(candidate)) return candidate;
    }
}

// Utilities, metaclasses and use cases are left out, so addRelationships makes no meta draw for
// them.
bool canBeMetaClient(ClassKind kind) {
    return kind == ClassKind::Class || kind == ClassKind::ParameterizedClass ||
           kind == ClassKind::InstantiatedClass;
}

}  // namespace

// The name depends on the seed and the number alone, not on the class's key, so it can be worked
// out without building the class. The constant leaves the low 24 bits clear, and the number goes
// there. Two classes that draw the same nouns still differ in the number at the end.
std::string className(std::uint64_t seed, int number) {
    RandomSource random(seed, 0xC1A55000000000ull + static_cast<std::uint64_t>(number));
    std::string made = words::capitalised(random.pick(words::nouns()));
    made += words::capitalised(random.pick(words::nouns()));
    made += std::to_string(number);
    return made;
}

Documentation ElementFactory::makeDocumentation(RandomSource& random, int percentPresent) {
    Documentation made;
    // The presence draw is made even when the answer is no; the result is then an empty body with
    // asLines false.
    if (!random.percent(percentPresent)) return made;
    if (random.percent(30)) {
        made.body = words::lines(random, random.between(2, 6));
        made.asLines = true;
    } else {
        made.body = words::paragraph(random, random.between(1, 3));
    }
    return made;
}

// Picks the name of a peer, of a shared class or of a primitive type. A choice of 0 or 1 takes a
// peer and 2 a shared class; without peers, 0 and 1 fall through to the shared classes as well,
// and with neither list the type is a primitive one. The emptiness tests also keep below() from
// being asked for an index into an empty list.
std::string ElementFactory::typeName(RandomSource& random, const Neighbourhood& around) {
    int choice = random.between(0, 9);
    if (choice < 2 && !around.peers.empty())
        return around.peers[random.below(static_cast<std::uint32_t>(around.peers.size()))].name;
    if (choice < 3 && !around.shared.empty())
        return around.shared[random.below(static_cast<std::uint32_t>(around.shared.size()))];
    return std::string(random.pick(words::primitiveTypes()));
}

// Fills the class's own properties first, then its formals, members, relationships and perhaps one
// nested class, all from the class's stream as far as choices and counts go. The keys are taken in
// that same order, so moving one of these steps renumbers the children and changes what they draw.
ClassDraft ElementFactory::makeClass(ClassKind kind, int number, const Neighbourhood& around,
                                     bool light) {
    ClassDraft made;
    made.key = keys_.take();
    made.kind = kind;
    made.name = className(seed_, number);
    RandomSource random = streamFor(made.key);
    made.documentation = makeDocumentation(random, light ? 60 : 85);
    if (random.percent(20)) made.stereotype = random.pick(Names(kStereotypes));
    // Values 0 to 6 give "Public", 7 and 8 give "Implementation", and 9 leaves the export control
    // empty.
    int exportChoice = random.between(0, 9);
    if (exportChoice < 7)
        made.exportControl = "Public";
    else if (exportChoice < 9)
        made.exportControl = "Implementation";
    if (random.percent(50)) made.persistence = random.pick(Names(kPersistence));
    if (random.percent(20)) made.concurrency = random.pick(Names(kConcurrency));
    if (random.percent(15)) made.cardinality = random.pick(Names(kCardinality));
    if (random.percent(10)) made.space = random.pick(Names(kComplexity));
    // For a plain class utility the && stops before the draw, so its stream is one draw behind
    // that of other kinds from here on.
    made.isAbstract = kind != ClassKind::ClassUtility && random.percent(10);
    if (kind == ClassKind::ClassUtility || kind == ClassKind::ParameterizedClassUtility ||
        kind == ClassKind::InstantiatedClassUtility) {
        made.module = std::string(random.pick(words::nouns())) + "_utils.hh";
        made.nonClass = random.percent(40);
        if (made.nonClass) made.nonClassName = std::string(random.pick(words::nouns())) + "_fn";
    }
    if (kind == ClassKind::ParameterizedClass || kind == ClassKind::ParameterizedClassUtility ||
        kind == ClassKind::InstantiatedClass || kind == ClassKind::InstantiatedClassUtility) {
        int formals = random.between(1, 2);
        for (int i = 0; i < formals; ++i) {
            ParameterDraft formal;
            formal.key = keys_.take();
            // The formals made so far are the siblings, so drawing "T" twice gives "T" and "T2".
            formal.name = uniqueName(std::string(random.pick(Names(kFormals))),
                                     std::span<const ParameterDraft>(made.formals));
            // A template's formal stands for a type and gets "class"; an instantiated kind gets a
            // concrete type name here instead.
            formal.type = kind == ClassKind::ParameterizedClass ||
                                  kind == ClassKind::ParameterizedClassUtility
                              ? "class"
                              : typeName(random, around);
            made.formals.push_back(std::move(formal));
        }
    }
    addMembers(made, around, random, light);
    addRelationships(made, around, random);
    // The nested class keeps the default kind, Class, and is filled by hand rather than through
    // makeClass, so nesting stops at one level. Only its presence and its name come from the outer
    // stream; the rest is drawn from the stream of its own key.
    if (!light && kind == ClassKind::Class && random.percent(15)) {
        ClassDraft inner;
        inner.key = keys_.take();
        inner.name = std::string(random.pick(Names(kNested)));
        RandomSource innerRandom = streamFor(inner.key);
        inner.documentation = makeDocumentation(innerRandom, 50);
        if (innerRandom.percent(50)) inner.cardinality = innerRandom.pick(Names(kCardinality));
        inner.attributes.push_back(makeAttribute({}, around));
        made.nested.push_back(std::move(inner));
    }
    return made;
}

void ElementFactory::addMembers(ClassDraft& made, const Neighbourhood& around, RandomSource& random,
                                bool light) {
    bool utility = made.kind == ClassKind::ClassUtility ||
                   made.kind == ClassKind::ParameterizedClassUtility ||
                   made.kind == ClassKind::InstantiatedClassUtility;
    // The condition groups as (utility or metaclass) ? 2 : 5, so those kinds get at most two
    // attributes and other classes up to five. A light class skips the draw altogether.
    int attributes =
        light ? 1 : random.between(0, utility || made.kind == ClassKind::Metaclass ? 2 : 5);
    // The vector is passed as the siblings of its next entry. That view is used up before
    // push_back runs, so a reallocation there can't leave it dangling.
    for (int i = 0; i < attributes; ++i)
        made.attributes.push_back(makeAttribute(made.attributes, around));
    int operations = light ? 1 : random.between(1, 5);
    for (int i = 0; i < operations; ++i)
        made.operations.push_back(makeOperation(made.operations, around));
}

// Decides which kinds of relationship the class has and to whom; makeRelationship fills in the
// details from the relationship's own stream. Suppliers are drawn from peers and shared classes,
// so the class itself is no supplier as long as peers holds just the classes built before it.
void ElementFactory::addRelationships(ClassDraft& made, const Neighbourhood& around,
                                      RandomSource& random) {
    std::span<const ClassDraft> peers = around.peers;
    // Needs at least one peer, so it is called only below the early return for empty peers.
    auto anyPeer = [&]() -> const ClassDraft& {
        return peers[random.below(static_cast<std::uint32_t>(peers.size()))];
    };
    // Searches from the end and so finds the latest peer that fits. The test comes before the
    // decrement, which keeps the unsigned index from wrapping and makes an empty list give null.
    auto findPeer = [&](auto accept) -> const ClassDraft* {
        for (std::size_t i = peers.size(); i-- > 0;)
            if (accept(peers[i])) return &peers[i];
        return nullptr;
    };
    // An instantiated class refers to the latest template among its peers; when there is none yet,
    // the relationship is left out.
    if (made.kind == ClassKind::InstantiatedClass ||
        made.kind == ClassKind::InstantiatedClassUtility) {
        const ClassDraft* template_ = findPeer([](const ClassDraft& c) {
            return c.kind == ClassKind::ParameterizedClass ||
                   c.kind == ClassKind::ParameterizedClassUtility;
        });
        if (template_)
            made.relationships.push_back(makeRelationship(RelationKind::Instantiation, *template_));
    }
    if (canBeMetaClient(made.kind) && random.percent(40)) {
        const ClassDraft* meta =
            findPeer([](const ClassDraft& c) { return c.kind == ClassKind::Metaclass; });
        if (meta) made.relationships.push_back(makeRelationship(RelationKind::Meta, *meta));
    }
    // Neither search above can have found a supplier here, so a class without peers ends up with
    // at most one relationship, to a shared class.
    if (peers.empty()) {
        if (!around.shared.empty() && random.percent(50))
            made.relationships.push_back(makeRelationship(
                RelationKind::Uses,
                around.shared[random.below(static_cast<std::uint32_t>(around.shared.size()))]));
        return;
    }
    // Each turn picks afresh, so two Has relationships may name the same peer.
    int has = random.between(0, 2);
    for (int i = 0; i < has; ++i)
        made.relationships.push_back(makeRelationship(RelationKind::Has, anyPeer()));
    // Because the base is a peer, inheritance can't form a cycle while peers holds only earlier
    // classes.
    if (random.percent(25)) {
        const ClassDraft* base = findPeer([](const ClassDraft& c) {
            return c.kind == ClassKind::Class || c.kind == ClassKind::ParameterizedClass;
        });
        if (base) made.relationships.push_back(makeRelationship(RelationKind::Inherit, *base));
    }
    int uses = random.between(0, 2);
    for (int i = 0; i < uses; ++i)
        made.relationships.push_back(makeRelationship(RelationKind::Uses, anyPeer()));
    if (!around.shared.empty() && random.percent(20))
        made.relationships.push_back(makeRelationship(
            RelationKind::Uses,
            around.shared[random.below(static_cast<std::uint32_t>(around.shared.size()))]));
    if (random.percent(15))
        made.relationships.push_back(makeRelationship(RelationKind::Association, anyPeer()));
}

// Adds the identifier derived from the supplier's key. The overload that gets only a name has no
// key to derive one from and leaves supplierQuid empty.
RelationshipDraft ElementFactory::makeRelationship(RelationKind kind, const ClassDraft& supplier) {
    RelationshipDraft made = makeRelationship(kind, supplier.name);
    made.supplierQuid = quidOf(supplier.key);
    return made;
}

RelationshipDraft ElementFactory::makeRelationship(RelationKind kind, const std::string& supplier) {
    RelationshipDraft made;
    made.key = keys_.take();
    made.kind = kind;
    made.supplier = supplier;
    RandomSource own = streamFor(made.key);
    // The cases differ in the number of draws they make, but since the stream belongs to this
    // relationship alone, that affects nothing in the class. Instantiation and Meta add no details
    // of their own.
    switch (kind) {
        case RelationKind::Has:
            made.label = std::string(own.pick(words::nouns())) + "s";
            made.supplierCardinality = own.pick(Names(kCardinality));
            if (own.percent(60)) made.containment = own.pick(Names(kContainment));
            if (own.percent(30)) made.access = own.pick(Names(kAccess));
            made.isStatic = own.percent(5);
            break;
        case RelationKind::Uses:
            if (own.percent(30)) made.label = std::string(own.pick(words::verbs())) + "s";
            if (own.percent(20)) made.clientCardinality = own.pick(Names(kCardinality));
            if (own.percent(20)) made.supplierCardinality = own.pick(Names(kCardinality));
            if (own.percent(25)) made.access = own.pick(Names(kAccess));
            made.friendship = own.percent(5);
            break;
        case RelationKind::Inherit:
            if (own.percent(30)) made.access = own.pick(Names(kAccess));
            made.isVirtual = own.percent(15);
            made.friendship = own.percent(5);
            break;
        case RelationKind::Association:
            made.label = std::string(own.pick(words::verbs())) + "s";
            made.clientCardinality = own.pick(Names(kCardinality));
            made.supplierCardinality = own.pick(Names(kCardinality));
            break;
        case RelationKind::Instantiation:
        case RelationKind::Meta: break;
    }
    if (own.percent(10)) made.documentation = words::sentence(own, own.between(5, 10));
    return made;
}

AttributeDraft ElementFactory::makeAttribute(std::span<const AttributeDraft> siblings,
                                             const Neighbourhood& around) {
    AttributeDraft made;
    made.key = keys_.take();
    RandomSource random = streamFor(made.key);
    made.name = uniqueName(std::string(random.pick(words::nouns())), siblings);
    made.type = typeName(random, around);
    // Reads the name, so it must come after uniqueName. About 15 in 100 attributes start at 0, as
    // many at their own name in quotes, and the rest have no initial value.
    if (random.percent(30)) made.initialValue = random.percent(50) ? "0" : "\"" + made.name + "\"";
    if (random.percent(60)) made.access = random.pick(Names(kAccess));
    if (random.percent(30)) made.containment = random.pick(Names(kContainment));
    made.isStatic = random.percent(10);
    made.derived = random.percent(5);
    made.documentation = makeDocumentation(random, 30);
    return made;
}

// Has no key and draws from the operation's stream, so the length of one semantic block affects
// what the operation draws next.
SemanticDraft ElementFactory::makeSemantic(RandomSource& random) {
    SemanticDraft made;
    made.pdl = random.percent(40) ? words::lines(random, random.between(2, 4))
                                  : words::sentence(random, 6);
    if (random.percent(30)) made.documentation = words::sentence(random, random.between(5, 9));
    if (random.percent(15))
        made.diagramRef = "Scenario " + words::capitalised(random.pick(words::verbs()));
    return made;
}

OperationDraft ElementFactory::makeOperation(std::span<const OperationDraft> siblings,
                                             const Neighbourhood& around) {
    OperationDraft made;
    made.key = keys_.take();
    RandomSource random = streamFor(made.key);
    // Operations of one class are kept apart by name: a second "open" would become "open2", not an
    // overload.
    made.name = uniqueName(words::operationName(random), siblings);
    made.documentation = makeDocumentation(random, 60);
    if (random.percent(70)) made.result = typeName(random, around);
    if (random.percent(70)) made.visibility = random.pick(Names(kAccess));
    if (random.percent(15)) made.concurrency = random.pick(Names(kConcurrency));
    // A serial can reach 16777215, so it is cut to five digits: 123456 gives 23456. Operations
    // whose serials lie a multiple of 100000 apart share a uid.
    made.uid = static_cast<int>(serialOf(made.key) % 100000);
    made.isStatic = random.percent(10);
    made.isConst = random.percent(20);
    made.isVirtual = random.percent(25);
    made.isAbstract = random.percent(5);
    if (random.percent(10)) made.protocol = random.percent(50) ? "synchronous" : "asynchronous";
    if (random.percent(10)) made.qualification = "noexcept";
    if (random.percent(10))
        made.exceptions = words::capitalised(random.pick(words::nouns())) + "Error";
    if (random.percent(10)) made.timeComplexity = random.pick(Names(kComplexity));
    if (random.percent(5)) made.space = random.pick(Names(kComplexity));
    if (random.percent(25)) made.preCondition = makeSemantic(random);
    if (random.percent(25)) made.semantics = makeSemantic(random);
    if (random.percent(20)) made.postCondition = makeSemantic(random);
    // Only the count comes from the operation's stream; each parameter takes its own key, which
    // follows the operation's.
    int parameters = random.between(0, 3);
    for (int i = 0; i < parameters; ++i)
        made.parameters.push_back(makeParameter(made.parameters, around));
    return made;
}

ParameterDraft ElementFactory::makeParameter(std::span<const ParameterDraft> siblings,
                                             const Neighbourhood& around) {
    ParameterDraft made;
    made.key = keys_.take();
    RandomSource random = streamFor(made.key);
    made.name = uniqueName(std::string(random.pick(words::nouns())), siblings);
    made.type = typeName(random, around);
    made.isConst = random.percent(15);
    if (random.percent(10)) made.initialValue = "0";
    if (random.percent(10)) made.documentation = words::sentence(random, random.between(4, 8));
    return made;
}

// Builds the association and its two roles. The roles have keys and streams of their own, but the
// classes they refer to are drawn from the association's stream through peerName.
AssociationDraft ElementFactory::makeAssociation(const Neighbourhood& around) {
    AssociationDraft made;
    made.key = keys_.take();
    RandomSource random = streamFor(made.key);
    if (random.percent(85)) made.name = std::string(random.pick(words::verbs())) + "s";
    made.documentation = makeDocumentation(random, 50);
    if (random.percent(10)) made.constraints = "{ordered}";
    made.derived = random.percent(5);
    std::span<const ClassDraft> peers = around.peers;
    auto peerName = [&]() {
        return peers[random.below(static_cast<std::uint32_t>(peers.size()))].name;
    };
    if (!peers.empty() && random.percent(20)) made.associationClass = peerName();
    for (int end = 0; end < 2; ++end) {
        RoleDraft role;
        role.key = keys_.take();
        RandomSource own = streamFor(role.key);
        if (own.percent(80)) role.name = std::string(own.pick(words::nouns()));
        // Without peers both ends fall back to the first shared class, and to no supplier at all
        // when there is none either.
        role.supplier =
            peers.empty() ? std::string(around.shared.empty() ? "" : around.shared[0]) : peerName();
        role.cardinality = own.pick(Names(kCardinality));
        // End 1 is navigable without a draw and end 0 by chance, so at least one end is navigable.
        role.navigable = end == 1 || own.percent(30);
        // Only end 0 can be an aggregate, so the two ends never both are.
        role.aggregate = end == 0 && own.percent(20);
        if (own.percent(20)) role.containment = own.pick(Names(kContainment));
        if (own.percent(10)) role.constraints = "{unique}";
        if (own.percent(10)) role.keys.push_back(makeAttribute({}, around));
        made.roles.push_back(std::move(role));
    }
    return made;
}

// Produces names of the form "Verb noun 12", with the number keeping repeated word pairs apart. A
// use case gets no members, and its one possible relationship is to inherit from an earlier use
// case, which rules out cycles.
ClassDraft ElementFactory::makeUseCase(int number, std::span<const ClassDraft> earlier) {
    ClassDraft made;
    made.key = keys_.take();
    made.kind = ClassKind::UseCase;
    RandomSource random = streamFor(made.key);
    made.name = words::capitalised(random.pick(words::verbs())) + " " +
                std::string(random.pick(words::nouns())) + " " + std::to_string(number);
    made.documentation = makeDocumentation(random, 80);
    if (random.percent(40)) made.rank = random.percent(50) ? "high" : "low";
    made.isAbstract = random.percent(10);
    if (!earlier.empty() && random.percent(30))
        made.relationships.push_back(
            makeRelationship(RelationKind::Inherit,
                             earlier[random.below(static_cast<std::uint32_t>(earlier.size()))]));
    return made;
}

}  // namespace kelvane::modelgen
