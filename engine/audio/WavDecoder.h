#pragma once
// Reads RIFF WAVE files: PCM of 8 or 16 bits and 32-bit IEEE float (plain or in the extensible header),
// mono or stereo. Chunks other than "fmt " and "data" are skipped.
//
// A file that is not such a WAV throws an AssetError reading `<file>: <what is wrong>`.

#include "engine/audio/PcmAudio.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace Engine {

// `file` only names the bytes in error messages.
PcmAudio DecodeWav(std::span<const std::uint8_t> bytes, const std::string& file);

PcmAudio ReadWavFile(const std::filesystem::path& file);

} // namespace Engine
