// How loud the fight's cues come out over the music, measured from the real audio output: OpenAL Soft's
// wave output writes what the device plays to a file, in real time, and the engine's own decoder reads
// it back. Each cue plays alone, then each music theme's loop alone (the cues first, while the file's
// clock and the bench's have not drifted apart), at the volumes the game scene gives them; each is measured
// by its loudest 50 ms (RMS, in dB of full scale). Interface clicks must be at least 6 dB above the louder
// theme's loudest 50 ms, the warning and the super punch's charge at least 10 dB.
//
//   build/dev/bench/sound_levels_bench [WAV_FILE]
//
// Exits 1 when a cue is too quiet, and 0, saying why, when there is no OpenAL Soft wave output. It takes
// about three minutes, as the wave output plays in real time.

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavDecoder.h"
#include "engine/backend/audio/OpenAlAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "engine/save/MemorySaveStore.h"
#include "framework/modules/sound/SoundData.h"
#include "framework/modules/sound/SoundManager.h"
#include "game/core/GameMusic.h"
#include "game/scenes/GameScenes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Vantor::Modules::SoundSystem::SoundData;
using Vantor::Modules::SoundSystem::SoundManager;

constexpr double Window = 0.05;
constexpr double Step = 0.005;
// Between sounds, so that none of them reaches into the next one's measure.
constexpr double Gap = 0.6;

struct Cue {
    const char* name;
    const Engine::AudioClip* clip;
    float volume;
    // Above the music's loudest 50 ms, in dB.
    double margin;
};

// What played, from `start` seconds after the device opened, for `seconds`.
struct Span {
    double start;
    double seconds;
};

// The RMS of the loudest `Window` in the span, both channels together, in dB of full scale.
double LoudestWindowDb(const Engine::PcmAudio& audio, Span span) {
    const auto frame = [&](double seconds) {
        return std::clamp<std::size_t>(static_cast<std::size_t>(std::max(0.0, seconds) * audio.sampleRate), 0,
                                       audio.FrameCount());
    };
    const std::size_t length = frame(Window);
    double loudest = 0.0;
    for (double at = span.start; at + Window <= span.start + span.seconds; at += Step) {
        const std::size_t first = frame(at);
        const std::size_t last = std::min(first + length, audio.FrameCount());
        if (last <= first) break;
        double sum = 0.0;
        for (std::size_t i = first * audio.channels; i < last * audio.channels; ++i) {
            const double sample = audio.samples[i] / 32768.0;
            sum += sample * sample;
        }
        loudest = std::max(loudest, std::sqrt(sum / static_cast<double>((last - first) * audio.channels)));
    }
    return 20.0 * std::log10(std::max(loudest, 1e-9));
}

void Wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "fendra-sound-levels";
    std::filesystem::create_directories(folder);
    const std::filesystem::path wav = argc > 1 ? std::filesystem::path(argv[1]) : folder / "output.wav";
    const std::filesystem::path config = folder / "alsoft.conf";
    {
        std::ofstream out(config);
        out << "[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\nfrequency = 44100\n"
            << "[wave]\nfile = " << wav.string() << "\n";
    }
    setenv("ALSOFT_CONF", config.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);

    // The volumes the game gives its music and cues, read from the scene it builds.
    Engine::Runtime runtime;
    Engine::MemorySaveStore store;
    runtime.SetSaveStore(&store);
    Fendra::Scenes::AddGameScenes(runtime.Scenes());
    runtime.Scenes().LoadScene(0);
    for (int i = 0; i < 90; ++i) runtime.Tick(1.0 / 60.0);
    const auto* sound = Engine::FindObjectOfType<SoundManager>();
    const auto* chargeClip = Engine::Resources::Load<Engine::AudioClip>("SuperPunchChargeClip");
    const Engine::AudioSource* charge = nullptr;
    for (Engine::Scene* scene : runtime.Scenes().AllScenes()) {
        for (Engine::GameObject* root : scene->RootObjects()) {
            for (const auto* source : root->GetComponentsInChildren<Engine::AudioSource>(true)) {
                if (source->Clip() == chargeClip) charge = source;
            }
        }
    }
    const SoundData* click = Engine::Resources::Load<SoundData>("Click");
    const SoundData* warning = Engine::Resources::Load<SoundData>("Enemy Warning");
    const auto* music = Engine::FindObjectOfType<Fendra::Core::GameMusic>();
    if (!sound || !music || !music->menuSource || !music->fightSource || !sound->sfxAudioSource || !charge ||
        !click || !warning) {
        std::fprintf(stderr, "the game scene has no music, no effects source, no charge sound or no cue\n");
        return 1;
    }
    const float effects = sound->sfxAudioSource->Volume();
    const std::vector<Cue> cues = {
        {"click", click->clip, effects * click->volume, 6.0},
        {"warning", warning->clip, effects * warning->volume, 10.0},
        {"charge", charge->Clip(), charge->Volume(), 10.0},
    };

    std::vector<Span> spans;
    {
        const auto device = Engine::Backend::OpenAlAudioDevice::Open();
        if (!device) {
            std::printf("skipped: OpenAL Soft has no wave output here\n");
            return 0;
        }
        const Clock::time_point opened = Clock::now();
        const auto since = [&] { return std::chrono::duration<double>(Clock::now() - opened).count(); };
        for (const Cue& cue : cues) {
            Wait(Gap);
            const Engine::AudioChannelId channel = device->CreateChannel();
            spans.push_back({since(), cue.clip->Length()});
            device->PlayOneShot(channel, *cue.clip, cue.volume);
            Wait(cue.clip->Length());
        }
        for (const Engine::AudioSource* theme : {music->menuSource, music->fightSource}) {
            const Engine::AudioClip& clip = *theme->Clip();
            clip.Samples();
            const Engine::AudioChannelId channel = device->CreateChannel();
            device->SetVolume(channel, music->volume);
            device->SetLoop(channel, true);
            Wait(Gap);
            spans.push_back({since(), clip.Length()});
            device->Play(channel, clip);
            Wait(clip.Length());
            device->Stop(channel);
        }
        Wait(Gap);
    }

    const Engine::PcmAudio audio = Engine::ReadWavFile(wav);
    // Each measure reaches half a gap to either side of its sound's span, as the file's clock and the
    // bench's are apart by the moment the output took to start, and a little more as they run.
    const auto measure = [&](Span span) {
        return LoudestWindowDb(audio, {span.start - Gap / 2, span.seconds + Gap});
    };
    const double menuDb = measure(spans[cues.size()]);
    const double fightDb = measure(spans[cues.size() + 1]);
    const double musicDb = std::max(menuDb, fightDb);
    std::printf("menu     %6.1f dB (loudest 50 ms of one loop)\n", menuDb);
    std::printf("fight    %6.1f dB (loudest 50 ms of one loop)\n", fightDb);
    bool loudEnough = true;
    for (std::size_t i = 0; i < cues.size(); ++i) {
        const double db = measure(spans[i]);
        const bool ok = db - musicDb >= cues[i].margin;
        loudEnough = loudEnough && ok;
        std::printf("%-8s %6.1f dB, %+5.1f dB over the music (at least %+.0f)%s\n", cues[i].name, db,
                    db - musicDb, cues[i].margin, ok ? "" : ": too quiet");
    }
    return loudEnough ? 0 : 1;
}
