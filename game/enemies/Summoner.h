#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/assets/FieldComponent.h"
#include "engine/core/EnumNames.h"
#include "game/enemies/DataSpawn.h"
#include "game/enemies/MainEnemy.h"

namespace petri {

class LevelManager;

// A walking germ that stops now and then and calls in more germs at its own position: on a fixed
// cooldown, or each time it has lost a share of its health.
class Summoner : public FieldComponent<Summoner, MainEnemy> {
public:
    enum class SpawnLogicType : std::int32_t { Cooldown = 0, HealthLoss = 1 };

    template <class V>
    void Fields(V& v) {
        MainEnemy::Fields(v);
        v("_logicType", _logicType);
        v("_spawnCooldown", _spawnCooldown);
        v("_healthLoss", _healthLoss);
        v("data", data);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void TakeDamage(float damage) override;

    bool IsSummoning() const { return _isSummoning; }
    float Speed() const { return _speed; }

    // The summoned spawn; its position fields are not used.
    DataSpawn data;

protected:
    // Back to walking: nothing it started outlives its life.
    virtual void ResetPauses();
    // A summon pause, or another pause of a derived kind, is running.
    virtual bool IsPaused() const { return _isSummoning; }
    // Walks again at its own speed once no pause is left; pauses may overlap.
    void ResumeWalking();

    bool _isSummoning = false;

private:
    Routine Summon();
    Routine CooldownRoutine();

    SpawnLogicType _logicType = SpawnLogicType::Cooldown;
    float _spawnCooldown = 10.0f;
    // Percent of the full health lost per summon.
    float _healthLoss = 25.0f;
    LevelManager* _levelManager = nullptr;
    float _nextHealthLossSummon = 0.0f;
};

template <>
struct EnumTable<Summoner::SpawnLogicType> {
    static constexpr std::pair<Summoner::SpawnLogicType, std::string_view> entries[] = {
        {Summoner::SpawnLogicType::Cooldown, "Cooldown"},
        {Summoner::SpawnLogicType::HealthLoss, "HealthLoss"},
    };
};

}  // namespace petri
