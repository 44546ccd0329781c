/*
 * Keeps a framebuffer, a colour texture and a depth renderbuffer for each render texture, found by
 * address and checked through a weak pointer. Bind creates or finds the set, and ReadBack reads
 * whichever framebuffer is bound at that moment, so it has to run while the wanted target is still
 * bound. Collect frees the sets whose render texture has died.
 */
#include "engine/render/gl/RenderTargetCache.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace petri {

RenderTargetCache::~RenderTargetCache() {
    for (auto& [texture, target] : _targets) Release(target);
}

void RenderTargetCache::Release(const Target& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.color);
    glDeleteRenderbuffers(1, &target.depth);
}

bool RenderTargetCache::Bind(const std::shared_ptr<RenderTexture>& texture) {
    // try_emplace leaves an existing entry as it is. If that entry's owner has died, its weak
    // pointer locks to null, which cannot equal the live texture.
    auto [it, fresh] = _targets.try_emplace(texture.get());
    Target& t = it->second;
    if (!fresh && t.texture.lock() != texture) {
        // A new texture where a freed one lived.
        Release(t);
        t = Target{};
        fresh = true;
    }
    if (fresh) {
        t.texture = texture;
        // A framebuffer attachment without any size is incomplete, so an empty texture still gets
        // one pixel.
        const int w = std::max(texture->Width(), 1), h = std::max(texture->Height(), 1);
        glGenTextures(1, &t.color);
        glBindTexture(GL_TEXTURE_2D, t.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glGenFramebuffers(1, &t.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("A {}x{} render texture cannot be drawn into; its camera draws nothing.", w, h);
        // The render texture only borrows this GL name; the cache still owns it and deletes it in
        // Release.
        texture->_glTexture = t.color;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    // A refused target stays in the map, so the error is logged when it is made, while each later
    // Bind fails here again.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return false;
}

void RenderTargetCache::ReadBack(RenderTexture& texture) {
    Image2D& image = texture._image;
    const int w = texture.Width(), h = texture.Height();
    const auto row = static_cast<std::size_t>(w) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(h));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.width = w;
    image.height = h;
    image.rgba.resize(bottomUp.size());
    // With three rows, image row 0 takes GL row 2.
    for (int y = 0; y < h; ++y)
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * row, bottomUp.data() + static_cast<std::size_t>(h - 1 - y) * row, row);
    // TextureCache compares this number to decide whether a picture has to be uploaded again.
    ++image.version;
}

void RenderTargetCache::Collect() {
    std::erase_if(_targets, [](const auto& item) {
        // An entry holds bare GL names, so erasing it without Release would leak the objects.
        if (!item.second.texture.expired()) return false;
        Release(item.second);
        return true;
    });
}

}  // namespace petri
