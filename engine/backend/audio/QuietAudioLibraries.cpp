#include "engine/backend/audio/QuietAudioLibraries.h"

#include <cstdlib>

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

namespace Engine::Backend {
namespace {

#if defined(__linux__) && !defined(__ANDROID__)
// The shape of ALSA's snd_lib_error_handler_t.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA is asked for at run time, as OpenAL Soft itself does: the same loaded library, so the handler set
// here is the one it uses, and no build dependency on ALSA's headers for a machine that may not have it.
void QuietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(IgnoreAlsaError);
    // Kept loaded: the handler must outlive every ALSA call OpenAL makes.
}
#else
void QuietAlsa() {}
#endif

} // namespace

void QuietAudioLibraries() {
    if (std::getenv("ALSOFT_LOGLEVEL") != nullptr) return;
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    QuietAlsa();
}

} // namespace Engine::Backend
