/*
 * Uploads a static quad to GL in Create and frees it on destruction, both needing a current
 * context.
 */
#include "engine/render/gl/UnitQuad.h"

namespace petri {

UnitQuad::~UnitQuad() {
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_corners) glDeleteBuffers(1, &_corners);
}

void UnitQuad::Create() {
    // Two floats per corner, in strip order: bottom left, bottom right, top left, top right.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    glGenBuffers(1, &_corners);
    glBindBuffer(GL_ARRAY_BUFFER, _corners);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

}  // namespace petri
