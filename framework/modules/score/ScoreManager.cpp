/*
 * Holds the scores in a list, which resets and saves walk through, and in a map by identifier,
 * which serves lookups. Setup rebuilds the map from the list, and AddCustomScore extends both.
 */
#include "framework/modules/score/ScoreManager.h"

#include "framework/modules/score/ScoreData.h"

#include <algorithm>

namespace Vantor::Modules::ScoreSystem {

void ScoreManager::Setup(Core::VantorManager* vantor) {
    _vantorManager = vantor;
    _instance = this;
    _scoreDic.clear();
    // Empty entries go before the loop, which uses each pointer unchecked, as do Save and
    // ResetAllScores.
    std::erase(scores, nullptr);
    for (ScoreData* score : scores) {
        _scoreDic.try_emplace(score->scoreID, score);
        score->Setup();
    }
    if (mainScore && std::find(scores.begin(), scores.end(), mainScore) == scores.end()) {
        mainScore->Setup();
        _scoreDic.try_emplace(mainScore->scoreID, mainScore);
    }
}

void ScoreManager::Save() {
    // When the main score is also listed, its second Save finds the changed flag cleared and
    // writes nothing.
    if (mainScore) mainScore->Save(false);
    for (ScoreData* score : scores) score->Save(false);
}

void ScoreManager::ResetAllScores() {
    if (mainScore) mainScore->ResetScore();
    for (ScoreData* score : scores) score->ResetScore();
}

void ScoreManager::AddCustomScore(ScoreData* scoreData) {
    // try_emplace reports false for a known identifier, so the newcomer is neither listed nor set
    // up.
    if (!scoreData || !_scoreDic.try_emplace(scoreData->scoreID, scoreData).second) return;
    scores.push_back(scoreData);
    scoreData->Setup();
}

bool ScoreManager::TryGetScoreData(const std::string& scoreID, ScoreData*& scoreData) const {
    const auto found = _scoreDic.find(scoreID);
    scoreData = found != _scoreDic.end() ? found->second : nullptr;
    return scoreData != nullptr;
}

} // namespace Vantor::Modules::ScoreSystem
