#pragma once
// The player's progress through the levels, as two stored numbers counted from 1: the level index,
// which cycles 1..levelsCount, and the continues level index, which counts every win plus one and never
// wraps. The continues index is the game's level number.
//
// Placing it: a component beneath the framework manager; the indices read 0 until the framework's load
// pass (LoadSave), which runs after every set-up.
//
//     services.CreateChild("Levels").AddComponent<LevelsManager>().levelsCount = 10;

#include "engine/core/Component.h"
#include "framework/core/ISave.h"
#include "framework/core/ISetup.h"

#include <string_view>

namespace Vantor::Modules::LevelsSystem {

class LevelsManager final : public Engine::Component, public Core::ISetup, public Core::ISave {
public:
    static constexpr std::string_view CurrentLevelIndexStoreKey = "CurrentLevelIndexStoreKey";
    static constexpr std::string_view CurrentContinuesLevelIndexStoreKey =
        "CurrentContinuesLevelIndexStoreKey";

    static LevelsManager* Instance() { return _instance.Get(); }

    int levelsCount = 10;

    Core::VantorManager* VantorManager() const override { return _vantorManager; }
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    int CurrentContinuesLevelIndex() const { return _currentContinuesLevelIndex; }
    // Neither wraps: after level levelsCount, the next level index is levelsCount + 1.
    int NextLevelIndex() const;
    int NextContinuesLevelIndex() const;

    // Loads nothing; the indices load in LoadSave.
    void Setup(Core::VantorManager* vantor) override;
    void LoadSave() override;
    void Save() override;

    // Advances both indices and commits them to the save store at once, so a win survives the game
    // being killed before its next save.
    void WinCurrentLevel();

private:
    inline static Engine::WeakRef<LevelsManager> _instance;

    Core::VantorManager* _vantorManager = nullptr;
    int _currentLevelIndex = 0;
    int _currentContinuesLevelIndex = 0;
    bool _hasChanged = false;
};

} // namespace Vantor::Modules::LevelsSystem
