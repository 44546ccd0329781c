/*
 * Builds a small scene for health bar tests: camera, canvas, bar templates wired by hand, and a
 * unit for the bars to follow. The constructor makes the templates first, then Bar and
 * LocomotiveBar create bars from them for that unit. A test can therefore change a template's
 * fields before asking for a bar. A World must exist before the rig is constructed, since
 * templates go into World::Instance(). The free functions read a bar's state from its scene
 * objects instead of its own fields.
 */
#pragma once
#include <memory>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/HealthBarCreation.h"
#include "game/ui/LocomotiveHealthBar.h"
#include "tests/game/train/FieldSetter.h"

namespace petri::test {

// A camera at the origin looking along +z, a screen canvas for the bars, and bar templates
// made as the content makes them: a fill (and an armour fill) across the whole bar.
class HealthBarRig {
public:
    // The divider tests work out expected positions from this width.
    static constexpr float kBarWidth = 200.0f;

    HealthBarRig() {
        camera = &GameObject::Create("Camera").AddComponent<Camera>();
        GameObject& root = GameObject::CreateWith<RectTransform>("Canvas");
        canvas = &root.AddComponent<Canvas>();
        // Made before the locomotive template, whose _dividerPrefab is pointed at it below.
        divider = &Template("Divider");
        barPrefab = &MakeBar<HealthBar>("Bar");
        locomotivePrefab = &MakeBar<LocomotiveHealthBar>("LocomotiveBar");
        SetField(*locomotivePrefab, "_armorFillImage", Ref<Image>(&FillImage(locomotivePrefab->gameObject(), "Armor")));
        SetField(*locomotivePrefab, "_dividerPrefab", Ref<RectTransform>(divider));
        unit = &GameObject::Create("Unit").transform();
        // Straight ahead of the camera, so a new bar starts at the canvas centre.
        unit->SetPosition({0, 0, 10});
    }

    HealthBar& Bar() { return CreateUnitHealthBar(*barPrefab, *unit); }
    LocomotiveHealthBar& LocomotiveBar() {
        return dynamic_cast<LocomotiveHealthBar&>(CreateUnitHealthBar(*locomotivePrefab, *unit));
    }

    // Plain pointers, all set by the constructor; the rig frees none of them.
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    RectTransform* divider = nullptr;
    HealthBar* barPrefab = nullptr;
    LocomotiveHealthBar* locomotivePrefab = nullptr;
    Transform* unit = nullptr;

private:
    static RectTransform& Template(const char* name, Transform* parent = nullptr) {
        // Created with a RectTransform in place of the plain transform, which is what lets the
        // cast below succeed.
        GameObject& object =
            GameObject::CreateIn(name, parent, std::make_unique<RectTransform>(), &World::Instance().Templates());
        return dynamic_cast<RectTransform&>(object.transform());
    }
    static Image& FillImage(GameObject& bar, const char* name) {
        RectTransform& rect = Template(name, &bar.transform());
        // Anchors on opposite corners with no size delta make the fill exactly as large as its
        // parent bar.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        auto& image = rect.gameObject().AddComponent<Image>();
        image.SetType(Image::Type::Filled);
        return image;
    }
    template <class Bar>
    static Bar& MakeBar(const char* name) {
        RectTransform& root = Template(name);
        root.SetSizeDelta({kBarWidth, 24});
        // Placed on the bar's own object, where Alpha looks for it.
        auto& group = root.gameObject().AddComponent<CanvasGroup>();
        auto& bar = root.gameObject().AddComponent<Bar>();
        SetField(bar, "_canvasGroup", Ref<CanvasGroup>(&group));
        SetField(bar, "_fillImage", Ref<Image>(&FillImage(root.gameObject(), "Fill")));
        return bar;
    }
};

// The image is found by child name, so the bar must have a child called that with an Image on it.
inline float BarFill(const HealthBar& bar, const char* image = "Fill") {
    return bar.transform().Find(image)->gameObject().GetComponent<Image>()->FillAmount();
}
inline float Alpha(const HealthBar& bar) { return bar.GetComponent<CanvasGroup>()->Alpha(); }

}  // namespace petri::test
