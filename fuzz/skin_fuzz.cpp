// Hand skins and their glove models from an arbitrary data file.

#include "fuzz/support/AssetFuzzing.h"
#include "game/player/PlayerHandSkin.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fendra::Fuzzing::LoadAs<Fendra::Player::PlayerHandSkin>(data, size);
    return 0;
}
