#pragma once
// The "music" object of a clip asset: a piece written as a score, which the synthesiser plays as one
// seamless loop of the whole form. Instruments are layers of the synthesiser (SynthReader.h) played at
// the notes' pitches; patterns are lines of notes (NoteText.h) for one instrument; sections lay
// patterns over a number of bars; the form strings sections together:
//
//     "music": {
//         "sampleRate": 22050, "tempo": 104, "beatsPerBar": 4, "seed": 7,
//         "instruments": {
//             "pad": {"wave": "triangle", "volume": 0.05, "envelope": {"attack": 0.3, "release": 0.6},
//                     "layers": [{}, {"wave": "saw", "ratio": 2.004, "volume": 0.01, "lowPass": 1500}]},
//             "kick": {"wave": "sine", "frequency": 120, "endFrequency": 45, "duration": 0.2}
//         },
//         "patterns": {
//             "chords": {"instrument": "pad", "notes": "C4+E4+G4:4 A3+C4+E4:4"},
//             "beat": {"instrument": "kick", "notes": "x:1 r:1"}
//         },
//         "sections": {
//             "verse": {"bars": 8, "play": [{"pattern": "chords"}, {"pattern": "beat", "at": 16}]},
//             "bridge": {"bars": 4, "play": [{"pattern": "chords", "transpose": 5, "volume": 0.8}]}
//         },
//         "form": ["verse", "bridge", "verse"]
//     }
//
// An instrument takes every layer field but frequency's meaning changes: it is the pitch of "x" notes,
// and an endFrequency makes every note glide by the same ratio (a drum's fall). Without a "duration",
// a note lasts its written length and then its release; with one, it lasts that long whatever is
// written (drums, plucks). "layers" stack sounds played together for each note, each at "ratio" times
// the note's pitch, taking the instrument's fields beside it (its ratio, glide and duration too) as
// defaults.
//
// A pattern played in a section starts "at" that many beats in (0 without) and repeats to the
// section's end, or "times" times; notes that would start past the section's end are left out.
// "transpose" moves it by semitones, "volume" scales it.
//
// Every value out of range, unknown name and unreadable note throws an AssetError naming the field.

#include "engine/assets/AssetReader.h"
#include "engine/audio/SoundSynth.h"

namespace Engine {

inline constexpr int MostMusicNotes = 20000;
// Layers summed over their lengths: about a quarter of a second of synthesis in an optimised build,
// spread over frames.
inline constexpr double MostMusicLayerSamples = 80'000'000;
inline constexpr int MostInstrumentLayers = 8;

SynthSound ReadMusic(const AssetReader& music);

} // namespace Engine
