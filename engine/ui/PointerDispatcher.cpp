/*
 * Routes pointer samples to handler components, keeping one Press per pointer id from its down to
 * its up. A down picks the pressed and the dragged object by walking up from the hit one; later
 * moves and the up act on those stored objects and are dropped when no down came before. Handlers
 * may destroy or disable objects while they run, so targets are held as Ref and Execute tests each
 * handler again before calling it.
 */
#include "engine/ui/PointerDispatcher.h"

#include <vector>

#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

namespace petri {
namespace {

// The live handlers of one kind on an object, gathered first: handlers may change the object.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const GameObject& object) {
    std::vector<Ref<Component>> found;
    for (const auto& c : object.Components())
        if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled()) found.emplace_back(c.get());
    return found;
}

template <class Handler>
GameObject* FindHandler(GameObject* from) {
    // The walk includes the start object and ends at the root; a null start gives null, which
    // Execute takes as nothing to do.
    for (GameObject* go = from; go; go = go->transform().Parent() ? &go->transform().Parent()->gameObject() : nullptr)
        if (!HandlersOn<Handler>(*go).empty()) return go;
    return nullptr;
}

template <class Handler, class Call>
void Execute(GameObject* target, Call call) {
    if (!target) return;
    for (const Ref<Component>& c : HandlersOn<Handler>(*target))
        if (c && c->IsActiveAndEnabled()) call(*dynamic_cast<Handler*>(c.Get()));
}

bool StartsDragAtOnce(GameObject& target) {
    // One handler that waives the threshold is enough to start the drag for the whole object.
    for (const Ref<Component>& c : HandlersOn<DragHandler>(target))
        if (!dynamic_cast<DragHandler*>(c.Get())->UsesDragThreshold()) return true;
    return false;
}

}  // namespace

void PointerDispatcher::Dispatch(const PointerSample& sample, GameObject* hit) {
    if (sample.action == PointerAction::Down) {
        Down(sample.pointerId, sample.position, hit);
        return;
    }
    const auto it = _presses.find(sample.pointerId);
    if (it == _presses.end()) return;
    if (sample.action == PointerAction::Move) {
        Move(it->second, sample.pointerId, sample.position);
    } else {
        // Copied and erased before the handlers run, so the map no longer holds this press while
        // they do.
        Press press = it->second;
        _presses.erase(it);
        Up(press, sample.pointerId, sample.position, hit);
    }
}

PointerEventData PointerDispatcher::Data(const Press& press, int pointerId, Vec2 position, Vec2 delta) {
    return {pointerId, position, delta, press.pressPosition, press.dragging};
}

void PointerDispatcher::Down(int pointerId, Vec2 position, GameObject* hit) {
    Press press;
    press.pressPosition = press.lastPosition = position;
    GameObject* downTarget = FindHandler<PointerDownHandler>(hit);
    // A click-only object is remembered too, though it gets no down call, so that Up can compare
    // it with the object under the pointer.
    press.press = downTarget ? downTarget : FindHandler<PointerClickHandler>(hit);
    press.drag = FindHandler<DragHandler>(hit);
    _presses[pointerId] = press;
    const PointerEventData data = Data(press, pointerId, position, {});
    Execute<PointerDownHandler>(downTarget, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
}

void PointerDispatcher::Move(Press& press, int pointerId, Vec2 position) {
    const Vec2 delta = position - press.lastPosition;
    press.lastPosition = position;
    if (!press.drag) return;
    if (!press.dragging) {
        // Squares are compared, which spares a root: a move of (6, 8) gives 100 >= 100 and starts
        // the drag.
        const bool far = (position - press.pressPosition).SqrMagnitude() >= kDragThreshold * kDragThreshold;
        if (!far && !StartsDragAtOnce(*press.drag)) return;
        press.dragging = true;
        const PointerEventData begin = Data(press, pointerId, position, delta);
        Execute<DragHandler>(press.drag.Get(), [&](DragHandler& h) { h.OnBeginDrag(begin); });
        if (press.press && press.press != press.drag) {
            GameObject* released = press.press.Get();
            // Reset before the up call, so Up later finds no pressed object and sends neither a
            // second up nor a click.
            press.press.Reset();
            Execute<PointerUpHandler>(released, [&](PointerUpHandler& h) { h.OnPointerUp(begin); });
        }
    }
    // The move that starts a drag also gets here, so OnBeginDrag is followed by an OnDrag for the
    // same position.
    const PointerEventData data = Data(press, pointerId, position, delta);
    Execute<DragHandler>(press.drag.Get(), [&](DragHandler& h) { h.OnDrag(data); });
}

void PointerDispatcher::Up(Press& press, int pointerId, Vec2 position, GameObject* hit) {
    const Ref<GameObject> over(hit);  // the up handlers may destroy it
    const PointerEventData data = Data(press, pointerId, position, position - press.lastPosition);
    Execute<PointerUpHandler>(press.press.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    // An object that is both pressed and dragged still gets its click when released over itself,
    // with data.dragging set.
    if (press.press && FindHandler<PointerClickHandler>(over.Get()) == press.press.Get())
        Execute<PointerClickHandler>(press.press.Get(), [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    if (press.drag && press.dragging) Execute<DragHandler>(press.drag.Get(), [&](DragHandler& h) { h.OnEndDrag(data); });
}

}  // namespace petri
