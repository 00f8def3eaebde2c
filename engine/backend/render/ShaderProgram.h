#pragma once
// A linked vertex and fragment shader in GLSL ES 3.00.

#include <GLES3/gl3.h>
#include <string>

namespace Engine::Backend {

class ShaderProgram {
public:
    // Throws std::runtime_error with the driver's log, naming the program, when a stage does not
    // compile or the program does not link: the shaders are the engine's own, so this is a driver
    // the game cannot run on.
    ShaderProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(_program); }
    // -1 for a uniform the program does not use; setting it then does nothing.
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

private:
    GLuint _program = 0;
};

} // namespace Engine::Backend
