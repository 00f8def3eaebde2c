#pragma once
// The names of the game's sound effects: each is a SoundData asset in assets/sounds, registered with
// the sound service at start-up and played by name on its effects source.

#include <array>
#include <string_view>

namespace Fendra::Core::Sounds {

// The game loop plays these three itself, by these names.
inline constexpr std::string_view StartGame = "Start Game";
inline constexpr std::string_view WinGame = "Win Game";
inline constexpr std::string_view LoseGame = "Lose Game";

inline constexpr std::string_view PunchWhoosh = "Punch Whoosh";
inline constexpr std::string_view PunchImpact = "Punch Impact";
inline constexpr std::string_view BlockedHit = "Blocked Hit";
inline constexpr std::string_view HitTaken = "Hit Taken";
inline constexpr std::string_view EnemyWarning = "Enemy Warning";
inline constexpr std::string_view EnemySwing = "Enemy Swing";
inline constexpr std::string_view DodgeWhoosh = "Dodge Whoosh";
inline constexpr std::string_view TimingSuccess = "Timing Success";
inline constexpr std::string_view TimingMiss = "Timing Miss";
inline constexpr std::string_view Stun = "Stun";
inline constexpr std::string_view EnemyFall = "Enemy Fall";
inline constexpr std::string_view Coins = "Coins";
inline constexpr std::string_view Purchase = "Purchase";
inline constexpr std::string_view Refused = "Refused";
// A punch refused by the overheated stamina gauge: shorter than Refused, as taps may come fast.
inline constexpr std::string_view Overheated = "Overheated";

inline constexpr std::array All{StartGame, WinGame,      LoseGame,   PunchWhoosh, PunchImpact,   BlockedHit,
                                HitTaken,  EnemyWarning, EnemySwing, DodgeWhoosh, TimingSuccess, TimingMiss,
                                Stun,      EnemyFall,    Coins,      Purchase,    Refused,       Overheated};

// Plays the named effect through the sound service; nothing when there is no service.
void Play(std::string_view name);

} // namespace Fendra::Core::Sounds
