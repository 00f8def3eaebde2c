/*
 * Declares the shape of each trace line once, as a constant that pairs a line name with its field
 * names. The template arguments give the field types in the same order as the names, so the two
 * lists must be changed together. All then gathers the schemas into one list that can be walked
 * without knowing the separate types.
 */
#pragma once
// The game's kinds of trace line. docs/trace.md describes each, and a test holds its table of kinds
// to this list and to those of the engine, the framework and the app.

#include "engine/trace/TraceKind.h"

#include <array>

namespace Fendra::Core::TraceKinds {

using Engine::TraceKind;
using namespace Engine::TraceFieldTypes;

inline constexpr TraceKind<Flag> PerfectClick{"perfect_click", {"correct"}};
// Types and names pair by position: level and cost are both Integer, so the compiler cannot notice
// if those two are swapped.
inline constexpr TraceKind<Text, Integer, Integer, Text> Upgrade{"upgrade",
                                                                 {"asset", "level", "cost", "result"}};
inline constexpr TraceKind<Text, Number, Flag> Skin{"skin", {"skin", "progression", "open"}};
inline constexpr TraceKind<Text, Text, Text> FighterState{"fighter_state", {"fighter", "state", "previous"}};
inline constexpr TraceKind<Text, Text, Number, Flag> Punch{"punch", {"hand", "clip", "stamina", "forced"}};
inline constexpr TraceKind<Text, Flag, Number, Number, Integer> PunchImpact{
    "punch_impact", {"hand", "connected", "damage", "actual", "reward"}};
inline constexpr TraceKind<Text, Flag> Dodge{"dodge", {"direction", "forced"}};
inline constexpr TraceKind<Text, Number, Number, Number, Flag> DamageTaken{
    "damage_taken", {"fighter", "amount", "actual", "health", "dead"}};
inline constexpr TraceKind<Text> EnemyAttack{"enemy_attack", {"phase"}};
inline constexpr TraceKind<Text, Flag, Text> EnemyPunch{"enemy_punch", {"hand", "hit", "reason"}};
inline constexpr TraceKind<Text> SuperPunch{"super_punch", {"phase"}};
// Shares the name super_punch with the kind above and adds a success field, so a reader of that
// name must accept lines with and without it.
inline constexpr TraceKind<Text, Flag> SuperPunchAnswer{"super_punch", {"phase", "success"}};
inline constexpr TraceKind<Text> Block{"block", {"phase"}};
inline constexpr TraceKind<Text, Number> Stun{"stun", {"phase", "duration"}};
inline constexpr TraceKind<Integer> Patrol{"patrol", {"point"}};
inline constexpr TraceKind<Text> Hint{"hint", {"text"}};
inline constexpr TraceKind<Text> TapRefused{"tap_refused", {"reason"}};
inline constexpr TraceKind<Text, Text> Knockout{"knockout", {"fighter", "phase"}};

// Filled by hand: a new kind is absent from the list until its schema is added here. The array's
// type and size are deduced from the entries, which works because Schema() gives the same type for
// all of them. Names are not unique in it, since super_punch appears twice.
inline constexpr std::array All{PerfectClick.Schema(), Upgrade.Schema(),     Skin.Schema(),
                                FighterState.Schema(), Punch.Schema(),       PunchImpact.Schema(),
                                Dodge.Schema(),        DamageTaken.Schema(), EnemyAttack.Schema(),
                                EnemyPunch.Schema(),   SuperPunch.Schema(),  SuperPunchAnswer.Schema(),
                                Block.Schema(),        Stun.Schema(),        Patrol.Schema(),
                                Hint.Schema(),         TapRefused.Schema(),  Knockout.Schema()};

} // namespace Fendra::Core::TraceKinds
