#pragma once
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "game/enemies/Summoner.h"

namespace petri {

// A summoner that, each time it has lost a share of its health, stops and strikes every wagon
// around it with a shock wave.
class KokkaMother : public FieldComponent<KokkaMother, Summoner> {
public:
    static constexpr std::string_view ATTACK_KEY = "Attack";

    template <class V>
    void Fields(V& v) {
        Summoner::Fields(v);
        v("_anim", _anim);
        v("_attackTiming", _attackTiming);
        v("_endAttackTiming", _endAttackTiming);
        v("_waveRadius", _waveRadius);
        v("_waveDamage", _waveDamage);
        v("_waveHealthPercent", _waveHealthPercent);
    }

    void OnEnable() override;
    void TakeDamage(float damage) override;

    bool IsWaveAttacking() const { return _waveCoroutine.IsRunning(); }

protected:
    void ResetPauses() override;
    bool IsPaused() const override { return Summoner::IsPaused() || _waveCoroutine.IsRunning(); }

private:
    Routine WaveAttack();

    Ref<Animator> _anim;
    float _attackTiming = 1.0f;
    float _endAttackTiming = 1.2f;
    float _waveRadius = 5.0f;
    float _waveDamage = 5.0f;
    // Share of the full health lost since the last wave before the next.
    float _waveHealthPercent = 0.2f;
    RoutineHandle _waveCoroutine;
    float _dividedHealth = 0.0f;
};

}  // namespace petri
