#pragma once
// The score service: sets every score up at framework set-up, finds scores by identifier, and resets
// and saves them. MainScore is the score the rest of the framework addresses directly.
//
// Placing it: a component beneath the framework manager, with `mainScore` also listed in `scores`,
// since resets and saves treat it first and then every listed score.
//
//     auto& scores = services.CreateChild("Scores").AddComponent<ScoreManager>();
//     scores.mainScore = Engine::Resources::Load<ScoreData>("MainScore");
//     scores.scores = {scores.mainScore};

#include "engine/core/Component.h"
#include "framework/VantorFwd.h"
#include "framework/core/ISave.h"
#include "framework/core/ISetup.h"

#include <map>
#include <string>
#include <vector>

namespace Vantor::Modules::ScoreSystem {

class ScoreManager final : public Engine::Component, public Core::ISetup, public Core::ISave {
public:
    static ScoreManager* Instance() { return _instance.Get(); }

    ScoreData* mainScore = nullptr;
    std::vector<ScoreData*> scores;

    Core::VantorManager* VantorManager() const override { return _vantorManager; }
    // Of two scores sharing an identifier, the first listed is the one found by it. Empty entries, as
    // left by an asset that failed to load, are dropped from `scores`. A main score missing from the
    // list is loaded as well, so that saving it cannot overwrite the stored best with one never read.
    void Setup(Core::VantorManager* vantor) override;
    // Scores load in Setup.
    void LoadSave() override {}
    void Save() override;

    ScoreData* MainScore() const { return mainScore; }
    void ResetAllScores();
    // A score whose identifier is already known is left out.
    void AddCustomScore(ScoreData* scoreData);
    bool TryGetScoreData(const std::string& scoreID, ScoreData*& scoreData) const;
    std::vector<ScoreData*>& GetAllScores() { return scores; }

private:
    inline static Engine::WeakRef<ScoreManager> _instance;

    Core::VantorManager* _vantorManager = nullptr;
    std::map<std::string, ScoreData*, std::less<>> _scoreDic;
};

} // namespace Vantor::Modules::ScoreSystem
