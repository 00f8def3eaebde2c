#pragma once
// The notes of a pattern as a piece of music writes them, one word a note, words apart by spaces:
//
//     "C4+E4+G4:2 r:1 x:0.5 F#3:0.5@0.6"
//
// A word is what sounds, then an optional ":" and its length in beats (1 without), then an optional
// "@" and its loudness from 0 to 1 (1 without). What sounds is a pitch (a letter A to G, an optional #
// or b, an octave 0 to 9; A4 is 440 Hz), several pitches joined by "+" (a chord), "x" for the
// instrument's own pitch (a drum's), or "r" for a rest.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct WrittenNote {
    // MIDI numbers (60 is C4); empty for a rest and for the instrument's own pitch.
    std::vector<int> pitches{};
    bool ownPitch = false;
    double beats = 1.0;
    float volume = 1.0f;
};

// The notes, or nullopt with `error` saying which word is wrong and how words are written.
std::optional<std::vector<WrittenNote>> ParseNotes(std::string_view text, std::string& error);

// Hertz of a MIDI number in equal temperament.
float PitchFrequency(double midi);

} // namespace Engine
