#pragma once
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "game/enemies/EnemyDamageable.h"
#include "game/modules/ModuleKinds.h"
#include "game/modules/WagonModule.h"
#include "game/train/TrainKinds.h"
#include "game/train/Wagon.h"
#include "tests/game/enemies/EnemyRig.h"

namespace petri::test {

// A pooled bullet that flies for a second, for the guns under test.
inline const char* kBulletTemplate = R"({"name": "Bullet", "components": [{"kind": "Bullet"}]})";
inline const char* kBulletPool = R"([{"kind": "PoolableObjectData", "name": "Bullet", "fields": {"initCount": 0, "prefab": "Bullet"}}])";

// Ticks a module every physics step, as the train does.
class ModuleDriver : public Component {
public:
    explicit ModuleDriver(WagonModule& module) : _module(&module) {}
    void FixedUpdate() override { _module->Tick(); }

private:
    WagonModule* _module;
};

// The enemy world of EnemyRig with a bullet pool, and wagons carrying modules.
class ModuleRig : public EnemyRig {
public:
    ModuleRig() : EnemyRig(Files()) {}

    static std::vector<ContentFile> Files() {
        RegisterTrainKinds();
        RegisterModuleKinds();
        return {{"templates/Bullet.json", kBulletTemplate}, {"data/bullets.json", kBulletPool}};
    }

    const PoolableObjectData& BulletData() const { return *Content::Instance().Find<PoolableObjectData>("Bullet"); }

    // A germ in play at full size, standing still, with a hit collider on "Enemy" that weapons can damage.
    MainEnemy& Target(Vec3 position, EnemyType type = EnemyType::Kokka) {
        MainEnemy& enemy = Spawn(position, type);
        Tween::Kill(enemy.transform(), true);
        enemy.transform().SetLocalScale(Vec3::One());
        if (!enemy.GetComponent<EnemyDamageable>()) {
            GiveBody(enemy);
            enemy.gameObject().AddComponent<EnemyDamageable>().enemy = &enemy;
        }
        Physics::SyncTransforms();
        return enemy;
    }

    // A wagon at position carrying a module of kind M, armed with the living list.
    template <class M>
    M& Carry(Vec3 position = Vec3::Zero(), bool driven = true) {
        GameObject& object = GameObject::Create("Car");
        object.transform().SetPosition(position);
        Wagon& wagon = object.AddComponent<Wagon>();
        M& module = object.AddComponent<M>();
        module.Init(pool->Index(), wagon);
        if (driven) object.AddComponent<ModuleDriver>(module);
        return module;
    }
};

}  // namespace petri::test
