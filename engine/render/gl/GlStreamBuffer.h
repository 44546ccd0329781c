#pragma once
#include <GLES3/gl3.h>

#include <cstddef>

namespace petri {

// A GL buffer refilled every frame. Each upload replaces the whole store, so the driver never
// waits for draws still reading the last one.
class GlStreamBuffer {
public:
    explicit GlStreamBuffer(GLenum target = GL_ARRAY_BUFFER) : _target(target) {}
    ~GlStreamBuffer();
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

    // Leaves the buffer bound to its target.
    void Upload(const void* data, std::size_t bytes);
    void Bind() const { glBindBuffer(_target, _id); }
    GLuint Id();

private:
    GLenum _target;
    GLuint _id = 0;
};

}  // namespace petri
