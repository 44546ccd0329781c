/*
 * Shows one of a marker's two images and hides the other.
 */
#include "game/ui/ProgressIcons.h"

#include "engine/scene/GameObject.h"

namespace petri {

void ProgressIcons::Activate(bool isScull) {
    if (_scullImage) _scullImage->gameObject().SetActive(isScull);
    if (_checkImage) _checkImage->gameObject().SetActive(!isScull);
}

}  // namespace petri
