/*
 * Exercises a single wallet with no manager around it: loading, adding, removing, resetting,
 * saving and tracing. A wallet keeps an owned amount, which is stored, and a per-game amount,
 * which is not, and a modification reports the owned one first. Most checks compare a journal of
 * raised events with the exact expected sequence, so order and values both count. Setup comes
 * before the amounts are used, and limits are set before Setup. The last fixture adds a sound
 * service on a recording device to check which changes are heard.
 */
#include "framework/modules/wallet/Wallet.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/save/MemorySaveStore.h"
#include "framework/modules/savevalue/SaveValueBool.h"
#include "framework/modules/sound/SoundData.h"
#include "framework/modules/sound/SoundManager.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/SaveCommits.h"
#include "tests/support/TraceCapture.h"

#include <gmock/gmock.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using Vantor::Modules::WalletSystem::Wallet;
using Vantor::Shared::ModifyOperation;
using Vantor::Shared::ModifyOperationName;

class WalletTest : public Fendra::Testing::RuntimeFixture {
protected:
    WalletTest() {
        runtime.SetSaveStore(&store);
        // Setup is left to the tests, since some first set a cap, or need to see what loading
        // itself does.
        money.walletID = "Money";
    }

    // Every event of the wallet, in the order raised.
    void Listen(Wallet& wallet) {
        // All four events go into one journal, so their order relative to each other can be
        // checked as well as their values.
        wallet.OnCurrentAmountChanged.Subscribe(
            [this](int amount) { Note("amount " + std::to_string(amount)); });
        wallet.OnCurrentGameAmountChanged.Subscribe(
            [this](int amount) { Note("game amount " + std::to_string(amount)); });
        wallet.OnWalletModified.Subscribe(
            [this](const Wallet::WalletModifyData& data) { Note("modified", data); });
        wallet.OnCurrentGameAmountModified.Subscribe(
            [this](const Wallet::WalletModifyData& data) { Note("game modified", data); });
    }
    void Note(const std::string& text) { journal.push_back(text); }
    void Note(const std::string& label, const Wallet::WalletModifyData& data) {
        // Gives the new amount, the amount asked for and the operation, as in "modified 15 5 Add"
        // when 5 is added to 10.
        Note(label + " " + std::to_string(data.CurrentAmount) + " " + std::to_string(data.ModifiedAmount) +
             " " + std::string(ModifyOperationName(data.Operation)));
    }

    // The keys the next commit of the store writes.
    std::vector<std::string> CommittedKeys() { return Fendra::Testing::KeysWrittenOnSave(store); }

    // A wallet of 15 owned and 5 earned in this game, with a listener from then on.
    void OwnFifteen() {
        money.Setup();
        money.Add(5);
        // Subscribing after the Add keeps the journal empty, so a test sees only the events of its
        // own calls.
        Listen(money);
    }

    Engine::MemorySaveStore store;
    Wallet money;
    std::vector<std::string> journal;
};

// One way to fill the store before loading. The function pointer takes lambdas without captures,
// so a case cannot depend on the fixture.
struct StoredCase {
    const char* name;
    void (*store)(Engine::ISaveStore&);
    int loaded;
};

TEST_F(WalletTest, SetupLoadsTheStoredIntOrStartAmountAndZeroesTheGame) {
    // Only an int under this wallet's own key counts. A float of 42 under the same key is ignored,
    // as is the int of another wallet, and both fall back to the start amount of 10.
    const StoredCase cases[] = {
        {"nothing stored", [](Engine::ISaveStore&) {}, 10},
        {"an int stored", [](Engine::ISaveStore& s) { s.SetInt("CurrentWalletValueMoney", 42); }, 42},
        {"a float stored", [](Engine::ISaveStore& s) { s.SetFloat("CurrentWalletValueMoney", 42.0f); }, 10},
        {"another wallet's", [](Engine::ISaveStore& s) { s.SetInt("CurrentWalletValueDiamond", 42); }, 10},
    };
    for (const StoredCase& stored : cases) {
        // A new store for each case, so that an earlier value cannot be found by a later one.
        Engine::MemorySaveStore fresh;
        runtime.SetSaveStore(&fresh);
        stored.store(fresh);
        Wallet wallet;
        wallet.walletID = "Money";
        wallet.Setup();
        EXPECT_EQ(wallet.CurrentAmount(), stored.loaded) << stored.name;
        EXPECT_EQ(wallet.CurrentGameAmount(), 0) << stored.name;
    }
    // The last fresh store ended with the loop, so the runtime must point at a living one again.
    runtime.SetSaveStore(&store);
}

TEST_F(WalletTest, AddRaisesTheOwnedAmountThenThePerGameAmountAndReturnsTheOwnedOne) {
    money.Setup();
    Listen(money);
    EXPECT_EQ(money.Add(5), 15);
    EXPECT_THAT(journal,
                ElementsAre("amount 15", "modified 15 5 Add", "game amount 5", "game modified 5 5 Add"));
}

TEST_F(WalletTest, TryRemoveRefusesWhatIsNotOwnedAndChangesNothingUnlessForced) {
    OwnFifteen();
    EXPECT_FALSE(money.TryRemove(20, false));
    EXPECT_EQ(money.CurrentAmount(), 15);
    EXPECT_TRUE(journal.empty());

    // Forcing stops at zero instead of going to 15 - 20 = -5. The event carries the 20 asked for,
    // not the 15 that were there to take.
    EXPECT_TRUE(money.TryRemove(20, true));
    EXPECT_EQ(money.CurrentAmount(), 0);
    EXPECT_EQ(money.CurrentGameAmount(), 0);
    EXPECT_THAT(journal, ElementsAre("amount 0", "modified 0 20 Remove", "game amount 0",
                                     "game modified 0 20 Remove"));
}

TEST_F(WalletTest, ANegativeAddTakesAwayDownToZeroAndIsStillReportedAsAnAdd) {
    OwnFifteen();
    // Both amounts stop at zero, 15 - 30 and 5 - 30 alike, while the event keeps the -30 and the
    // Add.
    EXPECT_EQ(money.Add(-30), 0);
    EXPECT_THAT(journal,
                ElementsAre("amount 0", "modified 0 -30 Add", "game amount 0", "game modified 0 -30 Add"));
}

TEST_F(WalletTest, ACappedWalletAtItsCapStaysThereYetReportsTheAddAndItsAmountAgain) {
    money.hasMax = true;
    money.max = 10;
    money.Setup();
    Listen(money);
    // 10 + 5 is cut back to the cap of 10, but listeners are told all the same, and the per-game
    // amount still gains the full 5.
    EXPECT_EQ(money.Add(5), 10);
    EXPECT_THAT(journal,
                ElementsAre("amount 10", "modified 10 5 Add", "game amount 5", "game modified 5 5 Add"));
}

TEST_F(WalletTest, ANegativeCapHoldsTheWalletAtZero) {
    money.hasMax = true;
    money.max = -5;
    money.Setup();
    // The start amount of 10 is already cut to 0 by the cap of -5. The per-game amount stays at 0
    // too instead of showing 3, so the cap bears on it as well, and zero wins over a negative cap.
    money.Add(3);
    EXPECT_EQ(money.CurrentAmount(), 0);
    EXPECT_EQ(money.CurrentGameAmount(), 0);
}

TEST_F(WalletTest, ResetsReportAResetOfZeroAndOnlyTheWalletResetTouchesTheOwnedAmount) {
    OwnFifteen();
    money.ResetCurrentGameAmount();
    EXPECT_THAT(journal, ElementsAre("game amount 0", "game modified 0 0 Reset"));

    // Brings the amounts to 35 and 20, so the wallet reset has something to undo. The journal is
    // cleared to leave this Add out of the comparison.
    money.Add(20);
    journal.clear();
    money.ResetWallet();
    // Back to the start amount, not to zero.
    EXPECT_EQ(money.CurrentAmount(), 10);
    EXPECT_THAT(journal,
                ElementsAre("amount 10", "modified 10 0 Reset", "game amount 0", "game modified 0 0 Reset"));
}

TEST_F(WalletTest, SaveWritesOnlyAChangedAmountUnlessForced) {
    money.Setup();
    money.Save(false);
    EXPECT_TRUE(CommittedKeys().empty()) << "a wallet that only loaded is not written";
    money.Save(true);
    EXPECT_THAT(CommittedKeys(), ElementsAre("CurrentWalletValueMoney"));

    money.Add(5);
    money.Save(false);
    EXPECT_THAT(CommittedKeys(), ElementsAre("CurrentWalletValueMoney"));
    EXPECT_EQ(store.GetInt("CurrentWalletValueMoney"), 15);
    // The save before has cleared the changed state, so the same amount is not written twice.
    money.Save(false);
    EXPECT_TRUE(CommittedKeys().empty());

    // Raises events but leaves the owned amount alone, so the wallet does not count as changed.
    money.ResetCurrentGameAmount();
    money.Save(false);
    EXPECT_TRUE(CommittedKeys().empty()) << "the per-game amount is never stored";
}

TEST_F(WalletTest, AmountsSaturateInsteadOfOverflowing) {
    constexpr int most = std::numeric_limits<int>::max();
    money.Setup();
    money.Add(most);
    // Even the first Add goes past the limit, as 10 is already owned. The second must stay at the
    // largest int instead of wrapping to a negative amount.
    EXPECT_EQ(money.Add(most), most);
    EXPECT_EQ(money.CurrentGameAmount(), most);
    // Removing a negative amount adds. The smallest int has no positive counterpart in an int, so
    // plain negation would overflow.
    EXPECT_TRUE(money.TryRemove(std::numeric_limits<int>::min(), false));
    EXPECT_EQ(money.CurrentAmount(), most);
}

TEST_F(WalletTest, EveryAcceptedModificationLeavesOneTraceLine) {
    Fendra::Testing::TraceCapture trace;
    money.Setup();
    money.Add(5);
    // Refused, as only 15 are owned, and therefore absent from the trace: five calls, four lines.
    money.TryRemove(100, false);
    money.TryRemove(3, false);
    money.ResetCurrentGameAmount();
    money.ResetWallet();
    const auto line = [](const char* operation, int amount, int current, int game) {
        return nlohmann::json{{"type", "wallet"}, {"wallet", "Money"},  {"operation", operation},
                              {"amount", amount}, {"current", current}, {"game", game}};
    };
    // The amounts run 10 + 5 = 15, then 15 - 3 = 12 with 5 - 3 = 2 for the game. The first reset
    // clears only the game, the second returns the wallet to 10. Whole objects are compared, so an
    // extra field in a line would fail too.
    EXPECT_THAT(trace.Lines("wallet"), ElementsAre(line("Add", 5, 15, 5), line("Remove", 3, 12, 2),
                                                   line("Reset", 0, 12, 0), line("Reset", 0, 10, 0)));
}

// The sound service with its effects source on a recording device, all outliving the scene.
class WalletSoundTest : public WalletTest {
protected:
    WalletSoundTest() {
        // The device is set before a scene with audio sources is built. The coin only borrows the
        // clip, which the fixture owns.
        runtime.SetAudioDevice(&device);
        coin.clip = clip.get();
    }

    void PlaceSoundService() {
        LoadScene("Main", [&](Engine::Scene& scene) {
            Engine::GameObject& object = scene.CreateGameObject("Sound");
            auto& sound = object.AddComponent<Vantor::Modules::SoundSystem::SoundManager>();
            sound.sfxAudioSource = &object.CreateChild("Sfx").AddComponent<Engine::AudioSource>();
            sound.ambientAudioSource = &object.CreateChild("Ambient").AddComponent<Engine::AudioSource>();
            sound.ambientSettings = &ambient;
            sound.sfxSoundSettings = &sfx;
            // Called by hand, as this scene has no framework manager to do it.
            sound.Setup(nullptr);
        });
    }

    std::vector<std::string> PlayedClips() const {
        std::vector<std::string> played;
        for (const Engine::PlayedSound& sound : device.Played()) played.push_back(sound.clip);
        return played;
    }

    Engine::RecordingAudioDevice device;
    std::unique_ptr<Engine::AudioClip> clip = Engine::MakeToneClip("Coin Clip", 990.0f, 0.05f);
    Vantor::Modules::SoundSystem::SoundData coin{"Coin"};
    Vantor::Modules::SaveValueSystem::SaveValueBool ambient;
    Vantor::Modules::SaveValueSystem::SaveValueBool sfx;
};

TEST_F(WalletSoundTest, AnAddPlaysTheCollectSoundOnTheEffectsSourceAndARemovePlaysNothing) {
    PlaceSoundService();
    money.collectSound = &coin;
    money.Setup();
    money.Add(5);
    money.TryRemove(1, false);
    money.ResetWallet();
    // The name is that of the clip, not of the sound "Coin". One entry for three changes shows
    // that the remove and the reset were silent.
    EXPECT_THAT(PlayedClips(), ElementsAre("Coin Clip"));
}

} // namespace
