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
    std::vector<std::string>& log;
};

bool byName(const Tracked* a, const Tracked* b) { return a->name < b->name; }

std::vector<std::string> names(const OwnedSortedCollection<Tracked>& c) {
    std::vector<std::string> out;
    for (const Tracked* t : c) out.push_back(t->name);
    return out;
}

TEST(OwnedSortedCollection, KeepsOrderReleasesAndDestroysWhatItHolds) {
    std::vector<std::string> destroyed;
    {
        OwnedSortedCollection<Tracked> c(byName);
        c.add(std::make_unique<Tracked>("b", destroyed));
        Tracked& a = c.add(std::make_unique<Tracked>("a", destroyed));
        c.add(std::make_unique<Tracked>("c", destroyed));
        EXPECT_EQ(names(c), (std::vector<std::string>{"a", "b", "c"}));

        std::unique_ptr<Tracked> released = c.release(&a);
        ASSERT_EQ(released.get(), &a);
        EXPECT_EQ(names(c), (std::vector<std::string>{"b", "c"}));
        Tracked stranger("x", destroyed);
        EXPECT_EQ(c.release(&stranger), nullptr);
        EXPECT_TRUE(destroyed.empty());
    }
    // In reverse order of the locals; the collection destroys exactly what it still held.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"x", "a", "b", "c"}));
}

}  // namespace
}  // namespace kelvane
