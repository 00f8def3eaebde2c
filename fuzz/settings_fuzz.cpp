// The game's settings and saved settings (sound, music, vibration) from an arbitrary data file.

#include "framework/core/VantorSettings.h"
#include "framework/modules/savevalue/SaveValueBool.h"
#include "framework/modules/savevalue/SaveValueFloat.h"
#include "framework/modules/savevalue/SaveValueInt.h"
#include "fuzz/support/AssetFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fendra::Fuzzing::LoadAs<Vantor::Core::VantorSettings, Vantor::Modules::SaveValueSystem::SaveValueBool,
                            Vantor::Modules::SaveValueSystem::SaveValueFloat,
                            Vantor::Modules::SaveValueSystem::SaveValueInt>(data, size);
    return 0;
}
