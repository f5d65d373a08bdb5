#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/hash_map.h"
#include "foundation/sorted_collection.h"
#include "support/elf_colliding_names.h"

using kelvane::HashMap;
using kelvane::SortedCollection;
using kelvane::String;

namespace {

struct Item {
    String name;
    int serial;
};

bool byName(const Item* a, const Item* b) { return a->name < b->name; }

// The serials in the order of the collection, once put in order.
std::vector<int> serials(SortedCollection<Item>& c) {
    c.putInOrder();
    std::vector<int> out;
    for (std::size_t i = 0; i < c.length(); ++i) out.push_back(c.itemAt(i)->serial);
    return out;
}

TEST(SortedCollection, EqualElementsKeepInsertionOrder) {
    Item b1{"b", 1}, a{"a", 2}, b2{"b", 3};
    SortedCollection<Item> c(byName);
    c.add(&b1);
    c.add(&a);
    c.add(&b2);
    EXPECT_EQ(serials(c), (std::vector<int>{2, 1, 3}));
}

TEST(SortedCollection, NotSetNamesComeFirst) {
    Item named{"a", 1}, unnamed{String(), 2}, empty{"", 3};
    SortedCollection<Item> c(byName);
    c.add(&named);
    c.add(&empty);
    c.add(&unnamed);
    EXPECT_EQ(serials(c), (std::vector<int>{2, 3, 1}));
}

// The buffered form must give exactly what inserting each element before the
// first element it is less than gives, also when it is put in order between
// additions.
TEST(SortedCollection, MatchesOneByOneInsertion) {
    std::mt19937 random(7);
    std::vector<std::unique_ptr<Item>> items;
    SortedCollection<Item> c(byName);
    std::vector<Item*> reference;
    for (int i = 0; i < 2000; ++i) {
        items.push_back(std::make_unique<Item>(Item{String(std::to_string(random() % 50)), i}));
        Item* item = items.back().get();
        c.add(item);
        auto pos = reference.begin();
        while (pos != reference.end() && !byName(item, *pos)) ++pos;
        reference.insert(pos, item);
        if (i % 97 == 0) {
            c.putInOrder();
            ASSERT_EQ(c.itemAt(c.length() / 2), reference[reference.size() / 2]);
        }
    }
    c.putInOrder();
    ASSERT_EQ(c.length(), reference.size());
    for (std::size_t i = 0; i < reference.size(); ++i) EXPECT_EQ(c.itemAt(i), reference[i]) << i;
}

struct Grouped {
    std::string_view group;
    String name;
    int serial;
};

bool byGroupThenName(const Grouped* a, const Grouped* b) {
    if (a->group != b->group) return a->group < b->group;
    return a->name < b->name;
}

kelvane::SortKey groupAndName(const Grouped* g) { return {g->group, &g->name}; }

// Large collections sort on packed copies of their keys; the result must be
// the order of the comparison itself, stable, for names that share long
// prefixes, differ only past the packed bytes, hold NUL or high bytes, or are
// empty or not set, and for groups that are prefixes of each other, equal
// without sharing their text, or too many to rank.
TEST(SortedCollection, KeyedSortMatchesTheComparison) {
    const std::string stems[] = {"Logical View::Sales::", "Logical View::Sales::Account",
                                 std::string("Logical View::Sales::\0\0", 23),
                                 "Logical View::Sales::\xE9t\xE9"};
    struct Case {
        bool sharedPrefix;
        int groups;
    };
    for (const Case& test : {Case{true, 4}, Case{false, 4}, Case{true, 300}}) {
        // The first two groups hold the same text in two places.
        std::vector<std::string> groups = {"ClassView", "ClassView", "ClassViewX", "NoteView"};
        while (static_cast<int>(groups.size()) < test.groups) {
            groups.push_back("View" + std::to_string(groups.size()));
        }
        std::mt19937 random(11);
        std::vector<std::unique_ptr<Grouped>> items;
        SortedCollection<Grouped> keyed(byGroupThenName, groupAndName);
        for (int i = 0; i < 3000; ++i) {
            String name;
            switch (random() % 10) {
                case 0: break;  // not set
                case 1:         // the shared prefix alone, or with NULs after it
                    name =
                        test.sharedPrefix ? String(stems[random() % 2 == 0 ? 0 : 2]) : String("");
                    break;
                case 2:
                case 3: {  // alike for one to five rounds of packed bytes, then a number or NULs
                    std::string text = stems[random() % 4] +
                                       std::string(15 * (1 + random() % 5) - random() % 2, 'q');
                    text += random() % 3 == 0 ? std::string(random() % 3, '\0')
                                              : std::to_string(random() % 7);
                    name = String(text);
                    break;
                }
                default: {
                    std::string text = test.sharedPrefix ? stems[random() % 4]
                                                         : std::string(1, char('A' + random() % 3));
                    if (random() % 4 == 0) text += "\xC3\xA9";
                    text += std::to_string(random() % 40);
                    if (random() % 3 == 0)
                        text += std::string(random() % 20, 'z') + std::to_string(random() % 3);
                    name = String(text);
                }
            }
            items.push_back(
                std::make_unique<Grouped>(Grouped{groups[random() % groups.size()], name, i}));
            keyed.add(items.back().get());
        }
        std::vector<Grouped*> expected;
        for (auto& item : items) expected.push_back(item.get());
        std::stable_sort(expected.begin(), expected.end(), byGroupThenName);
        keyed.putInOrder();
        ASSERT_EQ(keyed.length(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(keyed.itemAt(i)->serial, expected[i]->serial)
                << "position " << i << ", " << test.groups << " groups";
        }
    }
}

// Reads change nothing: reading a collection left out of order by an addition
// out of order, or by a removal that left a hole, is a programming error that
// an assertion catches, and putting it in order makes it readable.
TEST(SortedCollectionDeathTest, ReadsNeedTheCollectionInOrder) {
    struct Case {
        const char* what;
        int size;
        bool addFirst;
        bool removeMiddle;
    };
    for (const Case& test : {Case{"an addition out of order", 3, true, false},
                             Case{"a removal from a large collection", 100, false, true}}) {
        SCOPED_TRACE(test.what);
        std::vector<std::unique_ptr<Item>> items;
        SortedCollection<Item> c(byName);
        std::vector<int> expected;
        for (int i = 0; i < test.size; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "n%03d", i);
            items.push_back(std::make_unique<Item>(Item{String(name), i}));
            c.add(items.back().get());
            if (!test.removeMiddle || i != test.size / 2) expected.push_back(i);
        }
        if (test.addFirst) {
            items.push_back(std::make_unique<Item>(Item{String("a"), -1}));
            c.add(items.back().get());
            expected.insert(expected.begin(), -1);
        }
        if (test.removeMiddle) {
            ASSERT_TRUE(c.remove(items[test.size / 2].get()));
        }
        EXPECT_FALSE(c.inOrder());
        EXPECT_DEBUG_DEATH((void)c.begin(), "inOrder");
        EXPECT_DEBUG_DEATH((void)c.itemAt(0), "inOrder");
        c.putInOrder();
        EXPECT_TRUE(c.inOrder());
        std::vector<int> walked;
        for (const Item* item : c) walked.push_back(item->serial);
        EXPECT_EQ(walked, expected);
    }
}

TEST(SortedCollection, RemoveTakesTheGivenElement) {
    Item x1{"x", 1}, x2{"x", 2};
    SortedCollection<Item> c(byName);
    c.add(&x1);
    c.add(&x2);
    EXPECT_TRUE(c.remove(&x1));
    EXPECT_FALSE(c.remove(&x1));
    EXPECT_EQ(serials(c), (std::vector<int>{2}));
}

TEST(HashMap, FirstBindingStays) {
    HashMap<int> map;
    EXPECT_TRUE(map.bind("ROOT", 1));
    EXPECT_FALSE(map.bind("ROOT", 2));
    ASSERT_NE(map.valueOf("ROOT"), nullptr);
    EXPECT_EQ(*map.valueOf("ROOT"), 1);
    EXPECT_EQ(map.valueOf("root"), nullptr);
    EXPECT_TRUE(map.unbind("ROOT"));
    EXPECT_FALSE(map.isBound("ROOT"));
    EXPECT_TRUE(map.bind("ROOT", 3));
}

// valueOrBind makes a value only for a key not yet bound, through the growth
// of the table; take hands a move-only value back and leaves the rest found.
TEST(HashMap, ValueOrBindMakesOnceAndTakeHandsTheValueBack) {
    HashMap<std::unique_ptr<int>, const void*> owners;
    std::vector<int> places(5000);
    int made = 0;
    for (int round = 0; round < 2; ++round) {
        for (int& place : places) {
            std::unique_ptr<int>& owned =
                owners.valueOrBind(&place, [&] { return std::make_unique<int>(made++); });
            ASSERT_NE(owned, nullptr);
        }
    }
    EXPECT_EQ(made, 5000);
    EXPECT_EQ(owners.size(), 5000u);
    std::optional<std::unique_ptr<int>> taken = owners.take(&places[17]);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(**taken, 17);
    EXPECT_FALSE(owners.take(&places[17]).has_value());
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (i == 17) continue;
        const std::unique_ptr<int>* owned = owners.valueOf(&places[i]);
        ASSERT_NE(owned, nullptr) << i;
        EXPECT_EQ(**owned, static_cast<int>(i));
    }
}

TEST(HashMap, NotSetAndEmptyKeysAreDistinct) {
    HashMap<int> map;
    EXPECT_TRUE(map.bind(String(), 1));
    EXPECT_TRUE(map.bind(String(""), 2));
    EXPECT_EQ(*map.valueOf(String()), 1);
    EXPECT_EQ(*map.valueOf(String("")), 2);
}

TEST(HashMap, CopiesAreIndependent) {
    HashMap<String> original;
    original.bind("A", "1");
    HashMap<String> copy = original;
    copy.bind("B", "2");
    original.unbind("A");
    EXPECT_TRUE(copy.isBound("A"));
    EXPECT_FALSE(original.isBound("B"));
}

// Keys that hash alike share a probe run; unbinding from the middle of a run
// (and of runs that wrap past the end of the table) must leave every other
// key reachable and each value with its own key.
TEST(HashMap, UnbindingKeepsTheOtherKeysReachable) {
    std::vector<String> keys;
    for (int i = 0; i < 5; ++i) {
        // "az", "bj", "cZ", "dJ", "e:" all have the same hash.
        keys.push_back(
            String(std::string{static_cast<char>('a' + i), static_cast<char>('z' - 16 * i)}));
    }
    for (int i = 0; i < 3000; ++i) keys.push_back(String("key" + std::to_string(i)));
    HashMap<int> map;
    for (std::size_t i = 0; i < keys.size(); ++i)
        ASSERT_TRUE(map.bind(keys[i], static_cast<int>(i)));

    std::vector<std::size_t> order(keys.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(11));
    std::vector<bool> bound(keys.size(), true);
    for (std::size_t n = 0; n < order.size(); ++n) {
        if (n % 2 == 0) {
            ASSERT_TRUE(map.unbind(keys[order[n]]));
            bound[order[n]] = false;
        }
        if (n % 500 == 0 || n < 10) {
            for (std::size_t i = 0; i < keys.size(); ++i) {
                const int* value = map.valueOf(keys[i]);
                ASSERT_EQ(value != nullptr, static_cast<bool>(bound[i])) << keys[i];
                if (value != nullptr) {
                    ASSERT_EQ(*value, static_cast<int>(i));
                }
            }
        }
    }
    EXPECT_EQ(map.size(), keys.size() / 2);
    EXPECT_FALSE(map.unbind(keys[order[0]]));
    EXPECT_TRUE(map.bind(keys[order[0]], -1));
    EXPECT_EQ(*map.valueOf(keys[order[0]]), -1);
    map.clear();
    EXPECT_FALSE(map.isBound(keys[order[1]]));
    EXPECT_TRUE(map.bind(keys[order[1]], 7));
}

// What a file can hold: names crafted to share one ELF hash.
TEST(HashMap, NamesWithOneElfHashBindLookUpAndUnbind) {
    const std::vector<std::string> names = kelvane::test::elfCollidingNames(20000);
    HashMap<int> map;
    for (std::size_t i = 0; i < names.size(); ++i)
        ASSERT_TRUE(map.bind(names[i], static_cast<int>(i)));
    EXPECT_FALSE(map.bind(names[5], -1));
    for (std::size_t i = 0; i < names.size(); i += 2) ASSERT_TRUE(map.unbind(names[i]));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int* value = map.valueOf(names[i]);
        if (i % 2 == 0) {
            ASSERT_EQ(value, nullptr) << names[i];
        } else {
            ASSERT_NE(value, nullptr) << names[i];
            ASSERT_EQ(*value, static_cast<int>(i));
        }
    }
    EXPECT_FALSE(map.isBound("azazazazazazazaz" + std::string(1, 'x')));
    EXPECT_EQ(map.size(), names.size() / 2);
}

// Gives every key one of three hashes whose home is the table's last slot,
// whatever its size, so that all share one probe run that wraps past the end.
struct CrowdingHasher {
    std::uint64_t operator()(const String& key) const {
        return ~std::uint64_t{0} - (static_cast<std::uint64_t>(key.length() % 3) << 33);
    }
};

TEST(HashMap, KeysInOneProbeRunStayReachableThroughBindsAndUnbinds) {
    HashMap<int, String, CrowdingHasher> map;
    std::map<std::string, int> expected;
    std::mt19937 random(5);
    for (int step = 0; step < 4000; ++step) {
        const std::string key(1 + random() % 6, static_cast<char>('a' + random() % 5));
        const std::string name = key + std::to_string(random() % 60);
        if (random() % 3 == 0) {
            ASSERT_EQ(map.unbind(name), expected.erase(name) == 1) << name;
        } else {
            ASSERT_EQ(map.bind(name, step), expected.emplace(name, step).second) << name;
        }
        if (step % 97 == 0) {
            for (const auto& [bound, value] : expected) {
                const int* found = map.valueOf(bound);
                ASSERT_NE(found, nullptr) << bound;
                ASSERT_EQ(*found, value);
            }
            ASSERT_EQ(map.size(), expected.size());
        }
    }
}

// An index that takes each key from its value, as the classes' by name does:
// found by any text equal to the name, through the growths of the table.
TEST(HashMap, AnIndexOfValuesFindsThemByTheKeyEachGives) {
    struct NameOf {
        kelvane::TextRef operator()(const Item* item) const {
            return kelvane::TextRef{&item->name};
        }
    };
    std::vector<std::unique_ptr<Item>> items;
    for (int i = 0; i < 5000; ++i)
        items.push_back(std::make_unique<Item>(Item{String("c" + std::to_string(i)), i}));
    HashMap<const Item*, kelvane::TextRef, kelvane::KeyHasher, NameOf> index;
    for (const auto& item : items)
        ASSERT_TRUE(index.bind(kelvane::TextRef{&item->name}, item.get()));
    const Item twin{String("c17"), -1};
    EXPECT_FALSE(index.bind(kelvane::TextRef{&twin.name}, &twin));
    for (int i = 0; i < 5000; i += 2) ASSERT_TRUE(index.unbind(kelvane::TextRef{&items[i]->name}));
    for (int i = 0; i < 5000; ++i) {
        const String name("c" + std::to_string(i));
        const Item* const* found = index.valueOf(kelvane::TextRef{&name});
        if (i % 2 == 0) {
            ASSERT_EQ(found, nullptr) << name;
        } else {
            ASSERT_NE(found, nullptr) << name;
            ASSERT_EQ(*found, items[i].get());
        }
    }
    EXPECT_EQ(index.size(), 2500u);
}

// Large collections find what they remove through an index and close the
// holes when put in order; a rename takes an element out and adds it again.
// The order must stay the one of adding each element, at its turn, after
// every element not greater than it.
TEST(SortedCollection, RemovalsAndRenamesKeepTheOrderOfAdding) {
    for (const int size : {10, 63, 64, 300}) {
        SCOPED_TRACE(size);
        std::mt19937 random(static_cast<unsigned>(size));
        std::vector<std::unique_ptr<Item>> items;
        for (int i = 0; i < size; ++i) {
            items.push_back(
                std::make_unique<Item>(Item{String(std::string(1, 'a' + random() % 8)), i}));
        }
        SortedCollection<Item> c(byName);
        std::vector<Item*> expected;
        auto addBoth = [&](Item* item) {
            c.add(item);
            expected.insert(std::upper_bound(expected.begin(), expected.end(), item, byName), item);
        };
        auto removeBoth = [&](Item* item) {
            auto it = std::find(expected.begin(), expected.end(), item);
            const bool held = it != expected.end();
            if (held) expected.erase(it);
            EXPECT_EQ(c.take(item), held ? item : nullptr);
        };
        for (auto& item : items) addBoth(item.get());
        // One element twice: the first of its two places goes first.
        addBoth(items[3].get());
        auto held = [&](const Item* item) {
            return std::find(expected.begin(), expected.end(), item) != expected.end();
        };
        for (int step = 0; step < 20 * size; ++step) {
            Item* item = items[random() % items.size()].get();
            switch (random() % 8) {
                case 0: removeBoth(item); break;
                case 1:
                    if (!held(item) || item == items[3].get()) addBoth(item);
                    break;
                case 2:
                    ASSERT_EQ(serials(c).size(), expected.size());
                    for (std::size_t i = 0; i < expected.size(); ++i)
                        ASSERT_EQ(c.itemAt(i), expected[i]) << i;
                    break;
                default: {
                    const bool wasHeld = held(item);
                    removeBoth(item);
                    // A key changes only while its element is out.
                    if (!held(item)) item->name = String(std::string(1, 'a' + random() % 8));
                    if (wasHeld) addBoth(item);
                }
            }
            ASSERT_EQ(c.length(), expected.size());
        }
        c.putInOrder();
        std::vector<Item*> walked(c.begin(), c.end());
        EXPECT_EQ(walked, expected);
        c.clear();
        EXPECT_TRUE(c.empty());
        EXPECT_EQ(c.take(items[0].get()), nullptr);
    }
}

}  // namespace
