#pragma once
#include <GLES3/gl3.h>

#include <string>
#include <string_view>

namespace petri {

// A linked GLSL program. Compile and link errors go to the log with the program's name.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // `defines` go between the header and the source of both stages ("#define OUTLINE\n").
    bool Build(std::string_view name, const char* vertex, const char* fragment, const char* defines = "");
    void Use() const { glUseProgram(_id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

private:
    GLuint Compile(GLenum stage, const char* source, const char* defines);

    GLuint _id = 0;
    std::string _name;
};

}  // namespace petri
