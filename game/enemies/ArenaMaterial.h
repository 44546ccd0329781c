#pragma once
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/render/Material.h"

namespace petri {

// A named surface look of the arena, shared by every renderer given it.
class ArenaMaterial : public Asset {
public:
    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("emission", emission);
    }

    // The one material of this look, made on first use.
    const std::shared_ptr<Material>& Shared() const;

    Color color = Color::White();
    Color emission = Color::Black();

private:
    mutable std::shared_ptr<Material> _material;
};

}  // namespace petri
