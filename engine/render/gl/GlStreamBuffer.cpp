/*
 * Creates the GL buffer on the first Id or Upload, so constructing the object makes no GL call.
 */
#include "engine/render/gl/GlStreamBuffer.h"

namespace petri {

GlStreamBuffer::~GlStreamBuffer() {
    if (_id) glDeleteBuffers(1, &_id);
}

GLuint GlStreamBuffer::Id() {
    if (!_id) glGenBuffers(1, &_id);
    return _id;
}

void GlStreamBuffer::Upload(const void* data, std::size_t bytes) {
    glBindBuffer(_target, Id());
    glBufferData(_target, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

}  // namespace petri
