#pragma once
#include <cstdint>

#include "engine/render/DrawList2D.h"

namespace petri {

// A picture a camera draws into instead of the screen (the unlock screen's locomotive). The
// renderer keeps its GL framebuffer; the colour texture can be drawn by an interface quad
// (Quad2D::glTexture = GlTexture()) and, when readBack is set, is copied into Image() after every
// frame it was drawn in.
class RenderTexture {
public:
    RenderTexture(int width, int height) : _width(width), _height(height) {}
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    // 0 until the renderer first drew into it (and always, headless).
    unsigned GlTexture() const { return _glTexture; }
    const Image2D& Image() const { return _image; }

    bool readBack = false;

private:
    friend class RenderTargetCache;
    int _width;
    int _height;
    unsigned _glTexture = 0;
    Image2D _image;
};

}  // namespace petri
