/*
 * Checks that one call switches a whole list of objects off or on, for raw pointers and for Ref
 * handles alike.
 */
#include "game/toolkit/utils/Utilities.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace petri {
namespace {

TEST(UtilitiesTest, SetActiveSwitchesEveryObjectAndSkipsEmptyEntries) {
    World world;
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b");
    const std::vector<GameObject*> list{&a, nullptr, &b};
    Utilities::SetActive(list, false);
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_FALSE(b.ActiveSelf());
    // The default-made Ref stands where nullptr stood above. Both objects are inactive by now, so
    // true has to change each of them.
    const std::vector<Ref<GameObject>> refs{Ref<GameObject>(a), Ref<GameObject>(), Ref<GameObject>(b)};
    Utilities::SetActive(refs, true);
    EXPECT_TRUE(a.ActiveSelf());
    EXPECT_TRUE(b.ActiveSelf());
}

}  // namespace
}  // namespace petri
