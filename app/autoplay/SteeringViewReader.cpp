#include "app/autoplay/SteeringViewReader.h"

#include "engine/scene/World.h"
#include "game/enemies/ArenaBorders.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/level/SceneController.h"
#include "game/pickups/Coin.h"
#include "game/pickups/CoinHolder.h"
#include "game/train/TrainController.h"

namespace petri {
namespace {

Vec2 Flat(Vec3 position) { return {position.x, position.z}; }

}  // namespace

std::optional<SteeringView> SteeringViewReader::Read(World& world, SceneController& level) {
    const TrainController* train = level.TrainController();
    const Transform* locomotive = train ? train->FirstWagonTransform() : nullptr;
    const ArenaBorders* arena = train && train->borders ? train->borders.Get() : world.FindObjectOfType<ArenaBorders>();
    if (!locomotive || !arena) return std::nullopt;

    SteeringView view;
    view.locomotive = Flat(locomotive->Position());
    view.arena = arena->Borders();
    if (const CoinHolder* holder = level.LooseCoins())
        for (const Coin* coin : holder->Coins())
            if (!coin->IsTriggered()) view.coins.push_back(Flat(coin->transform().Position()));
    if (const EnemyPoolManager* pool = level.PoolManager())
        for (const Enemy* enemy : pool->LivingEnemies()) view.enemies.push_back(Flat(enemy->transform().Position()));
    return view;
}

}  // namespace petri
