// The static fronts read the running runtime, which sits above the folders that declare them.

#include "engine/analytics/Analytics.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/save/SaveStore.h"
#include "engine/time/Time.h"

namespace Engine {

// The runtime is looked up on each call, so a returned reference belongs to that runtime and must
// not be kept beyond it. With none running, Current() ends the program.
FrameClock& Time::Clock() { return Runtime::Current().Clock(); }

const InputState& Input::State() { return Runtime::Current().GetInput(); }

RandomSource& Random::Game() { return Runtime::Current().Random(); }
RandomSource& Random::Effects() { return Runtime::Current().EffectsRandom(); }

glm::ivec2 Screen::Size() { return Runtime::Current().ScreenSize(); }

int Application::TargetFrameRate() { return Runtime::Current().TargetFrameRate(); }
void Application::SetTargetFrameRate(int framesPerSecond) {
    Runtime::Current().SetTargetFrameRate(framesPerSecond);
}
bool Application::IsFocused() { return Runtime::Current().IsFocused(); }
// The quit handlers and the save run inside this call; the program itself goes on, and IsQuitting
// already answers true within the handlers.
void Application::Quit() { Runtime::Current().NotifyQuit(); }
bool Application::IsQuitting() { return Runtime::Current().QuitRequested(); }
IUrlOpener* Application::UrlOpener() { return Runtime::Current().UrlOpener(); }

ISaveStore& SaveStore::Store() { return Runtime::Current().SaveStore(); }
void SaveStore::ClaimKey(std::string_view source, const SavedKeyShape& shape) {
    Runtime& runtime = Runtime::Current();
    // The claim is made against the store in use now, the memory fallback if none is set. Tick's
    // later check asks SaveStore() again.
    runtime.SavedKeys().Claim(source, shape, runtime.SaveStore());
}

bool Haptics::IsEnabled() { return Runtime::Current().HapticsEnabled(); }
void Haptics::SetEnabled(bool enabled) { Runtime::Current().SetHapticsEnabled(enabled); }
// Does not consult the enabled flag; a caller that respects it has to ask IsEnabled.
IHapticsDevice& Haptics::Device() { return Runtime::Current().HapticsDevice(); }

IAnalyticsSink& Analytics::Sink() { return Runtime::Current().AnalyticsSink(); }

} // namespace Engine
