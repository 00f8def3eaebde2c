/*
 * Each constant ties a line name and its field names to the types of the values a caller passes,
 * and calling the constant writes the line, as GameManager does with IsGameOn(isGameOn). Two
 * constants may share one line name when their fields differ. All gathers the schemas of the
 * constants, so code can walk the kinds without naming them.
 */
#pragma once
// The framework's kinds of trace line. docs/trace.md describes each, and a test holds its table of
// kinds to this list and to those of the engine, the game and the app.

#include "engine/trace/TraceKind.h"

#include <array>

namespace Vantor::Core::TraceKinds {

using Engine::TraceKind;
using namespace Engine::TraceFieldTypes;

// Types and field names pair up by position, so a new field needs an entry in both lists at the
// same place.
inline constexpr TraceKind<Text, Text> WidgetState{"widget_state", {"widget", "state"}};
inline constexpr TraceKind<Flag> SceneLoader{"scene_loader", {"loading"}};
inline constexpr TraceKind<Text, Text> GameState{"game_state", {"state", "previous"}};
inline constexpr TraceKind<Flag> IsGameOn{"is_game_on", {"value"}};
inline constexpr TraceKind<Text, Text, Integer, Integer, Integer> Wallet{
    "wallet", {"wallet", "operation", "amount", "current", "game"}};
inline constexpr TraceKind<Text, Text, Integer, Integer, Integer> Score{
    "score", {"score", "operation", "amount", "current", "best"}};
inline constexpr TraceKind<Text, Text, Flag, Text> Notification{"notification",
                                                                {"text", "icon", "forced", "result"}};
inline constexpr TraceKind<Text, Text, Flag, Text> Menu{"menu", {"name", "action", "animated", "how"}};
inline constexpr TraceKind<Text, Text> Button{"button", {"object", "button_type"}};
inline constexpr TraceKind<Text, Flag> Switch{"switch", {"object", "value"}};
// Both question kinds write the line name "question"; the second field, "answer" or "dropped",
// tells them apart.
inline constexpr TraceKind<Text, Text> QuestionAnswered{"question", {"text", "answer"}};
inline constexpr TraceKind<Text, Flag> QuestionDropped{"question", {"text", "dropped"}};
inline constexpr TraceKind<Text> Splash{"splash", {"phase"}};
inline constexpr TraceKind<Text, Number> SplashLoading{"splash", {"phase", "progress"}};

// The array's size is deduced from this list, so a kind left out still compiles. It holds 14
// schemas but 12 distinct names, since "question" and "splash" each appear twice.
inline constexpr std::array All{
    WidgetState.Schema(), SceneLoader.Schema(),  GameState.Schema(),        IsGameOn.Schema(),
    Wallet.Schema(),      Score.Schema(),        Notification.Schema(),     Menu.Schema(),
    Button.Schema(),      Switch.Schema(),       QuestionAnswered.Schema(), QuestionDropped.Schema(),
    Splash.Schema(),      SplashLoading.Schema()};

} // namespace Vantor::Core::TraceKinds
