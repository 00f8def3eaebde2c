#pragma once
// What every run of the game sets up alike, headless or in a window: where assets and saves live, and
// the game's scenes.

#include "app/CommandLine.h"
#include "engine/EngineFwd.h"

#include <memory>
#include <string>

namespace Fendra::App {

// Resources load from --assets when it is given; false, with `error` set, when it names no folder.
bool UseAssetsFolder(const RunOptions& options, std::string& error);

// The save file in --save-dir, or in the player's data folder, held by this run alone: null, with `error`
// set, when another copy of the game is using that folder.
std::unique_ptr<Engine::ISaveStore> OpenSaveStore(const RunOptions& options, std::string& error);

// The outbox of progression events beside the save file; opened after the store, which makes the folder.
std::unique_ptr<Engine::IAnalyticsSink> OpenAnalyticsOutbox(const RunOptions& options);

// Adds the game's scenes to the runtime and loads the first; it becomes active on the first frame.
// With --debug-panel the game scene carries the testers' panel.
void LoadGameScenes(Engine::Runtime& runtime, const RunOptions& options);

// With --capture-pointer, the pointer overlay for screen recordings, kept through every scene load.
void AddCapturePointer(Engine::Runtime& runtime, const RunOptions& options);

} // namespace Fendra::App
