#pragma once
#include <string_view>
#include <vector>

#include "engine/render/DrawList2D.h"
#include "engine/ui/Sprite.h"

namespace petri {

// The interface's icons, drawn by code into one picture once: coin (index 0, the `<sprite=0>` of
// texts), check, skull, lock, and one per wagon kind (Turret ... Launcher).
class SpriteSheet {
public:
    static const SpriteSheet& Default();

    SpriteSheet(const SpriteSheet&) = delete;
    SpriteSheet& operator=(const SpriteSheet&) = delete;

    // By name, ignoring case; null when there is none.
    const Sprite* Find(std::string_view name) const;
    const Sprite* At(int index) const;
    int Count() const { return static_cast<int>(_sprites.size()); }
    const Image2D& Texture() const { return _texture; }

    static constexpr int kCellSize = 128;

private:
    SpriteSheet();

    Image2D _texture;
    std::vector<Sprite> _sprites;
};

}  // namespace petri
