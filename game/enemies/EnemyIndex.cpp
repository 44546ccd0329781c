#include "game/enemies/EnemyIndex.h"

namespace petri {

namespace {
// About this many enemies share a cell on average: few enough for the nearest search, enough that
// a neighbour search reads a handful of cells.
constexpr float kEnemiesPerCell = 4.0f;
constexpr float kSmallestCell = 0.5f;
constexpr int kMostCellsPerSide = 256;
// Far-off positions must not overflow the cell arithmetic.
constexpr float kFarthestCell = 1.0e6f;
}  // namespace

void EnemyIndex::Build(const std::vector<Enemy*>& enemies) {
    _enemies = &enemies;
    _current = true;
    _places.clear();
    _wide.clear();
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    int compact = 0;
    for (const Enemy* enemy : enemies) {
        if (!enemy->IsCompact()) continue;
        const Vec3 p = enemy->transform().Position();
        if (compact++ == 0) {
            minX = maxX = p.x;
            minZ = maxZ = p.z;
            continue;
        }
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    const float width = maxX - minX;
    const float depth = maxZ - minZ;
    float cell = std::sqrt(width * depth * kEnemiesPerCell / static_cast<float>(std::max(compact, 1)));
    cell = std::max({cell, kSmallestCell, width / kMostCellsPerSide, depth / kMostCellsPerSide});
    if (!std::isfinite(cell)) cell = kSmallestCell;
    _cellSize = cell;
    // One spare cell on each side keeps a walking enemy on the grid for a while.
    _originX = minX - cell;
    _originZ = minZ - cell;
    _columns = static_cast<int>(width / cell) + 3;
    _rows = static_cast<int>(depth / cell) + 3;
    const auto count = static_cast<std::size_t>(_columns * _rows);
    if (_cells.size() < count) _cells.resize(count);
    for (std::size_t i = 0; i < count; ++i) _cells[i].clear();
    _nextOrder = 0;
    for (Enemy* enemy : enemies) Add(*enemy);
}

void EnemyIndex::Add(Enemy& enemy) {
    if (!_current) return;
    const Place place{CellOf(enemy), _nextOrder++};
    _places[&enemy] = place;
    Bucket(place.cell).push_back({&enemy, place.order});
}

void EnemyIndex::Remove(const Enemy& enemy) {
    if (!_current) return;
    const auto found = _places.find(&enemy);
    if (found == _places.end()) return;
    std::vector<Filed>& bucket = Bucket(found->second.cell);
    std::erase_if(bucket, [&enemy](const Filed& filed) { return filed.enemy == &enemy; });
    _places.erase(found);
}

void EnemyIndex::Refile(Enemy& enemy) {
    if (!_current) return;
    const auto found = _places.find(&enemy);
    if (found == _places.end()) return;
    const int cell = CellOf(enemy);
    if (cell == found->second.cell) return;
    std::vector<Filed>& from = Bucket(found->second.cell);
    std::erase_if(from, [&enemy](const Filed& filed) { return filed.enemy == &enemy; });
    found->second.cell = cell;
    Bucket(cell).push_back({&enemy, found->second.order});
}

int EnemyIndex::ColumnOf(float x) const {
    return static_cast<int>(std::floor(std::clamp((x - _originX) / _cellSize, -kFarthestCell, kFarthestCell)));
}

int EnemyIndex::RowOf(float z) const {
    return static_cast<int>(std::floor(std::clamp((z - _originZ) / _cellSize, -kFarthestCell, kFarthestCell)));
}

int EnemyIndex::CellOf(const Enemy& enemy) const {
    if (!enemy.IsCompact()) return -1;
    const Vec3 p = enemy.transform().Position();
    const int column = ColumnOf(p.x);
    const int row = RowOf(p.z);
    if (column < 0 || column >= _columns || row < 0 || row >= _rows) return -1;
    return row * _columns + column;
}

EnemyIndex::Span EnemyIndex::SquareAround(Vec3 position, float reach) const {
    // A hair wider than the square: a cell edge rounded the other way must not lose a neighbour.
    const float wide = reach * 1.001f + 1.0e-4f;
    return {std::max(ColumnOf(position.x - wide), 0), std::min(ColumnOf(position.x + wide), _columns - 1),
            std::max(RowOf(position.z - wide), 0), std::min(RowOf(position.z + wide), _rows - 1)};
}

float EnemyIndex::RingReach(int ring) const {
    if (ring <= 1) return 0.0f;
    // Shortened a hair for the same rounding.
    return static_cast<float>(ring - 1) * _cellSize * 0.999f;
}

}  // namespace petri
