#pragma once
// OpenAL Soft and the ALSA library it plays through print their own lines to standard error when there
// is no sound card (nine of them on a machine without one); the game says so itself, in one line.

namespace Engine::Backend {

// Turns both libraries' logging off before the first device is opened, unless ALSOFT_LOGLEVEL is set (a
// developer asking for it). Safe to call more than once.
void QuietAudioLibraries();

} // namespace Engine::Backend
