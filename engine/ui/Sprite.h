#pragma once
// An image the interface can show, known by name: one of the shapes the renderer draws by itself, or a
// picture, a PNG file in the asset root's sprites folder (see Resources). The renderer resolves the name
// to its texture; the core only names sprites, and asks a picture's size from its file's header.

#include "engine/EngineFwd.h"

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct Sprite {
    std::string name;
};

// The built-in shapes; no name at all is a plain rectangle.
inline constexpr std::string_view CircleShape = "Circle";
inline constexpr std::string_view RoundedShape = "Rounded";
// The edge of "Circle" alone, a tenth of the shorter side thick: an outline that leaves what it rings
// in view.
inline constexpr std::string_view RingShape = "Ring";

bool IsBuiltInShape(std::string_view name);
// A built-in shape, or a picture in the sprites folder.
bool SpriteExists(std::string_view name);
// What is wrong with a name that is neither, naming the file it was looked for in.
std::string UnknownSpriteMessage(std::string_view name);

// The picture's own size in pixels. None for a built-in shape or a name without a picture; a picture
// whose file is damaged also has none, after an error that names the file.
std::optional<glm::ivec2> SpriteNativeSize(std::string_view name);

// A picture field of a data asset. An absent field keeps `fallback`; a name that is neither a built-in
// shape nor a picture is a fault of the file, reported with the file and the field.
Sprite ReadSprite(const AssetReader& reader, std::string_view field, Sprite fallback);

} // namespace Engine
