#pragma once
// Where OpenAL's mix goes: the system's default output device, or a loopback device that mixes into
// memory only when asked, which needs no sound card and no real time, for tests.
//
// Holds the ALC device and its context. AL calls go to whichever context is current, so everything
// that talks to AL for this output calls MakeCurrent first.

#include <memory>
#include <vector>

namespace Engine::Backend {

class OpenAlOutput {
public:
    // Null when there is no device to open (no sound card, no sound server) or it refuses a context.
    static std::unique_ptr<OpenAlOutput> OpenDefault();
    // Mono float at `sampleRate`. Null when the library lacks ALC_SOFT_loopback or that format.
    static std::unique_ptr<OpenAlOutput> OpenLoopback(int sampleRate);
    ~OpenAlOutput();
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    void MakeCurrent() const;
    bool IsLoopback() const;
    // Loopback only (std::logic_error otherwise): mixes the next `frames` frames, as mono float.
    std::vector<float> Render(int frames);

private:
    struct Handles;
    explicit OpenAlOutput(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> _handles;
};

} // namespace Engine::Backend
