#pragma once
#include <GLES3/gl3.h>

namespace petri {

// A vertex array holding the four corners of a unit quad centred on the origin as attribute 0,
// the shape that the floor and the instanced quads both draw as a triangle strip.
class UnitQuad {
public:
    UnitQuad() = default;
    ~UnitQuad();
    UnitQuad(const UnitQuad&) = delete;
    UnitQuad& operator=(const UnitQuad&) = delete;

    // Creates the arrays and leaves the vertex array bound, so a caller can add attributes of its own.
    void Create();
    void Bind() const { glBindVertexArray(_vao); }

private:
    GLuint _vao = 0;
    GLuint _corners = 0;
};

}  // namespace petri
