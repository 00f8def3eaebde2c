#pragma once
// The sound card as the engine sees it. The real device lives with the backend; NullAudioDevice
// plays nothing and is what the runtime uses when none is set.

namespace Engine {

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
};

class NullAudioDevice final : public IAudioDevice {};

} // namespace Engine
