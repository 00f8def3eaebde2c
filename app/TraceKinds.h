#pragma once
// The app's kinds of trace line: what the runner saw and did around the game. docs/trace.md describes
// each, and a test holds its table of kinds to this list and to those of the engine, the framework and
// the game.

#include "engine/trace/TraceKind.h"

#include <array>

namespace Fendra::App::TraceKinds {

using Engine::TraceKind;
using namespace Engine::TraceFieldTypes;

inline constexpr TraceKind<Text, Text, Integer, Number, Number> Input{"input",
                                                                      {"event", "key", "pointer", "x", "y"}};
inline constexpr TraceKind<Text> Action{"action", {"action"}};
inline constexpr TraceKind<Text, Text> SceneLoaded{"scene_loaded", {"scene", "mode"}};
inline constexpr TraceKind<Text, Text, Integer> Save{"save", {"written", "deleted", "count"}};
inline constexpr TraceKind<Text, Flag> Command{"command", {"command", "accepted"}};
inline constexpr TraceKind<Integer, Integer, Flag, Number, Integer, Integer, Integer, Integer, Integer,
                           Integer, Integer>
    BotLevel{"bot_level",
             {"level", "stage", "won", "seconds", "health", "money", "health_upgrade", "power_upgrade",
              "stamina_upgrade", "reward_upgrade", "heap"}};

inline constexpr std::array All{Input.Schema(), Action.Schema(),  SceneLoaded.Schema(),
                                Save.Schema(),  Command.Schema(), BotLevel.Schema()};

} // namespace Fendra::App::TraceKinds
