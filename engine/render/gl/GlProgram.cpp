/*
 * Compiles a vertex and a fragment shader and links them into one program that the object owns and
 * deletes. A failure at either step is logged, frees what was made and leaves Build returning
 * false with no program id.
 */
#include "engine/render/gl/GlProgram.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/gl/ShaderSources.h"

namespace petri {

GlProgram::~GlProgram() {
    if (_id) glDeleteProgram(_id);
}

GLuint GlProgram::Compile(GLenum stage, const char* source, const char* defines) {
    const GLuint shader = glCreateShader(stage);
    // GL joins the three strings in this order, so the defines already hold when the source is
    // read.
    const char* parts[] = {shaders::kHeader, defines, source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed char, so the text is a valid empty string even when the driver
        // reports no log.
        std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1));
        glGetShaderInfoLog(shader, length, nullptr, text.data());
        Log::Error("The {} shader of \"{}\" does not compile: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", _name,
                   text.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool GlProgram::Build(std::string_view name, const char* vertex, const char* fragment, const char* defines) {
    _name = std::string(name);
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, defines);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, defines);
    // Checked after both compiles, so one run logs the errors of both stages.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vs);
    glAttachShader(_id, fs);
    glLinkProgram(_id);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(_id, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1));
        glGetProgramInfoLog(_id, length, nullptr, text.data());
        Log::Error("The shaders of \"{}\" do not link: {}", _name, text.data());
        glDeleteProgram(_id);
        // Zero keeps the destructor from deleting the program a second time.
        _id = 0;
        return false;
    }
    return true;
}

}  // namespace petri
