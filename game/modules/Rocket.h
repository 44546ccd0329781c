#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/physics/ContactListener.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "game/modules/DamageBomb.h"
#include "game/toolkit/behaviours/Haptic.h"

namespace petri {

// A homing rocket: it flies forward, turning toward its target ever more sharply, and on the first
// enemy it touches hits that one or, with an explosion radius, sets off its small bomb.
class Rocket : public FieldComponent<Rocket>, public ContactListener {
public:
    struct Data {
        float speed = 0.0f;
        float damage = 0.0f;
        float explosionRadius = 0.0f;
        float lifeTime = 0.0f;
        float turnSpeed = 0.0f;
        float turnSpeedAcceleration = 0.0f;
        float pushForce = 0.0f;
        Transform* target = nullptr;
    };

    // Seconds the spent rocket stays, hidden, while its effects play.
    static constexpr float kAfterImpactSeconds = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("_exlpodeModel", _exlpodeModel);
        v("_exlpodeEffect", _exlpodeEffect);
        v("_bomb", _bomb);
        v("_haptic", _haptic);
    }

    void Init(const Data& data);
    void FixedUpdate() override;
    // It flies through everything but germs.
    ContactHearing Hearing() const override;
    void OnTriggerEnter(Collider& other) override;

    bool IsExploding() const { return _isExploding; }
    float TurnSpeed() const { return _turnSpeed; }
    Transform* Target() const { return _target.Get(); }

private:
    Routine DestroyRocket(float lifeTime);
    void Explode();

    Ref<Transform> _target;
    Vec3 _lastTargetPosition = Vec3::Zero();
    float _speed = 0.0f;
    float _damage = 0.0f;
    float _pushForce = 0.0f;
    float _explosionRadius = 0.0f;
    float _turnSpeed = 0.0f;
    float _turnSpeedAcceleration = 0.0f;
    bool _isExploding = false;
    Ref<GameObject> _exlpodeModel;
    Ref<ParticleSystem> _exlpodeEffect;
    Ref<DamageBomb> _bomb;
    Ref<Haptic> _haptic;
};

}  // namespace petri
