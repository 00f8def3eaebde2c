#pragma once
// OpenGL names owned like memory: made on construction, deleted with the owner, moved not copied.
// They need the context current, and must go before it does.

#include <GLES3/gl3.h>
#include <utility>

namespace Engine::Backend {

template <void (*Make)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Make(1, &_name); }
    ~GlObject() {
        if (_name != 0) Delete(1, &_name);
    }
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint Name() const { return _name; }

private:
    GLuint _name = 0;
};

namespace detail {
inline void MakeBuffers(GLsizei count, GLuint* names) { glGenBuffers(count, names); }
inline void DeleteBuffers(GLsizei count, const GLuint* names) { glDeleteBuffers(count, names); }
inline void MakeVertexArrays(GLsizei count, GLuint* names) { glGenVertexArrays(count, names); }
inline void DeleteVertexArrays(GLsizei count, const GLuint* names) { glDeleteVertexArrays(count, names); }
inline void MakeTextures(GLsizei count, GLuint* names) { glGenTextures(count, names); }
inline void DeleteTextures(GLsizei count, const GLuint* names) { glDeleteTextures(count, names); }
} // namespace detail

using GlBuffer = GlObject<detail::MakeBuffers, detail::DeleteBuffers>;
using GlVertexArray = GlObject<detail::MakeVertexArrays, detail::DeleteVertexArrays>;
using GlTexture = GlObject<detail::MakeTextures, detail::DeleteTextures>;

} // namespace Engine::Backend
