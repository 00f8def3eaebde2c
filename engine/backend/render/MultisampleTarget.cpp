#include "engine/backend/render/MultisampleTarget.h"

#include <algorithm>

namespace Engine::Backend {
namespace {

// A resolve copies between framebuffers of one format: the window's has an alpha channel or not.
GLenum WindowColorFormat() {
    GLint alpha = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                          &alpha);
    return alpha > 0 ? GL_RGBA8 : GL_RGB8;
}

} // namespace

MultisampleTarget::MultisampleTarget(int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    _samples = std::min(samples, static_cast<int>(most));
    if (_samples < 2) {
        _samples = 0;
        return;
    }
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_color);
    glGenRenderbuffers(1, &_depth);
}

MultisampleTarget::~MultisampleTarget() {
    if (_framebuffer == 0) return;
    glDeleteRenderbuffers(1, &_depth);
    glDeleteRenderbuffers(1, &_color);
    glDeleteFramebuffers(1, &_framebuffer);
}

void MultisampleTarget::Begin(glm::ivec2 size) {
    if (_samples == 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (size == _size) return;
    _size = size;
    const GLenum format = WindowColorFormat();
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, format, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    // A context that cannot make these draws straight to the window from here on.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        _samples = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

void MultisampleTarget::Resolve() {
    if (_samples == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Nothing reads the samples again before the next frame clears them: a phone's tiled renderer then
    // need not write them out to memory.
    constexpr GLenum Attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, Attachments);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace Engine::Backend
