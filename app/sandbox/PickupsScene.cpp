/*
 * Lays out pickups, a short train, a chest and two germs, then plays their effects on a timetable.
 * BuildPickupsScene makes the floor, the stage and the director and fills the director's
 * container; the director's Start then instantiates the content templates through that container.
 * From there Update fires the shields, the freeze and the chest once each and repeats the merge
 * effect, while FixedUpdate and LateUpdate drive the germs.
 */
#include "app/sandbox/PickupsScene.h"

#include <utility>

#include "app/sandbox/DeveloperStage.h"
#include "engine/assets/Content.h"
#include "engine/inject/DiContainer.h"
#include "engine/render/FloorRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/enemies/LevelManager.h"
#include "game/pickups/Chest.h"
#include "game/pickups/CoinHolder.h"
#include "game/pickups/FreezeBoost.h"
#include "game/pickups/ItemMagnet.h"
#include "game/toolkit/pool/ObjectPoolController.h"
#include "game/train/ShieldEffect.h"
#include "game/train/Wagon.h"

namespace petri {
namespace {

// The opening and freezing times are compared with Time::Seconds() itself, not with the time since
// Start.
constexpr float kChestOpenTime = 1.0f;
constexpr float kFreezeTime = 0.3f;
constexpr float kMergeEvery = 1.2f;
// Far beyond the other times here, so the germs stay frozen while the effects play.
constexpr float kFrozenFor = 1000.0f;

const std::pair<const char*, Vec3> kPickups[] = {
    {"FreezeBoost", {-1.4f, 0, 3.6f}}, {"ShieldBoost", {1.4f, 0, 3.6f}}, {"SpeedBoost", {-1.4f, 0, 1.6f}},
    {"MedKit", {1.4f, 0, 1.6f}}};
// The order matters: the first car opens the chest and the second one shows the merge effect.
const std::pair<const char*, Vec3> kTrain[] = {
    {"Locomotive_Ram", {1.7f, 0, -1.2f}}, {"Turret_2", {-0.1f, 0, -1.2f}}, {"Shotgun_1", {-1.9f, 0, -1.2f}}};
const Vec3 kGerms[] = {{-2.2f, 0, 6.5f}, {-0.5f, 0, 7.2f}};
constexpr Vec3 kChest = {1.9f, 0, 6.2f};

// Owns the scene's container; opens the chest, freezes the germs and replays the merge effect.
class PickupsDirector : public Component {
public:
    // Places everything and keeps what Update needs later. The templates are looked up by name in
    // the loaded content, so that has to be ready before this runs.
    void Start() override {
        const Content& content = Content::Instance();
        for (const auto& [name, position] : kPickups)
            container.Instantiate(content.FindTemplate(name)).transform().SetPosition(position);
        for (const auto& [name, position] : kTrain) {
            GameObject& car = container.Instantiate(content.FindTemplate(name));
            car.transform().SetPosition(position);
            // Turned a quarter round to face along +x, the direction in which the row runs from
            // the last car to the locomotive.
            car.transform().SetEulerAngles({0, 90, 0});
            // Added even when the object has no Wagon, so that positions in _cars match kTrain;
            // each use tests the reference first.
            _cars.emplace_back(car.GetComponent<Wagon>());
            // The locomotive's item magnet would pull the pickups off their places.
            if (auto* magnet = car.GetComponentInChildren<ItemMagnet>(true)) magnet->gameObject().SetActive(false);
        }
        GameObject& chest = container.Instantiate(content.FindTemplate("Chest"));
        chest.transform().SetPosition(kChest);
        _chest = chest.GetComponent<Chest>();
        // Read from the pickup's template, so the germs get the same outline colour as from the
        // real boost.
        _frozenColor = content.FindTemplate("FreezeBoost").Root().GetComponent<FreezeBoost>()->FrozenOutlineColor;
        _mergeEffect = content.Find<PoolableObjectData>("WagonMergeEffect");

        // Instantiated for its LevelManager, whose pool manager supplies the germs.
        GameObject& level = container.Instantiate(content.FindTemplate("Level_01"));
        _germs = level.GetComponent<LevelManager>()->PoolManager();
        // A bare transform stands in for the train's head as the germs' target.
        Transform& head = GameObject::Create("Head").transform();
        head.SetPosition({-2.5f, 0, 9});
        _germs->SetTarget(&head);
        // The pool is given its target and created before any germ is asked of it.
        _germs->CreatePool();
        for (const Vec3& position : kGerms) _germs->PoolEnemy(EnemyType::Kokka, position, 0.5f, false);
    }

    // The director moves the germs itself, at the fixed step; after the freeze these calls go on.
    void FixedUpdate() override {
        if (_germs) _germs->Move();
    }

    void Update() override {
        const float now = Time::Seconds();
        // Runs on the first Update, when Start has already filled _cars. A car without a shield
        // effect is passed over.
        if (!_shielded) {
            _shielded = true;
            for (const Ref<Wagon>& car : _cars)
                if (car)
                    if (auto* shield = car->gameObject().GetComponentInChildren<ShieldEffect>(true)) shield->SetActivity(true);
        }
        // The flag is set only when the pool exists, and it keeps the germs from being frozen
        // again every frame.
        if (!_frozen && now >= kFreezeTime && _germs) {
            _frozen = true;
            for (Enemy* germ : _germs->LivingEnemies()) germ->Freeze(kFrozenFor, _frozenColor);
        }
        // Waits for both the chest and the first car; if either is gone, the chest stays shut.
        if (!_opened && now >= kChestOpenTime && _chest && !_cars.empty() && _cars.front()) {
            _opened = true;
            _chest->Action(*_cars.front());
        }
        if (now >= _nextMerge && _mergeEffect && _cars.size() > 1 && _cars[1]) {
            // Steps from the planned time rather than from now, so late frames do not stretch the
            // rhythm: merges fall due at 0.2, 1.4, 2.6 and so on.
            _nextMerge += kMergeEvery;
            pool->GetObject(*_mergeEffect, Vec3::Zero(), false, true, &_cars[1]->transform());
        }
    }

    // Health positions are refreshed after the frame's updates, when the germs have settled in
    // their places.
    void LateUpdate() override {
        if (_germs) _germs->UpdateAllLivingEnemiesHealthPositions();
    }

    DiContainer container;
    // Not owned: BuildPickupsScene points it at the pool object in the scene, and Update uses it
    // without a test, so it must be set before the first merge.
    ObjectPoolController* pool = nullptr;

private:
    std::vector<Ref<Wagon>> _cars;
    Ref<Chest> _chest;
    // Borrowed from the level object instantiated in Start.
    EnemyPoolManager* _germs = nullptr;
    const PoolableObjectData* _mergeEffect = nullptr;
    Color _frozenColor = Color::White();
    float _nextMerge = 0.2f;
    bool _shielded = false;
    bool _frozen = false;
    bool _opened = false;
};

}  // namespace

// Assembles the scene but leaves the templates to the director's Start.
void BuildPickupsScene() {
    // The level's own floor, so the additive glows look as they do in play.
    FloorRenderer& floor = GameObject::Create("Dish").AddComponent<FloorRenderer>();
    floor.size = {16, 16};
    // The result is dereferenced untested, so these literals must remain valid hex colours.
    floor.color = *Color::FromHex("#2F6F6A");
    floor.gridColor = *Color::FromHex("#3A8079");
    floor.rimColor = *Color::FromHex("#23514D");
    AddSunAndCamera({0, 11, -6}, 55);
    PickupsDirector& director = GameObject::Create("Pickups").AddComponent<PickupsDirector>();
    // The borders, the coin holder and the pool are bound before Start instantiates anything, so
    // the container can supply them to the new objects.
    director.container.Bind(AddArenaBorders(8, 8));
    director.container.Bind(GameObject::Create("Coins").AddComponent<CoinHolder>());
    ObjectPoolController& pool = GameObject::Create("Items").AddComponent<ObjectPoolController>();
    director.container.Bind(pool);
    // The pool was made by AddComponent and not by the container, so its own dependencies are
    // injected by hand, after the bindings above are in place.
    director.container.Inject(pool);
    director.pool = &pool;
}

}  // namespace petri
