#pragma once
// The base of every node of a graph: a plain object inside its player's node list, not a component.
//
// A node is made with its default field values and a fresh ID (kept if a persisted one is loaded over
// it), initialized once by its player, then entered through links: EnterNode runs it, and a node that
// continues performs one of its output ports, which enters the linked nodes one after another, each to
// the end before the next. ClearNode stops whatever the node has running.
//
// The editor's questions (title, extra text, icon, class, search name) are answered by each kind with
// fixed strings; Kind names the concrete class in graph files.

#include "animgraph/KinetraFwd.h"
#include "animgraph/core/NodePort.h"
#include "engine/events/Event.h"

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Kinetra::Core {

class BaseNode {
public:
    static constexpr std::string_view IconsPath = "Assets/Plugins/Kinetra/Editor/Gizmos/";

    BaseNode();
    virtual ~BaseNode() = default;
    BaseNode(const BaseNode&) = delete;
    BaseNode& operator=(const BaseNode&) = delete;

    Engine::Event<> OnNodeDelete;

    std::string nodeName = "NodeName";
    std::string id;
    glm::vec2 nodePosition{0.0f};

    const std::string& ID() const { return id; }
    const std::string& NodeName() const { return nodeName; }
    void SetNodeName(std::string name) { nodeName = std::move(name); }
    glm::vec2 NodePosition() const { return nodePosition; }
    void SetNodePosition(glm::vec2 position) { nodePosition = position; }
    bool IsInitialized() const { return _isInitialized; }

    // Remembers the player the first time; later calls do nothing.
    virtual void Initialize(AnimationPlayer& player);
    // Once on every node, after every node of the graph is initialized.
    virtual void OnInitializeCompleted() {}
    virtual float GetLength() const { return 0.0f; }
    // Higher initializes first.
    virtual int GetPriority() const { return 0; }
    // The port along which the node's flow continues; null when there is none.
    virtual NodePortOutput* GetMainOutput() = 0;
    // `name` is the name of the port the node was entered through.
    virtual void EnterNode(const std::string& name);
    virtual void ClearNode() {}
    virtual std::string GetNodeTitle() const { return "TITLE"; }
    virtual std::string GetTitleExtra() const { return {}; }
    virtual std::string GetIconPath() const { return "TITLE"; }
    virtual std::string GetNodeClass() const { return "node-class"; }
    virtual std::string GetSearchName() const { return GetNodeTitle(); }

    // The concrete kind as graph files name it ("DelayNode").
    virtual std::string_view Kind() const = 0;
    // Walks the persisted fields; each kind walks the base's first.
    virtual void VisitFields(NodeFieldVisitor& fields);

    void GenerateIdIfNotExisted();
    // Collects the tween nodes reachable along main outputs from this node, itself included.
    void GetAllTweens(std::vector<TweenData*>& allTweens);
    void OnBeforeDelete() { OnNodeDelete.Invoke(); }

protected:
    AnimationPlayer* Player() const { return _player; }
    void SetIsInitialized(bool initialized) { _isInitialized = initialized; }
    void PerformOutputPort(const NodePortOutput& portOutput);

private:
    void CollectTweens(std::vector<TweenData*>& allTweens, std::vector<const BaseNode*>& visited);

    AnimationPlayer* _player = nullptr;
    bool _isInitialized = false;
};

// How errors name a node: `node "<id>" (<title>)`, the search name standing in for an empty title.
std::string NodeLabel(const BaseNode& node);

} // namespace Kinetra::Core
