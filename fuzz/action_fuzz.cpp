// The player's attack, combo and dodge actions from an arbitrary data file.

#include "fuzz/support/AssetFuzzing.h"
#include "game/player/AttackAction.h"
#include "game/player/AttackComboAction.h"
#include "game/player/DodgeAction.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fendra::Fuzzing::LoadAs<Fendra::Player::AttackAction, Fendra::Player::AttackComboAction,
                            Fendra::Player::DodgeAction>(data, size);
    return 0;
}
