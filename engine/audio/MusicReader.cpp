/*
 * Turns a written score into the flat list of synthesiser layers that makes up one loop. ReadMusic
 * reads instruments, then patterns that point at them, then sections, and finally walks the form
 * with a running start time in seconds. For each section in the form, PlaySection and PlayPattern
 * step through the notes in beats, and Score turns each sounding note into layers of the
 * SynthSound under two size limits. The order matters: the sample rate is needed to read
 * instruments, and patterns borrow from the instrument map, which has to outlive them. Bad input
 * ends the read through AssetReader's Fail.
 */
#include "engine/audio/MusicReader.h"

#include "engine/audio/NoteText.h"
#include "engine/audio/SynthReader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace Engine {
namespace {

// A template that Score::Add copies for each note: frequency, end frequency, duration, delay and
// volume are worked out anew in the copy, while wave, filter and envelope carry over as read.
struct InstrumentLayer {
    SynthLayer layer;
    // Multiplies the note's base pitch, both for written pitches and for "x" notes.
    float ratio = 1.0f;
    // The glide of every note, end frequency over start.
    float glide = 1.0f;
    // Seconds each note lasts, whatever is written; none lasts the written length and the release.
    std::optional<float> duration;
};

struct Instrument {
    std::vector<InstrumentLayer> layers;
};

struct Pattern {
    // Borrowed from the map ReadMusic holds, and set for each pattern before it is stored;
    // Score::Add follows it without a null check.
    const Instrument* instrument = nullptr;
    std::vector<WrittenNote> notes;
    double beats = 0.0;
};

// std::to_string writes six decimals, so 0.125 comes out as "0.125000" and is cut to "0.125". The
// zeros of a whole number are shielded by the dot: 300 goes from "300.000000" to "300." and then
// loses the dot.
std::string Text(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// Both bounds are allowed values. The number is read as a float and widened, so it carries float
// precision; the fallback passes through the same check.
double ReadNumber(const AssetReader& reader, std::string_view field, double fallback, double low,
                  double high) {
    const double value = reader.Float(field, static_cast<float>(fallback));
    if (value < low || value > high) reader.Fail(field, "must be from " + Text(low) + " to " + Text(high));
    return value;
}

// Both bounds are allowed here too.
int ReadWhole(const AssetReader& reader, std::string_view field, int fallback, int low, int high) {
    const int value = reader.Int(field, fallback);
    if (value < low || value > high) {
        reader.Fail(field, "must be from " + std::to_string(low) + " to " + std::to_string(high));
    }
    return value;
}

// A layer's fields over `shared`'s: a glide or a duration of its own, or the shared one.
InstrumentLayer ReadInstrumentLayer(const AssetReader& reader, const InstrumentLayer& shared,
                                    int sampleRate) {
    // Starting from the shared values is what lets glide and duration fall through when the two
    // checks below find no field of the layer's own.
    InstrumentLayer read = shared;
    read.layer = ReadSynthLayer(reader, shared.layer, sampleRate);
    read.ratio = static_cast<float>(ReadNumber(reader, "ratio", shared.ratio, 0.125, 16.0));
    // Kept as a ratio because each note has its own start: 120 falling to 45 gives 0.375, so a
    // note at 240 ends at 90. A layer that changes just its frequency keeps the shared ratio,
    // whatever end frequency it inherited.
    if (reader.Has("endFrequency")) read.glide = *read.layer.endFrequency / read.layer.frequency;
    // Taken over only when written. Otherwise a default duration inside the synth layer would pass
    // for a fixed one, and notes would stop following their written length.
    if (reader.Has("duration")) read.duration = read.layer.duration;
    return read;
}

// Reads the instrument's object twice over: first as a layer in its own right, then as the
// defaults for each entry of its "layers".
Instrument ReadInstrument(const AssetReader& reader, int sampleRate) {
    Instrument instrument;
    const InstrumentLayer shared = ReadInstrumentLayer(reader, InstrumentLayer{}, sampleRate);
    const std::vector<AssetReader> layers = reader.Objects("layers");
    if (layers.size() > static_cast<std::size_t>(MostInstrumentLayers)) {
        reader.Fail("layers", "has " + std::to_string(layers.size()) + " layers, more than the " +
                                  std::to_string(MostInstrumentLayers) + " an instrument may have");
    }
    // Leaving "layers" out is fine and handled next; writing an empty list is an error, since it
    // would otherwise quietly count as left out.
    if (reader.Has("layers") && layers.empty()) reader.Fail("layers", "is empty");
    // Without a list the instrument's own fields are its one layer. With a list they serve as
    // defaults and do not sound by themselves, unless an entry such as {} takes them unchanged.
    if (layers.empty()) instrument.layers.push_back(shared);
    for (const AssetReader& layer : layers) {
        instrument.layers.push_back(ReadInstrumentLayer(layer, shared, sampleRate));
    }
    return instrument;
}

std::map<std::string, Instrument> ReadInstruments(const AssetReader& music, int sampleRate) {
    const AssetReader instruments = music.Object("instruments");
    std::map<std::string, Instrument> read;
    for (const std::string& name : instruments.Keys()) {
        read.emplace(name, ReadInstrument(instruments.Object(name), sampleRate));
    }
    if (read.empty()) music.Fail("instruments", "missing or empty; a piece needs at least one instrument");
    return read;
}

// "a, b or c".
std::string NamesOf(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The last name gets " or ", the ones between get a comma; a single name stands alone.
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

// Looks up the name written in `field` and returns a reference into `known`, so the map must
// outlive the result. On an unknown name the error lists the names that exist, in the map's sorted
// order. There is no return after Fail, so this relies on Fail throwing.
template <class T>
const T& Named(const AssetReader& reader, std::string_view field, const std::map<std::string, T>& known,
               std::string_view what) {
    const std::string name = reader.String(field, {});
    const auto found = known.find(name);
    if (found != known.end()) return found->second;
    std::vector<std::string> names;
    for (const auto& [knownName, value] : known) names.push_back(knownName);
    reader.Fail(field, "no " + std::string(what) + " is called \"" + name + "\" (" + NamesOf(names) + ")");
}

std::map<std::string, Pattern> ReadPatterns(const AssetReader& music,
                                            const std::map<std::string, Instrument>& instruments) {
    const AssetReader patterns = music.Object("patterns");
    std::map<std::string, Pattern> read;
    for (const std::string& name : patterns.Keys()) {
        const AssetReader reader = patterns.Object(name);
        Pattern pattern;
        // The address stays good while the instrument map lives, as std::map never moves its
        // elements.
        pattern.instrument = &Named(reader, "instrument", instruments, "instrument");
        std::string error;
        const auto notes = ParseNotes(reader.String("notes", {}), error);
        // ParseNotes explains the problem and the reader adds which field it was in, so `error` is
        // set whenever the result is empty.
        if (!notes) reader.Fail("notes", error);
        pattern.notes = *notes;
        for (const WrittenNote& note : pattern.notes) pattern.beats += note.beats;
        read.emplace(name, std::move(pattern));
    }
    if (read.empty()) music.Fail("patterns", "missing or empty; a piece needs at least one pattern");
    return read;
}

// Everything the score asks the synthesiser for, and the checks on it as it grows.
class Score {
public:
    // Keeps references, so the reader and the sound must outlive the score.
    Score(const AssetReader& music, SynthSound& sound) : _music(music), _sound(sound) {}

    // Adds one synth layer per pitch and instrument layer: a chord of three notes on an instrument
    // of two layers adds six. `start` is in seconds from the beginning of the piece.
    void Add(const AssetReader& where, const Pattern& pattern, const WrittenNote& note, double start,
             double beatSeconds, int transpose, float volume) {
        // A rest adds nothing here; PlayPattern still moves the beat on by its length.
        if (note.pitches.empty() && !note.ownPitch) return;
        const Instrument& instrument = *pattern.instrument;
        // Half the sample rate is the highest frequency samples can hold: 11025 Hz at a rate of
        // 22050, unless the synthesiser's own limit is lower.
        const float highest = std::min(HighestSynthFrequency, _sound.sampleRate / 2.0f);
        // One placeholder, so that an "x" note runs the loop below once; its value is not used.
        const std::vector<int> own{0};
        for (const int pitch : note.ownPitch ? own : note.pitches) {
            for (const InstrumentLayer& played : instrument.layers) {
                SynthLayer layer = played.layer;
                // Twelve semitones double the frequency. An "x" note shifts the layer's own
                // frequency, while a written pitch is moved before conversion: C4 (60) transposed
                // by 5 becomes 65.
                const float base = note.ownPitch ? layer.frequency * std::exp2(transpose / 12.0f)
                                                 : PitchFrequency(pitch + transpose);
                layer.frequency = base * played.ratio;
                // Fails instead of clamping, because a clamped start would sound as a wrong note.
                // The end of a glide, below, is clamped.
                if (layer.frequency > highest) {
                    where.Fail("pattern", "plays a note at " + std::to_string(std::lround(layer.frequency)) +
                                              " Hz, above the " + Text(highest) +
                                              " Hz this sample rate can hold");
                }
                layer.endFrequency = std::min(highest, layer.frequency * played.glide);
                // The envelope fades over the last `release` seconds of the duration, so adding
                // the release makes the fade begin where the written length ends. Two beats of 0.5
                // s with a release of 0.6 s last 1.6 s.
                layer.duration = played.duration.value_or(static_cast<float>(note.beats * beatSeconds) +
                                                          layer.envelope.release);
                layer.duration = std::min(layer.duration, LongestSynthSeconds);
                // Added, not assigned, so a layer's own delay still sets it back from the others
                // in the same note.
                layer.delay += static_cast<float>(start);
                // Three loudnesses multiply: a layer at 0.05, played at 0.8, with a note at @0.5,
                // ends at 0.02.
                layer.volume *= volume * note.volume;
                _samples += static_cast<double>(layer.duration) * _sound.sampleRate;
                _sound.layers.push_back(layer);
            }
        }
        // Checked after each note, so a runaway score stops soon after it passes the limit instead
        // of growing to its full size first.
        if (_sound.layers.size() > static_cast<std::size_t>(MostMusicNotes)) {
            _music.Fail("form", "plays more than the " + std::to_string(MostMusicNotes) +
                                    " notes (a layer each) a piece may have");
        }
        // A separate limit, since few but long notes can cost as much to synthesise as many short
        // ones. A 1.6 s layer at 22050 counts as 35280 samples.
        if (_samples > MostMusicLayerSamples) {
            _music.Fail("form", "adds up to more than the " +
                                    std::to_string(static_cast<long long>(MostMusicLayerSamples)) +
                                    " samples of notes a piece may have; shorten notes or drop layers");
        }
    }

private:
    const AssetReader& _music;
    SynthSound& _sound;
    double _samples = 0.0;
};

// Keeps the reader so that the "play" entries are read each time the form reaches the section.
struct Section {
    AssetReader reader;
    int bars = 0;
};

// One pattern as a section plays it, from `start` seconds and no further than `endBeat`.
void PlayPattern(const AssetReader& play, const Pattern& pattern, double start, double beatSeconds,
                 double endBeat, Score& score) {
    const double at = ReadNumber(play, "at", 0.0, 0.0, endBeat);
    // Zero stands for repeating up to the section's end, so writing 0 is the same as leaving it
    // out.
    const int times = ReadWhole(play, "times", 0, 0, 10000);
    const int transpose = ReadWhole(play, "transpose", 0, -36, 36);
    const auto volume = static_cast<float>(ReadNumber(play, "volume", 1.0, 0.0, 1.0));
    double beat = at;
    // With `times` at 0 the way out is the return below, which needs the beat to advance. That
    // rests on ParseNotes refusing empty patterns and lengths of 0 or less.
    for (int round = 0; times == 0 || round < times; ++round) {
        for (const WrittenNote& note : pattern.notes) {
            // The small margin absorbs rounding: ten notes of 0.1 beats add up to slightly under
            // 1, and without it an extra note would start right at the end of a one-beat section.
            // A note that starts in time is not cut, and may ring on into what follows.
            if (beat >= endBeat - 1e-9) return;
            score.Add(play, pattern, note, start + beat * beatSeconds, beatSeconds, transpose, volume);
            beat += note.beats;
        }
    }
}

void PlaySection(const Section& section, const std::map<std::string, Pattern>& patterns, double start,
                 double beatSeconds, int beatsPerBar, Score& score) {
    // 8 bars of 4 beats make 32, so an 8-beat pattern without "times" goes round four times.
    const double sectionBeats = static_cast<double>(section.bars) * beatsPerBar;
    // Each entry counts from the same section start, so the patterns sound together, not one after
    // another.
    for (const AssetReader& play : section.reader.Objects("play")) {
        PlayPattern(play, Named(play, "pattern", patterns, "pattern"), start, beatSeconds, sectionBeats,
                    score);
    }
}

} // namespace

SynthSound ReadMusic(const AssetReader& music) {
    SynthSound sound;
    sound.sampleRate =
        ReadWhole(music, "sampleRate", sound.sampleRate, LowestSynthSampleRate, HighestSynthSampleRate);
    // The upper bound fits an int and the lower one is 0, so the cast keeps the value as it is.
    sound.seed = static_cast<std::uint32_t>(ReadWhole(music, "seed", 1, 0, 1 << 30));
    const double tempo = ReadNumber(music, "tempo", 120.0, 30.0, 300.0);
    const int beatsPerBar = ReadWhole(music, "beatsPerBar", 4, 1, 16);
    // At a tempo of 120 a beat lasts 0.5 s.
    const double beatSeconds = 60.0 / tempo;

    const std::map<std::string, Instrument> instruments = ReadInstruments(music, sound.sampleRate);
    const std::map<std::string, Pattern> patterns = ReadPatterns(music, instruments);
    const AssetReader sectionsReader = music.Object("sections");
    std::map<std::string, Section> sections;
    for (const std::string& name : sectionsReader.Keys()) {
        const AssetReader section = sectionsReader.Object(name);
        sections.emplace(name, Section{section, ReadWhole(section, "bars", 4, 1, 64)});
    }
    if (sections.empty()) music.Fail("sections", "missing or empty; a piece needs at least one section");

    const std::vector<std::string> form = music.StringList("form", {});
    if (form.empty()) music.Fail("form", "missing or empty; name the sections in the order they play");
    Score score(music, sound);
    double start = 0.0;
    for (const std::string& name : form) {
        const auto found = sections.find(name);
        if (found == sections.end()) {
            std::vector<std::string> names;
            for (const auto& [known, section] : sections) names.push_back(known);
            music.Fail("form", "names \"" + name + "\", which is no section (" + NamesOf(names) + ")");
        }
        PlaySection(found->second, patterns, start, beatSeconds, beatsPerBar, score);
        // Moves on by the section's full bars, however much its patterns filled: 8 bars of 4 beats
        // at 0.5 s take 16 s.
        start += found->second.bars * beatsPerBar * beatSeconds;
        if (start > LongestMusicSeconds) {
            music.Fail("form",
                       "lasts more than the " + Text(LongestMusicSeconds) + " seconds a piece may last");
        }
    }
    // Setting this makes the synthesiser wrap the samples that run past the end round to the
    // beginning, so the last notes' releases ring over the loop's start.
    sound.loopSeconds = static_cast<float>(start);
    return sound;
}

} // namespace Engine
