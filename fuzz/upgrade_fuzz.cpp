// Shop upgrades from an arbitrary data file.

#include "fuzz/support/AssetFuzzing.h"
#include "game/core/UpgradeValue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fendra::Fuzzing::LoadAs<Fendra::Core::UpgradeValue>(data, size);
    return 0;
}
