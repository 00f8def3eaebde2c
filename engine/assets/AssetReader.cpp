/*
 * Reads typed fields out of one JSON object and turns a wrong shape into an AssetError naming the
 * file and field path. Getters look fields up through Find, which notes the key as asked for, then
 * they convert the value, return the fallback or throw. Readers of nested objects share one Usage
 * record with the reader they came from, so unknown keys are gathered for the whole document. That
 * list is meaningful only after the asset has read all it knows, because a key not asked for yet
 * counts as unknown.
 */
#include "engine/assets/AssetReader.h"

#include "engine/log/Debug.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace Engine {
namespace {

using nlohmann::json;

const char* Describe(const json& value) {
    switch (value.type()) {
    case json::value_t::null:
        return "null";
    case json::value_t::boolean:
        return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
        return "a number";
    case json::value_t::string:
        return "a string";
    case json::value_t::array:
        return "an array";
    case json::value_t::object:
        return "an object";
    case json::value_t::binary:
        return "binary data";
    case json::value_t::discarded:
        return "a discarded value";
    }
    return "an unknown value";
}

std::string Expected(std::string_view what, const json& value) {
    return std::string("expected ").append(what).append(", got ").append(Describe(value));
}

std::string ElementPath(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// Stands in for absent nested objects. It is static because readers keep a pointer to it, and
// having no keys it never adds to the unknown ones.
const json& EmptyObject() {
    static const json empty = json::object();
    return empty;
}

// Edits (insert, delete, change, or swap two neighbours) from a to b, letters compared regardless of case.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    // The casts matter: tolower is undefined for negative values other than EOF, which a plain
    // char of a UTF-8 key can hold.
    const auto same = [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    };
    // d[i][j] is the distance between the first i letters of a and the first j of b; the first row
    // and column are pure inserts and deletes.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = same(a[i - 1], b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // A swap of neighbours counts as one edit instead of two: "lenght" against "length"
            // takes d[4][4] + 1 = 1 at the last cell.
            if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

// The asked-for key nearest to `key`, when it is within a third of its length (at least one edit).
std::string Closest(const std::string& key, const std::set<std::string, std::less<>>& asked) {
    std::string best;
    // Starts one above the limit so that the strict comparison lets the limit itself through: a
    // key of 6 letters allows 2 edits, so this is 3. On a tie the first candidate in sorted order
    // stays.
    std::size_t bestDistance = std::max<std::size_t>(1, key.size() / 3) + 1;
    for (const std::string& candidate : asked) {
        if (const std::size_t distance = EditDistance(key, candidate); distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

// to_string writes six decimals, so 2.5 comes as "2.500000" and is cut to "2.5", and 3 goes
// through "3." to "3". The decimal point stops the trimming, which keeps the zero of 10.
std::string NumberText(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

} // namespace

// Which keys each object of the document was asked for, shared by every reader made from one document.
struct AssetReader::Usage {
    struct Node {
        std::string path;
        std::set<std::string, std::less<>> asked;
        bool readAsMap = false;
    };
    // Keyed by the object's address, so two readers of the same object add to one set of asked
    // keys. The document must stay in place while its readers are in use.
    std::map<const json*, Node> nodes;

    // Makes the node on first sight; on later visits the keys already asked for are kept.
    Node& At(const json* object, const std::string& path) {
        Node& node = nodes[object];
        node.path = path;
        return node;
    }
};

AssetReader::AssetReader(const json& object, std::string file)
    : _object(&object), _file(std::move(file)), _usage(std::make_shared<Usage>()) {
    if (!object.is_object()) throw AssetError(_file + ": " + Expected("a JSON object", object));
    _usage->At(_object, _path);
}

// Does not check the type: Object and Objects make sure the value is an object before they come
// here.
AssetReader::AssetReader(const json* object, const std::string& file, std::string path,
                         std::shared_ptr<Usage> usage)
    : _object(object), _file(file), _path(std::move(path)), _usage(std::move(usage)) {
    _usage->At(_object, _path);
}

// Asking counts as knowing the field, so a key only tested here is not reported as unknown. A null
// value counts as present.
bool AssetReader::Has(std::string_view field) const { return Find(field) != nullptr; }

std::string AssetReader::String(std::string_view field, std::string fallback) const {
    const json* value = Find(field);
    if (!value) return fallback;
    if (!value->is_string()) Fail(field, Expected("a string", *value));
    return value->get<std::string>();
}

int AssetReader::Int(std::string_view field, int fallback) const {
    const json* value = Find(field);
    if (!value) return fallback;
    constexpr auto lowest = std::numeric_limits<int>::min();
    constexpr auto highest = std::numeric_limits<int>::max();
    // The parser stores whole numbers without a minus sign as unsigned and negative ones as
    // signed, while 3.0 or 1e3 becomes a float. A case that breaks out holds a number too large or
    // too small for int.
    switch (value->type()) {
    case json::value_t::number_integer: {
        const auto number = value->get<std::int64_t>();
        if (number >= lowest && number <= highest) return static_cast<int>(number);
        break;
    }
    case json::value_t::number_unsigned: {
        const auto number = value->get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(highest)) return static_cast<int>(number);
        break;
    }
    case json::value_t::number_float: {
        const auto number = value->get<double>();
        if (std::trunc(number) != number) Fail(field, "expected an integer, got " + value->dump());
        // The range is checked before the cast, since converting a double that int cannot hold is
        // undefined.
        if (number >= lowest && number <= highest) return static_cast<int>(number);
        break;
    }
    default:
        Fail(field, Expected("an integer", *value));
    }
    // 3000000000, for example, arrives as unsigned, exceeds 2147483647 and ends here.
    Fail(field, value->dump() + " is out of range for an integer");
}

float AssetReader::Float(std::string_view field, float fallback) const {
    const json* value = Find(field);
    return value ? NumberAt(*value, PathOf(field)) : fallback;
}

bool AssetReader::Bool(std::string_view field, bool fallback) const {
    const json* value = Find(field);
    if (!value) return fallback;
    if (!value->is_boolean()) Fail(field, Expected("a boolean", *value));
    return value->get<bool>();
}

glm::vec2 AssetReader::Vec2(std::string_view field, glm::vec2 fallback) const {
    return VecAt(field, fallback);
}

glm::vec3 AssetReader::Vec3(std::string_view field, glm::vec3 fallback) const {
    return VecAt(field, fallback);
}

std::vector<std::string> AssetReader::StringList(std::string_view field,
                                                 std::vector<std::string> fallback) const {
    const json* value = Find(field);
    if (!value) return fallback;
    if (!value->is_array()) Fail(field, Expected("an array of strings", *value));
    std::vector<std::string> list;
    list.reserve(value->size());
    for (size_t i = 0; i < value->size(); ++i) {
        const json& element = (*value)[i];
        // One wrong element refuses the whole list, and the error names it by index.
        if (!element.is_string()) FailAt(ElementPath(PathOf(field), i), Expected("a string", element));
        list.push_back(element.get<std::string>());
    }
    return list;
}

AssetReader AssetReader::Object(std::string_view field) const {
    const json* value = Find(field);
    if (!value) return AssetReader(&EmptyObject(), _file, PathOf(field), _usage);
    if (!value->is_object()) Fail(field, Expected("an object", *value));
    return AssetReader(value, _file, PathOf(field), _usage);
}

std::vector<AssetReader> AssetReader::Objects(std::string_view field) const {
    const json* value = Find(field);
    if (!value) return {};
    if (!value->is_array()) Fail(field, Expected("an array of objects", *value));
    std::vector<AssetReader> objects;
    objects.reserve(value->size());
    for (size_t i = 0; i < value->size(); ++i) {
        const json& element = (*value)[i];
        std::string path = ElementPath(PathOf(field), i);
        if (!element.is_object()) FailAt(path, Expected("an object", element));
        objects.push_back(AssetReader(&element, _file, std::move(path), _usage));
    }
    return objects;
}

std::vector<std::string> AssetReader::Keys() const {
    // Exempts only this object's own keys; objects opened beneath it have nodes of their own and
    // are still checked.
    _usage->At(_object, _path).readAsMap = true;
    std::vector<std::string> keys;
    keys.reserve(_object->size());
    for (const auto& item : _object->items()) keys.push_back(item.key());
    return keys;
}

void AssetReader::Fail(std::string_view field, std::string_view message) const {
    FailAt(PathOf(field), message);
}

void AssetReader::Warn(std::string_view field, std::string_view message) const {
    Debug::LogWarning(_file + ": field \"" + PathOf(field) + "\": " + std::string(message));
}

// Needs low <= high, as std::clamp does. The fallback is clamped and warned of as well, while a
// value of the wrong type still throws from Float.
float AssetReader::FloatInRange(std::string_view field, float fallback, float low, float high) const {
    const float value = Float(field, fallback);
    const float used = std::clamp(value, low, high);
    if (used != value) {
        Warn(field, NumberText(value) + " is outside " + NumberText(low) + " to " + NumberText(high) +
                        "; using " + NumberText(used));
    }
    return used;
}

glm::vec3 AssetReader::Vec3InRange(std::string_view field, glm::vec3 fallback, float low, float high) const {
    const glm::vec3 value = Vec3(field, fallback);
    glm::vec3 used = value;
    // Each axis gets its own warning: [0.5, 3, -1] held to 0 to 1 gives [0.5, 1, 0] and two lines.
    for (int axis = 0; axis < 3; ++axis) {
        used[axis] = std::clamp(value[axis], low, high);
        if (used[axis] != value[axis]) {
            Warn(field, "[" + std::to_string(axis) + "] " + NumberText(value[axis]) + " is outside " +
                            NumberText(low) + " to " + NumberText(high) + "; using " +
                            NumberText(used[axis]));
        }
    }
    return used;
}

int AssetReader::IntInRange(std::string_view field, int fallback, int low, int high) const {
    const int value = Int(field, fallback);
    const int used = std::clamp(value, low, high);
    if (used != value) {
        Warn(field, std::to_string(value) + " is outside " + std::to_string(low) + " to " +
                        std::to_string(high) + "; using " + std::to_string(used));
    }
    return used;
}

std::vector<UnknownAssetKey> AssetReader::UnknownKeys() const {
    std::vector<UnknownAssetKey> unknown;
    // Only objects some reader was opened on have a node, so an unknown key holding an object is
    // listed once, without its contents.
    for (const auto& [object, node] : _usage->nodes) {
        if (node.readAsMap) continue;
        for (const auto& item : object->items()) {
            if (node.asked.contains(item.key())) continue;
            unknown.push_back({node.path.empty() ? item.key() : node.path + "." + item.key(),
                               Closest(item.key(), node.asked)});
        }
    }
    // Nodes are ordered by address, which can differ from run to run; sorting by path makes the
    // order repeatable.
    std::sort(unknown.begin(), unknown.end(),
              [](const UnknownAssetKey& a, const UnknownAssetKey& b) { return a.path < b.path; });
    return unknown;
}

void AssetReader::WarnUnknownKeys() const {
    for (const UnknownAssetKey& key : UnknownKeys()) {
        std::string line = _file + ": unknown field \"" + key.path + "\", ignored";
        if (!key.closest.empty()) line += "; did you mean `" + key.closest + "`?";
        Debug::LogWarning(line);
    }
}

const json* AssetReader::Find(std::string_view field) const {
    // Noted before the lookup, so absent optional fields can also be suggested as the closest key.
    _usage->nodes[_object].asked.emplace(field);
    const auto found = _object->find(field);
    // The pointer leads into the document itself, not to a copy.
    return found == _object->end() ? nullptr : &*found;
}

std::string AssetReader::PathOf(std::string_view field) const {
    return _path.empty() ? std::string(field) : _path + "." + std::string(field);
}

void AssetReader::FailAt(const std::string& path, std::string_view message) const {
    throw AssetError(_file + ": field \"" + path + "\": " + std::string(message));
}

float AssetReader::NumberAt(const json& value, const std::string& path) const {
    if (!value.is_number()) FailAt(path, Expected("a number", value));
    // Integers convert as well, so 5 reads as 5.0.
    const auto number = value.get<double>();
    // Converting a double beyond the float range is undefined, and an infinite tuning value is a typo.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) {
        FailAt(path, value.dump() + " is out of range for a float");
    }
    return static_cast<float>(number);
}

template <class Vec>
Vec AssetReader::VecAt(std::string_view field, Vec fallback) const {
    const json* value = Find(field);
    if (!value) return fallback;
    constexpr auto length = Vec::length();
    const std::string what = "an array of " + std::to_string(length) + " numbers";
    if (!value->is_array()) Fail(field, Expected(what, *value));
    // The length must match exactly; a short array is not filled up from the fallback.
    if (value->size() != static_cast<size_t>(length)) {
        const char* unit = value->size() == 1 ? " element" : " elements";
        Fail(field, "expected " + what + ", got " + std::to_string(value->size()) + unit);
    }
    Vec result(0.0f);
    for (typename Vec::length_type i = 0; i < length; ++i) {
        const auto index = static_cast<size_t>(i);
        result[i] = NumberAt((*value)[index], ElementPath(PathOf(field), index));
    }
    return result;
}

} // namespace Engine
