#pragma once
// AnimationPlayer: the component that plays a node graph on its object.
//
// A graph holds clips (group nodes answering a named play event and owning the tween nodes reachable
// from them), tween nodes, and flow nodes. A caller plays an event by name and learns by the same name
// when the clip that answered it has finished:
//
//     auto& player = menu.AddComponent<Kinetra::Core::AnimationPlayer>();
//     player.graphAsset = "WinMenu";                 // assets/graphs/WinMenu.json
//     player.Play("Enter", [](const std::string& clip) { /* the "Enter" clip has finished */ });
//     player.OnClipCompleted.Subscribe([](const std::string& clip) { ... });   // every completion
//     co_await player.PlayAndWait("Exit");           // in a routine: on once "Exit" has finished
//
// The graph comes from the asset `graphAsset` names, read when the player first needs it (its Awake
// or its first Play), or from nodes added in code (AddNode, TryAddNode). A graph that cannot be read
// leaves the player empty after one error line naming the file. Players know no file format: they read
// assets through the reader the program installs once (SetGraphAssetReader), before the first player
// with a graphAsset needs it; the graph files provide it.
//
// Initialization runs once, on the first frame or at the first Play: the nodes are initialized by
// descending priority (tweens, then flow nodes, then auto-start nodes), keeping list order among
// equals, and registered by ID; nodes added later are not registered.
//
// Play(eventName, callback): keeps the callback (replacing any earlier one), activates the object if
// setAutoActiveOnPlay and it is inactive, initializes, clears every node (killing tweens without
// completing them, stopping waits), then raises OnPlayEvent, which starts every clip answering the
// event. So playing any event cancels whatever ran before, and a cancelled clip never reports. The
// callback is called by the first clip to complete after the Play that stored it.
//
// Disabling the player clears it, so a hidden menu leaves nothing running; destroying it leaves
// nothing that later touches it.

#include "animgraph/KinetraFwd.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Kinetra::Core {

class AnimationPlayer final : public Engine::Component {
public:
    using ClipCallback = std::function<void(const std::string&)>;
    // The graph asset of a name, or none after logging why.
    using GraphAssetReader = std::optional<LoadedGraph> (*)(std::string_view name);

    static void SetGraphAssetReader(GraphAssetReader reader) { _graphAssetReader = reader; }

    AnimationPlayer();
    ~AnimationPlayer() override;

    Engine::Event<const std::string&> OnClipCompleted;
    Engine::Event<const std::string&> OnPlayEvent;
    Engine::Event<> OnNodesChange;

    // The graph asset this player plays (the file's name without ".json"); empty for graphs built in
    // code.
    std::string graphAsset;
    std::string currentSelectedID;
    bool setAutoActiveOnPlay = true;
    std::vector<std::unique_ptr<BaseNode>> nodes;

    void Play(const std::string& eventName, ClipCallback callback = nullptr);
    // Whether a clip with at least one tween answers the event; playing it otherwise never completes.
    // Reads and initializes the graph as Play does.
    bool HasClip(const std::string& eventName);
    // Plays the event and gives a routine the wait for its callback: the routine goes on the frame after
    // the clip completes, and never if another Play cancels it first. The wait may be dropped (the
    // routine stopped) at any time; the callback left behind touches nothing of it.
    Engine::detail::WaitAwaiter PlayAndWait(const std::string& eventName);
    // Called by a group node when its clip has completed.
    void OnEventCompleted(const std::string& eventName);
    void ClearAnimation();

    std::vector<std::unique_ptr<BaseNode>>& GetNodes();
    bool GetNodeByID(const std::string& id, BaseNode*& node) const;
    bool TryAddNode(std::unique_ptr<BaseNode> node);
    bool TryRemoveNode(BaseNode& node);
    template <class T, class... Args>
    T& AddNode(Args&&... args);

    // How often the graph has been cleared. A flow that sees it change while it runs was cancelled
    // (by a trigger's Play, or by a callback disabling the player) and goes no further.
    std::uint64_t ClearCount() const { return _clearCount; }

    const std::string& CurrentSelectedID() const { return currentSelectedID; }
    void SetCurrentSelectedID(std::string selectedId);
    bool Initialized() const { return _initialized; }

    // The file errors about this graph name: the asset's file, or the object for graphs built in code.
    const std::string& GraphFile() const;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void LoadGraphAsset();
    void Initialize();

    inline static GraphAssetReader _graphAssetReader = nullptr;

    ClipCallback _onClipCompletedCallback;
    std::unordered_map<std::string, BaseNode*> _dictionary;
    std::string _graphFile;
    std::uint64_t _clearCount = 0;
    bool _initialized = false;
    bool _graphLoaded = false;
    int _playDepth = 0;
};

template <class T, class... Args>
T& AnimationPlayer::AddNode(Args&&... args) {
    auto node = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *node;
    TryAddNode(std::move(node));
    return added;
}

} // namespace Kinetra::Core
