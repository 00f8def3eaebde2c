#pragma once
// The sound service: short effects by name, by reference or as the interface click, and one looping
// ambient track, each muted by a saved on/off setting. Muting stops nothing: the ambient track keeps
// running silently and is heard again, where it has got to, when unmuted.
//
// The controls' clicks (InterfaceClicks) are played by the service Instance finds: the one set up last,
// disabled or not, until it is destroyed.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "framework/VantorFwd.h"
#include "framework/core/ISetup.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::Modules::SoundSystem {

class SoundManager final : public Engine::Component, public Core::ISetup {
public:
    static SoundManager* Instance() { return _instance.Get(); }

    Engine::AudioSource* sfxAudioSource = nullptr;
    Engine::AudioSource* ambientAudioSource = nullptr;
    const SoundData* click = nullptr;
    std::vector<const SoundData*> allSounds;
    SaveValueSystem::SaveValueBool* ambientSettings = nullptr;
    SaveValueSystem::SaveValueBool* sfxSoundSettings = nullptr;

    Core::VantorManager* VantorManager() const override { return _vantorManager; }
    void Setup(Core::VantorManager* vantor) override;

    void Click() const;
    void PlaySound(const SoundData* soundData) const;
    // Names that are not registered play nothing.
    void TryPlay(std::string_view soundName) const;
    bool HasSound(std::string_view soundName) const { return _sounds.find(soundName) != _sounds.end(); }
    // The registered names, sorted.
    std::vector<std::string> SoundNames() const;

    void Start() override;
    // The setting handlers are subscribed once, in Setup; a disabled service no longer follows them.
    void OnDisable() override;

protected:
    void SetVantorManager(Core::VantorManager* vantor) { _vantorManager = vantor; }

private:
    void OnAmbientSettingsChanged(bool value);
    void OnSfxSettingsChanged(bool value);

    inline static Engine::WeakRef<SoundManager> _instance;

    Core::VantorManager* _vantorManager = nullptr;
    std::map<std::string, const SoundData*, std::less<>> _sounds;
    Engine::Subscription _ambientSubscription;
    Engine::Subscription _sfxSubscription;
    Engine::Subscription _clickSubscription;
};

} // namespace Vantor::Modules::SoundSystem
