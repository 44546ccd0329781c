#pragma once
#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>

#include "engine/render/RenderTexture.h"

namespace petri {

// The framebuffers behind render textures: made on first use, freed once the texture is gone.
class RenderTargetCache {
public:
    RenderTargetCache() = default;
    ~RenderTargetCache();
    RenderTargetCache(const RenderTargetCache&) = delete;
    RenderTargetCache& operator=(const RenderTargetCache&) = delete;

    // Binds the texture's framebuffer for drawing; false (and the screen bound) if GL refuses it.
    bool Bind(const std::shared_ptr<RenderTexture>& texture);
    // Copies what was drawn into the texture's Image, rows top to bottom.
    static void ReadBack(RenderTexture& texture);
    void Collect();

private:
    struct Target {
        std::weak_ptr<RenderTexture> texture;
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint depth = 0;
    };
    static void Release(const Target& target);

    std::unordered_map<const RenderTexture*, Target> _targets;
};

}  // namespace petri
