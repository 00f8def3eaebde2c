#pragma once
// The engine's kinds of trace line. docs/trace.md describes each, and a test holds its table of kinds
// to this list and to those of the framework, the game and the app.

#include "engine/trace/TraceKind.h"

#include <array>

namespace Engine::TraceKinds {

// Declared by name: a using-directive would make Text ambiguous with the interface's Text.
using TraceFieldTypes::Flag;
using TraceFieldTypes::Integer;
using TraceFieldTypes::Number;
using TraceFieldTypes::Text;

inline constexpr TraceKind<Text, Text> Log{"log", {"level", "text"}};
inline constexpr TraceKind<Text, Text, Number, Number, Flag, Flag, Flag> Sound{
    "sound", {"clip", "object", "volume", "pitch", "muted", "oneShot", "loop"}};
inline constexpr TraceKind<Flag> Audio{"audio", {"suspended"}};
inline constexpr TraceKind<Text> Feedback{"feedback", {"object"}};
inline constexpr TraceKind<Text, Text, Integer> Analytics{"analytics", {"status", "name", "score"}};
inline constexpr TraceKind<Text, Flag> Haptic{"haptic", {"preset", "played"}};
inline constexpr TraceKind<Text, Flag> Screenshot{"screenshot", {"file", "saved"}};
inline constexpr TraceKind<Text, Text> Ragdoll{"ragdoll", {"phase", "object"}};
inline constexpr TraceKind<Flag, Text> SaveFlush{"save_flush", {"ok", "error"}};

inline constexpr std::array All{Log.Schema(),        Sound.Schema(),     Audio.Schema(),
                                Feedback.Schema(),   Analytics.Schema(), Haptic.Schema(),
                                Screenshot.Schema(), Ragdoll.Schema(),   SaveFlush.Schema()};

} // namespace Engine::TraceKinds
