#pragma once
// Kinetra Studio's preview: the graph a designer is editing, played by the running game on one of its
// pages, without reloading anything. The studio hands over the graph's text after each edit; the
// preview installs it as the page's graph (the game's copy of the graph asset is replaced, so the page
// and every later reading of the asset play it) and plays the page in ("Enter"), then out ("Exit").
// A page that was hidden is hidden again afterwards, one that was shown plays "Enter" once more.
//
// The browser run offers it to the studio's page only when the game was started for the studio
// (--studio); headless runs drive it in tests.

#include <cstdint>
#include <string>
#include <vector>

namespace Fendra::App {

class StudioPreview {
public:
    // False, with the reason in `error`, for a page the game has not, a graph name that is not one of
    // the game's graph assets, or a text the graph reader refuses; nothing is installed then.
    bool Play(const std::string& page, const std::string& graphName, const std::string& graphText,
              std::string& error);

    // Once a frame: gives up on a clip that has played longer than its page waits for one
    // (Menu::graphTimeout of real time), as the page would, and goes on with the next event.
    void Step();

    // What the latest preview has done, as JSON: {"run": 3, "page": "Pause", "graph": "MenuFade",
    // "phase": "Enter" | "Exit" | "Again" | "done", "enterSeconds": 0.31, "exitSeconds": 0.2,
    // "problems": ["..."]}. Seconds are real time from playing an event to its clip's completion,
    // present once it completed; "problems" holds what the graph reader warned of and why a clip did not
    // play; "run" is 0 before the first preview.
    std::string Status() const;

    // The objects below the page a tween may target, as JSON: [{"path": "", "components":
    // ["Transform", "RectTransform", "CanvasGroup"]}, {"path": "Panel", ...}, ...]; [] for an unknown
    // page.
    static std::string TargetPaths(const std::string& page);

private:
    enum class Phase { Enter, Exit, Again, Done };

    void PlayPhase(Phase phase);
    Phase NextPhase() const;
    void Completed(std::uint64_t run);

    std::uint64_t _run = 0;
    std::string _page;
    std::string _graph;
    Phase _phase = Phase::Done;
    bool _pageWasShown = false;
    double _eventStarted = 0.0;
    double _enterSeconds = -1.0;
    double _exitSeconds = -1.0;
    std::vector<std::string> _problems;
};

} // namespace Fendra::App
