/*
 * Moves a chain whose segments are placed one by one behind the one in front, and lets it die once
 * per segment. Each fixed step moves the head and then calls UpdatePartsPositions; each death goes
 * through ReturnToPool, which drops one segment and retires the enemy when none is left.
 * _aliveParts ties the two together: only the first _aliveParts segments are moved.
 */
#include "game/enemies/UpgradedChainEnemy.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/scene/Time.h"
#include "game/enemies/EnemyPoolManager.h"

namespace petri {

namespace {
// A segment never trails further than this many spacings behind the one in front.
constexpr float kLongestGap = 1.41f;
}  // namespace

void UpgradedChainEnemy::OnEnable() {
    ChainEnemy::OnEnable();
    _aliveParts = static_cast<int>(_parts.size());
}

void UpgradedChainEnemy::TakeDamage(float damage) {
    ChainEnemy::TakeDamage(damage);
    time = 0;
}

void UpgradedChainEnemy::TakeExtraDamage(float damage) {
    ChainEnemy::TakeExtraDamage(damage);
    time = 0;
}

void UpgradedChainEnemy::UpdateBehaviour() {
    if (!Target()) return;
    if (_stopUpdate) {
        // The head takes no step of its own here, but the segments still close up behind it.
        UpdatePartsPositions(Time::FixedDeltaTime());
        return;
    }
    ChainStep();
}

void UpgradedChainEnemy::Move() {
    Walk();
    UpdatePartsPositions(Time::FixedDeltaTime());
}

void UpgradedChainEnemy::UpdatePartsPositions(float tick) {
    const int count = std::min(_aliveParts, static_cast<int>(_parts.size()));
    for (int i = 1; i < count; ++i) {
        // Front to back, so each segment follows the place its leader has already taken in this
        // step.
        Transform& prev = *_parts[static_cast<std::size_t>(i - 1)];
        Transform& cur = *_parts[static_cast<std::size_t>(i)];
        const Vec3 behindPrev = prev.Position() - prev.Forward();
        cur.LookAt(behindPrev);
        const float longest = _betweenDistance * kLongestGap;
        const Vec3 along = (prev.Forward() + cur.Forward()).Normalized();
        if (Vec3::Distance(cur.Position(), prev.Position()) > longest) cur.SetPosition(prev.Position() - along * longest);
        // With a spacing of 1.2 a segment is first held within 1.692 of its leader, then eased
        // towards a point 0.6 behind it.
        const Vec3 goal = prev.Position() - along * (_betweenDistance * 0.5f);
        cur.SetPosition(Vec3::Lerp(cur.Position(), goal, Mathf::Clamp01(_speed * tick)));
    }
}

void UpgradedChainEnemy::Scale(float targetScale, float initScale, float duration) {
    for (std::size_t k = 0; k < _parts.size(); ++k) {
        _parts[k]->gameObject().SetActive(true);
        if (k < ScaleObjects.size() && ScaleObjects[k]) GrowIn(*ScaleObjects[k], targetScale, initScale, duration);
        if (k + 1 < _parts.size()) _parts[k + 1]->SetParent(transform().Parent(), true);
    }
}

void UpgradedChainEnemy::ReturnToPool() {
    CreateDeadBody();
    ResetLife();
    SwitchParts();
    if (_aliveParts > 0) return;
    DropItems();
    if (PoolManager()) PoolManager()->ReturnToPool(*this, Type());
    Deactivate();
}

void UpgradedChainEnemy::SwitchParts() {
    if (_aliveParts <= 0) return;
    _parts[static_cast<std::size_t>(_aliveParts - 1)]->gameObject().SetActive(false);
    --_aliveParts;
    // Of four segments the last is hidden and the first three take the places of the second to
    // fourth. Going upwards, each reads its follower's place before that one moves.
    for (int i = 0; i < _aliveParts; ++i) {
        Transform& part = *_parts[static_cast<std::size_t>(i)];
        const Transform& behind = *_parts[static_cast<std::size_t>(i + 1)];
        part.gameObject().SetActive(true);
        part.SetPositionAndRotation(behind.Position(), behind.Rotation());
    }
}

void UpgradedChainEnemy::CreateDeadBody() { CreateDeadBodyAt(transform().Position()); }

}  // namespace petri
