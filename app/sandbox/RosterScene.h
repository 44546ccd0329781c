#pragma once

namespace petri {

// The developer scene "roster": one of each germ kind that is not a plain walker, in a level's
// arena, chasing a point that circles the middle; after a second and a half every germ is hit, so
// the summoners open their portals and the mothers strike.
void BuildRosterScene();

}  // namespace petri
