/*
 * Listens for the particle system's stop event from Awake until destruction, and then hands the
 * object to the injected pool, or only deactivates it when there is none.
 */
#include "game/toolkit/pool/ReturnToPoolOnStop.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace petri {

void ReturnToPoolOnStop::Awake() {
    _particles = GetComponent<ParticleSystem>();
    if (_particles) _particles->onStopped.Add(this, &ReturnToPoolOnStop::Return);
    else Log::Error("\"{}\" returns to its pool when its particles stop, but has no particle system.", gameObject().Name());
}

// Unsubscribes so that the event does not keep a callback into a destroyed component.
void ReturnToPoolOnStop::OnDestroy() {
    if (_particles) _particles->onStopped.Remove(this, &ReturnToPoolOnStop::Return);
}

void ReturnToPoolOnStop::Return() {
    if (_pool) _pool->ReturnObject(gameObject());
    else gameObject().SetActive(false);
}

}  // namespace petri
