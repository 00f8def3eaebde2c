/*
 * Writes one of a score's two values as text, following the event that suits scoreType.
 * Subscriptions last from OnEnable to OnDisable, so scoreData and scoreType are looked at afresh
 * on each enabling.
 */
#include "framework/modules/score/ScoreDisplay.h"

#include "engine/ui/Image.h"

namespace Vantor::Modules::ScoreSystem {

std::string ScoreDisplay::GetDisplayName() const {
    return "ScoreDisplay => " + (scoreData ? scoreData->ScoreName() : std::string("None")) + " - " +
           std::string(ScoreTypeName(scoreType));
}

void ScoreDisplay::Start() {
    if (scoreImage && scoreData) scoreImage->SetSprite(scoreData->ScoreSprite());
}

void ScoreDisplay::OnEnable() {
    if (!scoreData) return;
    if (scoreType == ScoreType::BestScore) {
        _scoreSubscription = scoreData->OnBestScoreChanged.SubscribeScoped(
            [this](int bestScore) { UpdateText(std::to_string(bestScore)); });
        // The subscription reports later changes only, so the present value, which may have moved
        // while the display was disabled, is written here.
        UpdateText(std::to_string(scoreData->BestScore()));
    } else {
        _scoreSubscription =
            scoreData->OnScoreModified.SubscribeScoped([this](const ScoreData::ScoreModifyData& data) {
                UpdateText(std::to_string(data.CurrentScore));
            });
        UpdateText(std::to_string(scoreData->CurrentScore()));
    }
}

void ScoreDisplay::OnDisable() { _scoreSubscription.Release(); }

} // namespace Vantor::Modules::ScoreSystem
