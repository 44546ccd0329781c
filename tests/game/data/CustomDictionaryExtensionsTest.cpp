/*
 * Covers the helpers that step from a key to its neighbours in a CustomDictionary and those that
 * set a value whether or not its key has an entry. Navigation works on slot positions, so spare
 * slots holding the default key can matter. Where there is no neighbour, the helpers return the
 * zero value of the key or value type.
 */
#include "game/data/CustomDictionaryExtensions.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "game/core/UpgradeType.h"

namespace petri {
namespace {

using Upgrades = CustomDictionary<UpgradeType, int>;
using U = UpgradeType;
using X = CustomDictionaryExtensions;

// Entries Speed=10, RamDamage=20, Radius=30 in 10 default slots of (Armor, 0).
Upgrades ThreeEntries() {
    // The first Add cuts the ten slots to three, so these three entries fill the dictionary and no
    // spare slot holds Armor.
    Upgrades d(U::Armor, 0);
    d.Add(U::Speed, 10);
    d.Add(U::RamDamage, 20);
    d.Add(U::Radius, 30);
    return d;
}

TEST(CustomDictionaryExtensionsTest, NextAndPreviousWrapOnlyWhenLooping) {
    const Upgrades d = ThreeEntries();
    struct Case {
        U key;
        bool loop;
        U next;
        U previous;
    };
    // Armor is no entry here; as a result it is the zero key, meaning there was no neighbour. With
    // a loop, Speed in the first slot steps back to Radius in the last.
    const std::vector<Case> table = {
        {U::Speed, false, U::RamDamage, U::Armor},  // the zero key without a loop
        {U::Speed, true, U::RamDamage, U::Radius},
        {U::RamDamage, false, U::Radius, U::Speed},
        {U::Radius, false, U::Armor, U::RamDamage},
        {U::Radius, true, U::Speed, U::RamDamage},
        {U::AttackSpeed, true, U::Speed, U::Radius},  // in no slot: wraps
        {U::AttackSpeed, false, U::Armor, U::Armor},
    };
    for (const Case& c : table) {
        EXPECT_EQ(X::GetNextKey(d, c.key, c.loop), c.next) << EnumName(c.key) << " loop " << c.loop;
        EXPECT_EQ(X::GetPreviousKey(d, c.key, c.loop), c.previous) << EnumName(c.key) << " loop " << c.loop;
    }
    EXPECT_EQ(X::GetNextValue(d, U::Speed, false), 20);
    EXPECT_EQ(X::GetPreviousValue(d, U::Speed, true), 30);
    EXPECT_EQ(X::GetPreviousValue(d, U::Speed, false), 0);
}

TEST(CustomDictionaryExtensionsTest, NavigationFindsAKeyByItsFirstSlotSpareOnesIncluded) {
    // Two entries leave the slots as Speed, Radius, Armor.
    Upgrades d(U::Armor, 0);
    d.Add(U::Speed, 10);
    d.Add(U::Radius, 30);
    // Armor sits only in the spare slot 2: next of it wraps, previous of it is the slot before.
    EXPECT_EQ(X::GetNextKey(d, U::Armor, true), U::Speed);
    EXPECT_EQ(X::GetPreviousKey(d, U::Armor, false), U::Radius);
}

TEST(CustomDictionaryExtensionsTest, AnEmptyDictionaryNavigatesToTheZeroValue) {
    // The default pair (Radius, 5) differs from the zero pair (Armor, 0), so the results show that
    // spare slots are not offered as neighbours.
    const Upgrades d(U::Radius, 5);
    EXPECT_EQ(X::GetNextKey(d, U::Radius, true), U::Armor);
    EXPECT_EQ(X::GetPreviousValue(d, U::Radius, true), 0);
}

TEST(CustomDictionaryExtensionsTest, AddOrSetValueUpdatesAnEntryOrAppendsOne) {
    Upgrades d = ThreeEntries();
    X::AddOrSetValue(d, U::RamDamage, 21);
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(d.Get(U::RamDamage), 21);
    // AttackSpeed has no entry yet, so it is appended at index 3, behind the three existing ones.
    X::AddOrSetValue(d, U::AttackSpeed, 40);
    EXPECT_EQ(d.Count(), 4);
    EXPECT_EQ(d.At(3), (std::pair{U::AttackSpeed, 40}));
}

TEST(CustomDictionaryExtensionsTest, ALevelOfTheDefaultKeySurvivesTheNextPurchase) {
    // The upgrade map of a locomotive: default key Armor. Buying Armor, then Speed, keeps both.
    for (auto set : {&X::AddOrSetValue<U, int>, &X::ReplaceValueWithKey<U, int>}) {
        // Armor already sits in the spare slots. Writing the level there would leave the count at
        // 0, and the growth at the next Add would wipe it; the count of 1 shows that a real entry
        // was made.
        Upgrades d(U::Armor, 0);
        set(d, U::Armor, 1);
        EXPECT_EQ(d.Count(), 1);
        set(d, U::Speed, 1);
        set(d, U::Armor, 2);
        EXPECT_EQ(d.Count(), 2);
        EXPECT_EQ(d.Get(U::Armor), 2);
        EXPECT_EQ(d.Get(U::Speed), 1);
    }
}

}  // namespace
}  // namespace petri
