/*
 * Holds a current and a best score and reports their changes through events. Add, Remove and
 * SetScore all go through Modify, which limits the value, raises the events, updates the best
 * score, marks it for saving and traces the result; the resets write their values directly. Only
 * the best score goes to the save store, and Setup puts the current one back to startAmount.
 */
#include "framework/modules/score/ScoreData.h"

#include "engine/save/SaveStore.h"
#include "framework/core/TraceKinds.h"
#include "framework/shared/SaturateToInt.h"
#include "framework/shared/StoredInRange.h"

#include <cstdint>
#include <limits>

namespace Vantor::Modules::ScoreSystem {

using Shared::ModifyOperation;

void ScoreData::Setup() {
    Engine::SaveStore::ClaimKey(Source(), BestScoreStoreKeyShape());
    SetBestScore(Shared::LoadIntInRange(GetBestScoreStoreKey(), startAmount,
                                        allowBelow0 ? std::numeric_limits<int>::min() : 0,
                                        std::numeric_limits<int>::max()));
    SetCurrentScore(startAmount);
    _hasChanged = false;
}

void ScoreData::Save(bool force) {
    if (!force && !_hasChanged) return;
    Engine::SaveStore::SetInt(GetBestScoreStoreKey(), _bestScore);
    _hasChanged = false;
}

void ScoreData::Add(int amount) {
    // The sum is taken in 64 bits, where two ints cannot overflow, and is narrowed to int
    // afterwards.
    Modify(Shared::SaturateToInt(std::int64_t{_currentScore} + amount), amount, ModifyOperation::Add);
}

void ScoreData::Remove(int amount) {
    Modify(Shared::SaturateToInt(std::int64_t{_currentScore} - amount), amount, ModifyOperation::Remove);
}

void ScoreData::SetScore(int newScore) { Modify(newScore, 0, ModifyOperation::Reset); }

// The event and the trace carry the amount asked for, not the one applied: with allowBelow0 off,
// removing 8 from 5 gives 0 and still reports 8.
void ScoreData::Modify(int newScore, int amount, ModifyOperation operation) {
    SetCurrentScore(AllowedScore(newScore));
    OnScoreModified.Invoke({_currentScore, _bestScore, amount, operation});
    UpdateBestScore();
    _hasChanged = true;
    RecordTrace(operation, amount);
}

void ScoreData::UpdateBestScore() {
    // The comparison is strict, so equalling the best does not count. With a best of 10, reaching
    // 12 sets the flag and the best; setting 12 again clears the flag.
    _hasBestScore = _bestScore < _currentScore;
    if (_hasBestScore) SetBestScore(_currentScore);
}

void ScoreData::ResetScore() {
    SetCurrentScore(startAmount);
    OnScoreModified.Invoke({_currentScore, _bestScore, 0, ModifyOperation::Reset});
    _hasChanged = true;
    RecordTrace(ModifyOperation::Reset, 0);
}

void ScoreData::ResetBestScore() {
    _hasBestScore = false;
    SetBestScore(startAmount);
    _hasChanged = true;
}

void ScoreData::ResetCompletely() {
    // The best score goes first so that the OnScoreModified raised by ResetScore already carries
    // the reset value.
    ResetBestScore();
    ResetScore();
}

void ScoreData::SetCurrentScore(int value) {
    if (value == _currentScore) return;
    _currentScore = value;
    OnScoreChanged.Invoke(value);
}

void ScoreData::SetBestScore(int value) {
    if (value == _bestScore) return;
    _bestScore = value;
    OnBestScoreChanged.Invoke(value);
}

void ScoreData::RecordTrace(ModifyOperation operation, int amount) const {
    Core::TraceKinds::Score(scoreID, Shared::ModifyOperationName(operation), amount, _currentScore,
                            _bestScore);
}

void ScoreData::Read(const Engine::AssetReader& reader) {
    scoreID = reader.String("scoreID", scoreID);
    scoreName = reader.String("scoreName", scoreName);
    scoreSprite = Engine::ReadSprite(reader, "scoreSprite", scoreSprite);
    allowBelow0 = reader.Bool("allowBelow0", allowBelow0);
    // allowBelow0 has to be read before this, as it decides whether startAmount has a lower bound
    // of 0.
    startAmount = allowBelow0
                      ? reader.Int("startAmount", startAmount)
                      : reader.IntInRange("startAmount", startAmount, 0, std::numeric_limits<int>::max());
}

} // namespace Vantor::Modules::ScoreSystem
