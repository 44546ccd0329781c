#pragma once
#include <optional>
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/core/Vec3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/ReviveType.h"
#include "game/core/TrainControls.h"
#include "game/enemies/ArenaBorders.h"
#include "game/modules/Timer.h"
#include "game/train/Locomotive.h"
#include "game/train/ShieldEffect.h"
#include "game/train/TrainJoystick.h"
#include "game/train/TrainPath.h"
#include "game/train/TrainTap.h"
#include "game/train/Wagon.h"
#include "game/train/WagonManager.h"

namespace petri {

// The train: the chain of cars with the locomotive at its head, the path the locomotive leaves, and
// every car laid on that path at a fixed spacing, so the train moves like a snake.
class TrainController : public FieldComponent<TrainController> {
public:
    using Controls = TrainControls;

    template <class V>
    void Fields(V& v) {
        v("_betweenDistance", _betweenDistance);
        v("_accelerateTime", _accelerateTime);
        v("_mergeDelay", _mergeDelay);
        v("_locomotiveReviveType", _locomotiveReviveType);
        v("_wagonManager", _wagonManager);
        v("_angleZRotation", _angleZRotation);
        v("_zRotationSmoothValue", _zRotationSmoothValue);
        v("timeForReflection", timeForReflection);
        v("_controlsType", _controlsType);
        v("_keyboardSteering", _keyboardSteering);
        v("joystick", joystick);
        v("tap", tap);
    }

    void OnDestroy() override { onDeath.Clear(); }

    // The locomotive at the head of the chain takes over; called once after it joined.
    void Init();
    void AddBorders(ArenaBorders& arena) { borders = &arena; }
    // One physics step of the whole train.
    void Move();
    // The wagons' equipment acts.
    void UpdateBehaviour();
    // A wall contact of the locomotive: the direction of the next edge turn.
    void CalculateReflection(Vec3 position, Vec3 inDirection, Vec3 inNormal, Vec3 contactPoint);
    void UpdateWagonsHealthPositions();
    void UpdateLocomotiveHealthPosition();

    // A car joins: a locomotive always at the head, else at `position` (-1 appends, growing in). The
    // train initialises it, the one initialisation a car gets: one health bar per car.
    void AddWagon(Wagon& wagon, int position);
    // A car died: it leaves the chain and is held, inactive, for a revive.
    void RemoveWagon(Wagon& wagon);
    // A car leaves the chain for good.
    void RemoveWagonCompletely(Wagon& wagon);
    void ResetWagons() { StartRoutine(ResetWagonsRoutine()); }
    // Every held car comes back behind the others, healed, untouchable for a second.
    Routine ResetWagonsRoutine();
    // After the merge delay, merges the first pair of equal cars below their highest level.
    Routine CheckMergability();

    // A new target from the base speed times multiplier, eased from the previous target.
    void IncreaseSpeed(float multiplier);
    // The target for the chain as it is, reached from standing.
    void UpdateSpeed();
    // Every car immune for duration seconds; a running shield is extended to it, not added to.
    void SetShield(float duration);
    // Heals the car with the lowest share of its health that is not at its maximum.
    void RepairLowHpWagon(float health);
    // The locomotive, or every other car, to full health.
    void RepairWagons(bool isLocomotive);
    // What a revive restores, by the train's revive kind.
    void ReviveLocomotive();
    // The dead locomotive back at the head, at the oldest path mark; false, with an error, without one.
    bool ReviveLocomotiveOnly();
    void ToggleGodMode();

    Locomotive* GetLocomotive() const { return _locomotive; }
    const std::vector<Wagon*>& Wagons() const { return _wagons; }
    const std::vector<Wagon*>& DestroyedWagons() const { return _destroyedWagons; }
    Transform* FirstWagonTransform() const { return _firstWagonTransform; }
    const TrainPath& Path() const { return _points; }
    float CurrentSpeed() const { return _currentSpeed; }
    float BaseSpeed() const { return _baseSpeed; }

    Event<> onDeath;
    // Told of every merge, with the new wagon.
    Event<Wagon&> onWagonMerged;
    // The cars' shield looks, in chain order of the cars that have one.
    std::vector<Ref<ShieldEffect>> effects;
    std::optional<Timer> shieldTimer;
    float timeForReflection = 0.4f;
    Ref<TrainJoystick> joystick;
    Ref<TrainTap> tap;
    Ref<ArenaBorders> borders;
    // Where to turn after a wall contact; zero while no edge turn is pending.
    Vec3 reflection = Vec3::Zero();
    bool isControlsUsed = false;
    // Seconds left of the edge turn; -1 until one starts.
    float remainingReflectionTime = -1.0f;

private:
    float Spacing() const { return Mathf::Clamp(_betweenDistance, 0.1f, 5.0f); }
    // Keeps only the chosen steering scheme.
    void SetupControls();
    void JoystickRotation();
    void TapRotation();
    // Tap steering driven by the "Horizontal" axis (A/D and the arrows).
    void KeyboardRotation();
    // Yaws the locomotive by horizontal × the turn rate; any turn counts as the player steering.
    void YawBy(float horizontal);
    float TurnRate() const;
    void Drive();
    // Where the newest mark goes: FirstWagonDistanceOffset straight behind the locomotive's pivot.
    Vec3 HeadMarkPosition() const;
    void RecordPath();
    // A joining car at its place on the path at once, the path drawn on straight back behind the
    // train where it is still too short: no car waits ahead of the locomotive or on top of another.
    void LayOnPath(Wagon& car);
    void PlaceWagons();
    void SetWagonPositions(Transform& wagonTransform);
    // Eases the locomotive from standing to the target speed.
    void Accelerate();
    void Accelerate(float from, float to);
    // Every car immune or not, with its look.
    void ShowShield(bool isActive);
    void FillShieldEffect();
    // The cars whose module is of the exact class of module's, this one included.
    int CountModules(const WagonModule& module) const;
    void Merge(int front, int rear);
    void LeaveChain(Wagon& wagon, std::vector<Wagon*>& holder);
    // One speed penalty per car that joined (a negative count for cars that left), taken off the
    // target and set on the locomotive at once.
    void PayPenalty(int cars);
    void GrowTrails(int steps);
    static void GrowIn(Transform& car);

    std::vector<Wagon*> _wagons;
    std::vector<Wagon*> _destroyedWagons;
    // Cars taken out for good; nothing brings them back.
    std::vector<Wagon*> _removedWagons;
    TrainPath _points;
    Locomotive* _locomotive = nullptr;
    Transform* _firstWagonTransform = nullptr;
    float _betweenDistance = 1.2f;
    float _accelerateTime = 2.0f;
    float _angleZRotation = 45.0f;
    float _zRotationSmoothValue = 1.0f;
    float _currentSpeed = 0.0f;
    float _baseSpeed = 0.0f;
    TweenHandle _accelerateTween;
    float _mergeDelay = 1.0f;
    RoutineHandle _mergeCoroutine;
    ReviveType _locomotiveReviveType = ReviveType::Locomotive_Only;
    Ref<WagonManager> _wagonManager;
    Controls _controlsType = Controls::Joystick;
    // A/D and the arrows steer too, on top of the chosen scheme.
    bool _keyboardSteering = true;
};

}  // namespace petri
