/*
 * Checks a sorted collection that owns its elements: who destroys an element, when, and in what
 * order the rest are read. The test types write their name to a shared log on destruction, so the
 * log's contents show both the fact and the sequence. Reading goes through a step that first puts
 * the collection in order.
 */
#include "element/owned_collection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kelvane {
namespace {

struct Tracked {
    Tracked(std::string n, std::vector<std::string>& log) : name(std::move(n)), log(log) {}
    ~Tracked() { log.push_back(name); }
    std::string name;
    // A reference, so the log has to be declared before whatever holds these objects and outlive
    // it.
    std::vector<std::string>& log;
};

bool byName(const Tracked* a, const Tracked* b) { return a->name < b->name; }
constexpr CollectionOrder<Tracked> kByName{&byName};

// The names in the order of the collection, once put in order.
std::vector<std::string> names(OwnedSortedCollection<Tracked>& c) {
    c.putInOrder();
    std::vector<std::string> out;
    for (const Tracked* t : c) out.push_back(t->name);
    return out;
}

TEST(OwnedSortedCollection, KeepsOrderReleasesAndDestroysWhatItHolds) {
    std::vector<std::string> destroyed;
    {
        OwnedSortedCollection<Tracked> c(kByName);
        c.add(std::make_unique<Tracked>("b", destroyed));
        // The returned reference serves as the handle for release() below, and it stays good while
        // further elements are added.
        Tracked& a = c.add(std::make_unique<Tracked>("a", destroyed));
        c.add(std::make_unique<Tracked>("c", destroyed));
        EXPECT_EQ(names(c), (std::vector<std::string>{"a", "b", "c"}));

        std::unique_ptr<Tracked> released = c.release(&a);
        ASSERT_EQ(released.get(), &a);
        EXPECT_EQ(names(c), (std::vector<std::string>{"b", "c"}));
        // A local that was never added. Release must answer null and leave it alone, since its
        // scope destroys it.
        Tracked stranger("x", destroyed);
        EXPECT_EQ(c.release(&stranger), nullptr);
        EXPECT_TRUE(destroyed.empty());
    }
    // In reverse order of the locals; the collection destroys exactly what it still held.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"x", "a", "b", "c"}));
}

TEST(OwnedSortedCollection, AnEmptiedCollectionKeepsItsOrder) {
    std::vector<std::string> destroyed;
    OwnedSortedCollection<Tracked> c(kByName);
    c.add(std::make_unique<Tracked>("b", destroyed));
    // Destroys at once, not at the end of the scope, as the log shows on the next line.
    c.clear();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"b"}));
    EXPECT_TRUE(c.empty());

    for (const char* name : {"d", "a", "c"}) c.add(std::make_unique<Tracked>(name, destroyed));
    EXPECT_EQ(names(c), (std::vector<std::string>{"a", "c", "d"}));
    // Destroys the elements for which the predicate holds: "a" and "d" go, "c" stays.
    c.destroyIf([](const Tracked* t) { return t->name != "c"; });
    EXPECT_EQ(names(c), (std::vector<std::string>{"c"}));
}

// A tree of nodes, each owning its children.
struct Node {
    Node(std::string n, std::vector<std::string>& log) : name(std::move(n)), log(log) {}
    ~Node() { log.push_back(name); }
    std::string name;
    std::vector<std::string>& log;
    // Destroyed after the destructor body has run, so plain destruction would nest one level of
    // calls for each level of the tree.
    OwnedSortedCollection<Node> children{kNodeOrder};

    static bool less(const Node* a, const Node* b) { return a->name < b->name; }
    static constexpr CollectionOrder<Node> kNodeOrder{&less};
};

TEST(OwnedSortedCollection, ClearTreeDestroysEveryLevelWithoutRecursion) {
    std::vector<std::string> destroyed;
    {
        OwnedSortedCollection<Node> roots(Node::kNodeOrder);
        Node* parent = &roots.add(std::make_unique<Node>("0", destroyed));
        roots.add(std::make_unique<Node>("leaf", destroyed));
        // Deeper than a stack of destructor frames would allow.
        for (int depth = 1; depth < 200000; ++depth)
            parent =
                &parent->children.add(std::make_unique<Node>(std::to_string(depth), destroyed));
        // The callback tells the collection where a node keeps its children, which lets it reach
        // every level itself. It must run before the block ends, while the deep chain is still
        // held.
        roots.clearTree([](Node& node) { return &node.children; });
        EXPECT_TRUE(roots.empty());
    }
    // The chain holds "0" and depths 1 to 199999, which is 200000 nodes, and "leaf" makes one
    // more.
    EXPECT_EQ(destroyed.size(), 200001u);
}

}  // namespace
}  // namespace kelvane
