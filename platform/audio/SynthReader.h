#pragma once
// The "synth" object of a clip asset: one layer written inline, or several under "layers". Fields
// written beside "layers" are the defaults of every layer, so a chord names its shared waveform and
// envelope once:
//
//     "synth": {
//         "wave": "triangle", "duration": 0.6, "volume": 0.25,
//         "envelope": {"attack": 0.01, "decay": 0.2, "sustain": 0.5, "release": 0.2},
//         "layers": [{"frequency": 261.6}, {"frequency": 329.6}, {"frequency": 392.0}]
//     }
//
// Layer fields: wave (sine, square, triangle, saw, noise), frequency, endFrequency, duration, delay,
// volume and envelope {attack, decay, sustain, release}; beside them, sampleRate and seed. A value out
// of the ranges SoundSynth.h states throws an AssetError naming the field.

#include "platform/assets/AssetReader.h"
#include "platform/audio/SoundSynth.h"

namespace Engine {

SynthSound ReadSynthSound(const AssetReader& synth);

} // namespace Engine
