#pragma once
#include <string>

#include "engine/render/DrawList2D.h"

namespace petri {

// Writes the picture as a PNG; false when the file cannot be written.
bool WritePng(const std::string& path, const Image2D& image);

}  // namespace petri
