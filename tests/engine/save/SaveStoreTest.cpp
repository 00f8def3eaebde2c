// The typed key-value semantics that every save store shares, run on each store.

#include "engine/log/Debug.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/save/SqliteSaveStore.h"
#include "tests/engine/save/SaveTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {
namespace {

using Keys = std::vector<std::string>;

// Keeps nothing of its own, so the typed tests pass on it with no file involved and show what the
// store interface alone promises.
struct MemoryStoreMaker {
    std::unique_ptr<ISaveStore> Make() { return std::make_unique<MemorySaveStore>(); }
};

// Owns the folder that the save file lies in. The fixture declares its maker before its store, so
// the store is destroyed, and its file closed, while this folder object still exists.
struct SqliteStoreMaker {
    TestSupport::TempFolder folder;
    std::unique_ptr<ISaveStore> Make() {
        auto store = SqliteSaveStore::Open(folder / "save.db");
        EXPECT_TRUE(store->IsPersistent());
        return store;
    }
};

// Runs each typed test on a fresh store made by Maker. A test reads the store through this->store,
// and calls WatchCommits() once it wants commits recorded, which may be after some saves that it
// does not care about.
template <class Maker>
class SaveStoreTest : public ::testing::Test {
protected:
    // GoogleTest calls this while the members are still alive, so lines logged by opening the
    // store and by the test's own calls are checked here. A line logged by the store's destructor
    // would come too late to be seen.
    void TearDown() override {
        // Ordinary use logs nothing.
        for (const LogLine& line : log.Lines()) ADD_FAILURE() << "unexpected log line: " << line.text;
    }

    // Records every commit the store raises.
    void WatchCommits() {
        // The scoped subscription is kept in a member, so recording lasts beyond this call to the
        // end of the test. Commits raised before the call are not in the list.
        subscription =
            store->OnCommitted.SubscribeScoped([this](const SaveCommit& c) { commits.push_back(c); });
    }

    // Declaration order matters here: the sink comes first to catch what opening the store logs,
    // the maker must exist before the store's initializer calls it, and the subscription comes
    // last so that it is dropped before both the store and the list its callback fills.
    CaptureLogSink log;
    Maker maker;
    std::unique_ptr<ISaveStore> store = maker.Make();
    std::vector<SaveCommit> commits;
    Subscription subscription;
};

using StoreMakers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;

class StoreMakerNames {
public:
    template <class T>
    static std::string GetName(int) {
        // Gives the suites readable names in place of type indexes. A third maker added to
        // StoreMakers would be called Sqlite too unless it gets a case here.
        return std::is_same_v<T, MemoryStoreMaker> ? "Memory" : "Sqlite";
    }
};

TYPED_TEST_SUITE(SaveStoreTest, StoreMakers, StoreMakerNames);

TYPED_TEST(SaveStoreTest, MissingKeysReadAsTheDefault) {
    ISaveStore& store = *this->store;
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", 42), 42);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_FALSE(store.GetBool("missing"));
    EXPECT_TRUE(store.GetBool("missing", true));
}

TYPED_TEST(SaveStoreTest, EachTypeRoundTripsBeforeAndAfterSave) {
    ISaveStore& store = *this->store;
    // Run once on pending values and once after Save(), so a value that changes on its way through
    // the store shows up in the second run. Most defaults differ from the stored value: int.zero
    // is read with default 7, so a lost key would give 7 and not 0.
    const auto check = [&] {
        EXPECT_EQ(store.GetInt("int.max", 0), std::numeric_limits<int>::max());
        EXPECT_EQ(store.GetInt("int.min", 0), std::numeric_limits<int>::min());
        EXPECT_EQ(store.GetInt("int.zero", 7), 0);
        EXPECT_EQ(store.GetFloat("float.pi", 0), 3.14159274f);
        EXPECT_EQ(store.GetFloat("float.tiny", 0), std::numeric_limits<float>::denorm_min());
        EXPECT_EQ(store.GetFloat("float.inf", 0), -std::numeric_limits<float>::infinity());
        // NaN compares unequal to itself and -0.0f compares equal to 0.0f, so neither can be
        // checked with EXPECT_EQ; isnan and signbit look at the value itself.
        EXPECT_TRUE(std::isnan(store.GetFloat("float.nan", 0)));
        EXPECT_TRUE(std::signbit(store.GetFloat("float.negzero", 1)));
        EXPECT_TRUE(store.GetBool("bool.true", false));
        EXPECT_FALSE(store.GetBool("bool.false", true));
    };
    store.SetInt("int.max", std::numeric_limits<int>::max());
    store.SetInt("int.min", std::numeric_limits<int>::min());
    store.SetInt("int.zero", 0);
    store.SetFloat("float.pi", 3.14159274f);
    store.SetFloat("float.tiny", std::numeric_limits<float>::denorm_min());
    store.SetFloat("float.inf", -std::numeric_limits<float>::infinity());
    store.SetFloat("float.nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("float.negzero", -0.0f);
    store.SetBool("bool.true", true);
    store.SetBool("bool.false", false);
    check();
    EXPECT_TRUE(store.Save());
    check();
}

TYPED_TEST(SaveStoreTest, KeysWithAPrefixAreTheOnesPresentInKeyOrderSavedOrNot) {
    ISaveStore& store = *this->store;
    store.SetInt("CurrentWalletValueMoney", 1);
    store.SetFloat("CurrentWalletValueDiamond", 2.0f);
    store.SetBool("CurrentWalletValueGone", true);
    store.SetInt("CurrentWallet", 3);
    store.SetInt("BestScoreKeyMainScore", 4);
    ASSERT_TRUE(store.Save());
    // From here the answer must mix saved and pending state: a saved key with a pending delete has
    // to vanish and a key not saved yet has to appear, both without another Save().
    store.DeleteKey("CurrentWalletValueGone");
    store.SetInt("CurrentWalletValueNew", 5);
    EXPECT_EQ(store.KeysWithPrefix("CurrentWalletValue"),
              (Keys{"CurrentWalletValueDiamond", "CurrentWalletValueMoney", "CurrentWalletValueNew"}));
    EXPECT_EQ(store.KeysWithPrefix("CurrentWalletValueMoney"), Keys{"CurrentWalletValueMoney"});
    EXPECT_EQ(store.KeysWithPrefix("Nothing"), Keys{});
    // The empty prefix matches every key. Five were saved, one was deleted and one added since, so
    // 5 - 1 + 1 = 5 remain.
    EXPECT_EQ(store.KeysWithPrefix("").size(), 5u);
}

TYPED_TEST(SaveStoreTest, ReadingAnotherTypeReturnsTheDefault) {
    ISaveStore& store = *this->store;
    store.SetInt("i", 1);
    store.SetFloat("f", 1.0f);
    store.SetBool("b", true);
    // The first pass reads pending values, the second reads them after the Save() that ends the
    // first. The wrong type must give the default both times, with no conversion, and must leave
    // the key in place.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(store.GetFloat("i", -5.0f), -5.0f);
        EXPECT_FALSE(store.GetBool("i", false));
        EXPECT_EQ(store.GetInt("f", -5), -5);
        EXPECT_FALSE(store.GetBool("f", false));
        EXPECT_EQ(store.GetInt("b", -5), -5);
        EXPECT_EQ(store.GetFloat("b", -5.0f), -5.0f);
        EXPECT_TRUE(store.HasKey("i") && store.HasKey("f") && store.HasKey("b"));
        EXPECT_TRUE(store.Save());
    }
}

TYPED_TEST(SaveStoreTest, SettingAnotherTypeReplacesTheValue) {
    ISaveStore& store = *this->store;
    store.SetInt("k", 5);
    ASSERT_TRUE(store.Save());
    store.SetFloat("k", 0.5f);
    EXPECT_EQ(store.GetFloat("k"), 0.5f);
    // A key holds one value of one type: once the float is set, the saved int 5 must not show
    // through, even before the next Save().
    EXPECT_EQ(store.GetInt("k", -1), -1);
    store.SetBool("k", true);
    EXPECT_TRUE(store.GetBool("k"));
    EXPECT_EQ(store.GetFloat("k", -1.0f), -1.0f);
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(store.GetBool("k"));
    EXPECT_EQ(store.GetInt("k", -1), -1);
}

TYPED_TEST(SaveStoreTest, DeleteRemovesTheKeyAtOnce) {
    ISaveStore& store = *this->store;
    store.SetInt("saved", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("unsaved", 2);
    store.DeleteKey("saved");
    store.DeleteKey("unsaved");
    store.DeleteKey("never-there");
    EXPECT_FALSE(store.HasKey("saved"));
    EXPECT_FALSE(store.HasKey("unsaved"));
    EXPECT_EQ(store.GetInt("saved", -1), -1);
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasKey("saved"));
    store.SetBool("saved", true); // a deleted key can come back with any type
    EXPECT_TRUE(store.GetBool("saved"));
}

TYPED_TEST(SaveStoreTest, HasKeyFollowsSetAndDelete) {
    ISaveStore& store = *this->store;
    EXPECT_FALSE(store.HasKey("k"));
    store.SetBool("k", false);
    EXPECT_TRUE(store.HasKey("k"));
    EXPECT_FALSE(store.HasKey("K")); // keys are case-sensitive
    EXPECT_FALSE(store.HasKey(""));
    store.SetInt("", 3); // the empty key is a key like any other
    EXPECT_EQ(store.GetInt(""), 3);
    store.DeleteKey("k");
    EXPECT_FALSE(store.HasKey("k"));
}

TYPED_TEST(SaveStoreTest, SaveWithNothingPendingWritesNothing) {
    ISaveStore& store = *this->store;
    this->WatchCommits();
    EXPECT_TRUE(store.Save());
    store.DeleteKey("never-there");
    EXPECT_TRUE(store.Save());
    store.SetInt("k", 1);
    store.DeleteKey("k"); // set then deleted before any Save: nothing to write
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(this->commits.empty());

    // Of the three Save() calls in this part only the first has something to write. Setting 1 over
    // a stored 1 leaves nothing pending, so the count stays at one commit.
    store.SetInt("k", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("k", 1); // the value it already holds
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(this->commits.size(), 1u);
}

TYPED_TEST(SaveStoreTest, OnCommittedListsWrittenAndDeletedKeysInKeyOrder) {
    ISaveStore& store = *this->store;
    this->WatchCommits();
    store.SetInt("b", 1);
    store.SetFloat("a", 1.0f);
    store.SetBool("c", true);
    store.SetInt("b", 2); // one key changed twice is written once
    ASSERT_TRUE(store.Save());
    ASSERT_EQ(this->commits.size(), 1u);
    EXPECT_EQ(this->commits[0].writtenKeys, (Keys{"a", "b", "c"}));
    EXPECT_EQ(this->commits[0].deletedKeys, Keys{});

    store.DeleteKey("c");
    store.DeleteKey("a");
    store.SetInt("d", 4);
    store.SetFloat("b", 2.0f);
    ASSERT_TRUE(store.Save());
    ASSERT_EQ(this->commits.size(), 2u);
    EXPECT_EQ(this->commits[1].writtenKeys, (Keys{"b", "d"}));
    EXPECT_EQ(this->commits[1].deletedKeys, (Keys{"a", "c"}));

    // Pending changes fold into one final state per key, judged against what was saved. Here d was
    // saved as 4 and ends as 5, so it is written; b was saved and ends deleted, so it is listed
    // once, as deleted; e is new.
    store.DeleteKey("d");
    store.SetInt("d", 5); // deleted then set again: a write
    store.SetInt("e", 1);
    store.DeleteKey("b");
    store.SetInt("b", 3);
    store.DeleteKey("b"); // set after a delete, then deleted again: a delete
    ASSERT_TRUE(store.Save());
    ASSERT_EQ(this->commits.size(), 3u);
    EXPECT_EQ(this->commits[2].writtenKeys, (Keys{"d", "e"}));
    EXPECT_EQ(this->commits[2].deletedKeys, Keys{"b"});
}

TYPED_TEST(SaveStoreTest, ChangesMadeWhileCommittingWaitForTheNextSave) {
    ISaveStore& store = *this->store;
    // The callback changes the store from inside the commit, and only the first time, or each
    // Save() would leave another change behind. The new key must be readable at once but must not
    // be taken as written by the commit under way.
    int raised = 0;
    auto subscription = store.OnCommitted.SubscribeScoped([&](const SaveCommit&) {
        if (++raised == 1) store.SetInt("late", 1);
    });
    store.SetInt("early", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(store.HasKey("late"));
    // Recording starts only now, so the list holds the second commit alone. It must name late and
    // not early, which the first Save() already wrote.
    this->WatchCommits();
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(raised, 2);
    ASSERT_EQ(this->commits.size(), 1u);
    EXPECT_EQ(this->commits[0].writtenKeys, Keys{"late"});
}

} // namespace
} // namespace Engine
