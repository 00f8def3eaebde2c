#pragma once
// Which graph animates each page, popup and animated scene object: the data asset
// assets/interface/InterfaceGraphs.json, so that a designer gives any of them a graph, or takes it away,
// without code.
//
//     {"type": "InterfaceGraphs",
//      "pages": {"Pause": "MenuFade", "Start": ""},      // a menu page, by its menu name
//      "popups": {"Question": ""},                       // the question popup and the notification banner
//      "objects": {"Coin Burst": ""}}                    // scene objects that may run a graph of their own
//
// A value is a graph asset's name (assets/graphs/<name>.json); "" or a name the table leaves out means no
// graph: pages and popups then use their plain fade, objects run none. A page or popup with a graph plays
// its "Enter" and "Exit" events instead of the fade, so its graph answers both and completes them. An
// object's graph runs what its auto-start nodes start once the object is first active.

#include "animgraph/KinetraFwd.h"
#include "engine/EngineFwd.h"
#include "engine/assets/DataAsset.h"

#include <map>
#include <string>
#include <string_view>

namespace Fendra::Scenes {

enum class GraphedThing { Page, Popup, Object };

class InterfaceGraphs final : public Engine::DataAsset {
public:
    static constexpr std::string_view AssetType = "InterfaceGraphs";
    static constexpr std::string_view AssetName = "InterfaceGraphs";

    using Table = std::map<std::string, std::string, std::less<>>;

    const Table& Pages() const { return _pages; }
    const Table& Popups() const { return _popups; }
    const Table& Objects() const { return _objects; }
    // The graph named for it; empty for none.
    std::string GraphOf(GraphedThing kind, std::string_view name) const;

protected:
    void Read(const Engine::AssetReader& reader) override;

private:
    Table _pages;
    Table _popups;
    Table _objects;
};

// Gives `object` an animation player for the graph the table names for `name`; null when it names none
// (or there is no table, which the interface's builder reports).
Kinetra::Core::AnimationPlayer* AttachNamedGraph(Engine::GameObject& object, GraphedThing kind,
                                                 std::string_view name);

} // namespace Fendra::Scenes
