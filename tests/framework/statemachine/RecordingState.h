#pragma once
// A state double on the default state behaviour that appends every call it receives to a shared journal
// ("canEnter:B<-A", "init:B", "exit:A->B", "enter:B<-A", "update:B:0.5"), can be told to refuse either
// check, and can run a hook from inside its enter or exit to request another switch.

#include "framework/statemachine/VantorStateBase.h"
#include "framework/statemachine/VantorStateMachine.h"

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Vantor::Modules::StateMachineSystem::Testing {

using Journal = std::vector<std::string>;

class RecordingState final : public VantorStateBase<RecordingState> {
public:
    using Base = IVantorBaseState<RecordingState>;

    RecordingState(std::string name, Journal& journal, const float& clock)
        : _name(std::move(name)), _journal(journal), _clock(clock) {}

    bool allowEnter = true;
    bool allowExit = true;
    std::function<void()> onEnter;
    std::function<void()> onExit;

    const std::string& Name() const { return _name; }

    static std::string NameOf(const Base* state) {
        return state == nullptr ? "none" : static_cast<const RecordingState*>(state)->Name();
    }

    void Initialize(VantorStateMachine<RecordingState>* vantorStateMachine) override {
        _journal.push_back("init:" + _name);
        VantorStateBase::Initialize(vantorStateMachine);
    }

    bool CanEnterState(Base* fromState) override {
        _journal.push_back("canEnter:" + _name + "<-" + NameOf(fromState));
        return allowEnter;
    }

    void OnStateEnter(Base* fromState) override {
        VantorStateBase::OnStateEnter(fromState);
        _journal.push_back("enter:" + _name + "<-" + NameOf(fromState));
        if (onEnter) onEnter();
    }

    void OnStateUpdate(float deltaTime) override {
        std::ostringstream entry;
        entry << "update:" << _name << ":" << deltaTime;
        _journal.push_back(entry.str());
    }

    bool CanExitState(Base* toState) override {
        _journal.push_back("canExit:" + _name + "->" + NameOf(toState));
        return allowExit;
    }

    void OnStateExit(Base* toState) override {
        VantorStateBase::OnStateExit(toState);
        _journal.push_back("exit:" + _name + "->" + NameOf(toState));
        if (onExit) onExit();
    }

protected:
    float ClockNow() const override { return _clock; }

private:
    std::string _name;
    Journal& _journal;
    const float& _clock;
};

} // namespace Vantor::Modules::StateMachineSystem::Testing
