#pragma once
// A score: the current score of the game being played, which always starts at startAmount, and the best
// score, kept in the save store under "BestScoreKey" + scoreID.
//
//     {"type": "ScoreData", "scoreID": "MainScore", "scoreName": "Score", "scoreSprite": "StarIcon",
//      "startAmount": 0, "allowBelow0": false}
//
// Every add, remove, set and reset raises OnScoreModified before the best score is updated, so the
// record carries the best score from before the change.

#include "engine/assets/DataAsset.h"
#include "engine/events/Event.h"
#include "engine/save/SavedKeyClaims.h"
#include "engine/ui/Sprite.h"
#include "framework/core/ModifyOperation.h"

#include <string>
#include <string_view>

namespace Vantor::Modules::ScoreSystem {

class ScoreData final : public Engine::DataAsset {
public:
    static constexpr std::string_view AssetType = "ScoreData";

    struct ScoreModifyData {
        int CurrentScore = 0;
        // The best score before this change's best-score update.
        int BestScore = 0;
        // 0 for a set or a reset.
        int ModifiedAmount = 0;
        // A direct set is reported as a Reset.
        Shared::ModifyOperation Operation = Shared::ModifyOperation::Add;
    };

    std::string scoreID = "ScoreID";
    std::string scoreName = "Score Name";
    Engine::Sprite scoreSprite;
    int startAmount = 0;
    bool allowBelow0 = false;

    Engine::Event<int> OnScoreChanged;
    Engine::Event<ScoreModifyData> OnScoreModified;
    Engine::Event<int> OnBestScoreChanged;

    const std::string& ScoreID() const { return scoreID; }
    const std::string& ScoreName() const { return scoreName; }
    const Engine::Sprite& ScoreSprite() const { return scoreSprite; }
    int CurrentScore() const { return _currentScore; }
    int BestScore() const { return _bestScore; }
    // Whether the latest add, remove or set made a new best score.
    bool HasBestScore() const { return _hasBestScore; }

    // Loads the best score (startAmount for a new player) and puts the current score at startAmount.
    void Setup();
    // Writes the best score when it may have changed since the last load or save, or always with `force`.
    void Save(bool force);

    void Add(int amount);
    void Remove(int amount);
    void SetScore(int newScore);
    // The current score back to startAmount; the best score stays.
    void ResetScore();
    void ResetBestScore();
    void ResetCompletely();

protected:
    void Read(const Engine::AssetReader& reader) override;

private:
    Engine::SavedKeyShape BestScoreStoreKeyShape() const { return {"BestScoreKey", scoreID, ""}; }
    std::string GetBestScoreStoreKey() const { return BestScoreStoreKeyShape().Key(); }
    // Both writers tell their listeners only of a real change, and neither clamps.
    void SetCurrentScore(int value);
    void SetBestScore(int value);
    void Modify(int newScore, int amount, Shared::ModifyOperation operation);
    int AllowedScore(int score) const { return !allowBelow0 && score < 0 ? 0 : score; }
    void UpdateBestScore();
    void RecordTrace(Shared::ModifyOperation operation, int amount) const;

    bool _hasChanged = false;
    int _currentScore = 0;
    int _bestScore = 0;
    bool _hasBestScore = false;
};

} // namespace Vantor::Modules::ScoreSystem
