#pragma once

namespace petri {

// Makes the screen adaptation components known to the content.
void RegisterScreenKinds();

}  // namespace petri
