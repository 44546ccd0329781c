/*
 * Checks a wagon kind's templates and sprite names, adding each fault to one shared list so that a
 * single pass shows them all.
 */
#include "game/core/DataWagon.h"

#include "engine/ui/SpriteSheet.h"

namespace petri {
namespace {

// MissingKind returns an empty string when the template carries a Wagon; otherwise its text
// becomes the problem's message.
void CheckWagonTemplate(const Template& prefab, std::string field, std::vector<FieldProblem>& problems) {
    if (std::string missing = prefab.MissingKind("Wagon"); !missing.empty()) problems.push_back({std::move(field), std::move(missing)});
}

// An empty name passes, so an icon may be left out.
void CheckSprite(const std::string& name, std::string field, std::vector<FieldProblem>& problems) {
    if (!name.empty() && !SpriteSheet::Default().Find(name)) problems.push_back({std::move(field), "no sprite named \"" + name + "\""});
}

}  // namespace

std::vector<FieldProblem> DataWagon::Validate() const {
    std::vector<FieldProblem> problems;
    // The representative template may be left out: the shop then never counts the kind as a fighter.
    if (Prefab) CheckWagonTemplate(Prefab, "Prefab", problems);
    if (Prefabs.empty()) problems.push_back({"Prefabs", "the list is empty; a wagon kind needs a template for level 1"});
    // The path uses the list index, so a problem at "Prefabs/0" concerns the level 1 template.
    for (std::size_t i = 0; i < Prefabs.size(); ++i) CheckWagonTemplate(Prefabs[i], "Prefabs/" + std::to_string(i), problems);
    CheckSprite(Icon, "Icon", problems);
    CheckSprite(RewardIcon, "RewardIcon", problems);
    return problems;
}

}  // namespace petri
