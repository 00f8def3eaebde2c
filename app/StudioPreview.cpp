/*
 * Plays an edited animation graph on a live menu page and reports how it went. Play checks the
 * text, writes it over the graph asset, gives the page a new player and starts the first phase.
 * From there each phase is moved on by the clip's completion, by Step when the clip takes too
 * long, or at once when there is no clip to play. Step therefore has to be called regularly while
 * a preview runs, and Status can be read at any point between.
 */
#include "app/StudioPreview.h"

#include "animgraph/core/AnimationPlayer.h"
#include "animgraph/core/NodeTarget.h"
#include "animgraph/files/GraphFile.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/menu/MenuManager.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace Fendra::App {
namespace {

using nlohmann::json;

Vantor::UI::MenuSystem::Menu* FindPage(const std::string& page) {
    Vantor::UI::MenuSystem::MenuManager* menus = Vantor::UI::MenuSystem::MenuManager::Instance();
    Vantor::UI::MenuSystem::Menu* menu = nullptr;
    if (!menus || !menus->TryGetMenu(page, menu)) return nullptr;
    return menu;
}

Kinetra::Core::AnimationPlayer* PagePlayer(const std::string& page) {
    Vantor::UI::MenuSystem::Menu* menu = FindPage(page);
    return menu ? menu->animationPlayer : nullptr;
}

// Walks the tree depth first, parents before children. The page itself has the empty path, its
// child Panel is "Panel", and a Title below that is "Panel/Title".
void ListTargets(Engine::GameObject& object, const std::string& path, json& targets) {
    json components = json::array();
    if (Kinetra::Core::FindTargetComponent<Engine::Transform>(object)) components.push_back("Transform");
    if (Kinetra::Core::FindTargetComponent<Engine::RectTransform>(object))
        components.push_back("RectTransform");
    if (Kinetra::Core::FindTargetComponent<Engine::CanvasGroup>(object)) components.push_back("CanvasGroup");
    if (Kinetra::Core::FindTargetComponent<Engine::Graphic>(object)) components.push_back("Graphic");
    if (Kinetra::Core::FindTargetComponent<Engine::MeshRenderer>(object))
        components.push_back("MeshRenderer");
    targets.push_back({{"path", path}, {"components", std::move(components)}});
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Engine::GameObject& child = object.GetChild(i);
        ListTargets(child, path.empty() ? child.Name() : path + "/" + child.Name(), targets);
    }
}

} // namespace

bool StudioPreview::Play(const std::string& page, const std::string& graphName, const std::string& graphText,
                         std::string& error) {
    Vantor::UI::MenuSystem::Menu* menu = FindPage(page);
    if (!menu) {
        error = "the game has no page named \"" + page + "\"";
        return false;
    }
    const std::optional<std::filesystem::path> file = Engine::Resources::PathOf(graphName);
    // Only a name that resolves to a file directly inside a folder called graphs is accepted,
    // because that file is overwritten below.
    if (graphName.empty() || !file || file->parent_path().filename() != "graphs") {
        error = "the game has no graph asset named \"" + graphName + "\"";
        return false;
    }
    // With exceptions turned off, bad text gives a discarded value to test for.
    const json document = json::parse(graphText, nullptr, false);
    if (document.is_discarded()) {
        error = graphName + ": the text is not JSON";
        return false;
    }
    std::vector<std::string> problems;
    try {
        // Read once before writing, so a graph the reader refuses leaves the file on disk as it
        // was. Lesser problems are collected and shown in the status.
        Kinetra::Files::ReadGraph(document, file->string(), problems);
    } catch (const Kinetra::Files::GraphError& refused) {
        error = refused.what();
        return false;
    }
    std::ofstream out(*file, std::ios::binary | std::ios::trunc);
    out << graphText;
    out.close();
    // Tested after closing, so a failure to open, write or flush shows up here.
    if (!out) {
        error = file->string() + ": cannot be written";
        return false;
    }

    // A fresh player reads the graph anew; the page's earlier one goes with whatever it was playing.
    Engine::GameObject& object = menu->GetGameObject();
    if (Kinetra::Core::AnimationPlayer* previous = menu->animationPlayer) {
        previous->ClearAnimation();
        Engine::Destroy(*previous);
    }
    auto& player = object.AddComponent<Kinetra::Core::AnimationPlayer>();
    player.graphAsset = graphName;
    menu->animationPlayer = &player;

    // The state changes only once all checks have passed: a refused Play leaves the status of the
    // preview before it. The new number also marks older completions as stale.
    ++_run;
    _page = page;
    _graph = graphName;
    // Read before the page is activated below, since it decides how the preview ends.
    _pageWasShown = object.ActiveSelf();
    // Below zero means not measured, and Status then leaves the time out.
    _enterSeconds = -1.0;
    _exitSeconds = -1.0;
    _problems = std::move(problems);
    // As the page does when it opens: drawn over the pages beside it.
    if (Engine::GameObject* parent = object.Parent(); parent && menu->setAsLastChild)
        object.SetSiblingIndex(static_cast<int>(parent->ChildCount()) - 1);
    object.SetActive(true);
    PlayPhase(Phase::Enter);
    return true;
}

void StudioPreview::PlayPhase(Phase phase) {
    _phase = phase;
    if (phase == Phase::Done) {
        // A page that was hidden before the preview is hidden again; one that was shown stays up
        // after its second Enter.
        if (Vantor::UI::MenuSystem::Menu* menu = FindPage(_page); menu && !_pageWasShown)
            menu->GetGameObject().SetActive(false);
        return;
    }
    const char* eventName = phase == Phase::Exit ? "Exit" : "Enter";
    Kinetra::Core::AnimationPlayer* player = PagePlayer(_page);
    if (!player || !player->HasClip(eventName)) {
        // Again repeats Enter, whose missing clip has already been reported.
        if (phase != Phase::Again)
            _problems.push_back(std::string("no clip with a tween answers \"") + eventName +
                                "\"; the page fades instead");
        // The phases only move forward, so this recursion ends at Done even when the graph has no
        // clips at all.
        PlayPhase(NextPhase());
        return;
    }
    _eventStarted = Engine::Time::UnscaledNowPrecise();
    // The callback keeps the number of its own run, so Completed can ignore a clip that an earlier
    // Play started.
    const std::uint64_t run = _run;
    player->Play(eventName, [this, run](const std::string&) { Completed(run); });
}

void StudioPreview::Step() {
    if (_phase == Phase::Done) return;
    Vantor::UI::MenuSystem::Menu* menu = FindPage(_page);
    // The limit counts from the start of the current clip, not of the preview: with a graphTimeout
    // of 2, a clip started at 10.0 s is given up from 12.0 s on.
    if (!menu || Engine::Time::UnscaledNowPrecise() - _eventStarted < menu->graphTimeout) return;
    const char* eventName = _phase == Phase::Exit ? "Exit" : "Enter";
    _problems.push_back(std::string("\"") + eventName + "\" did not complete within " +
                        Engine::FormatShortest(menu->graphTimeout) + " s; the page fades instead");
    if (menu->animationPlayer) menu->animationPlayer->ClearAnimation();
    PlayPhase(NextPhase());
}

// A page that was shown goes through Enter, Exit, Again and Done, which brings it back; a hidden
// one goes from Exit straight to Done.
StudioPreview::Phase StudioPreview::NextPhase() const {
    if (_phase == Phase::Enter) return Phase::Exit;
    if (_phase == Phase::Exit && _pageWasShown) return Phase::Again;
    return Phase::Done;
}

void StudioPreview::Completed(std::uint64_t run) {
    if (run != _run) return;
    // Taken before the next phase starts, which resets the start time.
    const double seconds = Engine::Time::UnscaledNowPrecise() - _eventStarted;
    if (_phase == Phase::Enter) _enterSeconds = seconds;
    if (_phase == Phase::Exit) _exitSeconds = seconds;
    PlayPhase(NextPhase());
}

std::string StudioPreview::Status() const {
    // Indexed by the phase's numeric value, so the names must keep the order of the enum.
    static constexpr const char* PhaseNames[] = {"Enter", "Exit", "Again", "done"};
    json status = {
        {"run", _run}, {"page", _page}, {"graph", _graph}, {"phase", PhaseNames[static_cast<int>(_phase)]}};
    if (_enterSeconds >= 0.0) status["enterSeconds"] = _enterSeconds;
    if (_exitSeconds >= 0.0) status["exitSeconds"] = _exitSeconds;
    status["problems"] = _problems;
    return status.dump();
}

std::string StudioPreview::TargetPaths(const std::string& page) {
    json targets = json::array();
    // An unknown page gives an empty array, not an error.
    if (Vantor::UI::MenuSystem::Menu* menu = FindPage(page)) ListTargets(menu->GetGameObject(), "", targets);
    return targets.dump();
}

} // namespace Fendra::App
