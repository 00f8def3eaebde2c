#pragma once
// What the empty windows the game is measured against ask for and draw: the OpenGL ES 3.0 context the
// game's window asks SDL for, and four small flat triangles, one in each quarter of the screen, with the
// simplest shaders OpenGL ES 3 and WebGL 2 take. The program and the vertex array need that context
// current.

#include <GLES3/gl3.h>
#include <SDL.h>

namespace FendraBench {

inline constexpr const char* FourTrianglesVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
void main() { gl_Position = vec4(aPosition, 0.0, 1.0); }
)";

inline constexpr const char* FourTrianglesFragmentShader = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(0.95, 0.6, 0.2, 1.0); }
)";

// Two coordinates a corner, three corners a triangle.
inline constexpr float FourTriangles[] = {
    -0.7f, 0.3f,  -0.3f, 0.3f,  -0.5f, 0.7f,  // top left
    0.3f,  0.3f,  0.7f,  0.3f,  0.5f,  0.7f,  // top right
    -0.7f, -0.7f, -0.3f, -0.7f, -0.5f, -0.3f, // bottom left
    0.3f,  -0.7f, 0.7f,  -0.7f, 0.5f,  -0.3f, // bottom right
};
inline constexpr GLsizei FourTrianglesCorners = 12;

// Before the window is made.
inline void RequestTheGamesContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// The linked program, or 0 when it does not link.
inline GLuint FourTrianglesProgram() {
    const auto compile = [](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        return shader;
    };
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, FourTrianglesVertexShader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, FourTrianglesFragmentShader));
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE ? program : 0;
}

// A vertex array over the triangles' corners in a buffer of their own, left bound.
inline GLuint FourTrianglesVertexArray() {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertices);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, sizeof FourTriangles, FourTriangles, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    return vertexArray;
}

} // namespace FendraBench
