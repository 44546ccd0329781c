#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace petri {
namespace {

std::vector<std::string> gone;

template <int N>
class Leaf : public WorldService {
public:
    ~Leaf() override { gone.push_back("leaf" + std::to_string(N)); }
    int value = N;
};

// Asks for services of its own while it is being made, more of them than the list has room for.
class Needy : public WorldService {
public:
    Needy()
        : a(World::Instance().Service<Leaf<1>>()), b(World::Instance().Service<Leaf<2>>()),
          c(World::Instance().Service<Leaf<3>>()), d(World::Instance().Service<Leaf<4>>()),
          e(World::Instance().Service<Leaf<5>>()) {}
    ~Needy() override { gone.push_back("needy"); }
    Leaf<1>& a;
    Leaf<2>& b;
    Leaf<3>& c;
    Leaf<4>& d;
    Leaf<5>& e;
};

TEST(WorldServiceTest, IsMadeOnceAndFoundOnlyInItsWorld) {
    {
        World world;
        EXPECT_EQ(world.FindService<Leaf<6>>(), nullptr);
        Leaf<6>& made = world.Service<Leaf<6>>();
        EXPECT_EQ(&world.Service<Leaf<6>>(), &made);
        EXPECT_EQ(world.FindService<Leaf<6>>(), &made);
    }
    World next;
    EXPECT_EQ(next.FindService<Leaf<6>>(), nullptr);
}

TEST(WorldServiceTest, AServiceMayAskForOthersAsItIsMadeAndTheyGoAfterIt) {
    gone.clear();
    {
        World world;
        Needy& needy = world.Service<Needy>();
        EXPECT_EQ(world.FindService<Needy>(), &needy);
        EXPECT_EQ(&needy.a, world.FindService<Leaf<1>>());
        EXPECT_EQ(&needy.e, world.FindService<Leaf<5>>());
        EXPECT_EQ(needy.a.value + needy.e.value, 6);
    }
    // Newest first: the one that asked was finished last, so it goes first.
    EXPECT_EQ(gone, (std::vector<std::string>{"needy", "leaf5", "leaf4", "leaf3", "leaf2", "leaf1"}));
}

}  // namespace
}  // namespace petri
