/*
 * Sorts a sprite name into a built-in shape, a picture or neither, and builds the other answers on
 * that test. The shape check comes before the folder lookup, so a picture called Circle.png is not
 * looked up here. ReadSprite puts the name it read through SpriteExists and reports a miss with
 * the text of UnknownSpriteMessage.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/PngHeader.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

#include <utility>

namespace Engine {

bool IsBuiltInShape(std::string_view name) {
    return name.empty() || name == CircleShape || name == RoundedShape || name == RingShape;
}

bool SpriteExists(std::string_view name) {
    return IsBuiltInShape(name) || Resources::SpritePathOf(name).has_value();
}

std::string UnknownSpriteMessage(std::string_view name) {
    const std::filesystem::path file =
        Resources::Root() / Resources::SpriteFolder / (std::string(name) + ".png");
    return "no sprite \"" + std::string(name) + "\": it is not a built-in shape (" +
           std::string(CircleShape) + ", " + std::string(RoundedShape) + ", " + std::string(RingShape) +
           ") and there is no picture " + file.string();
}

std::optional<glm::ivec2> SpriteNativeSize(std::string_view name) {
    if (IsBuiltInShape(name)) return std::nullopt;
    const std::optional<std::filesystem::path> file = Resources::SpritePathOf(name);
    if (!file) return std::nullopt;
    PngSizeResult read = ReadPngSize(*file);
    if (read.error) Debug::LogError("Sprites: " + *read.error);
    return read.size;
}

Sprite ReadSprite(const AssetReader& reader, std::string_view field, Sprite fallback) {
    // An absent field returns the fallback unchecked; the name is tested only when the field is
    // present.
    if (!reader.Has(field)) return fallback;
    Sprite sprite{reader.String(field, std::move(fallback.name))};
    if (!SpriteExists(sprite.name)) reader.Fail(field, UnknownSpriteMessage(sprite.name));
    return sprite;
}

} // namespace Engine
