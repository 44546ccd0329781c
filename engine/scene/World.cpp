/*
 * Runs the engine: Frame moves time on, starts components, calls their phases, resumes waiting
 * routines, then carries out queued destroys and a queued scene load. A component goes from
 * ComponentAdded through Activate and Enable into the start queue; RunStarts moves it on to the
 * phase lists, and Disable takes it out of them. The _inFrame flag decides whether Destroy and
 * LoadScene act at once or wait, and _buildDepth whether activation waits for a whole tree. Since
 * callbacks can change the lists being walked, starts and phases go by index over entries that may
 * be null, and routines are resumed from a copy.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <bit>

#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"

namespace petri {

World* World::_instance = nullptr;

namespace detail {
void OnComponentAdded(Component& component) { World::Instance().ComponentAdded(component); }

void WaitAwaiter::await_suspend(Routine::Handle h) const {
    RoutineState& state = *h.promise().state;
    // Between frames the next frame is the current count; inside one it is the following.
    const long long frame = World::Instance().InFrame() ? Time::FrameCount() : Time::FrameCount() - 1;
    state.resumePoint = h;
    state.wait = kind;
    switch (kind) {
        // FixedStep raises the count as it begins, so a wait made during step 5 stores 5 and ends
        // in step 6.
        case WaitKind::FixedStep: state.afterTick = Time::FixedStepCount(); break;
        case WaitKind::ScaledTime:
            state.until = Time::SecondsPrecise() + seconds;
            state.afterTick = frame;
            break;
        case WaitKind::RealTime:
            state.until = Time::UnscaledSecondsPrecise() + seconds;
            state.afterTick = frame;
            break;
        default: state.afterTick = frame; break;
    }
}
}  // namespace detail

World::World()
    : _active(std::make_unique<Scene>(-1, "", true)),
      _persistent(std::make_unique<Scene>(-2, "DontDestroyOnLoad", true)),
      _templates(std::make_unique<Scene>(-3, "Templates", false)) {
    if (_instance) Log::Error("A second world was created; the first one stays current.");
    else _instance = this;
    // The clock is static and would otherwise carry on from an earlier world.
    Time::_state = Time::State{};
}

World::~World() {
    _inFrame = true;  // destroys below must not defer
    DestroyScene(*_active);
    DestroyScene(*_persistent);
    DestroyScene(*_templates);
    // A coroutine handle does not free its frame when it goes away, so frames still suspended are
    // destroyed by hand.
    for (auto& state : _routines)
        if (state->root) state->root.destroy();
    _routines.clear();
    // Services go last, newest first: components unregistered from them while being destroyed.
    for (auto it = _serviceOrder.rbegin(); it != _serviceOrder.rend(); ++it)
        for (auto& service : _services)
            if (service.get() == *it) service.reset();
    // Cleared last, so that OnDestroy callbacks and service destructors can still reach the world
    // through Instance.
    if (_instance == this) _instance = nullptr;
}

// Needs a current world; Exists tells whether there is one.
World& World::Instance() { return *_instance; }
bool World::Exists() { return _instance != nullptr; }

// The counter sits outside the ServiceIndex template so that all kinds share one sequence: the
// first kind asked for gets 0, the next 1.
std::size_t World::NextServiceIndex() {
    static std::size_t next = 0;
    return next++;
}

// ---- frame loop -------------------------------------------------------------------------------

void World::Frame(double realSeconds) {
    auto& t = Time::_state;
    _inFrame = true;
    t.unscaledDeltaTime = realSeconds;
    t.unscaledTime += realSeconds;
    // The cap applies to game time only: after a long stall unscaledTime takes the full duration,
    // while the fixed steps and the scaled clock get at most kMaximumDeltaTime times the scale.
    const double scaled = std::min(realSeconds, Time::kMaximumDeltaTime) * t.timeScale;

    RunStarts();
    t.accumulator += scaled;
    // What is left over carries into the next frame. With a step of 0.02, a scaled 0.05 on an
    // empty accumulator runs two steps and keeps 0.01. The tolerance stops rounding from holding
    // back a step that is due.
    while (t.accumulator >= Time::kFixedDeltaTime - 1e-9) {
        t.accumulator -= Time::kFixedDeltaTime;
        FixedStep();
    }

    t.deltaTime = scaled;
    t.time += scaled;
    // Components created during the fixed steps start here, ahead of their first Update.
    RunStarts();
    RunPhase(ComponentPhase::Update, &Component::Update);
    ResumeRoutines(WaitKind::Frame);
    tweenStep.Invoke();
    RunPhase(ComponentPhase::LateUpdate, &Component::LateUpdate);
    render.Invoke();
    FinishDestroys();
    // Comes after the phases, which rely on stable positions, and after the destroys, which leave
    // more holes.
    CompactUpdates();
    // Raised at the end, so between frames the count already belongs to the coming frame, as
    // await_suspend expects.
    ++t.frameCount;
    _inFrame = false;
    ApplySceneLoad();
}

void World::FixedStep() {
    auto& t = Time::_state;
    ++t.fixedStepCount;
    t.fixedTime += Time::kFixedDeltaTime;
    t.inFixedStep = true;
    RunStarts();
    RunPhase(ComponentPhase::FixedUpdate, &Component::FixedUpdate);
    afterFixedStep.Invoke();
    ResumeRoutines(WaitKind::FixedStep);
    t.inFixedStep = false;
}

void World::RunFrames(int count, double frameSeconds) {
    for (int i = 0; i < count; ++i) Frame(frameSeconds);
}

// At time scale 0 the scaled clock stands still and the loop would not end, so real time is
// measured instead. The tolerance avoids an extra frame when the sum of many frames falls just
// short of the goal.
void World::RunFor(double seconds, double frameSeconds) {
    const bool real = Time::TimeScale() == 0;
    const double start = real ? Time::UnscaledSecondsPrecise() : Time::SecondsPrecise();
    while ((real ? Time::UnscaledSecondsPrecise() : Time::SecondsPrecise()) - start < seconds - 1e-9) Frame(frameSeconds);
}

// Called only inside a frame, where Destroy is deferred, so a component still exists when its
// Start returns.
void World::RunStarts() {
    // Starts may create components that start in the same pass.
    for (std::size_t i = 0; i < _pendingStarts.size(); ++i) {
        Component* c = _pendingStarts[i];
        if (!c) continue;
        _pendingStarts[i] = nullptr;
        c->_queuedForStart = false;
        // Disabled while it was queued: it stays unstarted, and since its queued flag is now
        // clear, the next Enable queues it again.
        if (!c->_enabledCalled) continue;
        // Set before the call, so a component that disables and re-enables itself in Start goes to
        // the phase lists and not back into the queue.
        c->_started = true;
        c->Start();
        if (c->_enabledCalled) AddToUpdates(*c);
    }
    _pendingStarts.clear();
}

// The phase is a single bit whose position picks the list: a value of 4 gives list 2. Going by
// index keeps the walk valid when a callback makes the list grow, and null entries are components
// removed since the last compaction.
void World::RunPhase(ComponentPhase phase, void (Component::*call)()) {
    const std::vector<Component*>& list = _phaseLists[std::countr_zero(static_cast<unsigned>(phase))];
    const std::size_t count = list.size();  // components started during the phase wait a frame
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = list[i]) (c->*call)();
}

void World::AddToUpdates(Component& c) {
    // A component re-enabled inside its own Start gets here through Enable and again from
    // RunStarts; the second call must not list it twice.
    if (c._updating) return;
    c._updating = true;
    for (int p = 0; p < Component::kPhaseCount; ++p) {
        if (!(c._phases & (1u << p))) continue;
        c._phaseSlots[p] = static_cast<long>(_phaseLists[p].size());
        _phaseLists[p].push_back(&c);
    }
}

// Leaves a hole instead of erasing, so the slots of other components stay right and a running
// phase skips nobody.
void World::RemoveFromUpdates(Component& c) {
    if (!c._updating) return;
    c._updating = false;
    for (int p = 0; p < Component::kPhaseCount; ++p) {
        if (c._phaseSlots[p] < 0) continue;
        _phaseLists[p][static_cast<std::size_t>(c._phaseSlots[p])] = nullptr;
        c._phaseSlots[p] = -1;
        ++_phaseHoles[p];
    }
}

// Closes the holes while keeping the order: [a, null, b] becomes [a, b], and the slot of b goes
// from 2 to 1. It must not run during a phase, whose index would then point at the wrong entry.
void World::CompactUpdates() {
    for (int p = 0; p < Component::kPhaseCount; ++p) {
        if (_phaseHoles[p] == 0) continue;
        _phaseHoles[p] = 0;
        std::vector<Component*>& list = _phaseLists[p];
        std::size_t write = 0;
        for (Component* c : list) {
            if (!c) continue;
            c->_phaseSlots[p] = static_cast<long>(write);
            list[write++] = c;
        }
        list.resize(write);
    }
}

// The typed index also holds components outside the two searchable scenes, such as templates, so
// each hit is checked here.
bool World::Searched(const Component& c, bool includeInactive) const {
    const GameObject& go = c.gameObject();
    if (go._scene != _active.get() && go._scene != _persistent.get()) return false;
    return includeInactive || go.ActiveInHierarchy();
}

// Meant for components that Searched accepted, since any scene but the loaded one counts as 1.
// Keys compare from left to right: {0, 4, 2} comes before {0, 5, 0}, and both before {1, 0, 0}.
World::SearchOrder World::OrderOf(const Component& c) const {
    const GameObject& go = c.gameObject();
    std::size_t index = 0;
    while (go._components[index].get() != &c) ++index;
    return {go._scene == _active.get() ? 0 : 1, go._sceneIndex, index};
}

// ---- lifecycle --------------------------------------------------------------------------------

void World::ComponentAdded(Component& c) {
    // Indexed even if it is not activated yet, so searches that include inactive objects find it.
    _typed.Add(c);
    GameObject& go = c.gameObject();
    if (!go._scene || !go._scene->IsLive() || !go.ActiveInHierarchy()) return;
    if (_buildDepth > 0) _pendingAwakes.push_back(&c);
    else Activate(c);
}

// Batches nest, and only the outermost one, which brings the depth back to 0, activates what was
// queued.
World::BuildBatch::~BuildBatch() {
    if (--_world._buildDepth > 0) return;
    // The queue is taken over first, because an Awake may instantiate a tree and so open and close
    // another batch on the same member.
    auto awakes = std::move(_world._pendingAwakes);
    _world._pendingAwakes.clear();
    for (Component* c : awakes)
        if (c->gameObject().ActiveInHierarchy()) _world.Activate(*c);
}

void World::Activate(Component& c) {
    // Outside a frame a destroy is immediate, so the callbacks may remove the component under us.
    const Ref<Component> alive(&c);
    // Awake runs once in a component's life, and also for a disabled component as long as its
    // object is active.
    if (!c._awoken) {
        c._awoken = true;
        c.Awake();
        if (!alive) return;
    }
    // Checked after Awake, which may have disabled the component or deactivated its object.
    if (c._enabled && c.gameObject().ActiveInHierarchy()) Enable(c);
}

// Routines stop when the object goes inactive, but not when only the component is disabled, as
// SetComponentEnabled calls Disable directly. The loop needs a copy because StopRoutine erases
// from c._routines.
void World::Deactivate(Component& c) {
    for (auto& state : std::vector(c._routines)) StopRoutine(state);
    Disable(c);
}

void World::Enable(Component& c) {
    if (c._enabledCalled) return;
    // Set before the callback, so a nested Enable does nothing and a nested Disable is noticed
    // below.
    c._enabledCalled = true;
    const Ref<Component> alive(&c);
    c.OnEnable();
    if (!alive || !c._enabledCalled) return;  // destroyed or disabled itself in OnEnable
    // A component that has started goes straight back to its phases. One disabled and re-enabled
    // before its Start keeps its single place in the queue.
    if (c._started) AddToUpdates(c);
    else if (!c._queuedForStart) {
        c._queuedForStart = true;
        _pendingStarts.push_back(&c);
    }
}

// Pairs each OnDisable with an earlier OnEnable. A queued start is left in place, and RunStarts
// passes over it if the component is still disabled.
void World::Disable(Component& c) {
    if (!c._enabledCalled) return;
    c._enabledCalled = false;
    RemoveFromUpdates(c);
    c.OnDisable();
}

void World::SetComponentEnabled(Component& c, bool enabled) {
    if (c._enabled == enabled) return;
    // Stored even when the object is inactive or not live, as Activate reads it once the object
    // becomes active.
    c._enabled = enabled;
    GameObject& go = c.gameObject();
    if (!go._scene || !go._scene->IsLive() || !go.ActiveInHierarchy()) return;
    if (enabled) Activate(c);
    else Disable(c);
}

// Expects _activeSelf to hold the new value already, and passes it down as the activity of the
// whole subtree.
void World::ActiveChanged(GameObject& object) {
    if (!object._scene || !object._scene->IsLive()) return;
    const Transform* parent = object.transform().Parent();
    const bool parentActive = !parent || parent->gameObject().ActiveInHierarchy();
    if (!parentActive) return;  // nothing changes below an inactive parent
    PropagateActive(object, object._activeSelf);
}

void World::HierarchyActivityChanged(GameObject& object, bool active) {
    if (object._scene && object._scene->IsLive()) PropagateActive(object, active);
}

// Handles the object's own components before its children. The refs turn empty when a callback
// destroys a component or child that is still to be visited, and such entries are skipped.
void World::PropagateActive(GameObject& object, bool active) {
    // Components or children added or removed by the callbacks are handled by their own paths.
    std::vector<Ref<Component>> components;
    for (auto& c : object._components) components.emplace_back(c.get());
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c) continue;
        if (active) {
            if (_buildDepth > 0) _pendingAwakes.push_back(c);
            else Activate(*c);
        } else {
            Deactivate(*c);
        }
    }
    // A child that is inactive by itself stays inactive whatever its parent does, so its whole
    // subtree is left alone.
    std::vector<Ref<GameObject>> children;
    for (Transform* child : object.transform().Children()) children.emplace_back(&child->gameObject());
    for (auto& child : children)
        if (child && child->_activeSelf) PropagateActive(*child, active);
}

// ---- routines ---------------------------------------------------------------------------------

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    // The coroutine now belongs to this function, so each way out must destroy it or hand it to a
    // state.
    auto handle = routine.Detach();
    if (!handle) return {};
    if (!owner.gameObject().ActiveInHierarchy() || owner.IsDestroying()) {
        Log::Error("A routine cannot start on the inactive object \"{}\".", owner.gameObject().Name());
        handle.destroy();
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->owner = &owner;
    state->root = handle;
    state->resumePoint = handle;
    // The awaiter finds the state through the promise, so this link has to exist before the first
    // resume.
    handle.promise().state = state;
    owner._routines.push_back(state);
    _routines.push_back(state);
    // The first step runs right away, up to the first wait. A routine that ends within it is
    // already off both lists when the handle is returned.
    Resume(state);
    return RoutineHandle(state);
}

void World::Resume(const std::shared_ptr<RoutineState>& state) {
    // Cleared so that only a new wait, set by await_suspend during this step, makes the routine
    // ready again.
    state->wait = WaitKind::None;
    state->running = true;
    state->resumePoint.resume();
    state->running = false;
    // Covers a routine that ran to its end and one stopped from inside its own step, where
    // StopRoutine could only set the flag.
    if (state->finished || state->stopped) {
        if (state->root) state->root.destroy();
        state->root = {};
        state->finished = true;
        if (state->owner) std::erase(state->owner->_routines, state);
        std::erase(_routines, state);
    }
}

// Expects a reference to a pointer held outside the two lists, since erasing from them would
// otherwise change the very value being compared; callers loop over copies.
void World::StopRoutine(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->finished || state->stopped) return;
    state->stopped = true;
    if (state->running) return;  // the frame is destroyed once the running step returns
    if (state->root) state->root.destroy();
    state->root = {};
    state->finished = true;
    if (state->owner) std::erase(state->owner->_routines, state);
    std::erase(_routines, state);
}

// The Frame kind also serves both timed waits, while FixedStep serves only its own.
void World::ResumeRoutines(WaitKind kind) {
    auto ready = [kind](const RoutineState& r) {
        const auto& t = Time::_state;
        if (r.finished || r.stopped) return false;
        if (kind == WaitKind::FixedStep) return r.wait == WaitKind::FixedStep && t.fixedStepCount > r.afterTick;
        // Keeps a wait from ending in the frame it was made in, even one of zero seconds.
        if (t.frameCount <= r.afterTick) return false;
        switch (r.wait) {
            case WaitKind::Frame: return true;
            case WaitKind::ScaledTime: return t.time >= r.until - 1e-9;
            case WaitKind::RealTime: return t.unscaledTime >= r.until - 1e-9;
            default: return false;
        }
    };
    // The copy keeps the states alive while routines start and end. Readiness is tested just
    // before each resume, so a routine stopped by an earlier one in this pass does not run.
    for (const auto& state : std::vector(_routines))
        if (ready(*state)) Resume(state);
}

// ---- destruction ------------------------------------------------------------------------------

void World::Destroy(GameObject& object, float delaySeconds) {
    if (object._destroying) return;
    if (!_inFrame && delaySeconds <= 0) {
        DestroyNow(object);
        return;
    }
    // With a delay the object is not marked yet, so an earlier destroy can still overtake it; the
    // ref is then empty and the queued entry does nothing.
    if (delaySeconds <= 0) object._destroying = true;
    _destroys.push_back({Ref<GameObject>(&object), {}, Time::SecondsPrecise() + delaySeconds});
}

void World::Destroy(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("A transform cannot be destroyed on its own; destroy \"{}\" instead.", component.gameObject().Name());
        return;
    }
    if (component._destroying) return;
    component._destroying = true;
    if (!_inFrame) DestroyComponentNow(component);
    else _destroys.push_back({{}, Ref<Component>(&component), 0});
}

void World::FinishDestroys() {
    // Destroys asked for by OnDestroy callbacks run in the same pass.
    std::vector<PendingDestroy> later;
    for (std::size_t i = 0; i < _destroys.size(); ++i) {
        // Copied, because a callback may add to _destroys and move its elements.
        PendingDestroy pending = _destroys[i];
        // Due times are in scaled time, so delayed destroys stand still at time scale 0.
        if (pending.at > Time::_state.time + 1e-9) {
            later.push_back(pending);
            continue;
        }
        if (pending.object) DestroyNow(*pending.object);
        else if (pending.component) DestroyComponentNow(*pending.component);
    }
    _destroys = std::move(later);
}

void World::DestroyNow(GameObject& object) {
    object._destroying = true;
    // Lets OnDisable run through the active part of the tree before the first OnDestroy.
    if (object._scene && object._scene->IsLive() && object.ActiveInHierarchy()) PropagateActive(object, false);
    // Children first would leave the parent's OnDestroy seeing a broken tree; parent first it is.
    std::vector<GameObject*> tree;
    // Children are pushed in reverse so that they pop in order: a root with children A and B,
    // where A has child C, gives root, A, C, B.
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        go->_destroying = true;
        tree.push_back(go);
        for (auto it = go->transform().Children().rbegin(); it != go->transform().Children().rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
    // Every OnDestroy runs before anything is deleted, so the callbacks still find the whole tree.
    // Components that never awoke get no callback.
    for (GameObject* go : tree)
        for (auto& c : go->_components) {
            c->_destroying = true;
            for (auto& state : std::vector(c->_routines)) StopRoutine(state);
            // The start queue holds raw pointers, so the entry must go before the component does;
            // RunStarts skips nulls.
            if (c->_queuedForStart) std::replace(_pendingStarts.begin(), _pendingStarts.end(), c.get(), static_cast<Component*>(nullptr));
            std::replace(_pendingAwakes.begin(), _pendingAwakes.end(), c.get(), static_cast<Component*>(nullptr));
            if (c->_awoken) c->OnDestroy();
        }
    object.transform().DetachFromParent();
    // Deletes in reverse, children before their parents.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* go = *it;
        go->transform()._children.clear();
        go->transform()._parent = nullptr;
        // Must come before the release, because Remove reads the list and slot stored in the
        // component.
        for (auto& c : go->_components) _typed.Remove(*c);
        auto owned = go->_scene->Release(*go);  // deleted here
    }
}

// Stops routines, disables, calls OnDestroy and drops the index entry while the component is
// intact; the erase then deletes it, and c must not be used after that.
void World::DestroyComponentNow(Component& c) {
    GameObject& go = c.gameObject();
    for (auto& state : std::vector(c._routines)) StopRoutine(state);
    if (c._queuedForStart) std::replace(_pendingStarts.begin(), _pendingStarts.end(), &c, static_cast<Component*>(nullptr));
    Disable(c);
    if (c._awoken) c.OnDestroy();
    _typed.Remove(c);
    std::erase_if(go._components, [&c](const std::unique_ptr<Component>& owned) { return owned.get() == &c; });
    go.ComponentsChanged();
}

void World::DestroyScene(Scene& scene) {
    for (GameObject* root : scene.RootObjects()) DestroyNow(*root);
}

// ---- scenes -----------------------------------------------------------------------------------

void World::RegisterScene(int index, std::string name, std::function<void()> build) {
    _sceneBuilders[index] = {std::move(name), std::move(build)};
}

std::optional<int> World::FindScene(std::string_view name) const {
    for (const auto& [index, scene] : _sceneBuilders)
        if (scene.first == name) return index;
    return std::nullopt;
}

void World::LoadScene(int index) {
    if (!_sceneBuilders.count(index)) {
        Log::Error("Scene {} is not in the build; the load is ignored.", index);
        return;
    }
    // A later request in the same frame replaces an earlier one, so the last one wins.
    _pendingLoad = index;
    if (!_inFrame) ApplySceneLoad();
}

void World::ApplySceneLoad() {
    if (_pendingLoad < 0) return;
    const int index = _pendingLoad;
    // Reset before building, so that a load asked for by the builder is kept as a new request.
    _pendingLoad = -1;
    // Makes Destroy and LoadScene calls from the builder and from the Awakes wait instead of
    // acting in the middle of the change.
    _inFrame = true;
    DestroyScene(*_active);
    _destroys.clear();
    CompactUpdates();
    auto& [name, build] = _sceneBuilders.at(index);
    _active = std::make_unique<Scene>(index, name, true);
    {
        // The inner scope closes the batch, so Awake and OnEnable have run on the finished scene
        // before sceneLoaded is raised.
        BuildBatch batch(*this);
        build();
    }
    _inFrame = false;
    sceneLoaded.Invoke();
}

// Moves the whole tree, starting from the root, even when called on a child, so that no tree is
// split between two scenes.
void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object.transform().Root().gameObject();
    if (&root->GetScene() == _persistent.get()) return;
    std::vector<GameObject*> tree{root};
    // The list grows while it is walked, which is why the loop goes by index and reads the size
    // each time.
    for (std::size_t i = 0; i < tree.size(); ++i)
        for (Transform* child : tree[i]->transform().Children()) tree.push_back(&child->gameObject());
    for (GameObject* go : tree) _persistent->Adopt(go->_scene->Release(*go));
}

// ---- instantiation ----------------------------------------------------------------------------

GameObject& World::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    Scene& scene = parent ? parent->gameObject().GetScene() : *_active;
    CloneMap map;
    std::vector<Component*> clones;
    GameObject* root = nullptr;
    {
        BuildBatch batch(*this);
        // Copied without a parent at first, so an original can be instantiated beneath itself
        // without the walk running into its own copy.
        CloneInto(original, nullptr, scene, map, clones, root);
        // Waits until the map is complete, since a component may refer to an object that is copied
        // after it.
        for (Component* c : clones) c->OnCloned(map);
        // Still inside the batch, so Awake sees the copy in its final place.
        if (parent) root->transform().SetParent(parent, worldPositionStays);
    }
    return *root;
}

void World::CloneInto(const GameObject& original, Transform* parent, Scene& scene, CloneMap& map,
                      std::vector<Component*>& clones, GameObject*& root) {
    const Transform& sourceTransform = original.transform();
    GameObject& copy = GameObject::CreateIn(original.Name(), parent, sourceTransform.CloneTransform(), &scene);
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._activeSelf = original._activeSelf;
    // The first call sets the root, and the recursive calls for children leave it alone.
    if (!root) root = &copy;
    map.Add(&original, &copy);
    map.Add(&sourceTransform, copy._transform);
    // Starts at 1 because entry 0 is the transform, which CreateIn has already made and which is
    // mapped above.
    for (std::size_t i = 1; i < original._components.size(); ++i) {
        const Component& c = *original._components[i];
        if (!c._clone) {
            Log::Error("\"{}\" has a component that cannot be copied; the copy lacks it.", original.Name());
            continue;
        }
        Component* cloned = c._clone(c, copy);
        map.Add(&c, cloned);
        clones.push_back(cloned);
    }
    for (Transform* child : sourceTransform.Children())
        CloneInto(child->gameObject(), copy._transform, scene, map, clones, root);
}

}  // namespace petri
