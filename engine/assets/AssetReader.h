#pragma once
// A read-only view over one JSON object of a data file.
//
// Each getter takes the field name and the value to keep when the field is absent, so an asset reads
// `_lives = reader.Int("lives", _lives);` and whatever the file omits keeps its C++ default. A field
// that is present but of the wrong shape (null included) is a fault of the file: the getter throws an
// AssetError whose message reads `<file>: field "<path>": <what is wrong>`, where the path names nested
// fields as `menu.columns` and array elements as `states[2].length`.
//
// The reader notes every field it is asked for, present or not, so that once an asset has read what it
// knows, UnknownKeys() lists the keys of the file it never asked for (typos, mostly), each with the
// closest key it did ask for at the same place. Objects read as maps (Keys()) have no unknown keys.
//
// The reader does not own the JSON it views; it must not outlive the document it was made from.

#include "engine/assets/AssetError.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A key of the file that no reader asked for: its path ("states[2].lenght"), and the closest key asked for
// beside it, if any is close.
struct UnknownAssetKey {
    std::string path;
    std::string closest;
};

class AssetReader {
public:
    // Throws AssetError when `object` is not a JSON object; `file` is the name errors report.
    AssetReader(const nlohmann::json& object, std::string file);

    const std::string& File() const { return _file; }

    bool Has(std::string_view field) const;

    std::string String(std::string_view field, std::string fallback) const;
    // Accepts a whole number written as a float (3.0), refuses 2.5 and values outside the range of int.
    int Int(std::string_view field, int fallback) const;
    float Float(std::string_view field, float fallback) const;
    // A value outside low..high is a slip, not a fault: a warning names the field and the value used, the
    // nearer bound.
    float FloatInRange(std::string_view field, float fallback, float low, float high) const;
    int IntInRange(std::string_view field, int fallback, int low, int high) const;
    // Each number of the array held to low..high on its own, warned of as FloatInRange does.
    glm::vec3 Vec3InRange(std::string_view field, glm::vec3 fallback, float low, float high) const;
    bool Bool(std::string_view field, bool fallback) const;
    // Arrays of exactly 2 and 3 numbers.
    glm::vec2 Vec2(std::string_view field, glm::vec2 fallback) const;
    glm::vec3 Vec3(std::string_view field, glm::vec3 fallback) const;
    std::vector<std::string> StringList(std::string_view field, std::vector<std::string> fallback) const;

    // An absent nested object reads as an empty one, so its getters all return their fallbacks.
    AssetReader Object(std::string_view field) const;
    // An absent array reads as an empty one.
    std::vector<AssetReader> Objects(std::string_view field) const;

    // The keys of this object in sorted order, for objects used as maps.
    std::vector<std::string> Keys() const;

    // Reports a value the file holds but the asset cannot accept, with the same naming as type faults.
    [[noreturn]] void Fail(std::string_view field, std::string_view message) const;
    // Logs a warning about a field in the same form: `<file>: field "<path>": <message>`.
    void Warn(std::string_view field, std::string_view message) const;

    // Of the whole document this reader (or the one it came from) was made for, in path order.
    std::vector<UnknownAssetKey> UnknownKeys() const;
    // One warning line per unknown key: `<file>: unknown field "<path>", ignored; did you mean `<key>`?`.
    void WarnUnknownKeys() const;

private:
    struct Usage;

    AssetReader(const nlohmann::json* object, const std::string& file, std::string path,
                std::shared_ptr<Usage> usage);

    const nlohmann::json* Find(std::string_view field) const;
    std::string PathOf(std::string_view field) const;
    [[noreturn]] void FailAt(const std::string& path, std::string_view message) const;
    float NumberAt(const nlohmann::json& value, const std::string& path) const;
    template <class Vec>
    Vec VecAt(std::string_view field, Vec fallback) const;

    const nlohmann::json* _object;
    std::string _file;
    std::string _path;
    std::shared_ptr<Usage> _usage;
};

} // namespace Engine
