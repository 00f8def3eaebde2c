/*
 * Sets GL blending for one mode; both blended modes weight the source by its alpha, but only Alpha
 * dims what lies beneath.
 */
#include "engine/backend/render/BlendState.h"

#include <GLES3/gl3.h>

namespace Engine::Backend {

void UseBlendMode(BlendMode mode) {
    switch (mode) {
    case BlendMode::Opaque:
        glDisable(GL_BLEND);
        return;
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // GL_ZERO, GL_ONE leave the destination's alpha untouched.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        return;
    case BlendMode::Additive:
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        return;
    }
}

} // namespace Engine::Backend
