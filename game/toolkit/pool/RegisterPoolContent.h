#pragma once

namespace petri {

// The pool's component and data asset kinds, for content.
void RegisterPoolContent();

}  // namespace petri
