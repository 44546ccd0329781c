/*
 * Builds a fresh snapshot of the running level on each Read, flattening world positions to the
 * floor plane. Read first makes sure that there is a train with a locomotive, a leading transform
 * and an arena, then fills in the train, the wave time, the loose items and the germs. The wave
 * clock is the one thing remembered between calls, so the same reader has to be kept for a whole
 * scene and told to Forget when the scene changes.
 */
#include "app/autoplay/SteeringViewReader.h"

#include <algorithm>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/enemies/ArenaBorders.h"
#include "game/enemies/ChainEnemy.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/enemies/LevelManager.h"
#include "game/level/SceneController.h"
#include "game/modules/RangedWeapon.h"
#include "game/modules/TurretLocomotive.h"
#include "game/pickups/Coin.h"
#include "game/pickups/CoinHolder.h"
#include "game/pickups/MedKit.h"
#include "game/pickups/TriggerItem.h"
#include "game/train/Locomotive.h"
#include "game/train/TrainController.h"

namespace petri {
namespace {

// Drops the height: world z becomes the view's y.
Vec2 Flat(Vec3 position) { return {position.x, position.z}; }

// A germ's touch sphere: its first trigger sphere. Mostly that is its first sphere, which the kept
// first-of-type answer gives without a cast over all its components each time the bot looks.
const SphereCollider* TouchSphere(const GameObject& object) {
    // Also ends here with null when the object has no sphere at all.
    if (const SphereCollider* first = object.GetComponent<SphereCollider>(); !first || first->isTrigger) return first;
    for (const SphereCollider* sphere : object.GetComponents<SphereCollider>())
        if (sphere->isTrigger) return sphere;
    return nullptr;
}

// How far the body a germ shows reaches: its touch sphere as scaled in the arena.
float BodyRadius(const Enemy& enemy) {
    const SphereCollider* sphere = TouchSphere(enemy.gameObject());
    // Without a touch sphere the view's own default radius stands in.
    if (!sphere) return SteeringView::Germ{}.radius;
    const Vec3 scale = enemy.transform().LossyScale();
    // Only the floor axes count, and the larger one wins, so an unevenly scaled germ is taken at
    // its widest: radius 0.5 at scale (2, 5, 3) reaches 1.5.
    return sphere->radius * std::max(scale.x, scale.z);
}

bool Blasts(EnemyType type) { return type == EnemyType::Kokka_Mother || type == EnemyType::Kokka_Mother_M; }

}  // namespace

// Appends one entry for a plain germ and one per active segment for a worm. A worm that has
// segments but none active adds nothing.
void SteeringViewReader::AddGerm(const Enemy& enemy, SteeringView& view) {
    SteeringView::Germ germ;
    germ.at = Flat(enemy.transform().Position());
    germ.radius = BodyRadius(enemy);
    germ.health = enemy.Health();
    germ.blast = Blasts(enemy.Type()) ? kMotherBlast : 0.0f;
    // A compact enemy is a single point, never a worm, so only the others need the costlier look.
    const auto* chain = enemy.IsCompact() ? nullptr : dynamic_cast<const ChainEnemy*>(&enemy);
    if (!chain || chain->Parts().empty()) {
        view.enemies.push_back(germ);
        return;
    }
    // A worm bites with every segment it drags along.
    for (const Ref<Transform>& part : chain->Parts()) {
        // Segments can be gone or switched off while the worm lives on; those cannot be touched
        // and are left out.
        if (!part || !part->gameObject().ActiveInHierarchy()) continue;
        germ.at = Flat(part->Position());
        view.enemies.push_back(germ);
        // Set after the push, so the first active segment stands for the head and every later one
        // is marked as tail. All of them carry the same radius, health and blast.
        germ.tail = true;
    }
}

// Measures from the first Read that sees a new wave number, so that call returns 0. Without a
// level manager the number is -1, which is timed like a wave of its own.
float SteeringViewReader::WaveSeconds(const SceneController& level) {
    const LevelManager* waves = level.LevelManager();
    const int wave = waves ? waves->WaveNum() : -1;
    const float now = Time::Seconds();
    // An empty _wave differs from every number, so the first call after Forget always restarts the
    // clock.
    if (wave != _wave) {
        _wave = wave;
        _waveStart = now;
    }
    return now - _waveStart;
}

std::optional<SteeringView> SteeringViewReader::Read(World& world, SceneController& level) {
    const TrainController* train = level.TrainController();
    const Locomotive* locomotive = train ? train->GetLocomotive() : nullptr;
    const Transform* head = train ? train->FirstWagonTransform() : nullptr;
    // The train's own borders come first; the search through the world is only the fallback.
    const ArenaBorders* arena = train && train->borders ? train->borders.Get() : world.FindObjectOfType<ArenaBorders>();
    // Leaves before WaveSeconds is called, so the wave clock does not start until the level can be
    // read.
    if (!locomotive || !head || !arena) return std::nullopt;

    SteeringView view;
    view.locomotive = Flat(head->Position());
    view.heading = Flat(head->Forward()).Normalized();
    view.speed = locomotive->MovementSpeed();
    view.turnRadius = locomotive->TurnRadius();
    // Guards the division: a locomotive with no maximum health counts as having an empty bar.
    view.health = locomotive->MaxHealth() > 0 ? locomotive->Health() / locomotive->MaxHealth() : 0.0f;
    // The locomotive counts by its class and the cars by their module, so the loop below skips the
    // locomotive to avoid counting it twice. A turret locomotive with two ranged cars gives 3
    // guns.
    view.guns = dynamic_cast<const TurretLocomotive*>(locomotive) ? 1 : 0;
    for (const Wagon* car : train->Wagons())
        if (car != locomotive && dynamic_cast<const RangedWeapon*>(car->Module())) ++view.guns;
    view.waveSeconds = WaveSeconds(level);
    view.arena = arena->Borders();
    if (const CoinHolder* holder = level.LooseCoins())
        for (const Coin* coin : holder->Coins())
            if (!coin->IsTriggered()) view.coins.push_back(Flat(coin->transform().Position()));
    for (const TriggerItem* item : world.FindObjectsOfType<TriggerItem>()) {
        // Coins are trigger items too, but they come from the holder above and must not be listed
        // again as pickups.
        if (dynamic_cast<const Coin*>(item)) continue;
        view.pickups.push_back({Flat(item->transform().Position()), dynamic_cast<const MedKit*>(item) != nullptr});
    }
    if (const EnemyPoolManager* pool = level.PoolManager())
        for (const Enemy* enemy : pool->LivingEnemies()) AddGerm(*enemy, view);
    return view;
}

}  // namespace petri
