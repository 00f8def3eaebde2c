#pragma once
// Listener doubles for the global channels: each appends what it heard to a shared journal, so tests can
// assert on the order of calls across listeners, then runs an optional hook to act during the dispatch.

#include "framework/core/ActionType.h"
#include "framework/core/IActionEventListener.h"
#include "framework/core/IActionGenericEventListener.h"

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Vantor::Core::Testing {

using Journal = std::vector<std::string>;

class RecordingActionListener final : public IActionEventListener {
public:
    RecordingActionListener(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}

    std::function<void(ActionType)> onTriggered;

    void OnActionTriggered(ActionType actionType) override {
        _journal.push_back(_name + ":" + ActionTypeName(actionType));
        if (onTriggered) onTriggered(actionType);
    }

private:
    std::string _name;
    Journal& _journal;
};

class RecordingGenericListener final : public IActionGenericEventListener {
public:
    RecordingGenericListener(std::string name, Journal& journal)
        : _name(std::move(name)), _journal(journal) {}

    std::function<void(const std::string&, const std::any&)> onTriggered;

    // Records "name:action" and, for an int context, "name:action:value".
    void OnActionTriggered(const std::string& action, const std::any& context) override {
        std::string entry = _name + ":" + action;
        if (const int* value = std::any_cast<int>(&context)) entry += ":" + std::to_string(*value);
        _journal.push_back(entry);
        if (onTriggered) onTriggered(action, context);
    }

private:
    std::string _name;
    Journal& _journal;
};

} // namespace Vantor::Core::Testing
