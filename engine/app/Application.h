#pragma once
// The application as the game sees it: frame-rate target, focus, quitting, opening a web page.

#include <string>
#include <string_view>

namespace Engine {

// Opens a web address in the user's browser; the real one lives with the window backend.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void OpenUrl(std::string_view url) = 0;
};

// Keeps the addresses it was asked to open; used headless and in tests.
class RecordingUrlOpener final : public IUrlOpener {
public:
    void OpenUrl(std::string_view url) override { _last = url; }
    const std::string& LastUrl() const { return _last; }

private:
    std::string _last;
};

class Application {
public:
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool IsFocused();
    // Asks the runtime to stop after this frame; components hear OnApplicationQuit first.
    static void Quit();
    static bool IsQuitting();
    // Only http and https addresses are opened; anything else is refused with a warning, so a
    // settings file cannot make the game launch local files or other programs.
    static bool OpenURL(std::string_view url);

private:
    // The running runtime's, if one is set; the runtime, above this folder, defines it.
    static IUrlOpener* UrlOpener();
};

} // namespace Engine
