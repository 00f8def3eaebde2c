#pragma once
// The font files of the interface's faces, one for each FontFace in its order, and the ones the build
// bundles with the game: League Spartan for the display face and Quicksand for the text face, cut down
// to the characters the game's texts use (engine/backend/fonts).

#include "engine/ui/CanvasDrawList.h"

#include <array>
#include <filesystem>

namespace Engine::Backend {

using FontFiles = std::array<std::filesystem::path, FontFaceCount>;

// In the build folder's fonts/, or in the browser in the page's data package.
FontFiles BundledFonts();

} // namespace Engine::Backend
