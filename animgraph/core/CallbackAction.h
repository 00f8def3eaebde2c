#pragma once
// One action of an event-callback node, from the fixed set a graph file may name. In a file each is an
// object naming the action and the fields it takes:
//
//     {"action": "PlaySound", "sound": "Coins"}               a sound effect of the game, by name
//     {"action": "PlayHaptic", "preset": "LightImpact"}        a haptic preset of the engine
//     {"action": "OpenMenu", "menu": "Settings"}               a menu page, by its menu name
//     {"action": "CloseMenu", "menu": "Pause"}
//     {"action": "SendMessage", "path": "Interface/Menus/Win/Coin Burst", "message": "Burst"}
//     {"action": "Log", "text": "the banner is in"}
//
// A message goes to the object at `path`, counted from a root object of the scene the graph plays in,
// and is answered by its components that declare it (IGraphMessageReceiver).

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kinetra::Core {

enum class CallbackActionKind { PlaySound, PlayHaptic, OpenMenu, CloseMenu, SendMessage, Log };

// By kind, in the enumeration's order.
inline constexpr std::array<std::string_view, 6> CallbackActionNames{"PlaySound", "PlayHaptic",  "OpenMenu",
                                                                     "CloseMenu", "SendMessage", "Log"};

struct CallbackAction {
    CallbackActionKind kind = CallbackActionKind::Log;
    // The sound, preset, menu, message or text, as the kind names it (see ArgumentField).
    std::string argument;
    // SendMessage only.
    std::string path;

    bool operator==(const CallbackAction&) const = default;
};

std::string_view CallbackActionName(CallbackActionKind kind);
std::optional<CallbackActionKind> CallbackActionFromName(std::string_view name);
// The file's field holding `argument` for the kind: "sound", "preset", "menu", "message" or "text".
std::string_view ArgumentField(CallbackActionKind kind);

} // namespace Kinetra::Core
