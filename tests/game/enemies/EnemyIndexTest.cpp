/*
 * Holds EnemyIndex to the answers of a plain scan of the enemy list. Arenas lays out random lists
 * of reusable germs and changes list and index side by side; Ask puts the same four queries to
 * both, and Tally counts the answers that differ. The list's order matters as much as its content,
 * since equal distances go to the earlier enemy. Two smaller tests fix that tie rule and the
 * fallback to scanning once the index is released.
 */
#include "game/enemies/EnemyIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/modules/BulletRaycast.h"

namespace petri {
namespace {

// A germ whose recruitment a test sets directly.
class Germ : public Enemy {
public:
    // Sets the bare flag, without the timer, outline or target that a real recruitment brings.
    void SetRecruitedFlag(bool recruited) { _isRecruited = recruited; }
};

// A germ with a second point: its nearest point may lie outside its cell.
class LongGerm : public Germ {
public:
    // Picks the nearer of the two ends, not a point between them; on a tie the head wins.
    Vec3 GetClosestPointToTarget(Vec3 target) const override {
        const Vec3 head = transform().Position();
        const Vec3 end = head + tail;
        return (end - target).SqrMagnitude() < (head - target).SqrMagnitude() ? end : head;
    }
    // Tells the index that this enemy's position alone does not bound its nearest point.
    bool IsCompact() const override { return false; }

    Vec3 tail = Vec3::Zero();
};

constexpr EnemyType kTypes[] = {EnemyType::Kokka, EnemyType::Infusoria, EnemyType::Worm};

// Every germ the arenas draw from, made once: thousands of arenas reuse them.
class Arenas {
public:
    static constexpr int kGerms = 240;

    // The fixed seed makes a mismatch repeatable. A World must exist first, because the germs are
    // created in its scene.
    Arenas() : _random(20261226) {
        GameObject& holder = GameObject::Create("Pools");
        _manager = &holder.AddComponent<EnemyPoolManager>();
        for (int i = 0; i < kGerms; ++i) {
            GameObject& object = GameObject::Create("Germ");
            // One germ in eight is long, 30 of the 240. As 8 and 3 share no factor, the long ones
            // are spread over all three types.
            Germ& germ = i % 8 == 0 ? object.AddComponent<LongGerm>() : object.AddComponent<Germ>();
            germ.Init(kTypes[i % 3], *_manager, holder.transform());
            _germs.push_back(&germ);
        }
    }

    // Lays out one arena: half of them crowded, half sparse; on a coarse lattice (many equal
    // distances) or anywhere; some recruited.
    std::vector<Enemy*> Next() {
        // Zero is a possible count, so empty lists are queried too.
        const int count = Draw(0, 160);
        _dense = Draw(0, 1) == 0;
        _lattice = Draw(0, 2) == 0;
        _half = _dense ? Uniform(2.0f, 12.0f) : Uniform(100.0f, 400.0f);
        // Shuffling a copy and cutting it short picks distinct germs in random order and leaves
        // _germs as it was.
        std::vector<Germ*> order = _germs;
        std::shuffle(order.begin(), order.end(), _random);
        order.resize(static_cast<std::size_t>(count));
        std::vector<Enemy*> list;
        for (Germ* germ : order) {
            germ->transform().SetPosition(Spot());
            germ->SetRecruitedFlag(Draw(0, 9) == 0);
            // The tail is a tenth of a random spot: up to 40 units along an axis in the widest
            // arena, and quite short in a crowded one.
            if (auto* longGerm = dynamic_cast<LongGerm*>(germ)) longGerm->tail = Spot() * 0.1f;
            list.push_back(germ);
        }
        return list;
    }

    // Between queries the list loses and gains enemies at its end, and enemies move, some far off.
    void Stir(std::vector<Enemy*>& list, EnemyIndex& index) {
        for (int n = Draw(0, 3); n > 0 && !list.empty(); --n) {
            const auto at = list.begin() + Draw(0, static_cast<int>(list.size()) - 1);
            // Refers to the enemy itself, not to its slot in the list, so it stays valid after the
            // erase.
            Enemy& gone = **at;
            list.erase(at);
            index.Remove(gone);
        }
        for (int n = Draw(0, 2); n > 0; --n) {
            Germ* germ = _germs[static_cast<std::size_t>(Draw(0, kGerms - 1))];
            // A germ already listed is skipped, as the list must not hold it twice; that round
            // then adds nothing.
            if (std::find(list.begin(), list.end(), germ) != list.end()) continue;
            germ->transform().SetPosition(Spot());
            list.push_back(germ);
            index.Add(*germ);
        }
        for (int n = Draw(0, 4); n > 0 && !list.empty(); --n) {
            Enemy& moved = *list[static_cast<std::size_t>(Draw(0, static_cast<int>(list.size()) - 1))];
            // One move in five goes up to three times as far out, beyond the area the arena was
            // laid out on.
            moved.transform().SetPosition(Draw(0, 4) == 0 ? Spot() * 3.0f : Spot());
            // Refiled after the move, since the index has to file the enemy by its new position.
            index.Refile(moved);
        }
    }

    Vec3 Spot() {
        if (_lattice) {
            // Points lie 2 apart. For a half width of 12 this gives 3, so coordinates run from -6
            // to 6; the minimum of 1 keeps at least three values per axis.
            const int half = std::max(1, static_cast<int>(_half / 4));
            return {static_cast<float>(Draw(-half, half) * 2), 0.0f, static_cast<float>(Draw(-half, half) * 2)};
        }
        return {Uniform(-_half, _half), Uniform(-1.0f, 1.0f), Uniform(-_half, _half)};
    }
    float Range() { return _dense ? Uniform(0.0f, 6.0f) : Uniform(0.0f, 150.0f); }
    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(_random); }
    int Draw(int from, int to) { return std::uniform_int_distribution<int>(from, to)(_random); }
    // Each type is in or out by an even draw, so one set in eight is empty and should match no
    // enemy.
    std::vector<EnemyType> Types() {
        std::vector<EnemyType> types;
        for (EnemyType type : kTypes)
            if (Draw(0, 1) == 0) types.push_back(type);
        return types;
    }
    const std::vector<Germ*>& Germs() const { return _germs; }

private:
    std::mt19937 _random;
    EnemyPoolManager* _manager = nullptr;
    // Plain pointers: the germs belong to the scene and last as long as the World.
    std::vector<Germ*> _germs;
    bool _dense = true;
    bool _lattice = false;
    float _half = 10.0f;
};

std::string Name(const Enemy* enemy) {
    // All germs share one name, so the address is added to tell them apart.
    return enemy ? enemy->gameObject().Name() + "@" + std::to_string(reinterpret_cast<std::uintptr_t>(enemy)) : "none";
}

// Each query asked of the index and of the list, with what differed.
struct Tally {
    int queries = 0;
    int mismatches = 0;
    std::string first;

    // Compares identity, not distance: another enemy equally far away is a mismatch, which is how
    // the tie rule gets tested.
    void Compare(const char* query, const Enemy* indexed, const Enemy* scanned, std::size_t listSize) {
        ++queries;
        if (indexed == scanned) return;
        // Keeps the first difference alone for the failure message and just counts the rest.
        if (mismatches++ == 0) {
            std::ostringstream out;
            out << query << " over " << listSize << " enemies: index " << Name(indexed) << ", scan " << Name(scanned);
            first = out.str();
        }
    }
};

void Ask(Arenas& arenas, const std::vector<Enemy*>& list, const EnemyIndex& index, Tally& tally) {
    // One point in six is pushed out to twice the arena's spread, to search from outside the
    // crowd.
    Vec3 at = arenas.Spot() * (arenas.Draw(0, 5) == 0 ? 2.0f : 1.0f);
    // About a third of the queries start exactly on an enemy, where the distance is zero.
    if (!list.empty() && arenas.Draw(0, 2) == 0) at = list[static_cast<std::size_t>(arenas.Draw(0, static_cast<int>(list.size()) - 1))]->transform().Position();
    const Enemy* self = list.empty() ? nullptr : list[static_cast<std::size_t>(arenas.Draw(0, static_cast<int>(list.size()) - 1))];
    const float reach = arenas.Range();
    // The first two queries take a squared range, the two ring queries a plain one.
    const float sqrRange = reach * reach;
    const float maxRange = arenas.Range();
    // A third of the rings have no hole; otherwise the inner radius is drawn up to the outer one,
    // so the ring is never inverted.
    const float minRange = arenas.Draw(0, 2) == 0 ? 0.0f : arenas.Uniform(0.0f, maxRange);
    std::vector<Enemy*> excluded;
    // The same enemy may be drawn twice, so the exclusion list can hold duplicates.
    for (int n = arenas.Draw(0, 3); n > 0 && !list.empty(); --n)
        excluded.push_back(list[static_cast<std::size_t>(arenas.Draw(0, static_cast<int>(list.size()) - 1))]);
    const std::vector<EnemyType> types = arenas.Types();

    tally.Compare("first within range but self", BulletRaycast::ClosestEnemy(index, at, sqrRange, self),
                  BulletRaycast::ClosestEnemy(list, at, sqrRange, self), list.size());
    tally.Compare("first within range but the excluded", BulletRaycast::ClosestEnemy(index, at, sqrRange, excluded),
                  BulletRaycast::ClosestEnemy(list, at, sqrRange, excluded), list.size());
    tally.Compare("nearest in the ring", BulletRaycast::ClosestEnemy(index, at, maxRange, minRange),
                  BulletRaycast::ClosestEnemy(list, at, maxRange, minRange), list.size());
    tally.Compare("nearest of the types in the ring", BulletRaycast::ClosestEnemy(index, at, maxRange, types, minRange),
                  BulletRaycast::ClosestEnemy(list, at, maxRange, types, minRange), list.size());
}

TEST(EnemyIndexTest, EveryQueryOverThousandsOfRandomArenasFindsWhatTheScanFinds) {
    World world;
    Arenas arenas;
    Tally tally;
    // One index serves all the arenas, so anything a rebuild leaves over from the previous list
    // would surface as a wrong answer.
    EnemyIndex index;
    for (int arena = 0; arena < 2000; ++arena) {
        std::vector<Enemy*> list = arenas.Next();
        index.Build(list);
        ASSERT_TRUE(index.IsCurrent());
        for (int query = 0; query < 6; ++query) {
            // The first round asks a freshly built index, the later five one that has been changed
            // since.
            Ask(arenas, list, index, tally);
            arenas.Stir(list, index);
        }
    }
    // Proves that all 48000 comparisons took place, so that zero mismatches cannot come from
    // asking nothing.
    EXPECT_EQ(tally.queries, 2000 * 6 * 4);
    EXPECT_EQ(tally.mismatches, 0) << tally.first;
}

TEST(EnemyIndexTest, EqualDistancesGoToTheEarlierEnemyWhateverItsCell) {
    World world;
    Arenas arenas;
    // A lattice 4 apart over many cells, listed from the far corner: of the four germs around the
    // middle, the one listed first lies in the last cell a search would reach in reading order.
    std::vector<Enemy*> list;
    for (int i = 0; i < 100; ++i) {
        // Odd places never hold a long germ, so the distances here depend on position alone.
        Germ* germ = arenas.Germs()[static_cast<std::size_t>(i * 2 + 1)];
        germ->SetRecruitedFlag(false);
        // Runs from (18, 18) down to (-18, -18), x first. The four around the middle are (2, 2),
        // (-2, 2), (2, -2) and (-2, -2), at places 44, 45, 54 and 55.
        germ->transform().SetPosition({18.0f - 4.0f * static_cast<float>(i % 10), 0, 18.0f - 4.0f * static_cast<float>(i / 10)});
        list.push_back(germ);
    }
    EnemyIndex index;
    index.Build(list);
    // The result is dereferenced unchecked, so ask for lattice points that are still in the list.
    const auto at = [&list](float x, float z) {
        return *std::find_if(list.begin(), list.end(), [&](Enemy* e) { return e->transform().Position() == Vec3{x, 0, z}; });
    };
    Enemy* first = at(2, 2);
    EXPECT_EQ(BulletRaycast::ClosestEnemy(index, Vec3::Zero(), 10.0f, 0.0f), first);
    // The squared distance is 2 * 2 + 2 * 2 = 8, so this also shows that the range includes its
    // edge.
    EXPECT_EQ(BulletRaycast::ClosestEnemy(index, Vec3::Zero(), 8.0f, nullptr), first);
    EXPECT_EQ(BulletRaycast::ClosestEnemy(index, Vec3::Zero(), 8.0f, first), at(-2, 2));
    index.Remove(*first);
    list.erase(std::find(list.begin(), list.end(), first));
    EXPECT_EQ(BulletRaycast::ClosestEnemy(index, Vec3::Zero(), 10.0f, 0.0f), at(-2, 2));
}

TEST(EnemyIndexTest, AReleasedIndexScansTheListAsItIsNow) {
    World world;
    Arenas arenas;
    Germ* germ = arenas.Germs()[1];
    germ->SetRecruitedFlag(false);
    germ->transform().SetPosition({50, 0, 50});
    std::vector<Enemy*> list{germ, arenas.Germs()[2]};
    arenas.Germs()[2]->transform().SetPosition({-50, 0, -50});
    EnemyIndex index(list);
    // Handing over a list does not build anything: the index is current only after Build.
    EXPECT_FALSE(index.IsCurrent());
    index.Build(list);
    index.Release();
    // Moved without a refile: a current index would look in the old cell.
    germ->transform().SetPosition({-50, 0, -49});
    // Both germs are within the squared range of 4. The other one stands on the point itself, but
    // the moved one, at distance 1, is listed first and wins if its present position is read.
    EXPECT_EQ(BulletRaycast::ClosestEnemy(index, {-50, 0, -50}, 4.0f, nullptr), list[0]);
}

}  // namespace
}  // namespace petri
