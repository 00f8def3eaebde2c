#pragma once
// Debug keys for the main score: with left Shift held, Up Arrow adds 10 and Down Arrow removes 10.
// Does nothing while there is no score service or it has no main score.

#include "engine/core/Component.h"

namespace Vantor::Modules::DebugModule {

class GameDebugManager final : public Engine::Component {
public:
    static constexpr int ScoreStep = 10;

    void Update() override;
};

} // namespace Vantor::Modules::DebugModule
