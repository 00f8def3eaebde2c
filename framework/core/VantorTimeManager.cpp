#include "framework/core/VantorTimeManager.h"

#include "platform/time/Time.h"

namespace Vantor::Core {

void VantorTimeManager::SetTimeScale(float value) {
    _timeScale = value;
    Engine::Time::SetTimeScale(value);
}

void VantorTimeManager::Setup(Core::VantorManager* vantor) {
    _vantorManager = vantor;
    _instance = this;
    SetTimeScale(MainTimeScale);
}

} // namespace Vantor::Core
