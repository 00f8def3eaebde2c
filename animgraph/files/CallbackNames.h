#pragma once
// The names a program answers in callback actions, as the graph check and the program's graph loader
// consult them: the data asset GraphCallbackNames (assets/interface/GraphCallbackNames.json), which the
// game's tests hold equal to what the game really has.
//
//     {"type": "GraphCallbackNames",
//      "sounds": ["Click", "Coins"],
//      "menus": ["Pause", "Settings"],
//      "objects": {"Interface/Menus/Win/Coin Burst": ["Burst"]}}     // path → the messages it takes
//
// Haptic presets are the engine's and need no list.

#include "animgraph/KinetraFwd.h"

#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Kinetra::Files {

inline constexpr std::string_view CallbackNamesAsset = "GraphCallbackNames";

struct CallbackNames {
    std::set<std::string, std::less<>> sounds;
    std::set<std::string, std::less<>> menus;
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> objects;

    bool operator==(const CallbackNames&) const = default;
};

// Throws Engine::AssetError naming the file and the field; warns of keys it does not know.
CallbackNames ReadCallbackNames(const nlohmann::json& document, const std::string& file);
nlohmann::ordered_json WriteCallbackNames(const CallbackNames& names);
// The file's names, or none after one error line.
std::optional<CallbackNames> LoadCallbackNames(const std::filesystem::path& path);
// The asset's names under the asset root, or none after one error line.
std::optional<CallbackNames> LoadCallbackNamesAsset();

// One problem for each callback action of the graph that names a sound, menu, object or message the
// names do not hold, naming `file`, the node and the field.
std::vector<std::string> CheckCallbackNames(const Core::AnimationGraph& graph, const std::string& file,
                                            const CallbackNames& names);

} // namespace Kinetra::Files
