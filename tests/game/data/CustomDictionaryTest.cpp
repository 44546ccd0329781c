/*
 * Describes the behaviour of CustomDictionary, which keeps keys and values in two parallel arrays
 * of slots plus a count of the slots in use. Slots beyond the count are spare but still hold
 * pairs, and lookups see them, which explains most of the unusual results here. Growth, removal
 * and clearing each leave particular pairs in the spare slots. Many tests pick a default pair that
 * differs from the zero pair, so that the two can be told apart.
 */
#include "game/data/CustomDictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/core/LocomotiveType.h"
#include "game/core/UpgradeType.h"

namespace petri {
namespace {

using Upgrades = CustomDictionary<UpgradeType, int>;
using U = UpgradeType;

// A fresh dictionary as the game makes them: 10 slots, step 3, default key Armor (0).
Upgrades Fresh(int defaultValue = 0) { return Upgrades(U::Armor, defaultValue); }

TEST(CustomDictionaryTest, AFreshDictionaryHasTenDefaultSlotsAndNoEntries) {
    // Keys and Values return all slots, not just the entries, so their size says nothing about the
    // count.
    const Upgrades d = Fresh(5);
    EXPECT_EQ(d.Count(), 0);
    EXPECT_EQ(d.Keys(), std::vector<U>(10, U::Armor));
    EXPECT_EQ(d.Values(), std::vector<int>(10, 5));
}

TEST(CustomDictionaryTest, LookupsSeeSpareSlotsHoldingTheDefaultKey) {
    // The default value 5 differs from 0, the answer for a missing key, so a hit in a spare slot
    // cannot be mistaken for a miss.
    const Upgrades d = Fresh(5);
    EXPECT_TRUE(d.HasKey(U::Armor));
    EXPECT_EQ(d.Get(U::Armor), 5);
    int value = 0;
    EXPECT_TRUE(d.TryGetValue(U::Armor, value));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(d.KeyOf(5), U::Armor);
}

TEST(CustomDictionaryTest, AMissingKeyGivesTheZeroValueNotTheDefault) {
    Upgrades d = Fresh(5);
    d.Add(U::Speed, 1);
    EXPECT_FALSE(d.HasKey(U::Radius));
    EXPECT_EQ(d.Get(U::Radius), 0);
    // Starts at 9 to show that a failed TryGetValue overwrites the variable with zero; a caller
    // cannot keep a fallback in it.
    int value = 9;
    EXPECT_FALSE(d.TryGetValue(U::Radius, value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(d.KeyOf(77), U::Armor);  // the zero key
}

TEST(CustomDictionaryTest, GrowthCutsAFreshDictionaryToOneStepThenAddsSteps) {
    Upgrades d = Fresh();
    // Pairs of adds and the slots expected after them. Growth makes room for the count plus one
    // step of 3: the first Add gives 0 + 3 = 3 in place of the original 10, the fourth gives 3 + 3
    // = 6, and the seventh gives 6 + 3 = 9.
    const std::vector<std::pair<int, std::size_t>> slotsAfterAdds = {{1, 3}, {3, 3}, {4, 6}, {6, 6}, {7, 9}};
    int added = 0;
    for (const auto& [adds, slots] : slotsAfterAdds) {
        while (added < adds) d.Add(U::Speed, ++added);
        EXPECT_EQ(d.Keys().size(), slots) << adds << " adds";
        EXPECT_EQ(d.Values().size(), slots) << adds << " adds";
        EXPECT_EQ(d.Count(), adds);
    }
}

TEST(CustomDictionaryTest, GrowthFillsNewSlotsWithTheDefaults) {
    // The arguments are the slots, the growth step, the default key and the default value.
    Upgrades d(10, 3, U::Radius, 8);
    d.Add(U::Speed, 1);
    EXPECT_EQ(d.Keys(), (std::vector<U>{U::Speed, U::Radius, U::Radius}));
    EXPECT_EQ(d.Values(), (std::vector<int>{1, 8, 8}));
}

// Add does not look for the key first, so duplicates are possible. The later pair can be reached
// by position but is hidden from a lookup by key.
TEST(CustomDictionaryTest, AddingAPresentKeyAppendsAndLookupsReturnTheFirst) {
    Upgrades d = Fresh();
    d.Add(U::Speed, 1);
    d.Add(U::Speed, 2);
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(d.Get(U::Speed), 1);
    EXPECT_EQ(d.At(1), (std::pair{U::Speed, 2}));
}

TEST(CustomDictionaryTest, AssignmentByKeyNeverInserts) {
    Upgrades d = Fresh();
    d.Add(U::Speed, 1);
    // Radius is in no slot, neither as an entry nor as a spare default, so this assignment has no
    // effect.
    d.Set(U::Radius, 4);
    EXPECT_FALSE(d.HasKey(U::Radius));
    EXPECT_EQ(d.Count(), 1);
    d.Set(U::Speed, 3);
    EXPECT_EQ(d.Get(U::Speed), 3);
}

TEST(CustomDictionaryTest, AssignmentToASpareSlotKeyLastsUntilTheNextGrowth) {
    Upgrades d = Fresh();
    d.Set(U::Armor, 2);  // slot 0 is spare but holds the default key
    EXPECT_EQ(d.Count(), 0);
    EXPECT_EQ(d.Get(U::Armor), 2);
    // With no entries the next Add grows, which resets every slot to the defaults first.
    d.Add(U::Speed, 1);
    EXPECT_EQ(d.Keys(), (std::vector<U>{U::Speed, U::Armor, U::Armor}));
    EXPECT_EQ(d.Get(U::Armor), 0);
}

TEST(CustomDictionaryTest, PositionalAccessIsBoundedByTheSlotsNotTheCount) {
    Upgrades d = Fresh(6);
    d.Add(U::Speed, 1);
    // After one Add there are three slots, so index 2 is a valid spare slot although the count is
    // 1, while index 3 lies outside.
    EXPECT_EQ(d.At(2), (std::pair{U::Armor, 6}));
    EXPECT_THROW(d.At(3), std::out_of_range);
    EXPECT_THROW(d.At(-1), std::out_of_range);
}

TEST(CustomDictionaryTest, RemoveClosesTheGapAndLeavesTheZeroPairInTheLastSlot) {
    Upgrades d(3, 3, U::Radius, 8);
    d.Add(U::Armor, 1);
    d.Add(U::Speed, 2);
    d.Add(U::RamDamage, 3);
    // Speed and RamDamage each move one slot forward, and the vacated last slot gets the zero pair
    // (Armor, 0), not the default pair (Radius, 8).
    d.Remove(U::Armor);
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(d.Keys(), (std::vector<U>{U::Speed, U::RamDamage, U::Armor}));
    EXPECT_EQ(d.Values(), (std::vector<int>{2, 3, 0}));
}

TEST(CustomDictionaryTest, RemovingTheEntryInTheLastSlotLeavesTheDefaultPairThere) {
    Upgrades d(3, 3, U::Radius, 8);
    d.Add(U::Armor, 1);
    d.Add(U::Speed, 2);
    d.Add(U::RamDamage, 3);
    d.Remove(U::RamDamage);  // nothing follows it, so nothing is moved out of
    EXPECT_EQ(d.Count(), 2);
    // Differs from the removal of an earlier entry, which leaves the zero pair in the last slot.
    EXPECT_EQ(d.At(2), (std::pair{U::Radius, 8}));
}

// Remove acts on entries only, unlike the lookups, which also match spare slots. Otherwise
// removing Armor here would lower the count and lose the Speed entry.
TEST(CustomDictionaryTest, RemoveIgnoresKeysFoundOnlyInSpareSlots) {
    Upgrades d = Fresh();
    d.Remove(U::Armor);
    EXPECT_EQ(d.Count(), 0);
    d.Add(U::Speed, 1);
    d.Remove(U::Armor);  // spare slots 1 and 2 hold Armor; the entry must survive
    EXPECT_EQ(d.Count(), 1);
    EXPECT_EQ(d.Get(U::Speed), 1);
    d.Remove(U::Speed);
    EXPECT_EQ(d.Count(), 0);
    EXPECT_FALSE(d.HasKey(U::Speed));
}

TEST(CustomDictionaryTest, ClearWritesZeroValuesAndKeepsTheSlots) {
    Upgrades d(10, 3, U::Radius, 8);
    d.Add(U::Speed, 1);
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    // Three slots remain because the first Add had already cut the ten down. They now hold the
    // zero pair, so the default key Radius is no longer found.
    EXPECT_EQ(d.Keys(), std::vector<U>(3, U::Armor));
    EXPECT_EQ(d.Values(), std::vector<int>(3, 0));
}

TEST(CustomDictionaryTest, AdoptedArraysAreAllEntriesAndStayParallel) {
    // Two keys come with only one value, so the value array is padded to two. Every given key
    // counts as an entry.
    Upgrades d({U::Speed, U::Radius}, {4}, 3, U::Armor, 0);
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(d.Values(), (std::vector<int>{4, 0}));
    d.Add(U::RamDamage, 5);  // full: grows by the step
    EXPECT_EQ(d.Keys().size(), 5u);
}

TEST(CustomDictionaryTest, TheReadBackStateGrowsOneSlotAtATime) {
    // A default-constructed dictionary has no ten starting slots and no step of three, so its size
    // follows the count exactly.
    Upgrades d;
    d.Add(U::Speed, 1);
    EXPECT_EQ(d.Keys().size(), 1u);
    d.Add(U::Radius, 2);
    EXPECT_EQ(d.Keys().size(), 2u);
}

TEST(CustomDictionaryTest, AnEmptyReferenceNeverMatchesALookup) {
    using Outer = CustomDictionary<LocomotiveType, std::shared_ptr<Upgrades>>;
    // The default key Gatling differs from the zero key Ram, so a match in a spare slot would be
    // visible in the result of KeyOf.
    Outer outer(LocomotiveType::Gatling, nullptr);
    auto flash = std::make_shared<Upgrades>(Fresh());
    outer.Add(LocomotiveType::Flash, flash);
    EXPECT_EQ(outer.KeyOf(flash), LocomotiveType::Flash);
    // Spare slots hold (Gatling, none): searching for none finds nothing, so the zero key comes back.
    EXPECT_EQ(outer.KeyOf(nullptr), LocomotiveType::Ram);
    EXPECT_EQ(outer.Get(LocomotiveType::Gatling), nullptr);
    // This dictionary has the same contents as flash but is another object. It is not found, as
    // references are compared by identity.
    EXPECT_EQ(outer.KeyOf(std::make_shared<Upgrades>(Fresh())), LocomotiveType::Ram);
}

}  // namespace
}  // namespace petri
