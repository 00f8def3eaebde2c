#pragma once
// Shows a score's current value, refreshed on every add, remove, set and reset, or its best value,
// refreshed on every new best, while enabled.

#include "engine/EngineFwd.h"
#include "engine/events/Event.h"
#include "framework/modules/score/ScoreData.h"
#include "framework/modules/score/ScoreType.h"
#include "framework/shared/BaseDisplay.h"

#include <string>

namespace Vantor::Modules::ScoreSystem {

class ScoreDisplay final : public Shared::BaseDisplay {
public:
    ScoreData* scoreData = nullptr;
    Engine::Image* scoreImage = nullptr;
    ScoreType scoreType = ScoreType::CurrentScore;

    // "ScoreDisplay => Score - BestScore"
    std::string GetDisplayName() const override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription _scoreSubscription;
};

} // namespace Vantor::Modules::ScoreSystem
