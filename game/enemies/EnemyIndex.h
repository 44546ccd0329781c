#pragma once
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/Vec3.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySearch.h"

namespace petri {

// A uniform grid over the living enemies that answers the list searches with the very results of
// the list scans, ties included. It is current only between Build and Release, while its owner
// files every change of the list and every move; otherwise the searches scan the list.
// Compact enemies are filed by cell; the others (and any that leave the grid) sit in one list
// every search checks, because their nearest point may lie outside their cell.
class EnemyIndex {
public:
    EnemyIndex() = default;
    explicit EnemyIndex(const std::vector<Enemy*>& enemies) : _enemies(&enemies) {}
    // Copies scan their own list: the filing belongs to the list's owner.
    EnemyIndex(const EnemyIndex&) = delete;
    EnemyIndex& operator=(const EnemyIndex&) = delete;

    const std::vector<Enemy*>& Enemies() const { return *_enemies; }
    bool IsCurrent() const { return _current; }

    // Files every enemy of the list at its present position; the index is current from now on.
    void Build(const std::vector<Enemy*>& enemies);
    // Back to scanning: positions may change unseen from now on.
    void Release() { _current = false; }
    // The list changed at its end, or lost an enemy.
    void Add(Enemy& enemy);
    void Remove(const Enemy& enemy);
    // The enemy may have moved.
    void Refile(Enemy& enemy);

    // As FirstEnemyInRange over the list.
    template <class Excluded>
    Enemy* FirstInRange(Vec3 position, float sqrRange, Excluded excluded) const;
    // As NearestEnemyInRing over the list.
    template <class Accepts>
    Enemy* NearestInRing(Vec3 position, float maxRange, float minRange, Accepts accepts) const;

private:
    struct Filed {
        Enemy* enemy;
        int order;  // rises along the list: the scans' tie-break
    };
    struct Place {
        int cell;  // -1: the list every search checks
        int order;
    };
    struct Span {
        int columnFrom, columnTo, rowFrom, rowTo;  // inclusive; empty when from > to
    };

    int ColumnOf(float x) const;
    int RowOf(float z) const;
    int CellOf(const Enemy& enemy) const;
    std::vector<Filed>& Bucket(int cell) { return cell < 0 ? _wide : _cells[static_cast<std::size_t>(cell)]; }
    // The cells a square of half side reach around position overlaps, clipped to the grid.
    Span SquareAround(Vec3 position, float reach) const;
    // A distance no point of ring k (cells k apart, Chebyshev) is nearer to a point of ring 0.
    float RingReach(int ring) const;
    template <class Visit>
    void ForEachInRing(int column, int row, int ring, Visit visit) const;

    static inline const std::vector<Enemy*> kNone{};

    const std::vector<Enemy*>* _enemies = &kNone;
    bool _current = false;
    float _originX = 0.0f;
    float _originZ = 0.0f;
    float _cellSize = 1.0f;
    int _columns = 0;
    int _rows = 0;
    int _nextOrder = 0;
    std::vector<std::vector<Filed>> _cells;
    std::vector<Filed> _wide;
    std::unordered_map<const Enemy*, Place> _places;
};

template <class Excluded>
Enemy* EnemyIndex::FirstInRange(Vec3 position, float sqrRange, Excluded excluded) const {
    const std::vector<Enemy*>& list = Enemies();
    if (!_current || sqrRange < 0) return FirstEnemyInRange(list, position, sqrRange, excluded);
    const Span span = SquareAround(position, std::sqrt(sqrRange));
    std::size_t candidates = _wide.size();
    for (int row = span.rowFrom; row <= span.rowTo; ++row)
        for (int column = span.columnFrom; column <= span.columnTo; ++column)
            candidates += _cells[static_cast<std::size_t>(row * _columns + column)].size();
    // In a crowd the scan stops within a few checks: it gets as many as the cells would cost.
    const std::size_t budget = std::min(candidates, list.size());
    for (std::size_t i = 0; i < budget; ++i) {
        Enemy* enemy = list[i];
        if (enemy->IsRecruited() || excluded(enemy)) continue;
        if ((enemy->transform().Position() - position).SqrMagnitude() <= sqrRange) return enemy;
    }
    if (budget == list.size()) return nullptr;
    Enemy* first = nullptr;
    int firstOrder = INT_MAX;
    const auto consider = [&](const Filed& filed) {
        if (filed.order >= firstOrder) return;
        Enemy* enemy = filed.enemy;
        if (enemy->IsRecruited() || excluded(enemy)) return;
        if ((enemy->transform().Position() - position).SqrMagnitude() > sqrRange) return;
        first = enemy;
        firstOrder = filed.order;
    };
    for (const Filed& filed : _wide) consider(filed);
    for (int row = span.rowFrom; row <= span.rowTo; ++row)
        for (int column = span.columnFrom; column <= span.columnTo; ++column)
            for (const Filed& filed : _cells[static_cast<std::size_t>(row * _columns + column)]) consider(filed);
    return first;
}

template <class Accepts>
Enemy* EnemyIndex::NearestInRing(Vec3 position, float maxRange, float minRange, Accepts accepts) const {
    if (!_current) return NearestEnemyInRing(Enemies(), position, maxRange, minRange, accepts);
    const float max = maxRange * maxRange;
    const float min = minRange * minRange;
    Enemy* nearest = nullptr;
    int nearestOrder = INT_MAX;
    float nearestDistance = 0.0f;
    const auto consider = [&](const Filed& filed) {
        Enemy* enemy = filed.enemy;
        if (enemy->IsRecruited() || !accepts(*enemy)) return;
        const float distance = RingDistance(*enemy, position);
        if (distance < min || distance > max) return;
        if (!nearest || distance < nearestDistance || (distance == nearestDistance && filed.order < nearestOrder)) {
            nearest = enemy;
            nearestOrder = filed.order;
            nearestDistance = distance;
        }
    };
    for (const Filed& filed : _wide) consider(filed);
    const int column = ColumnOf(position.x);
    const int row = RowOf(position.z);
    const int firstRing = std::max({0, -column, column - (_columns - 1), -row, row - (_rows - 1)});
    const int lastRing = std::max({column, _columns - 1 - column, row, _rows - 1 - row});
    for (int ring = firstRing; ring <= lastRing; ++ring) {
        const float reach = RingReach(ring);
        // Equal distances still count: a later ring may hold an earlier enemy at the same one.
        if (reach * reach > (nearest ? nearestDistance : max)) break;
        ForEachInRing(column, row, ring, consider);
    }
    return nearest;
}

template <class Visit>
void EnemyIndex::ForEachInRing(int column, int row, int ring, Visit visit) const {
    const auto cell = [&](int c, int r) {
        if (c < 0 || c >= _columns || r < 0 || r >= _rows) return;
        for (const Filed& filed : _cells[static_cast<std::size_t>(r * _columns + c)]) visit(filed);
    };
    if (ring == 0) {
        cell(column, row);
        return;
    }
    const int rowFrom = std::max(row - ring, 0);
    const int rowTo = std::min(row + ring, _rows - 1);
    const int columnFrom = std::max(column - ring + 1, 0);
    const int columnTo = std::min(column + ring - 1, _columns - 1);
    for (int r = rowFrom; r <= rowTo; ++r) {
        cell(column - ring, r);
        cell(column + ring, r);
    }
    for (int c = columnFrom; c <= columnTo; ++c) {
        cell(c, row - ring);
        cell(c, row + ring);
    }
}

}  // namespace petri
