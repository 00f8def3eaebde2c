#pragma once
// What the empty windows the game is measured against draw: four small flat triangles, one in each
// quarter of the screen, with the simplest shaders OpenGL ES 3 and WebGL 2 take.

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

} // namespace FendraBench
