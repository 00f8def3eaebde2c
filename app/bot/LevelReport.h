#pragma once
// The bot's account of its levels: it watches the game's state, and when a fight ends writes one line
// on the log and one "bot_level" trace line (level, stage, won or lost, seconds of game time from the
// first tap of the fight to its end, health left, money, upgrade levels, and the heap in use as the
// fight began, when every level stands at the same point: a fresh scene, nothing fallen yet), and at
// the end a summary of every level.

#include "framework/VantorFwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Fendra::App::Bot {

class LevelReport {
public:
    // Follows the game at `time` (seconds of game time); true in the frame in which a level ended.
    bool Observe(double time);

    int LevelsPlayed() const { return _won + _lost; }
    // The summary line: levels played, won and lost, fighting time, the level reached, money, upgrades.
    std::string Summary() const;

    // The bytes the process has allocated and not freed, where the C library can tell (0 otherwise).
    static std::int64_t HeapInUse();

private:
    struct Fight {
        int level = 0;
        int stage = 0;
        double startedAt = 0.0;
        std::int64_t heapAtStart = 0;
    };

    void Report(const Fight& fight, bool won, double time);

    std::optional<Fight> _fight;
    // The state seen last, so that each end is counted once.
    const Vantor::Modules::GameLoop::States::GameState_Base* _lastState = nullptr;
    int _won = 0;
    int _lost = 0;
    double _fightingSeconds = 0.0;
};

} // namespace Fendra::App::Bot
