#include "engine/app/Application.h"

#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"

namespace Engine {

int Application::TargetFrameRate() { return Runtime::Current().TargetFrameRate(); }
void Application::SetTargetFrameRate(int framesPerSecond) {
    Runtime::Current().SetTargetFrameRate(framesPerSecond);
}
bool Application::IsFocused() { return Runtime::Current().IsFocused(); }
void Application::Quit() { Runtime::Current().NotifyQuit(); }
bool Application::IsQuitting() { return Runtime::Current().QuitRequested(); }

bool Application::OpenURL(std::string_view url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    if (!web) {
        Debug::LogWarning("Refused to open '" + std::string(url) +
                          "': only http and https addresses are opened");
        return false;
    }
    IUrlOpener* opener = Runtime::Current().UrlOpener();
    if (opener) opener->OpenUrl(url);
    return opener != nullptr;
}

} // namespace Engine
