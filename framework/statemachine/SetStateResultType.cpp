/*
 * Turns the outcome of a state switch into its enumerator's name.
 */
#include "framework/statemachine/SetStateResultType.h"

namespace Vantor::Modules::StateMachineSystem {

std::string SetStateResultTypeName(SetStateResultType result) {
    switch (result) {
    case SetStateResultType::NullState:
        return "NullState";
    case SetStateResultType::SameState:
        return "SameState";
    case SetStateResultType::CanNotExitCurrentState:
        return "CanNotExitCurrentState";
    case SetStateResultType::CanNotEnterNewState:
        return "CanNotEnterNewState";
    case SetStateResultType::Successful:
        return "Successful";
    }
    // Reached when the value matches no enumerator, such as one cast from an integer: 7 comes back
    // as "7".
    return std::to_string(static_cast<std::int32_t>(result));
}

} // namespace Vantor::Modules::StateMachineSystem
