// Writes every audio clip asset as a 16-bit mono WAV file named after it, and prints each clip's
// length, peak and loudness, so that a sound can be heard and checked as it is being written.

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Shifts the bytes out lowest first, whatever the machine's own order: 0x1234 in two bytes goes
// out as 34 12.
void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool WriteWav(const std::filesystem::path& file, const Engine::AudioClip& clip) {
    std::ofstream out(file, std::ios::binary);
    const auto samples = clip.Samples();
    const auto dataBytes = static_cast<std::uint32_t>(samples.size_bytes());
    const auto channels = static_cast<std::uint32_t>(clip.Channels());
    const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
    out.write("RIFF", 4);
    // RIFF counts what follows this field: 36 more bytes of header, then the samples.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    // The format block is 16 bytes long, and its first field, 1, means plain PCM.
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, channels, 2);
    PutLittleEndian(out, rate, 4);
    // Bytes per second, at two bytes a sample: 48000 Hz in mono gives 96000.
    PutLittleEndian(out, rate * channels * 2, 4);
    PutLittleEndian(out, channels * 2, 2);
    PutLittleEndian(out, 16, 2);
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    for (const std::int16_t sample : samples) PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    // A file that failed to open keeps the stream failed through the writes, so this test covers
    // that too.
    return static_cast<bool>(out);
}

// Searches the text without parsing it; a file that can't be opened reads as empty and is passed
// over.
bool IsClipFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.find("\"AudioClip\"") != std::string::npos;
}

void PrintMeasures(const Engine::AudioClip& clip) {
    const auto samples = clip.Samples();
    double sum = 0.0;
    int peak = 0;
    for (const std::int16_t sample : samples) {
        // Summed as double because two full-scale squares, 2^30 each, already overflow an int.
        sum += static_cast<double>(sample) * sample;
        // Widened first, as the magnitude of -32768 doesn't fit in 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    const double rms = samples.empty() ? 0.0 : std::sqrt(sum / samples.size()) / 32767.0;
    // Half of full scale gives about -6.0; silence has no logarithm and prints as -999.0.
    const auto decibels = [](double level) { return level > 0.0 ? 20.0 * std::log10(level) : -999.0; };
    std::printf("%-24s %6.3f s  peak %6.1f dBFS  rms %6.1f dBFS  ends %6d %6d\n", clip.Name().c_str(),
                clip.Length(), decibels(peak / 32767.0), decibels(rms), samples.empty() ? 0 : samples.front(),
                samples.empty() ? 0 : samples.back());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: render_sounds OUT_DIR [ASSETS_DIR]\n");
        return 2;
    }
    const std::filesystem::path output = argv[1];
    const std::filesystem::path assets = argc == 3 ? argv[2] : Engine::Resources::DefaultRoot();
    Engine::ConsoleLogSink console;
    Engine::Debug::AddSink(&console);
    Engine::Resources::SetRoot(assets);
    std::filesystem::create_directories(output);
    int failed = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".json" || !IsClipFile(entry.path())) continue;
        // Clips are loaded by file name without folder or extension, so `Jump.json` is asked for
        // as `Jump`.
        const Engine::AudioClip* clip =
            Engine::Resources::Load<Engine::AudioClip>(entry.path().stem().string());
        // One bad clip doesn't stop the rest; it is counted and makes the exit code 1.
        if (!clip || !WriteWav(output / (clip->Name() + ".wav"), *clip)) {
            ++failed;
            continue;
        }
        PrintMeasures(*clip);
    }
    // The sink is a local passed by address, so it is taken out before main returns and destroys
    // it.
    Engine::Debug::RemoveSink(&console);
    return failed == 0 ? 0 : 1;
}
