#pragma once

namespace petri {

// Makes the interface's component kinds (RectTransform, Canvas, Image, Text, Button...) known to
// the content by their class names.
void RegisterUiKinds();

}  // namespace petri
