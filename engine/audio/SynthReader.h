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
// volume, envelope {attack, decay, sustain, release}, lowPass and endLowPass; beside them, sampleRate,
// seed and loopSeconds. A value out of the ranges SoundSynth.h states throws an AssetError naming the
// field. A layer that sets its own lowPass glides to its own endLowPass or none, not the shared one.

#include "engine/assets/AssetReader.h"
#include "engine/audio/SoundSynth.h"

namespace Engine {

SynthSound ReadSynthSound(const AssetReader& synth);
// One layer's fields, each absent one kept from `layer`; frequencies are held to the rate's.
SynthLayer ReadSynthLayer(const AssetReader& reader, SynthLayer layer, int sampleRate);

} // namespace Engine
