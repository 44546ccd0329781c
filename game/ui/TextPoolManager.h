#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/assets/Template.h"
#include "engine/core/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "game/ui/FloatingText.h"

namespace petri {


// The level's floating texts: a pool under the canvas that grows when every text is in use.
class TextPoolManager : public FieldComponent<TextPoolManager> {
public:
    template <class V>
    void Fields(V& v) {
        v("_textPrefab", _textPrefab);
        v("_count", _count);
    }

    void Start() override;

    void ShowText(const std::string& text, Vec3 position);

    const std::vector<Ref<FloatingText>>& Texts() const { return _texts; }

private:
    // A new inactive text appended to the pool; null when the template has no floating text.
    FloatingText* CreateText();

    Template _textPrefab;
    int _count = 5;
    Ref<Camera> _camera;
    std::vector<Ref<FloatingText>> _texts;
};

}  // namespace petri
