#include "game/train/TrainController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "game/train/TrainSteering.h"

namespace petri {

void TrainController::Init() {
    _locomotive = _wagons.empty() ? nullptr : dynamic_cast<Locomotive*>(_wagons.front());
    if (!_locomotive) {
        Log::Error("The train has no locomotive at its head");
        return;
    }
    _firstWagonTransform = &_locomotive->transform();
    _currentSpeed = _baseSpeed = _locomotive->MovementSpeed();
    _locomotive->onDeath.Add([train = Ref<TrainController>(this)] {
        if (train) train->onDeath.Invoke();
    });
    SetupControls();
    Accelerate();
}

void TrainController::SetupControls() {
    if (_controlsType == Controls::Tap) {
        if (joystick) joystick->gameObject().SetActive(false);
        joystick = nullptr;
    } else {
        if (tap) tap->gameObject().SetActive(false);
        tap = nullptr;
    }
}

void TrainController::Accelerate() {
    _accelerateTween.Kill();
    Locomotive& locomotive = *_locomotive;
    _accelerateTween = Tween::To(
                           locomotive, [&locomotive] { return locomotive.MovementSpeed(); },
                           [&locomotive](float speed) { locomotive.SetSpeed(speed); }, _currentSpeed, _accelerateTime)
                           .From(0.0f);
}

void TrainController::Move() {
    if (!_firstWagonTransform) return;
    if (joystick) JoystickRotation();
    if (tap) TapRotation();
    if (_keyboardSteering) KeyboardRotation();
    _locomotive->RotationChange(_angleZRotation, _zRotationSmoothValue);
    Drive();
    if (_wagons.size() > 1) {
        RecordPath();
        PlaceWagons();
    }
    UpdateBehaviour();
}

void TrainController::UpdateBehaviour() {
    for (std::size_t i = 1; i < _wagons.size(); ++i)
        if (WagonModule* module = _wagons[i]->Module()) module->Tick();
}

float TrainController::TurnRate() const {
    return TrainSteering::TurnRate(_locomotive->MovementSpeed(), _locomotive->TurnRadius());
}

void TrainController::JoystickRotation() {
    Transform& head = *_firstWagonTransform;
    const float dt = Time::FixedDeltaTime();
    if (reflection.SqrMagnitude() < 1e-10f) {
        const auto heading = TrainSteering::JoystickHeading(joystick->Horizontal(), joystick->Vertical());
        if (!heading) return;
        head.SetRotation(TrainSteering::RotateToward(head.Rotation(), *heading, TurnRate() * dt));
        isControlsUsed = true;
        return;
    }
    // An edge turn: the stick is ignored while the locomotive swings round fast.
    if (remainingReflectionTime == -1.0f) remainingReflectionTime = timeForReflection;
    const Quat away = Quat::LookRotation(reflection, Vec3::Up());
    head.SetRotation(TrainSteering::RotateToward(head.Rotation(), away, TurnRate() * _locomotive->ReflectSpeed() * dt));
    remainingReflectionTime -= dt;
    if (remainingReflectionTime <= 0.0f) {
        remainingReflectionTime = -1.0f;
        reflection = Vec3::Zero();
    }
}

void TrainController::TapRotation() { YawBy(tap->Horizontal()); }

void TrainController::KeyboardRotation() { YawBy(Input::GetAxisRaw("Horizontal")); }

void TrainController::YawBy(float horizontal) {
    Transform& head = *_firstWagonTransform;
    head.SetRotation(TrainSteering::Yaw(head.Rotation(), horizontal * TurnRate() * Time::FixedDeltaTime()));
    if (horizontal != 0.0f) isControlsUsed = true;
}

void TrainController::Drive() {
    Transform& head = *_firstWagonTransform;
    const Vec3 p = head.Position();
    if (!borders || borders->Borders().IsInBorders(p)) {
        const float speed = _locomotive->MovementSpeed();
        // The step grows with the square of the speed until 0.1 × speed × Δt reaches 1.
        const float f = Mathf::Clamp(speed * 0.1f * Time::FixedDeltaTime(), 0.0f, 1.0f);
        head.SetPosition(p + head.Forward() * (speed * f));
        return;
    }
    const petri::Borders arena = borders->Borders();
    const Vec3 inside = arena.GetPositionWithinBorders(p);
    head.SetPositionAndRotation(inside, Quat::LookRotation(arena.LookAtCenter() - inside, Vec3::Up()));
}

void TrainController::RecordPath() {
    const Transform& head = *_firstWagonTransform;
    const Transform* model = _locomotive->LocomotiveTransform();
    _points.Record(head.Position() - head.Forward() * _locomotive->FirstWagonDistanceOffset(),
                   model ? model->Rotation() : head.Rotation());
}

void TrainController::PlaceWagons() {
    const float spacing = Spacing();
    const int last = static_cast<int>(_wagons.size()) - 1;
    for (int i = 1; i <= last; ++i) {
        const auto pose = _points.Place(i, spacing, i == last);
        if (pose) _wagons[static_cast<std::size_t>(i)]->transform().SetPositionAndRotation(pose->position, pose->rotation);
    }
}

void TrainController::SetWagonPositions(Transform& wagonTransform) {
    if (const auto oldest = _points.OldestPosition()) wagonTransform.SetPosition(*oldest);
}

void TrainController::CalculateReflection(Vec3 /*position*/, Vec3 inDirection, Vec3 inNormal, Vec3 contactPoint) {
    if (!borders) return;
    reflection = borders->Borders().GetReflection(contactPoint, inDirection, inNormal, 2.0f);
    reflection.y = 0.0f;
    // A turn that is nearly over starts afresh; a running one keeps its time and takes the new aim.
    if (remainingReflectionTime <= 0.05f) remainingReflectionTime = -1.0f;
}

void TrainController::UpdateWagonsHealthPositions() {
    for (std::size_t i = 1; i < _wagons.size(); ++i) _wagons[i]->UpdateHealthBarPosition();
}

void TrainController::UpdateLocomotiveHealthPosition() {
    if (_locomotive) _locomotive->UpdateHealthBarPosition();
}

void TrainController::AddWagon(Wagon& wagon, int position) {
    const bool isLocomotive = dynamic_cast<Locomotive*>(&wagon) != nullptr;
    if (isLocomotive) {
        _wagons.insert(_wagons.begin(), &wagon);
    } else if (position < 0 || static_cast<std::size_t>(position) >= _wagons.size()) {
        _wagons.push_back(&wagon);
    } else {
        _wagons.insert(_wagons.begin() + position, &wagon);
    }
    wagon.Init(*this);
    wagon.transform().SetParent(&transform(), true);
    SetWagonPositions(wagon.transform());
    if (position == -1) {
        wagon.transform().SetLocalScale(Vec3::Zero());
        Tween::Scale(wagon.transform(), 1.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.2f);
    }
    if (isLocomotive || !_locomotive) return;
    _currentSpeed -= _locomotive->SpeedPenalty();
    _locomotive->SetSpeed(_currentSpeed);
}

void TrainController::RemoveWagon(Wagon& wagon) {
    const auto it = std::find(_wagons.begin(), _wagons.end(), &wagon);
    if (it == _wagons.end()) return;
    _wagons.erase(it);
    _destroyedWagons.push_back(&wagon);
    if (&wagon == _locomotive) _firstWagonTransform = nullptr;
    wagon.gameObject().SetActive(false);
    if (!_locomotive) return;
    _currentSpeed += _locomotive->SpeedPenalty();
    _locomotive->SetSpeed(_currentSpeed);
}

void TrainController::RepairLowHpWagon(float health) {
    std::vector<Wagon*> byHealth = _wagons;
    std::stable_sort(byHealth.begin(), byHealth.end(), [](const Wagon* a, const Wagon* b) {
        return a->Health() / a->MaxHealth() < b->Health() / b->MaxHealth();
    });
    const auto damaged =
        std::find_if(byHealth.begin(), byHealth.end(), [](const Wagon* w) { return w->Health() != w->MaxHealth(); });
    if (damaged != byHealth.end()) (*damaged)->RepairWagon(health, false, true);
}

}  // namespace petri
