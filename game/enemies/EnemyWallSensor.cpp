/*
 * Passes each collision that begins on this object to the enemy, if it has one.
 */
#include "game/enemies/EnemyWallSensor.h"

#include "game/enemies/Enemy.h"

namespace petri {

void EnemyWallSensor::Awake() {
    if (!enemy) enemy = gameObject().GetComponentInParent<Enemy>();
}

void EnemyWallSensor::OnCollisionEnter(const Collision& collision) {
    if (enemy) enemy->OnCollisionEnter(collision);
}

}  // namespace petri
