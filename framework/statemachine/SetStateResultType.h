#pragma once
// The outcome of VantorStateMachine::TrySetNewState. Declared once for every machine, so results can be
// named and compared without knowing the state type; each machine also offers it under its own scope as
// VantorStateMachine<T>::SetStateResultType.

#include <cstdint>
#include <string>

namespace Vantor::Modules::StateMachineSystem {

enum class SetStateResultType : std::int32_t {
    NullState = 0,
    SameState = 1,
    CanNotExitCurrentState = 2,
    CanNotEnterNewState = 3,
    Successful = 4,
};

// "Successful", "SameState", ...; a number without a name is written in decimal.
std::string SetStateResultTypeName(SetStateResultType result);

} // namespace Vantor::Modules::StateMachineSystem
