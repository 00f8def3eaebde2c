/*
 * Checks the warning given when assets claim a saved key that the save lacks while it holds a key
 * of the same shape that nobody claims, the sign of a renamed identifier. A shape is a prefix, an
 * identifier and a suffix, joined into the key. Each case fills a memory store, claims its shapes,
 * runs Check() and compares the log. Claims must all be made before Check(), since a later claim
 * may account for the old key.
 */
#include "engine/save/SavedKeyClaims.h"

#include "engine/log/Debug.h"
#include "engine/save/MemorySaveStore.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

// One save and the shapes claimed on it. The stored keys all get the int 1, as only their names
// matter here.
struct ClaimCase {
    const char* name;
    std::vector<std::string> stored;
    std::vector<SavedKeyShape> claimed;
    // The warning of the first claim, empty when none is due.
    std::string warning;
};

TEST(SavedKeyClaimsTest, ANewKeyBesideUnclaimedKeysOfItsShapeIsWarnedOfOnceNamingThem) {
    const SavedKeyShape renamed{"UpgradeValue_Store_KeyHealth", "HeroMaxHealth", ""};
    const SavedKeyShape skin{"OceanGlove", "Sea", "Skin_Progression_Key"};
    const ClaimCase cases[] = {
        {"held", {"UpgradeValue_Store_KeyHealthHeroMaxHealth"}, {renamed}, ""},
        {"a fresh save", {}, {renamed}, ""},
        {"renamed",
         {"UpgradeValue_Store_KeyHealthPlayerMaxHealth"},
         {renamed},
         "Upgrades/Health.json: saved key \"UpgradeValue_Store_KeyHealthHeroMaxHealth\" is new; the save "
         "holds "
         "\"UpgradeValue_Store_KeyHealthPlayerMaxHealth\", which no asset reads. Was its identifier renamed? "
         "The old value stays saved under its old key"},
        {"the old key claimed by another asset",
         {"UpgradeValue_Store_KeyHealthPlayerMaxHealth"},
         {renamed, {"UpgradeValue_Store_KeyHealth", "PlayerMaxHealth", ""}},
         ""},
        {"another asset's keys",
         {"UpgradeValue_Store_KeyPowerPlayerPunchPower", "CurrentWalletValueMoney"},
         {renamed},
         ""},
        {"a suffix of its own",
         {"OceanGloveOceanSkin_Progression_Key", "OceanGloveOceanUnlocked", "OceanGlove"},
         {skin},
         "Upgrades/Health.json: saved key \"OceanGloveSeaSkin_Progression_Key\" is new; the save holds "
         "\"OceanGloveOceanSkin_Progression_Key\", which no asset reads. Was its identifier renamed? The old "
         "value stays saved under its old key"},
    };
    // In the last case the claimed key is OceanGlove + Sea + Skin_Progression_Key. Of the stored
    // keys only OceanGloveOceanSkin_Progression_Key has both that prefix and that suffix, so it
    // alone is named.
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureLogSink log;
        MemorySaveStore store;
        for (const std::string& key : c.stored) store.SetInt(key, 1);
        SavedKeyClaims claims;
        for (const SavedKeyShape& shape : c.claimed) claims.Claim("Upgrades/Health.json", shape, store);
        claims.Check(store);
        // The same claims again, followed by another Check(), must add no second warning: the log
        // is compared only after both rounds.
        for (const SavedKeyShape& shape : c.claimed) claims.Claim("Upgrades/Health.json", shape, store);
        EXPECT_FALSE(claims.HasUnchecked()) << "a key claimed again is the same claim";
        claims.Check(store);
        if (c.warning.empty()) {
            EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
        } else {
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
            EXPECT_EQ(log.Lines()[0].text, c.warning);
        }
        EXPECT_EQ(store.KeysWithPrefix("").size(), c.stored.size()) << "nothing is written";
    }
}

} // namespace
} // namespace Engine
