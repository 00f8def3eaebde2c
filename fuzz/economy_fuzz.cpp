// Wallets and scores from an arbitrary data file.

#include "framework/modules/score/ScoreData.h"
#include "framework/modules/wallet/Wallet.h"
#include "fuzz/support/AssetFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fendra::Fuzzing::LoadAs<Vantor::Modules::WalletSystem::Wallet, Vantor::Modules::ScoreSystem::ScoreData>(
        data, size);
    return 0;
}
