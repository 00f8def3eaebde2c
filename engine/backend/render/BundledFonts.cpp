/*
 * Returns the two font paths, text face first, then display.
 */
#include "engine/backend/render/BundledFonts.h"

namespace Engine::Backend {

FontFiles BundledFonts() { return {FENDRA_TEXT_FONT, FENDRA_DISPLAY_FONT}; }

} // namespace Engine::Backend
