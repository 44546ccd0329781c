/*
 * Gives layout tests a reference to compare with. Placed reads where the rectangles stand now,
 * FullLayout lays the whole world out again without regard to what changed, and Differences
 * reports where two readings disagree. FullLayout overwrites the rectangles that Placed reads, so
 * a test takes its first reading before calling it and its second one after.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace petri::test {

// Where every rectangle of the world's root canvases stands: what a layout writes, read without
// placing anything.
struct PlacedRect {
    // The canvas name followed by index and name for each level, such as 0:panel/0:row/1:b. The
    // index keeps siblings of the same name apart.
    std::string path;
    Vec2 local;
    Vec2 size;
};

// Records a parent before its children, in child order, so two readings of an unchanged hierarchy
// line up by index. A child without a RectTransform is skipped together with all that hangs below
// it.
inline void CollectPlaced(const RectTransform& rect, const std::string& path, std::vector<PlacedRect>& out) {
    const Vec3 local = rect.LocalPosition();
    out.push_back({path, {local.x, local.y}, rect.Size()});
    for (std::size_t i = 0; i < rect.ChildCount(); ++i)
        if (const auto* child = dynamic_cast<const RectTransform*>(rect.GetChild(i)))
            CollectPlaced(*child, path + "/" + std::to_string(i) + ":" + child->gameObject().Name(), out);
}

inline std::vector<Canvas*> RootCanvases(World& world) {
    std::vector<Canvas*> roots;
    // Canvases nested in another are left out, as they are reached through their root and would
    // otherwise be listed twice.
    for (Canvas* canvas : world.FindObjectsOfType<Canvas>())
        if (canvas->IsRootCanvas() && canvas->rectTransform()) roots.push_back(canvas);
    return roots;
}

inline std::vector<PlacedRect> Placed(World& world) {
    std::vector<PlacedRect> placed;
    for (Canvas* canvas : RootCanvases(world)) CollectPlaced(*canvas->rectTransform(), canvas->gameObject().Name(), placed);
    return placed;
}

// The whole layout from scratch: every rectangle placed, every enabled group rebuilt outer first,
// then everything placed again below the groups' new values.
inline void FullLayout(World& world) {
    for (Canvas* canvas : RootCanvases(world)) {
        // The canvas takes its size from the screen first, because the rectangles below are placed
        // relative to it.
        canvas->ApplyScreen();
        canvas->rectTransform()->ApplyLayout();
    }
    std::vector<std::pair<int, HorizontalLayoutGroup*>> groups;
    for (HorizontalLayoutGroup* group : world.FindObjectsOfType<HorizontalLayoutGroup>()) {
        // Groups that are switched off, or that have no canvas above them, take no part.
        if (!group->IsActiveAndEnabled() || !group->gameObject().GetComponentInParent<Canvas>()) continue;
        int depth = 0;
        // Counts the ancestors, so an outer group always gets a smaller number than one inside it.
        for (const Transform* t = group->transform().Parent(); t; t = t->Parent()) ++depth;
        groups.emplace_back(depth, group);
    }
    // An outer group may resize the row of an inner one, so it has to run first. Groups of equal
    // depth keep the order in which they were found.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : groups) entry.second->RebuildNow();
    for (Canvas* canvas : RootCanvases(world)) canvas->rectTransform()->ApplyLayout();
}

// Allows a thousandth per axis for rounding. A value that is not a number fails the comparison and
// so shows up as a difference.
inline bool Close(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) <= 1e-3f && std::abs(a.y - b.y) <= 1e-3f; }

// The rectangles whose incremental placement differs from the one from scratch.
inline std::vector<std::string> Differences(const std::vector<PlacedRect>& incremental, const std::vector<PlacedRect>& scratch) {
    std::vector<std::string> out;
    if (incremental.size() != scratch.size()) out.push_back("rectangle count " + std::to_string(incremental.size()) + " vs " + std::to_string(scratch.size()));
    // Entries are paired by index up to the shorter list. After a missing rectangle the later
    // pairs no longer match in path, so they are reported too. An empty result means that both
    // readings agree.
    for (std::size_t i = 0; i < std::min(incremental.size(), scratch.size()); ++i) {
        const PlacedRect& a = incremental[i];
        const PlacedRect& b = scratch[i];
        if (a.path != b.path || !Close(a.local, b.local) || !Close(a.size, b.size))
            out.push_back(a.path + " at (" + std::to_string(a.local.x) + ", " + std::to_string(a.local.y) + ") size (" +
                          std::to_string(a.size.x) + ", " + std::to_string(a.size.y) + "), from scratch (" +
                          std::to_string(b.local.x) + ", " + std::to_string(b.local.y) + ") size (" + std::to_string(b.size.x) +
                          ", " + std::to_string(b.size.y) + ")");
    }
    return out;
}

}  // namespace petri::test
