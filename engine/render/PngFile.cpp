/*
 * Checks that an image has positive dimensions and enough RGBA bytes, then encodes it with
 * stb_image_write, whose implementation this define compiles here.
 */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "engine/render/PngFile.h"

#include <stb/stb_image_write.h>

namespace petri {

bool WritePng(const std::string& path, const Image2D& image) {
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4)
        return false;
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

}  // namespace petri
