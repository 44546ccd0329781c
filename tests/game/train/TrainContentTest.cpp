/*
 * Checks the shipped train content rather than cars built in code: locomotive templates, their
 * upgrade cards and the wagon body. LoadTrainTemplates registers the component kinds and loads the
 * embedded content into the World that the test has just made, so a World must exist first. Most
 * checks read the templates without instantiating them. The last test instantiates them into a rig
 * and drives, to show that the authored values work together in motion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "engine/assets/Content.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameContent.h"
#include "game/core/DataLocomotive.h"
#include "game/core/GameLayers.h"
#include "game/modules/ModuleKinds.h"
#include "game/train/TrainController.h"
#include "tests/game/train/TrainRig.h"

namespace petri {
namespace {

const char* const kLocomotives[] = {"Locomotive_Ram", "Locomotive_Flash", "Locomotive_Gatling"};

// The whole game content: the locomotives name health bars, bullets and muzzle flashes of other files.
void LoadTrainTemplates() {
    // Both registrations come before the load, which has to know the kinds it reads. ASSERT_TRUE
    // returns without a value on failure, so this function must stay void.
    RegisterGameContent();
    RegisterModuleKinds();
    const LoadResult result = Content::Instance().LoadEmbedded();
    ASSERT_TRUE(result.Ok()) << result.ToString();
}

// The materials a template's renderers draw with: its look.
std::multiset<std::string> Look(const GameObject& root) {
    // A multiset keeps repeats, so its size is the number of renderers found, and two models with
    // the same materials in different amounts still differ. A renderer without a material counts
    // under an empty name.
    std::multiset<std::string> look;
    for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true))
        look.insert(renderer->sharedMaterial() ? renderer->sharedMaterial()->Name() : "");
    return look;
}

TEST(TrainContentTest, EachLocomotiveCarriesItsModelCollidersAndOwnLook) {
    World world;
    LoadTrainTemplates();
    // A set of looks drops equal ones, so a size of 3 at the end means that no two locomotives
    // look the same.
    std::set<std::multiset<std::string>> looks;
    for (const char* name : kLocomotives) {
        SCOPED_TRACE(name);
        const GameObject& root = Content::Instance().FindTemplate(name).Root();
        const Locomotive* locomotive = root.GetComponent<Locomotive>();
        ASSERT_NE(locomotive, nullptr);
        ASSERT_NE(locomotive->LocomotiveTransform(), nullptr);
        EXPECT_EQ(locomotive->LocomotiveTransform()->Parent(), &root.transform());
        EXPECT_EQ(locomotive->WagonType(), WagonType::None);
        // A solid body for the walls and a trigger for enemies and pickups.
        ASSERT_NE(root.GetComponent<Rigidbody>(), nullptr);
        ASSERT_NE(root.GetComponent<SphereCollider>(), nullptr);
        // The two colliders have opposite roles: the sphere is solid, while the one the car itself
        // names is a trigger.
        EXPECT_FALSE(root.GetComponent<SphereCollider>()->isTrigger);
        ASSERT_NE(locomotive->Collider(), nullptr);
        EXPECT_TRUE(locomotive->Collider()->isTrigger);
        EXPECT_GT(Look(root).size(), 5u);
        looks.insert(Look(root));
    }
    EXPECT_EQ(looks.size(), 3u);
}

// A bought step improves on the locomotive as it stands, and each next one costs more and does more:
// an upgrade list that jumped or fell back would waste a player's coins.
TEST(TrainContentTest, EveryUpgradeStepsOnFromTheLocomotivesOwnValue) {
    World world;
    LoadTrainTemplates();
    for (const char* name : kLocomotives) {
        SCOPED_TRACE(name);
        const auto* data = Content::Instance().Find<DataLocomotive>(name);
        ASSERT_NE(data, nullptr);
        const Locomotive& locomotive = *Content::Instance().FindTemplate(name).Root().GetComponent<Locomotive>();
        // An empty list would let the loop below pass without checking a card.
        ASSERT_FALSE(data->DataCardUpgrades.empty());
        for (const DataCardUpgrade& card : data->DataCardUpgrades) {
            SCOPED_TRACE(std::string(EnumName(card.Type)));
            ASSERT_EQ(card.Prices.size(), card.Values.size());
            ASSERT_GE(card.Values.size(), 2u);
            // adjacent_find looks for a neighbouring pair where the first is not less than the
            // second. Reaching the end means the prices rise strictly: 10, 20, 30 passes, 10, 10,
            // 30 does not.
            EXPECT_EQ(std::adjacent_find(card.Prices.begin(), card.Prices.end(), std::greater_equal<>()), card.Prices.end());
            // A smaller turning radius is the better one.
            const bool falls = card.Type == UpgradeType::Radius;
            // The first step is measured against the stat the locomotive starts with. A card type
            // not listed here starts from 1.0, so its values must be above 1.
            const float own = card.Type == UpgradeType::Armor       ? locomotive.MaxHealth()
                              : card.Type == UpgradeType::Speed     ? locomotive.MovementSpeed()
                              : card.Type == UpgradeType::RamDamage ? locomotive.AttackDamage()
                              : card.Type == UpgradeType::Radius    ? locomotive.TurnRadius()
                                                                    : 1.0f;
            // Moves along with the list, so each value is compared with the one before it, and
            // equal neighbours fail in both directions. With an own radius of 3, the values 2.5
            // and 2 pass, while 2.5 and 2.5 do not.
            float before = own;
            for (const float value : card.Values) {
                EXPECT_TRUE(falls ? value < before : value > before) << value << " after " << before;
                before = value;
            }
        }
    }
}

// Germs and items hear only the car layers, so a car anywhere else would go unattacked and pick
// nothing up.
TEST(TrainContentTest, EveryCarLivesOnACarLayer) {
    World world;
    LoadTrainTemplates();
    int cars = 0;
    // Walks all loaded templates instead of a list of names, so a newly added car is covered
    // without touching the test.
    for (const auto& object : world.Templates().Objects()) {
        if (!object->GetComponent<Wagon>()) continue;
        ++cars;
        // The layer number becomes a single bit and is tested against the mask of car layers.
        EXPECT_TRUE(GameLayers::Cars() & LayerBit(object->Layer())) << object->Name() << " on layer " << object->Layer();
    }
    // The three locomotives and Wagon_Body make four. Without this floor the loop would also pass
    // if it found no cars.
    EXPECT_GE(cars, 4);
}

TEST(TrainContentTest, TheWagonBodyIsATouchableCar) {
    World world;
    LoadTrainTemplates();
    const GameObject& root = Content::Instance().FindTemplate("Wagon_Body").Root();
    const Wagon* wagon = root.GetComponent<Wagon>();
    ASSERT_NE(wagon, nullptr);
    // The exact number ties the test to the authored content, so rebalancing the wagon's health
    // means changing it here too.
    EXPECT_EQ(wagon->MaxHealth(), 100.0f);
    ASSERT_NE(wagon->Collider(), nullptr);
    EXPECT_TRUE(wagon->Collider()->isTrigger);
    EXPECT_NE(root.GetComponent<Rigidbody>(), nullptr);
    EXPECT_FALSE(Look(root).empty());
}

TEST(TrainContentTest, ATrainOfTemplatesDrivesAndFollows) {
    for (const char* name : kLocomotives) {
        SCOPED_TRACE(name);
        World world;
        LoadTrainTemplates();
        test::TrainRig rig(100);
        rig.locomotive = Content::Instance().FindTemplate(name).Instantiate().GetComponent<Locomotive>();
        // The locomotive joins before Init, which looks for it at the head; the wagons can join
        // afterwards.
        rig.train->AddWagon(*rig.locomotive, -1);
        rig.train->Init();
        std::vector<Wagon*> wagons;
        for (int i = 0; i < 3; ++i) {
            wagons.push_back(Content::Instance().FindTemplate("Wagon_Body").Instantiate().GetComponent<Wagon>());
            rig.train->AddWagon(*wagons.back(), -1);
        }
        rig.Drive();
        world.RunFor(4.0);
        const Vec3 head = rig.locomotive->transform().Position();
        EXPECT_GT(head.z, 10.0f);  // under way after the start-up acceleration
        // The newest mark of the path lies this offset behind the locomotive. Cars are spaced from
        // the mark, not from the pivot, so they stand 1.2, 2.4 and 3.6 behind it.
        const float newest = head.z - rig.locomotive->FirstWagonDistanceOffset();
        for (std::size_t i = 0; i < wagons.size(); ++i)
            EXPECT_NEAR(wagons[i]->transform().Position().z, newest - 1.2f * static_cast<float>(i + 1), 1e-3f) << i;
        EXPECT_EQ(wagons.back()->transform().LocalScale(), Vec3::One());  // scaled in
    }
}

}  // namespace
}  // namespace petri
