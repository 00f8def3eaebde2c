/*
 * Turns the brain's decisions into input events, one poll at a time: it releases the last press,
 * lets the level report look at the game, then reads the screen and perhaps presses again.
 */
#include "app/bot/BotPlayer.h"

#include "engine/log/Debug.h"
#include "engine/runtime/Runtime.h"

namespace Fendra::App::Bot {

BotPlayer::BotPlayer(const BotSettings& settings, std::uint64_t seed, std::optional<int> levels,
                     bool narrates)
    : _brain(settings, seed), _levels(levels), _narrates(narrates) {}

void BotPlayer::Poll(double time, std::vector<Engine::InputEvent>& events) {
    if (!_runtime || _quitSent) return;
    // Released before the quit check, so that no press is left hanging when the bot quits.
    if (_pressed) {
        events.push_back({.type = Engine::InputEventType::PointerUp, .position = *_pressed});
        _pressed.reset();
    }
    // Observe comes first in the condition because it must run on each poll, with or without a
    // level limit.
    if (_report.Observe(time) && _levels && _report.LevelsPlayed() >= *_levels) {
        events.push_back({.type = Engine::InputEventType::Quit});
        _quitSent = true;
        return;
    }
    if (const std::optional<BotTap> tap = _brain.Decide(_reader.Read(*_runtime), time)) {
        events.push_back({.type = Engine::InputEventType::PointerDown, .position = tap->point});
        _pressed = tap->point;
        if (_narrates && tap->what != "punch") Engine::Debug::Log("Bot " + tap->what);
    }
}

} // namespace Fendra::App::Bot
