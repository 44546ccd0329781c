/*
 * Pairs each tween component class with the string that content uses for it, in one function that
 * fills the component registry. The order of the entries carries no dependency between them.
 */
#include "game/toolkit/tween/RegisterTweenComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/toolkit/tween/AlphaTween.h"
#include "game/toolkit/tween/MoveAnchorSequence.h"
#include "game/toolkit/tween/MoveAnchoredTween.h"
#include "game/toolkit/tween/MoveTween.h"
#include "game/toolkit/tween/PathTween.h"
#include "game/toolkit/tween/QuaternionRotationTween.h"
#include "game/toolkit/tween/RotationTween.h"
#include "game/toolkit/tween/ScaleTween.h"
#include "game/toolkit/tween/SequenceTweenAnimations.h"
#include "game/toolkit/tween/TransformTween.h"
#include "game/toolkit/tween/TweensButton.h"

namespace petri {

// A new component needs its header included above and an entry here. If a class is renamed, its
// string has to stay as it was for existing content to keep finding it. DataTween has no entry
// because it is a plain struct, stored inside the fields of SequenceTweenAnimations.
void RegisterTweenComponents() {
    ComponentRegistry::Register<AlphaTween>("AlphaTween");
    ComponentRegistry::Register<MoveAnchoredTween>("MoveAnchoredTween");
    ComponentRegistry::Register<MoveAnchorSequence>("MoveAnchorSequence");
    ComponentRegistry::Register<MoveTween>("MoveTween");
    ComponentRegistry::Register<PathTween>("PathTween");
    ComponentRegistry::Register<QuaternionRotationTween>("QuaternionRotationTween");
    ComponentRegistry::Register<RotationTween>("RotationTween");
    ComponentRegistry::Register<ScaleTween>("ScaleTween");
    ComponentRegistry::Register<SequenceTweenAnimations>("SequenceTweenAnimations");
    ComponentRegistry::Register<TransformTween>("TransformTween");
    ComponentRegistry::Register<TweensButton>("TweensButton");
}

}  // namespace petri
