#pragma once
#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>

#include "engine/render/DrawList2D.h"

namespace petri {

// GL textures of the interface's pictures, uploaded again when a picture's version changes and
// dropped after a frame in which it was not drawn.
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    GLuint Get(const Image2D& image);
    // One white texel, for plain colours.
    GLuint White();
    void EndFrame();

private:
    struct Entry {
        GLuint texture = 0;
        std::uint64_t version = 0;
        // A new picture at the address of a freed one must not reuse its texture.
        const std::uint8_t* pixels = nullptr;
        int width = 0;
        int height = 0;
        bool used = false;
    };
    static void Upload(const Image2D& image);

    std::unordered_map<const Image2D*, Entry> _entries;
    GLuint _white = 0;
};

}  // namespace petri
