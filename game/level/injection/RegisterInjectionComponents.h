#pragma once

namespace petri {

// The scene composition kinds, for content.
void RegisterInjectionComponents();

}  // namespace petri
