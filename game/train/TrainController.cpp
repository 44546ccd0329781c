/*
 * Runs the train as an ordered chain of cars with the locomotive at index 0. Move does one step:
 * it steers and drives the head, records where it went, and sets the other cars on that recorded
 * path. Joining and leaving the chain also adjust the trails, the speed and the list of shield
 * effects, and a joining car starts a delayed search for two cars to merge. Cars that leave go to
 * one of two holding lists, and revival draws on the destroyed one. The locomotive must be in the
 * chain before Init, which takes the head transform, base speed and death event from it.
 */
#include "game/train/TrainController.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundCues.h"
#include "game/train/MergePair.h"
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
    // The callback holds a Ref and tests it, so a locomotive that outlives the train does not call
    // into a dead object.
    _locomotive->onDeath.Add([train = Ref<TrainController>(this)] {
        if (train) train->onDeath.Invoke();
    });
    SetupControls();
    Accelerate();
}

// Move runs every control that is still set, so the one not chosen is cleared as well as hidden.
void TrainController::SetupControls() {
    if (_controlsType == Controls::Tap) {
        if (joystick) joystick->gameObject().SetActive(false);
        joystick = nullptr;
    } else {
        if (tap) tap->gameObject().SetActive(false);
        tap = nullptr;
    }
}

// Always from standing, whatever the speed now: the train halts and speeds up again.
void TrainController::Accelerate() { Accelerate(0.0f, _currentSpeed); }

void TrainController::Accelerate(float from, float to) {
    // The earlier tween must end first, or both would write the locomotive's speed in the same
    // frames.
    _accelerateTween.Kill();
    if (!_locomotive) return;
    Locomotive& locomotive = *_locomotive;
    _accelerateTween = Tween::To(
                           locomotive, [&locomotive] { return locomotive.MovementSpeed(); },
                           [&locomotive](float speed) { locomotive.SetSpeed(speed); }, to, _accelerateTime)
                           .From(from);
}

void TrainController::Move() {
    // LeaveChain clears this when the locomotive goes, so steering, driving and module ticks all
    // stop until a revival sets it again.
    if (!_firstWagonTransform) return;
    if (joystick) JoystickRotation();
    if (tap) TapRotation();
    if (_keyboardSteering) KeyboardRotation();
    // Comes after steering, so that the lean sees this step's change of heading.
    _locomotive->RotationChange(_angleZRotation, _zRotationSmoothValue);
    Drive();
    // A lone locomotive records nothing, so its old marks can go stale; LayOnPath checks for that
    // when the next car joins. Recording comes before placing, so the cars follow this step's head
    // position.
    if (_wagons.size() > 1) {
        RecordPath();
        PlaceWagons();
    }
    UpdateBehaviour();
}

void TrainController::UpdateBehaviour() {
    // The loop starts at 1, so a module on the locomotive is not ticked here.
    for (std::size_t i = 1; i < _wagons.size(); ++i)
        if (WagonModule* module = _wagons[i]->Module()) module->Tick();
    // The timer runs on fixed steps inside Move, so a shield does not run down while the train has
    // no head.
    if (shieldTimer && shieldTimer->Tick(Time::FixedDeltaTime())) {
        shieldTimer.reset();
        ShowShield(false);
    }
}

float TrainController::TurnRate() const {
    // Uses the speed of the moment, so turning changes along with the acceleration tween.
    return TrainSteering::TurnRate(_locomotive->MovementSpeed(), _locomotive->TurnRadius());
}

void TrainController::JoystickRotation() {
    Transform& head = *_firstWagonTransform;
    const float dt = Time::FixedDeltaTime();
    // A zero reflection means that no edge turn is under way, and the stick steers.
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
    // Time ends the turn, not the heading reached. Once timeForReflection is used up, the -1
    // marker and the zero vector give control back to the stick, even if the head has not come all
    // the way round.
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
    // Tap and keyboard both come through here, and their yaw adds to whatever the other controls
    // turned in the same step.
    head.SetRotation(TrainSteering::Yaw(head.Rotation(), horizontal * TurnRate() * Time::FixedDeltaTime()));
    if (horizontal != 0.0f) isControlsUsed = true;
}

void TrainController::Drive() {
    Transform& head = *_firstWagonTransform;
    const Vec3 p = head.Position();
    // Without borders the train drives on freely.
    if (!borders || borders->Borders().IsInBorders(p)) {
        const float speed = _locomotive->MovementSpeed();
        // The step grows with the square of the speed until 0.1 × speed × Δt reaches 1.
        const float f = Mathf::Clamp(speed * 0.1f * Time::FixedDeltaTime(), 0.0f, 1.0f);
        // At speed 10 and a step of 0.02 s, f is 0.02 and the head moves 0.2; at speed 20, f is
        // 0.04 and it moves 0.8.
        head.SetPosition(p + head.Forward() * (speed * f));
        return;
    }
    const petri::Borders arena = borders->Borders();
    const Vec3 inside = arena.GetPositionWithinBorders(p);
    // Outside the arena the step is spent on putting the head back within the borders and facing
    // it to the centre, with no forward motion.
    head.SetPositionAndRotation(inside, Quat::LookRotation(arena.LookAtCenter() - inside, Vec3::Up()));
}

Vec3 TrainController::HeadMarkPosition() const {
    const Transform& head = *_firstWagonTransform;
    // The path starts this far behind the head's position, so car distances are counted from here
    // and not from the head itself.
    return head.Position() - head.Forward() * _locomotive->FirstWagonDistanceOffset();
}

void TrainController::RecordPath() {
    const Transform* model = _locomotive->LocomotiveTransform();
    // Stores the model's rotation, lean included, or the head's own when there is no model.
    _points.Record(HeadMarkPosition(), model ? model->Rotation() : _firstWagonTransform->Rotation());
}

void TrainController::LayOnPath(Wagon& car) {
    // Before Init has found the locomotive there is no head to measure from, so the car goes to
    // the oldest mark if there is one.
    if (!_locomotive || !_firstWagonTransform) {
        SetWagonPositions(car.transform());
        return;
    }
    // The car must already be in the chain, because its index sets its distance: car 3 at a
    // spacing of 2 belongs 6 behind the newest mark, and the path is asked to reach 6.01.
    const auto it = std::find(_wagons.begin(), _wagons.end(), &car);
    const int index = static_cast<int>(it - _wagons.begin());
    // Marks left from before the locomotive ran alone lie where it no longer is.
    const auto& marks = _points.Points();
    if (marks.empty() || Vec3::Distance(marks.back().Position, HeadMarkPosition()) > 1e-3f) {
        _points.Clear();
        RecordPath();
    }
    // A little beyond the car's distance, so rounding in the walk cannot leave it short.
    _points.ExtendBehind(Spacing() * static_cast<float>(index) + 0.01f, -_firstWagonTransform->Forward());
    if (const auto pose = _points.Place(index, Spacing(), false))
        car.transform().SetPositionAndRotation(pose->position, pose->rotation);
}

void TrainController::PlaceWagons() {
    const float spacing = Spacing();
    const int last = static_cast<int>(_wagons.size()) - 1;
    for (int i = 1; i <= last; ++i) {
        // The last argument is true just for the rearmost car. A car for which no pose comes back
        // keeps its place this step.
        const auto pose = _points.Place(i, spacing, i == last);
        if (pose) _wagons[static_cast<std::size_t>(i)]->transform().SetPositionAndRotation(pose->position, pose->rotation);
    }
}

void TrainController::SetWagonPositions(Transform& wagonTransform) {
    if (const auto oldest = _points.OldestPosition()) wagonTransform.SetPosition(*oldest);
}

void TrainController::CalculateReflection(Vec3 /*position*/, Vec3 inDirection, Vec3 inNormal, Vec3 contactPoint) {
    // Only the aim is set here; JoystickRotation does the turning over the following steps.
    if (!borders) return;
    reflection = borders->Borders().GetReflection(contactPoint, inDirection, inNormal, 2.0f);
    // Dropping the height keeps the turn level.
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
    // A locomotive goes to the front whatever position was asked for. Other cars go in at the
    // position, or at the end when it is negative or past it: in a chain of four, 2 inserts before
    // the third car and 4 appends.
    if (isLocomotive) {
        _wagons.insert(_wagons.begin(), &wagon);
    } else if (position < 0 || static_cast<std::size_t>(position) >= _wagons.size()) {
        _wagons.push_back(&wagon);
    } else {
        _wagons.insert(_wagons.begin() + position, &wagon);
    }
    wagon.transform().SetParent(&transform(), true);
    if (isLocomotive) SetWagonPositions(wagon.transform());
    else LayOnPath(wagon);
    // Initialised where it stands, so its health bar starts over it.
    wagon.Init(*this);
    // The count includes this car, already in the chain, so the first module of its class gets 1
    // and the second gets 2.
    if (WagonModule* module = wagon.Module()) module->SetOffset(CountModules(*module));
    // Only exactly -1 plays the growth; a merged car comes with its own index and appears at full
    // size.
    if (position == -1) GrowIn(wagon.transform());
    if (isLocomotive) return;
    GrowTrails(1);
    PayPenalty(1);
    // Restarting the wait means that several cars joining quickly lead to one check after the
    // last. A merged car also joins through here, so checks go on until no pair is left.
    StopRoutine(_mergeCoroutine);
    FillShieldEffect();
    _mergeCoroutine = StartRoutine(CheckMergability());
}

int TrainController::CountModules(const WagonModule& module) const {
    return static_cast<int>(std::count_if(_wagons.begin(), _wagons.end(), [&module](const Wagon* car) {
        const WagonModule* other = car->Module();
        // Compares the exact dynamic class, so a module of a derived class is counted separately
        // from its base.
        return other && typeid(*other) == typeid(module);
    }));
}

void TrainController::GrowIn(Transform& car) {
    // Scaled to nothing at once, so the car stays hidden through the 0.2 s delay before it grows.
    car.SetLocalScale(Vec3::Zero());
    Tween::Scale(car, 1.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.2f);
}

void TrainController::GrowTrails(int steps) {
    TrailsController* trails = _locomotive ? _locomotive->Trails() : nullptr;
    // The sign picks the direction and the size the number of calls: -2 shortens the trails twice,
    // and 0 does nothing.
    for (int i = 0; trails && i < std::abs(steps); ++i) {
        if (steps > 0) trails->AddTrailTime();
        else trails->RemoveTrailTime();
    }
}

void TrainController::PayPenalty(int cars) {
    // A negative count gives speed back. With a penalty of 0.2, one car joining takes 10.5 to
    // 10.3, and one leaving restores 10.5.
    if (!_locomotive) return;
    // A speed change under way is not stopped: it goes on writing its own values until it ends.
    _currentSpeed -= _locomotive->SpeedPenalty() * static_cast<float>(cars);
    _locomotive->SetSpeed(_currentSpeed);
}

// Cars in this list can come back on revival, unlike those that RemoveWagonCompletely sets aside.
void TrainController::RemoveWagon(Wagon& wagon) { LeaveChain(wagon, _destroyedWagons); }

void TrainController::RemoveWagonCompletely(Wagon& wagon) { LeaveChain(wagon, _removedWagons); }

void TrainController::LeaveChain(Wagon& wagon, std::vector<Wagon*>& holder) {
    const auto it = std::find(_wagons.begin(), _wagons.end(), &wagon);
    // A car that is not in the chain is ignored, so a second call cannot give the speed and trail
    // length back twice.
    if (it == _wagons.end()) return;
    _wagons.erase(it);
    // Must follow the erase, so that the leaving car's effect is not collected again.
    FillShieldEffect();
    holder.push_back(&wagon);
    // _locomotive itself is kept, because the revival code compares against it and sets its speed.
    if (&wagon == _locomotive) _firstWagonTransform = nullptr;
    wagon.gameObject().SetActive(false);
    GrowTrails(-1);
    PayPenalty(-1);
}

Routine TrainController::ResetWagonsRoutine() {
    // Cars return in the order they were destroyed, behind those still in the chain, while the
    // locomotive takes the front again.
    for (Wagon* car : _destroyedWagons) {
        const bool isLocomotive = car == _locomotive;
        if (isLocomotive) {
            _firstWagonTransform = &car->transform();
            _wagons.insert(_wagons.begin(), car);
        } else {
            _wagons.push_back(car);
        }
        SetWagonPositions(car->transform());
        GrowIn(car->transform());
        if (isLocomotive)
            _locomotive->SetSpeed(_currentSpeed);
        else
            PayPenalty(1);
        GrowTrails(1);
        // Colliders stay off until the wait below is over, since the returning cars start together
        // at the oldest mark.
        if (car->Collider()) car->Collider()->SetEnabled(false);
        car->gameObject().SetActive(true);
    }
    _destroyedWagons.clear();
    if (!_wagons.empty()) _wagons.front()->RepairWagon(20.0f, true, false);
    RepairWagons(false);
    co_await WaitForSeconds(1.0);
    // Goes through the chain as it stands after the wait, so cars that left meanwhile are not
    // touched.
    for (Wagon* car : _wagons)
        if (car->Collider()) car->Collider()->SetEnabled(true);
}

Routine TrainController::CheckMergability() {
    co_await WaitForSeconds(_mergeDelay);
    if (!_wagonManager) co_return;
    // The pair is found after the delay, so its indices fit the chain that Merge is about to
    // change.
    const auto pair = FindMergePair(_wagons, [this](WagonType type) { return _wagonManager->GetMaxLevel(type); });
    if (pair) Merge(pair->front, pair->rear);
    // Saves whether or not a pair was merged.
    _wagonManager->SaveWagons();
}

void TrainController::Merge(int front, int rear) {
    Wagon& first = *_wagons[static_cast<std::size_t>(front)];
    Wagon& last = *_wagons[static_cast<std::size_t>(rear)];
    const WagonType type = first.WagonType();
    const int level = first.WagonLevel();
    Log::Info("Found mergable wagons {} {}", EnumName(type), level);
    _wagonManager->RemoveWagon(first);
    _wagonManager->RemoveWagon(last);
    // Shielded only when both were: a car that joined during a shield was never shielded.
    const bool canTakeDamage = first.CanTakeDamage() || last.CanTakeDamage();
    // The rear goes first, because erasing the front would shift it: with 1 and 4, removing 4
    // leaves index 1 valid.
    _wagons.erase(_wagons.begin() + rear);
    _wagons.erase(_wagons.begin() + front);
    // Together with the one step AddWagon adds for the merged car, the trails end up one step
    // shorter.
    GrowTrails(-2);
    // The pair gives no speed back: only the new wagon's penalty applies, until the next wave start.
    Wagon* merged = _wagonManager->GetWagonWithAdd(type, level + 1, false);
    // Without a new wagon the method ends here, with the pair already out of the chain and no
    // sound or event.
    if (!merged) return;
    merged->SetCanTakeDamagePosibility(canTakeDamage);
    // The merged car takes the front car's place. If that index is now the chain's length, as with
    // cars 1 and 2 of three, AddWagon appends it, which is the same place.
    AddWagon(*merged, front);
    UpdateWagonsHealthPositions();
    SoundCues::Raise(SoundCue::Merge);
    onWagonMerged.Invoke(*merged);
}

void TrainController::RepairLowHpWagon(float health) {
    // Sorts a copy, because the order of _wagons is the order of the train.
    std::vector<Wagon*> byHealth = _wagons;
    std::stable_sort(byHealth.begin(), byHealth.end(), [](const Wagon* a, const Wagon* b) {
        // Compares shares, not points: 40 of 200 comes before 30 of 100. The stable sort leaves
        // ties to the car nearer the front.
        return a->Health() / a->MaxHealth() < b->Health() / b->MaxHealth();
    });
    // Full cars are passed over, so nothing is repaired when no car is damaged.
    const auto damaged =
        std::find_if(byHealth.begin(), byHealth.end(), [](const Wagon* w) { return w->Health() != w->MaxHealth(); });
    if (damaged != byHealth.end()) (*damaged)->RepairWagon(health, false, true);
}

void TrainController::RepairWagons(bool isLocomotive) {
    // True repairs the front car alone, and false repairs every car behind it.
    if (isLocomotive) {
        if (!_wagons.empty()) _wagons.front()->RepairWagon(20.0f, true, false);
        return;
    }
    for (std::size_t i = 1; i < _wagons.size(); ++i) _wagons[i]->RepairWagon(20.0f, true, false);
}

void TrainController::IncreaseSpeed(float multiplier) {
    if (!_locomotive) return;
    const float from = _currentSpeed;
    // The multiplier scales the base speed but not the penalty: 10.5 times 1.2, less 0.2 for each
    // of four cars, gives 11.8.
    _currentSpeed = _baseSpeed * multiplier - _locomotive->SpeedPenalty() * static_cast<float>(_wagons.size() - 1);
    // Starts from the earlier target speed and not from standing, unlike UpdateSpeed.
    Accelerate(from, _currentSpeed);
}

void TrainController::UpdateSpeed() {
    if (!_locomotive) return;
    // Worked out afresh from the base, so an earlier multiplier and all penalties paid or returned
    // since are replaced: four cars at 0.2 give 9.7 from 10.5.
    _currentSpeed = _baseSpeed - _locomotive->SpeedPenalty() * static_cast<float>(_wagons.size() - 1);
    Accelerate();
}

void TrainController::SetShield(float duration) {
    ShowShield(true);
    // Replaces a running timer, so a second shield restarts the time instead of adding to it.
    shieldTimer.emplace(duration);
}

// Effects pair with cars by position: a car without one shifts the pairing of those behind it.
void TrainController::ShowShield(bool isActive) {
    if (effects.size() < _wagons.size()) FillShieldEffect();
    for (std::size_t i = 0; i < _wagons.size(); ++i) {
        // Every car's damage flag is set, including that of a car without an effect to show.
        _wagons[i]->SetCanTakeDamagePosibility(!isActive);
        if (i < effects.size() && effects[i]) effects[i]->SetActivity(isActive);
    }
}

void TrainController::FillShieldEffect() {
    effects.clear();
    // Rebuilt in chain order after each join or departure, since ShowShield matches effects to
    // cars by index.
    for (const Wagon* car : _wagons)
        if (ShieldEffect* effect = car->gameObject().GetComponentInChildren<ShieldEffect>()) effects.emplace_back(effect);
}

void TrainController::ReviveLocomotive() {
    switch (_locomotiveReviveType) {
        case ReviveType::All_Wagons:
            ResetWagons();
            break;
        case ReviveType::Locomotive_Heal_Current_Wagons:
            // The result is not checked, so the remaining cars are repaired even when no
            // locomotive was found to revive.
            ReviveLocomotiveOnly();
            RepairWagons(false);
            break;
        case ReviveType::Locomotive_Only:
            ReviveLocomotiveOnly();
            break;
    }
}

bool TrainController::ReviveLocomotiveOnly() {
    const auto dead = std::find_if(_destroyedWagons.begin(), _destroyedWagons.end(),
                                   [](const Wagon* car) { return dynamic_cast<const Locomotive*>(car) != nullptr; });
    if (dead == _destroyedWagons.end()) {
        Log::Error("Can't revive that not existed");
        return false;
    }
    // Taken before the erase, which makes the iterator invalid; the list holds pointers, so the
    // car itself is unaffected.
    Wagon& locomotive = **dead;
    _destroyedWagons.erase(dead);
    // Setting the head transform again lets Move run.
    _firstWagonTransform = &locomotive.transform();
    // The collider stays off while the locomotive is switched on, moved to the oldest mark and
    // repaired, and comes back before returning.
    if (locomotive.Collider()) locomotive.Collider()->SetEnabled(false);
    locomotive.gameObject().SetActive(true);
    AddWagon(locomotive, -1);
    // AddWagon has put the locomotive at the front, so this repairs it and no other car.
    _wagons.front()->RepairWagon(20.0f, true, false);
    if (locomotive.Collider()) locomotive.Collider()->SetEnabled(true);
    return true;
}

void TrainController::ToggleGodMode() {
    if (_locomotive) _locomotive->ToggleGodMode();
}

}  // namespace petri
