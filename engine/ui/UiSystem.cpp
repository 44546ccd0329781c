/*
 * Keeps the registered canvases laid out and turns them into pointer targets and a draw list.
 * Pointer samples are queued as Input raises them and handled later, from the world's render event
 * or from BuildDrawList. A press or release brings the layout up to date before its hit test, so
 * it is judged against current rectangles. Drawing and hit testing share one flattened list, read
 * forwards to paint and backwards to hit, which keeps the two in agreement. Canvases and groups
 * are held as plain pointers, so they must be unregistered before they are destroyed.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Screen.h"

namespace petri {

UiSystem::UiSystem() : _world(World::Instance()) {
    _renderKey = _world.render.Add([this] {
        ProcessPointers();
        Layout();
    });
    _pointerKey = _world.Service<Input>().pointer.Add([this](const PointerSample& sample) { _pending.push_back(sample); });
}

UiSystem::~UiSystem() {
    _world.render.Remove(_renderKey);
    // Input may already be gone when the interface is torn down, so it is looked up and unhooked
    // only if found.
    if (auto* input = _world.FindService<Input>()) input->pointer.Remove(_pointerKey);
}

void UiSystem::Register(Canvas& canvas) {
    // A repeated registration keeps the first entry and its place, which decides the order among
    // canvases of equal sorting order.
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) _canvases.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) { std::erase(_canvases, &canvas); }

void UiSystem::Register(HorizontalLayoutGroup& group) {
    if (std::find(_layoutGroups.begin(), _layoutGroups.end(), &group) == _layoutGroups.end()) _layoutGroups.push_back(&group);
}

void UiSystem::Unregister(HorizontalLayoutGroup& group) { std::erase(_layoutGroups, &group); }

void UiSystem::ProcessPointers() {
    if (_pending.empty()) return;
    // The queue is taken over first: a sample that arrives while a handler runs waits for the next
    // call instead of growing the vector being walked.
    const auto samples = std::move(_pending);
    _pending.clear();
    for (const PointerSample& sample : samples) {
        // Only a press or a release asks what lies under the pointer; a move goes to what it pressed.
        GameObject* hit = nullptr;
        if (sample.action != PointerAction::Move) {
            // Asked for at each press or release because an earlier sample of the same batch may
            // have moved something; it returns early when nothing was marked.
            Layout();
            hit = Raycast(sample.position);
        }
        _dispatcher.Dispatch(sample, hit);
    }
    // A press or release handler may have shown or hidden something no mark tells of.
    if (std::any_of(samples.begin(), samples.end(), [](const PointerSample& s) { return s.action != PointerAction::Move; }))
        _laidOutFrame = -1;
}

void UiSystem::Layout() {
    // Between frames, the frame just run: a picture drawn after it reuses its layout.
    const long long frame = _world.InFrame() ? Time::FrameCount() : Time::FrameCount() - 1;
    const Vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // The frame, the marks and the screen must all match. A layout made in frame 10 still serves a
    // draw after it, when the count reads 11 and one is taken off.
    if (frame == _laidOutFrame && RectTransform::MarkCount() == _laidOutMarks && screen == _laidOutScreen) return;
    const LayoutCounts before = _counts;
    const std::vector<Canvas*> canvases = _canvases;  // a placement may enable or disable one
    // Canvases take the screen size first, then the groups line up their children, and placement
    // comes last so that one pass picks up what both changed.
    for (Canvas* canvas : canvases)
        if (canvas->IsRootCanvas()) canvas->ApplyScreen();
    RebuildLayoutGroups();
    for (Canvas* canvas : canvases)
        if (canvas->IsRootCanvas()) _counts.placed += canvas->rectTransform()->PlaceDirty();
    if (_counts.placed != before.placed || _counts.rebuilt != before.rebuilt) ++_counts.passes;
    _laidOutFrame = frame;
    // Read after the work, so marks made by the layout itself do not cause another one.
    _laidOutMarks = RectTransform::MarkCount();
    _laidOutScreen = screen;
}

void UiSystem::RebuildLayoutGroups() {
    // Outer groups first: an inner group lines up children whose size the outer one may set.
    std::vector<std::pair<int, HorizontalLayoutGroup*>> byDepth;
    for (HorizontalLayoutGroup* group : _layoutGroups) {
        int depth = 0;
        // Counts the ancestors: a group directly under a parentless canvas gets 1, and a group
        // directly inside that one gets 2 and is rebuilt after it.
        for (const Transform* t = group->transform().Parent(); t; t = t->Parent()) ++depth;
        byDepth.emplace_back(depth, group);
    }
    std::stable_sort(byDepth.begin(), byDepth.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, group] : byDepth) {
        if (!group->NeedsRebuild() || !group->gameObject().GetComponentInParent<Canvas>()) continue;
        group->RebuildNow();
        ++_counts.rebuilt;
    }
}

const DrawList2D& UiSystem::BuildDrawList() {
    ProcessPointers();
    Layout();
    _drawList.Clear();
    const float screenHeight = static_cast<float>(Screen::Height());
    for (const Entry& entry : CollectInDrawOrder()) entry.graphic->Populate(_drawList, {entry.alpha, screenHeight});
    return _drawList;
}

// Does not lay out by itself, so the answer is as fresh as the last Layout. Returns null when no
// entry accepts the point.
GameObject* UiSystem::Raycast(Vec2 screenPoint) {
    const auto entries = CollectInDrawOrder();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->raycastable && it->graphic->Raycast(screenPoint)) return &it->graphic->gameObject();
    return nullptr;
}

std::vector<UiSystem::Entry> UiSystem::CollectInDrawOrder() const {
    // Walks start only at root canvases; a canvas below a root is reached through that root's
    // tree, so its graphics are listed once.
    std::vector<Canvas*> roots;
    for (Canvas* canvas : _canvases)
        if (canvas->IsRootCanvas()) roots.push_back(canvas);
    // The sort is stable, so canvases with equal sorting order stay in registration order and the
    // later one lies on top.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    std::vector<Entry> entries;
    for (const Canvas* canvas : roots) Collect(canvas->transform(), 1, true, entries);
    return entries;
}

void UiSystem::Collect(const Transform& node, float alpha, bool raycasts, std::vector<Entry>& out) const {
    const GameObject& object = node.gameObject();
    if (!object.ActiveSelf()) return;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->Enabled()) continue;
        alpha *= group->Alpha();
        raycasts = raycasts && group->BlocksRaycasts();
    }
    // A disabled graphic is left out, yet its children are still visited; only an inactive object
    // cuts off its whole subtree.
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->Enabled()) out.push_back({graphic, alpha, raycasts && graphic->RaycastTarget()});
    for (const Transform* child : node.Children()) Collect(*child, alpha, raycasts, out);
}

}  // namespace petri
