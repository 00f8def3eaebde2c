/*
 * Parses a pattern's text into notes and converts pitch numbers to hertz. ParseNotes splits at
 * spaces, ParseWord cuts each word at ':' and '@', and ParseSound and ParsePitch read what stands
 * before them. The helpers just report failure; ParseNotes turns the first one into a message and
 * drops the notes read so far.
 */
#include "engine/audio/NoteText.h"

#include "engine/core/NumberText.h"

#include <cmath>

namespace Engine {
namespace {

constexpr std::string_view HowToWrite =
    "write a pitch such as C4, F#3 or Bb2 (chords joined by +), x for the "
    "instrument's own pitch or r for a rest, then :beats and @loudness";

// C4 gives 12 * (4 + 1) + 0 = 60, and Bb2 gives 12 * 3 + 10 = 46. An accidental may cross the
// octave: Cb4 is 59.
std::optional<int> ParsePitch(std::string_view text) {
    // Semitones above C, indexed from A. Octaves begin at C, so A and B have the highest values.
    static constexpr int Semitones[] = {9, 11, 0, 2, 4, 5, 7};
    if (text.size() < 2 || text.front() < 'A' || text.front() > 'G') return std::nullopt;
    int semitone = Semitones[text.front() - 'A'];
    std::size_t at = 1;
    if (text[at] == '#' || text[at] == 'b') {
        semitone += text[at] == '#' ? 1 : -1;
        ++at;
    }
    // Exactly one digit must be left, so "C10" fails. The length is tested first, which keeps "C#"
    // from being read past its end.
    if (at + 1 != text.size() || text[at] < '0' || text[at] > '9') return std::nullopt;
    return 12 * (text[at] - '0' + 1) + semitone;
}

// What sounds in a word: fills `note` and says whether it could be read.
bool ParseSound(std::string_view text, WrittenNote& note) {
    // The untouched note, with no pitches and no own pitch, is how a rest is told apart later.
    if (text == "r") return true;
    if (text == "x") {
        note.ownPitch = true;
        return true;
    }
    for (std::size_t start = 0;;) {
        const std::size_t plus = text.find('+', start);
        // Without another plus the count is huge and substr stops at the end of the text. "C4+"
        // fails, as its last piece is empty.
        const std::optional<int> pitch = ParsePitch(text.substr(start, plus - start));
        if (!pitch) return false;
        note.pitches.push_back(*pitch);
        if (plus == std::string_view::npos) return true;
        start = plus + 1;
    }
}

std::optional<WrittenNote> ParseWord(std::string_view word) {
    WrittenNote note;
    const std::size_t colon = word.find(':');
    const std::size_t at = word.find('@');
    if (at < colon && colon != std::string_view::npos) return std::nullopt;
    // npos is the largest value, so a missing mark never wins the minimum.
    if (!ParseSound(word.substr(0, std::min(colon, at)), note)) return std::nullopt;
    if (colon != std::string_view::npos) {
        const std::size_t length = at == std::string_view::npos ? at : at - colon - 1;
        const auto beats = ParseFiniteNumber(word.substr(colon + 1, length));
        if (!beats || *beats <= 0.0 || *beats > 64.0) return std::nullopt;
        note.beats = *beats;
    }
    if (at != std::string_view::npos) {
        const auto volume = ParseFiniteNumber(word.substr(at + 1));
        if (!volume || *volume < 0.0 || *volume > 1.0) return std::nullopt;
        note.volume = static_cast<float>(*volume);
    }
    return note;
}

} // namespace

std::optional<std::vector<WrittenNote>> ParseNotes(std::string_view text, std::string& error) {
    std::vector<WrittenNote> notes;
    std::size_t start = text.find_first_not_of(' ');
    while (start != std::string_view::npos) {
        const std::size_t end = text.find(' ', start);
        const std::string_view word = text.substr(start, end - start);
        const std::optional<WrittenNote> note = ParseWord(word);
        if (!note) {
            error = "\"" + std::string(word) + "\" (word " + std::to_string(notes.size() + 1) +
                    ") is not a note: " + std::string(HowToWrite) +
                    " (a length above 0 and at most 64, a "
                    "loudness from 0 to 1)";
            return std::nullopt;
        }
        notes.push_back(*note);
        // After the last word `end` is npos, the search finds nothing and the loop ends.
        start = text.find_first_not_of(' ', end);
    }
    if (notes.empty()) {
        error = "holds no note: " + std::string(HowToWrite);
        return std::nullopt;
    }
    return notes;
}

// Twelve steps double the frequency from 440 Hz at 69, so 81 gives 880 and 60 about 261.6.
float PitchFrequency(double midi) { return static_cast<float>(440.0 * std::exp2((midi - 69.0) / 12.0)); }

} // namespace Engine
