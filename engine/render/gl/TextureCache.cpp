/*
 * Finds or makes a GL texture for each picture, by the picture's address. Get marks an entry as
 * used, and EndFrame removes the unmarked ones and clears the marks, so it belongs after the
 * frame's last draw. Get and White may change the texture bound to the active unit.
 */
#include "engine/render/gl/TextureCache.h"

namespace petri {

TextureCache::~TextureCache() {
    for (auto& [image, entry] : _entries) glDeleteTextures(1, &entry.texture);
    if (_white) glDeleteTextures(1, &_white);
}

void TextureCache::Upload(const Image2D& image) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GLuint TextureCache::White() {
    if (!_white) {
        Image2D white{1, 1, {255, 255, 255, 255}, 1};
        glGenTextures(1, &_white);
        glBindTexture(GL_TEXTURE_2D, _white);
        Upload(white);
    }
    return _white;
}

GLuint TextureCache::Get(const Image2D& image) {
    // Too few bytes would make glTexImage2D read past the end; a 4x2 picture needs 32. Such a
    // picture gets the white texture and no entry.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4)
        return White();
    Entry& e = _entries[&image];
    e.used = true;
    const bool stale = e.version != image.version || e.pixels != image.rgba.data() || e.width != image.width || e.height != image.height;
    // A new entry is uploaded even if its zeroed fields happen to match the picture.
    if (!e.texture) glGenTextures(1, &e.texture);
    else if (!stale) return e.texture;
    glBindTexture(GL_TEXTURE_2D, e.texture);
    Upload(image);
    e.version = image.version;
    e.pixels = image.rgba.data();
    e.width = image.width;
    e.height = image.height;
    return e.texture;
}

void TextureCache::EndFrame() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.used) {
            // The picture has to be asked for again before the next EndFrame to keep its texture.
            it->second.used = false;
            ++it;
        } else {
            glDeleteTextures(1, &it->second.texture);
            it = _entries.erase(it);
        }
    }
}

}  // namespace petri
