#include "framework/core/VantorTimeManager.h"

#include "engine/time/Time.h"

namespace Vantor::Core {

void VantorTimeManager::SetTimeScale(float value) {
    // The engine refuses a scale that is not a number; the service then keeps the one in force.
    if (Engine::Time::SetTimeScale(value)) _timeScale = value;
}

void VantorTimeManager::Setup(Core::VantorManager* vantor) {
    _vantorManager = vantor;
    _instance = this;
    SetTimeScale(MainTimeScale);
}

} // namespace Vantor::Core
