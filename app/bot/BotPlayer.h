#pragma once
// The built-in player: an input source that looks at the screen each frame, decides, and taps the way
// a finger would (a press, and its release in the next frame). With a number of levels to play it
// quits the game once they are played.

#include "app/bot/BotBrain.h"
#include "app/bot/LevelReport.h"
#include "app/bot/ScreenReader.h"
#include "engine/EngineFwd.h"
#include "engine/input/InputEvent.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Fendra::App::Bot {

class BotPlayer final : public Engine::IInputSource {
public:
    // A narrating bot logs each tap but its punches as it makes it.
    BotPlayer(const BotSettings& settings, std::uint64_t seed, std::optional<int> levels, bool narrates);

    // The runtime whose screen the bot reads; until then it does nothing.
    void Watch(Engine::Runtime& runtime) { _runtime = &runtime; }
    void Poll(double time, std::vector<Engine::InputEvent>& events) override;

    // The summary of the levels played so far.
    std::string Summary() const { return _report.Summary(); }

private:
    Engine::Runtime* _runtime = nullptr;
    ScreenReader _reader;
    BotBrain _brain;
    LevelReport _report;
    std::optional<int> _levels;
    bool _narrates;
    std::optional<glm::vec2> _pressed;
    bool _quitSent = false;
};

} // namespace Fendra::App::Bot
