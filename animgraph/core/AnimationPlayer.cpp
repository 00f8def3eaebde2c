#include "animgraph/core/AnimationPlayer.h"

#include "animgraph/core/AnimationGraph.h"
#include "animgraph/core/BaseNode.h"
#include "animgraph/core/GroupNode.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

#include <algorithm>

namespace Kinetra::Core {
namespace {

// Plays nested this deep only come from triggers that restart their own flow without a wait in between,
// which would otherwise recurse until the stack runs out.
constexpr int MaximumPlayDepth = 32;

} // namespace

AnimationPlayer::AnimationPlayer() = default;

// Clears while the nodes still exist, since the members are destroyed only after this body.
AnimationPlayer::~AnimationPlayer() { ClearAnimation(); }

void AnimationPlayer::Play(const std::string& eventName, ClipCallback callback) {
    LoadGraphAsset();
    if (_playDepth >= MaximumPlayDepth) {
        Engine::Debug::LogError(GraphFile() + ": \"" + eventName +
                                "\" is played over and over without a wait; the graph stops here");
        return;
    }
    ++_playDepth;
    _onClipCompletedCallback = std::move(callback);
    if (setAutoActiveOnPlay && !GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
    Initialize();
    ClearAnimation();
    OnPlayEvent.Invoke(eventName);
    --_playDepth;
}

bool AnimationPlayer::HasClip(const std::string& eventName) {
    LoadGraphAsset();
    Initialize();
    return std::any_of(nodes.begin(), nodes.end(), [&](const std::unique_ptr<BaseNode>& node) {
        const auto* clip = dynamic_cast<const GroupNode*>(node.get());
        return clip && clip->AnswersWithTweens(eventName);
    });
}

Engine::detail::WaitAwaiter AnimationPlayer::PlayAndWait(const std::string& eventName) {
    // The flag is shared by the callback and the wait, so whichever outlives the other still has a
    // valid bool.
    auto completed = std::make_shared<bool>(false);
    Play(eventName, [completed](const std::string&) { *completed = true; });
    return Engine::WaitUntil([completed] { return *completed; });
}

void AnimationPlayer::OnEventCompleted(const std::string& eventName) {
    // Taken out first, so that a Play made by a listener or by the callback itself keeps its own.
    ClipCallback callback = std::exchange(_onClipCompletedCallback, nullptr);
    OnClipCompleted.Invoke(eventName);
    if (callback) callback(eventName);
}

void AnimationPlayer::ClearAnimation() {
    // Counted before the nodes are cleared; PerformOutputPort compares this number and stops
    // entering links once it has changed.
    ++_clearCount;
    for (const auto& node : nodes) node->ClearNode();
}

std::vector<std::unique_ptr<BaseNode>>& AnimationPlayer::GetNodes() {
    LoadGraphAsset();
    return nodes;
}

bool AnimationPlayer::GetNodeByID(const std::string& id, BaseNode*& node) const {
    const auto found = _dictionary.find(id);
    // On a miss `node` is left as it was, so the return value must be checked.
    if (found == _dictionary.end()) return false;
    node = found->second;
    return true;
}

bool AnimationPlayer::TryAddNode(std::unique_ptr<BaseNode> node) {
    nodes.push_back(std::move(node));
    OnNodesChange.Invoke();
    return true;
}

bool AnimationPlayer::TryRemoveNode(BaseNode& node) {
    const auto found =
        std::find_if(nodes.begin(), nodes.end(), [&](const auto& held) { return held.get() == &node; });
    if (found == nodes.end()) return false;
    node.ClearNode();
    // Matched by pointer, not by ID, so removing a node with a duplicate ID keeps the entry of the
    // first one. This must precede the erase below, which destroys the node.
    std::erase_if(_dictionary, [&](const auto& entry) { return entry.second == &node; });
    nodes.erase(found);
    OnNodesChange.Invoke();
    return true;
}

void AnimationPlayer::SetCurrentSelectedID(std::string selectedId) {
    currentSelectedID = std::move(selectedId);
    OnNodesChange.Invoke();
}

const std::string& AnimationPlayer::GraphFile() const { return _graphFile.empty() ? Name() : _graphFile; }

void AnimationPlayer::Awake() { LoadGraphAsset(); }

void AnimationPlayer::Start() { Initialize(); }

void AnimationPlayer::OnDisable() { ClearAnimation(); }

void AnimationPlayer::LoadGraphAsset() {
    if (_graphLoaded || graphAsset.empty()) return;
    _graphLoaded = true;
    if (!_graphAssetReader) {
        Engine::Debug::LogError("graph \"" + graphAsset +
                                "\": no graph reader is installed; the player stays empty");
        return;
    }
    std::optional<LoadedGraph> loaded = _graphAssetReader(graphAsset);
    if (!loaded) return;
    _graphFile = std::move(loaded->file);
    setAutoActiveOnPlay = loaded->graph.setAutoActiveOnPlay;
    currentSelectedID = std::move(loaded->graph.currentSelectedID);
    for (auto& node : loaded->graph.nodes) nodes.push_back(std::move(node));
}

void AnimationPlayer::Initialize() {
    if (_initialized) return;
    // Set before the nodes run, so a Play made from a node's Initialize does not start a second
    // pass.
    _initialized = true;
    std::vector<BaseNode*> ordered;
    ordered.reserve(nodes.size());
    for (const auto& node : nodes) ordered.push_back(node.get());
    // A stable sort keeps list order among equals: priorities 0, 1, 0 run as the second node, then
    // the first, then the third. Sorting pointers leaves `nodes` itself in its own order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const BaseNode* a, const BaseNode* b) {
        return a->GetPriority() > b->GetPriority();
    });
    for (BaseNode* node : ordered) {
        node->Initialize(*this);
        // Graph files with a duplicate ID are refused; in a graph built in code links reach the first.
        if (!_dictionary.emplace(node->ID(), node).second) {
            Engine::Debug::LogError(GraphFile() + ": " + NodeLabel(*node) +
                                    ": another node already has this ID");
        }
    }
    // A separate pass, because only now are the IDs registered and links between nodes can be
    // looked up.
    for (BaseNode* node : ordered) node->OnInitializeCompleted();
}

} // namespace Kinetra::Core
