// The SQLite save store's file: what reaches it and when, damaged files, and unusable folders.

#include "engine/save/SqliteSaveStore.h"

#include "engine/log/Debug.h"
#include "tests/engine/save/SaveTestSupport.h"
#include "tests/support/SystemAbilities.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using TestSupport::RawDatabase;
using TestSupport::TempFolder;

// A file that cannot be opened reads as an empty string, so comparing with expected bytes also
// fails when the file is missing.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content, or makes the file if its folder exists. The stream closes at the end
// of the function, so the bytes have been handed to the system before a store opens the file.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Files in folder whose name starts with prefix, but for SQLite's -wal, -shm and -journal companions.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // A damaged file is moved together with its companions, so without this skip one moved
        // save could count as up to four files and the checks for exactly one would fail.
        if (name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal")) continue;
        if (name.starts_with(prefix)) found.push_back(entry.path());
    }
    // A directory is listed in no particular order; sorting makes the result the same from run to
    // run.
    std::sort(found.begin(), found.end());
    return found;
}

// Which of SQLite's companion files exist beside file.
std::vector<std::string> CompanionsOf(const fs::path& file) {
    // The suffixes are tried in a fixed order, so two results can be compared as vectors, as
    // ExpectMovedAside() does with the list before the move and the list after it.
    std::vector<std::string> found;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (fs::exists(file.string() + suffix)) found.emplace_back(suffix);
    }
    return found;
}

// Gives each test an empty folder, the path of a save in it and a sink for the log. No store is
// opened up front, because most tests first shape the file; they then call Open(), often after
// log.Clear() so that only lines of that opening are counted.
class SqliteSaveStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SqliteSaveStore> Open() { return SqliteSaveStore::Open(file); }

    // Opens a damaged file and checks all that should follow; returns where it was moved.
    fs::path ExpectMovedAside(const std::string& originalBytes) {
        // Taken before Open(), which moves the companions away and may make new ones beside the
        // fresh file. Afterwards it would be too late to tell what the damaged file had.
        const std::vector<std::string> companions = CompanionsOf(file);
        log.Clear();
        auto store = Open();
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_FALSE(store->HasKey("coins"));
        EXPECT_FALSE(store->HasKey("progress.level.0.best_time")); // nothing of a damaged real save is kept

        const std::vector<fs::path> moved = FilesStartingWith(folder.Path(), "save.db.damaged-");
        EXPECT_EQ(moved.size(), 1u);
        // The checks below index moved[0]. EXPECT_EQ lets the function go on after a failure, so
        // an empty list has to leave here.
        if (moved.empty()) return {};
        EXPECT_EQ(ReadBytes(moved[0]), originalBytes) << "the damaged file is kept as it was";
        EXPECT_EQ(CompanionsOf(moved[0]), companions) << "companions move along, and only those there were";

        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        if (!log.Lines().empty()) {
            // The line must start and end as given and also be longer than both parts together,
            // which means some reason stands between the brackets. Tests that care which reason
            // look for it in the log after this call.
            const std::string& line = log.Lines()[0].text;
            const std::string head = "Save file " + file.string() + " is damaged (";
            const std::string tail = "); moved it to " + moved[0].string() + " and started with defaults";
            EXPECT_TRUE(line.starts_with(head) && line.ends_with(tail) &&
                        line.size() > head.size() + tail.size())
                << line;
        }

        // The fresh file works.
        store->SetInt("fresh", 1);
        EXPECT_TRUE(store->Save());
        // The first store is closed before the second opens, so the value 1 read back comes from
        // the file and not from memory.
        store.reset();
        EXPECT_EQ(Open()->GetInt("fresh"), 1);
        return moved[0];
    }

    // A real save file with many keys (several pages), closed so that all of it is in the main file.
    // Without `keepBackup` its last good copy goes, as on a first run that was cut short.
    void WriteRealSave(int keys, bool keepBackup = false) {
        auto store = Open();
        for (int i = 0; i < keys; ++i) store->SetInt("progress.level." + std::to_string(i) + ".best_time", i);
        ASSERT_TRUE(store->Save());
        store.reset();
        // SQLite folds the write-ahead log into the database and deletes it when the last
        // connection closes. The tests that cut or change bytes rely on this: with a log left
        // over, the damage could be hidden by pages read from the log.
        ASSERT_FALSE(fs::exists(file.string() + "-wal"));
        // With a copy beside it, a damaged file would be replaced by the copy's values, and
        // ExpectMovedAside(), which looks for a start with defaults, would fail.
        if (!keepBackup) fs::remove(SqliteSaveStore::BackupFileOf(file));
    }

    // The sink stands first so that it outlives the folder object, and the folder stands before
    // the path because the path's initializer uses it.
    CaptureLogSink log;
    TempFolder folder;
    fs::path file = folder / "save.db";
};

// The second Save() deals with keys already in the file: coins is replaced, gone is removed. Both
// must hold after reopening, so the last commit counts and not merely the first.
TEST_F(SqliteSaveStoreTest, SavedValuesSurviveReopening) {
    {
        auto store = Open();
        store->SetInt("coins", 1250);
        store->SetFloat("volume", 0.75f);
        store->SetBool("tutorial.done", true);
        store->SetInt("gone", 1);
        ASSERT_TRUE(store->Save());
        store->DeleteKey("gone");
        store->SetInt("coins", 1300);
        ASSERT_TRUE(store->Save());
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("coins"), 1300);
    EXPECT_EQ(store->GetFloat("volume"), 0.75f);
    EXPECT_TRUE(store->GetBool("tutorial.done"));
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetFloat("coins", -1.0f), -1.0f) << "types survive too";
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SqliteSaveStoreTest, UnsavedChangesAreNotOnDisk) {
    {
        auto store = Open();
        store->SetInt("saved", 1);
        store->SetInt("kept", 1);
        ASSERT_TRUE(store->Save());
        store->SetInt("saved", 2);
        store->SetInt("unsaved", 3);
        store->DeleteKey("kept");
        // A second connection sees only what was committed. The store has saved and kept in the
        // file, so the count is 2, although in memory one is deleted, one changed and one added.
        RawDatabase raw(file);
        EXPECT_EQ(raw.QueryInt("SELECT count(*) FROM save_values"), 2);
        EXPECT_EQ(raw.QueryInt("SELECT value FROM save_values WHERE key = 'saved'"), 1);
    } // destroyed without Save
    auto store = Open();
    EXPECT_EQ(store->GetInt("saved"), 1);
    EXPECT_EQ(store->GetInt("kept"), 1);
    EXPECT_FALSE(store->HasKey("unsaved"));
}

TEST_F(SqliteSaveStoreTest, FileHasOneTypedTableInWalMode) {
    auto store = Open();
    store->SetInt("i", 7);
    store->SetFloat("f", 0.5f);
    store->SetBool("b", true);
    ASSERT_TRUE(store->Save());
    RawDatabase raw(file);
    EXPECT_EQ(raw.QueryText("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.QueryInt("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), 1);
    // Joins three things into one text: the type name in the row, SQLite's own storage class and
    // the value. This tells an int 1 from a bool 1, which are both stored as integers, and shows
    // that a float is stored as a real and not as text.
    EXPECT_EQ(
        raw.QueryText("SELECT type || ':' || typeof(value) || ':' || value FROM save_values WHERE key = 'i'"),
        "int:integer:7");
    EXPECT_EQ(
        raw.QueryText("SELECT type || ':' || typeof(value) || ':' || value FROM save_values WHERE key = 'f'"),
        "float:real:0.5");
    EXPECT_EQ(
        raw.QueryText("SELECT type || ':' || typeof(value) || ':' || value FROM save_values WHERE key = 'b'"),
        "bool:integer:1");
}

TEST_F(SqliteSaveStoreTest, KeysAreStoredVerbatim) {
    // Keys chosen to break SQL built by pasting strings together, or a lookup that takes % and _
    // as wildcards. The one with a zero byte is made with its length of 10, or it would end at
    // nul.
    const std::vector<std::string> keys = {
        "it's", "\"quoted\"", "'); DROP TABLE save_values; --", "naïve ключ", std::string("nul\0inside", 10),
        "%_*?"};
    {
        auto store = Open();
        for (std::size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i) + 1);
        ASSERT_TRUE(store->Save());
    }
    auto store = Open();
    // Values start at 1, so the default 0 of a missing key cannot pass for a stored one.
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store->GetInt(keys[i]), static_cast<int>(i) + 1);
    // Were the key with the zero byte cut there on its way to the file, it would come back as nul
    // and be found here.
    EXPECT_FALSE(store->HasKey("nul"));
    store->DeleteKey("'); DROP TABLE save_values; --");
    ASSERT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(Open()->GetInt("it's"), 1);
    EXPECT_TRUE(log.Lines().empty());
}

// None of the three folders exists beforehand. Opening must make the whole chain and log nothing,
// as this is what a first run looks like.
TEST_F(SqliteSaveStoreTest, CreatesMissingParentFolders) {
    const fs::path nested = folder / "a" / "b" / "c" / "save.db";
    auto store = SqliteSaveStore::Open(nested);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->File(), nested);
    store->SetInt("k", 1);
    ASSERT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(SqliteSaveStore::Open(nested)->GetInt("k"), 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SqliteSaveStoreTest, AFailedSaveKeepsItsChangesPendingForTheNext) {
    auto store = Open();
    store->SetInt("before", 1);
    ASSERT_TRUE(store->Save());
    std::vector<SaveCommit> commits;
    auto subscription =
        store->OnCommitted.SubscribeScoped([&](const SaveCommit& c) { commits.push_back(c); });

    store->SetInt("coins", 10);
    store->DeleteKey("before");
    {
        RawDatabase other(file);
        // In WAL mode another connection's write lock blocks writers but not readers. The store's
        // commit therefore fails with a locked database while its values can still be read.
        ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), ""); // holds the write lock
        EXPECT_FALSE(store->Save());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_EQ(log.Lines()[0].text, "Could not write save file " + file.string() +
                                           " (database is locked); the changes stay pending");
        EXPECT_TRUE(commits.empty());
        EXPECT_EQ(store->GetInt("coins"), 10);
        EXPECT_FALSE(store->HasKey("before"));
        // The lock has to go before the next Save(), or that one would fail in the same way.
        ASSERT_EQ(other.Exec("ROLLBACK"), "");
    }
    EXPECT_TRUE(store->Save());
    // The failed attempt raised no commit and dropped nothing, so the retry reports both changes
    // in a single one: coins written and before deleted.
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0].writtenKeys, std::vector<std::string>{"coins"});
    EXPECT_EQ(commits[0].deletedKeys, std::vector<std::string>{"before"});
    EXPECT_EQ(log.Lines().size(), 1u);
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("coins"), 10);
    EXPECT_FALSE(reopened->HasKey("before"));
}

// A fixed seed gives the same bytes on each run, so a failure can be repeated.
TEST_F(SqliteSaveStoreTest, RandomBytesAreMovedAside) {
    std::mt19937 random(1234);
    std::string bytes(8192, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xff);
    WriteBytes(file, bytes);
    const fs::path moved = ExpectMovedAside(bytes);
    EXPECT_NE(log.Lines()[0].text.find("(file is not a database)"), std::string::npos) << log.Lines()[0].text;
    const std::string name = moved.filename().string(); // save.db.damaged-YYYYMMDD-HHMMSS
    ASSERT_EQ(name.size(), std::string("save.db.damaged-20261222-183012").size()) << name;
    // The head save.db.damaged- is 16 characters long and the date takes 8, so the dash between
    // date and time stands at index 16 + 8 = 24.
    EXPECT_EQ(name[24], '-');
}

TEST_F(SqliteSaveStoreTest, ATextFileIsMovedAside) {
    const std::string text = "{\"coins\": 5}\n";
    WriteBytes(file, text);
    ExpectMovedAside(text);
}

TEST_F(SqliteSaveStoreTest, ATruncatedDatabaseIsMovedAside) {
    WriteRealSave(3000);
    const auto size = fs::file_size(file);
    // Makes sure that the file is well over eight pages of 4096 bytes, so the half that is left
    // still begins with an intact header and first page. The damage then lies in the missing pages
    // and not in an unreadable header.
    ASSERT_GT(size, 8u * 4096u);
    fs::resize_file(file, size / 2);
    ExpectMovedAside(ReadBytes(file));
}

// The table has the right name but not the right columns. The name alone must not be enough for
// the file to be taken as a save, and its row for coins must not be read as a value.
TEST_F(SqliteSaveStoreTest, ADatabaseWithAForeignTableShapeIsMovedAside) {
    {
        RawDatabase raw(file);
        ASSERT_EQ(raw.Exec("CREATE TABLE save_values (name TEXT, amount INTEGER); INSERT INTO save_values "
                           "VALUES ('coins', 5)"),
                  "");
    }
    ExpectMovedAside(ReadBytes(file));
    EXPECT_NE(log.Lines()[0].text.find("wrong columns"), std::string::npos) << log.Lines()[0].text;
}

// A healthy database that holds someone else's table. It is moved and not written into, so the
// other program's data stays whole under the new name.
TEST_F(SqliteSaveStoreTest, AnotherProgramsDatabaseIsMovedAside) {
    {
        RawDatabase raw(file);
        ASSERT_EQ(raw.Exec("CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT)"), "");
    }
    ExpectMovedAside(ReadBytes(file));
}

TEST_F(SqliteSaveStoreTest, ATakenMovedAsideNameGetsACounter) {
    // Take the names of the few seconds around now, as an earlier damaged file would have.
    const std::time_t now = std::time(nullptr);
    // The name of a moved file carries the local time in whole seconds. Thirteen names are taken,
    // from two seconds before now to ten after, so whichever second Open() falls in, its first
    // choice is already in use.
    std::vector<fs::path> taken;
    for (std::time_t t = now - 2; t <= now + 10; ++t) {
        std::tm local{};
        localtime_r(&t, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        taken.push_back(file.string() + ".damaged-" + stamp);
        WriteBytes(taken.back(), "an earlier damaged file");
    }
    const std::string bytes =
        "not a database, and longer than one hundred bytes so that it has a whole header "
        "of nonsense where SQLite wants its magic string";
    WriteBytes(file, bytes);
    auto store = Open();
    EXPECT_TRUE(store->IsPersistent());
    // The earlier files must keep their bytes: a rename onto a taken name would silently replace
    // one on POSIX systems.
    for (const fs::path& path : taken) EXPECT_EQ(ReadBytes(path), "an earlier damaged file");
    std::vector<fs::path> moved;
    for (const fs::path& path : FilesStartingWith(folder.Path(), "save.db.damaged-")) {
        // Leaves out the names made above, so what remains is the file that Open() moved.
        if (std::find(taken.begin(), taken.end(), path) == taken.end()) moved.push_back(path);
    }
    ASSERT_EQ(moved.size(), 1u);
    // The first free name after a taken one gets the counter 2, the taken name itself counting as
    // the first.
    EXPECT_TRUE(moved[0].string().ends_with("-2")) << moved[0];
    EXPECT_EQ(ReadBytes(moved[0]), bytes);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("moved it to " + moved[0].string() + " and"), std::string::npos);
}

TEST_F(SqliteSaveStoreTest, CompanionFilesMoveWithTheDamagedFile) {
    WriteBytes(file, std::string(4096, 'x'));
    WriteBytes(file.string() + "-wal", "stale wal");
    WriteBytes(file.string() + "-shm", "stale shm");
    const fs::path moved = ExpectMovedAside(std::string(4096, 'x'));
    // The log's bytes must arrive unchanged, although they are no valid log. For the shared-memory
    // file only its presence is checked.
    EXPECT_EQ(ReadBytes(moved.string() + "-wal"), "stale wal");
    EXPECT_TRUE(fs::exists(moved.string() + "-shm")); // SQLite may rewrite a shared-memory file's contents
}

TEST_F(SqliteSaveStoreTest, ADamagedDatabaseIsMovedWithItsWalUntouched) {
    WriteRealSave(3000);
    std::string wal;
    {
        auto store = Open();
        for (int i = 0; i < 10; ++i) store->SetFloat("late." + std::to_string(i), 1.5f);
        ASSERT_TRUE(store->Save());
        // Read while the store is still open, since closing it folds the log into the file and
        // deletes it. The bytes are put back further down.
        wal = ReadBytes(file.string() + "-wal"); // committed frames not yet folded into the file
    }
    // Closing the store left a last good copy, which would be restored in place of the defaults
    // that ExpectMovedAside() looks for.
    fs::remove(SqliteSaveStore::BackupFileOf(file));
    // A write-ahead log starts with a header of 32 bytes; more than that means that at least part
    // of a frame follows, so there is something to lose.
    ASSERT_GT(wal.size(), 32u);
    fs::resize_file(file, fs::file_size(file) / 2);
    // Puts the log back beside the file cut in half. The pair now looks like a save damaged while
    // its last commits were still in the log.
    WriteBytes(file.string() + "-wal", wal);
    const fs::path moved = ExpectMovedAside(ReadBytes(file));
    EXPECT_EQ(ReadBytes(moved.string() + "-wal"), wal) << "checking the file must not fold the -wal into it";
}

// A checkpoint killed while it wrote the file's last page leaves part of a page behind; the log still
// holds that page, so SQLite reads the file whole.
TEST_F(SqliteSaveStoreTest, AHalfWrittenCheckpointIsReadWithItsLog) {
    WriteRealSave(3000);
    const fs::path copy = folder / "copy.db";
    {
        auto store = Open();
        for (int i = 0; i < 2000; ++i) store->SetInt("late." + std::to_string(i), i);
        ASSERT_TRUE(store->Save());
        ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u) << "the new pages are in the log only";
        // Copied while the store is open and idle, so that file and log belong together. After the
        // store closes there would be no log to copy.
        fs::copy_file(file, copy);
        fs::copy_file(file.string() + "-wal", copy.string() + "-wal");
    }
    const auto pageSize = static_cast<std::uintmax_t>(RawDatabase(copy).QueryInt("PRAGMA page_size"));
    // The first page in the log starts after the log's header of 32 bytes and the frame's header
    // of 24, at byte 56. Half a page is taken from there, 2048 bytes for a page size of 4096, and
    // appended to the database as the torn write.
    WriteBytes(folder / "part", ReadBytes(copy.string() + "-wal").substr(32 + 24, pageSize / 2));
    std::ofstream(copy, std::ios::binary | std::ios::app) << ReadBytes(folder / "part");
    // The file is no longer a whole number of pages, which without a log counts as damage. This
    // makes sure that the test really meets that check.
    ASSERT_NE(fs::file_size(copy) % pageSize, 0u);
    log.Clear();

    auto store = SqliteSaveStore::Open(copy);
    EXPECT_TRUE(store->IsPersistent());
    // One value from the main file and one that was only in the log: both must be read, with
    // nothing moved, logged or told to the player.
    EXPECT_EQ(store->GetInt("progress.level.2999.best_time"), 2999);
    EXPECT_EQ(store->GetInt("late.1999"), 1999);
    EXPECT_TRUE(FilesStartingWith(folder.Path(), "copy.db.damaged-").empty());
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
    EXPECT_TRUE(store->TakePlayerNotices().empty());
}

TEST_F(SqliteSaveStoreTest, RowsOfUnknownTypeAreSkippedWithAWarning) {
    {
        auto store = Open();
        store->SetInt("good", 1);
        ASSERT_TRUE(store->Save());
    }
    {
        RawDatabase raw(file);
        // One row has an unknown type, the other two have a known type with a value that does not
        // fit it: text for an int, 2 for a bool. None names a checksum, so they are not taken for
        // changed rows.
        ASSERT_EQ(raw.Exec("INSERT INTO save_values (key, type, value) VALUES ('vector', 'vec3', '1,2,3'), "
                           "('bad-int', 'int', 'x'), "
                           "('bad-bool', 'bool', 2)"),
                  "");
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("good"), 1);
    EXPECT_FALSE(store->HasKey("vector"));
    EXPECT_FALSE(store->HasKey("bad-int"));
    EXPECT_FALSE(store->HasKey("bad-bool"));
    // The three rows share one warning with their count, and the file stays where it is: entries
    // that cannot be read do not make the save damaged.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text,
              "Save file " + file.string() + ": ignored 3 entries this version cannot read");
    EXPECT_TRUE(FilesStartingWith(folder.Path(), "save.db.damaged-").empty());
}

// A byte changed inside a row keeps SQLite's pages valid: only the row's checksum tells, and the last good
// copy takes the file's place.
TEST_F(SqliteSaveStoreTest, AValueChangedInsideValidPagesIsFoundByItsChecksum) {
    // Each case names bytes as they lie in the file and what replaces them, one byte apart. SQLite
    // stores integers and reals with the high byte first, so 0x12345678 is 12 34 56 78, and 0.3f
    // widened to a double begins 3f d3 33 33 40. Text columns follow each other without a gap, so
    // the key coins and the type int read as coinsint.
    const struct {
        const char* what;
        std::string stored;
        std::string changed;
    } cases[] = {
        {"an int's byte", "\x12\x34\x56\x78", "\x12\x34\x56\x79"},
        {"a float's byte", "\x3f\xd3\x33\x33\x40", "\x3f\xd3\x33\x33\x41"},
        {"a key's letter", "coinsint", "cointint"},
        {"a type's letter", "coinsint", "coinsinu"},
    };
    for (const auto& flip : cases) {
        SCOPED_TRACE(flip.what);
        // Each case needs a folder without the moved file and the copy of the case before, or the
        // count of moved files would grow.
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        {
            auto store = Open();
            store->SetInt("coins", 0x12345678);
            store->SetFloat("volume", 0.3f);
            store->SetBool("tutorial.done", true);
            ASSERT_TRUE(store->Save());
        }
        std::string bytes = ReadBytes(file);
        const auto at = bytes.find(flip.stored);
        ASSERT_NE(at, std::string::npos);
        // The bytes must occur exactly once, or the change might land in some other place and the
        // case would prove nothing about the row.
        ASSERT_EQ(bytes.find(flip.stored, at + 1), std::string::npos);
        bytes.replace(at, flip.stored.size(), flip.changed);
        WriteBytes(file, bytes);
        ASSERT_EQ(RawDatabase(file).QueryText("PRAGMA integrity_check"), "ok") << "SQLite sees nothing wrong";
        log.Clear();

        auto store = Open();
        // The copy made by the first store holds the values as they were set, so the original
        // number is back and not the one ending in 79.
        EXPECT_EQ(store->GetInt("coins"), 0x12345678);
        EXPECT_EQ(store->GetFloat("volume"), 0.3f);
        EXPECT_EQ(FilesStartingWith(folder.Path(), "save.db.damaged-").size(), 1u);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find("does not match its checksum"), std::string::npos)
            << log.Lines()[0].text;
        EXPECT_EQ(store->TakePlayerNotices(), std::vector<std::string>{std::string(RestoredNotice)});
    }
}

// Rows are checked several at a time: wherever a changed row falls among the others, and whatever the
// lengths of the keys beside it, it is found, and the first changed one in key order is named.
TEST_F(SqliteSaveStoreTest, AChangedRowIsFoundAndNamedWhereverItFallsAmongTheOthers) {
    // The keys are listed in key order, so a smaller index also means an earlier row. Their
    // lengths vary from 1 to 30 characters, so neighbouring rows differ in size.
    const std::vector<std::string> keys = {
        "a",   "b.longer.key",   "c.k", "d.mid.key", "e", "f.a.rather.longer.key.than.most",
        "g.x", "h.last.but.one", "i.z"};
    const auto writeAll = [&] {
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        auto store = Open();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The index picks the type: 0, 3 and 6 are ints, 1, 4 and 7 floats, 2, 5 and 8 bools.
            // Rows next to each other thus differ in type as well as in length.
            if (i % 3 == 0) store->SetInt(keys[i], static_cast<int>(i) * 1000);
            if (i % 3 == 1) store->SetFloat(keys[i], static_cast<float>(i) * 0.25f);
            if (i % 3 == 2) store->SetBool(keys[i], true);
        }
        ASSERT_TRUE(store->Save());
        store.reset();
        // Without a copy a changed row leads to defaults, so a missing key shows that the file was
        // given up. With one, the value would be back.
        fs::remove(SqliteSaveStore::BackupFileOf(file));
    };
    writeAll();
    {
        log.Clear();
        auto store = Open();
        for (std::size_t i = 0; i < keys.size(); i += 3)
            EXPECT_EQ(store->GetInt(keys[i]), static_cast<int>(i) * 1000);
        EXPECT_TRUE(log.Lines().empty()) << "every row matches the checksum it was written with";
    }

    // Nine cases change one row each; two change several. In {6, 2} the rows are changed in the
    // opposite of key order, yet row 2 must be named, as the answer follows the keys and not the
    // order of the changes.
    std::vector<std::pair<std::vector<std::size_t>, std::size_t>> cases; // rows changed, row named
    for (std::size_t i = 0; i < keys.size(); ++i) cases.push_back({{i}, i});
    cases.push_back({{6, 2}, 2});
    cases.push_back({{3, 4, 8}, 3});
    for (const auto& [changed, named] : cases) {
        SCOPED_TRACE("first changed row " + keys[named]);
        writeAll();
        {
            RawDatabase raw(file);
            for (const std::size_t row : changed) {
                // Changes the value and leaves the stored checksum as it was. The new value still
                // fits its type: the int 3000 becomes 3001, the bool 1 becomes 0. So only the
                // checksum can give the row away.
                ASSERT_EQ(raw.Exec("UPDATE save_values SET value = CASE type WHEN 'bool' THEN 1 - value ELSE "
                                   "value + 1 END WHERE key = '" +
                                   keys[row] + "'"),
                          "");
            }
        }
        log.Clear();
        auto store = Open();
        EXPECT_FALSE(store->HasKey(keys[named]));
        EXPECT_EQ(FilesStartingWith(folder.Path(), "save.db.damaged-").size(), 1u);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(
            log.Lines()[0].text.find("the value of \"" + keys[named] + "\" does not match its checksum"),
            std::string::npos)
            << log.Lines()[0].text;
    }
}

TEST_F(SqliteSaveStoreTest, RowsOfAnOlderVersionWithoutChecksumsAreReadAndGetOneAtTheNextSave) {
    {
        // The table is made by hand without a checksum column. Such rows have to be accepted as
        // they are, or players with an older save would lose it.
        RawDatabase raw(file);
        ASSERT_EQ(raw.Exec("PRAGMA journal_mode = WAL; CREATE TABLE save_values (key TEXT PRIMARY KEY NOT "
                           "NULL, type TEXT NOT NULL, value) WITHOUT ROWID; INSERT INTO save_values VALUES "
                           "('coins', 'int', 5), ('volume', 'float', 0.5), ('muted', 'bool', 1)"),
                  "");
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("coins"), 5);
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);
    EXPECT_TRUE(store->GetBool("muted"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(store->TakePlayerNotices().empty());

    std::vector<SaveCommit> commits;
    auto subscription =
        store->OnCommitted.SubscribeScoped([&](const SaveCommit& c) { commits.push_back(c); });
    // No value was set, yet this Save() has work: it writes all three rows again to give them
    // checksums, and reports them as one commit in key order.
    ASSERT_TRUE(store->Save());
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0].writtenKeys, (std::vector<std::string>{"coins", "muted", "volume"}));
    EXPECT_EQ(RawDatabase(file).QueryInt("SELECT count(*) FROM save_values WHERE checksum IS NULL"), 0);
    store.reset();
    EXPECT_EQ(Open()->GetInt("coins"), 5);
    EXPECT_TRUE(log.Lines().empty());
}

// No file to write or read: one error line, the player told once, and changes kept pending (Save() false)
// until the file can be made.
void ExpectMemoryFallback(const CaptureLogSink& log, SqliteSaveStore& store, const fs::path& file) {
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_FALSE(store.IsReadOnly());
    // The opening must have logged exactly one line, so a caller must not log anything else before
    // calling this helper.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find(file.string()), std::string::npos) << log.Lines()[0].text;
    EXPECT_TRUE(log.Lines()[0].text.ends_with("; keeping changes in memory until it can be written"))
        << log.Lines()[0].text;
    EXPECT_EQ(store.TakePlayerNotices(), std::vector<std::string>{std::string(CannotSaveNotice)});
    // Taking the notices empties the list, so the player is told once and not again with each
    // later look.
    EXPECT_TRUE(store.TakePlayerNotices().empty());

    int commits = 0;
    auto subscription = store.OnCommitted.SubscribeScoped([&](const SaveCommit&) { ++commits; });
    // The value 3 stays pending in the store when the helper returns.
    // PendingChangesAreWrittenOnceTheFileCanBeMade later reads it back from the file.
    store.SetInt("coins", 3);
    EXPECT_EQ(store.GetInt("coins"), 3);
    // Save() must report failure here, although the value can be read, and raise no commit: a
    // listener may not be told that something is kept when it is only in memory.
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(commits, 0);
    EXPECT_EQ(store.GetInt("coins"), 3);
    EXPECT_EQ(log.Lines().size(), 1u) << "retries stay quiet";
}

TEST_F(SqliteSaveStoreTest, AFolderThatCannotBeMadeFallsBackToMemory) {
    // An ordinary file where the parent folder should be makes creating that folder fail for root
    // as well, so this case needs no skip.
    WriteBytes(folder / "not-a-folder", "a file where the folder should be");
    const fs::path blocked = folder / "not-a-folder" / "save.db";
    auto store = SqliteSaveStore::Open(blocked);
    ExpectMemoryFallback(log, *store, blocked);
    EXPECT_FALSE(fs::exists(blocked));
}

TEST_F(SqliteSaveStoreTest, AReadOnlyFolderFallsBackToMemory) {
    const fs::path locked = folder / "locked";
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    // Permissions do not stop root, so the test first tries to make a file there. If that works,
    // the folder is not read-only for this user and the case cannot be set up.
    if (std::ofstream(locked / "probe")) {
        fs::permissions(locked, fs::perms::owner_all);
        GTEST_SKIP() << "this user can write into read-only folders (root)";
    }
    auto store = SqliteSaveStore::Open(locked / "save.db");
    ExpectMemoryFallback(log, *store, locked / "save.db");
    // Gives the owner the right to write back, so that the folder's contents can be deleted after
    // the test. A failed ASSERT in the helper leaves only the helper, so this line is still
    // reached.
    fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(SqliteSaveStoreTest, PendingChangesAreWrittenOnceTheFileCanBeMade) {
    // A folder at the save's own path: the parent can be written, but no file can be opened there
    // until the folder is gone.
    fs::create_directories(file);
    auto store = Open();
    ExpectMemoryFallback(log, *store, file);
    EXPECT_TRUE(fs::is_directory(file)) << "never moved aside: it is not damaged, only in the way";

    fs::remove(file);
    // Save() itself tries to open the file again, so the same store becomes persistent without
    // being made anew.
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(log.Lines().back().text, "Save file " + file.string() + " can be written again");
    store.reset();
    EXPECT_EQ(Open()->GetInt("coins"), 3);
}

// A file SQLite can read but not open for writing, as in a read-only folder or on a full disk: its
// write-ahead log cannot be made (here a folder stands in its place, which also holds for root, whom
// permissions do not stop).
class UnwritableSaveTest : public SqliteSaveStoreTest {
protected:
    // Writes a healthy save, closes it so that its own log is gone, and only then puts a folder in
    // the log's place. Each test starts with level 7, coins 120 and wins 30 in the file and an
    // empty log sink.
    void SetUp() override {
        auto store = Open();
        store->SetInt("level", 7);
        store->SetInt("coins", 120);
        store->SetInt("wins", 30);
        ASSERT_TRUE(store->Save());
        store.reset();
        fs::create_directories(wal);
        log.Clear();
    }

    fs::path wal = file.string() + "-wal";
};

TEST_F(UnwritableSaveTest, ValuesAreReadAndChangesWaitUntilTheFileCanBeWritten) {
    auto store = Open();
    // Differs from the fallback to memory: the values could be read, so the store counts as
    // read-only, though it is not persistent either.
    EXPECT_TRUE(store->IsReadOnly());
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("level"), 7) << "the player's progress, not defaults";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(
        log.Lines()[0].text.starts_with("Could not open save file " + file.string() + " for writing ("))
        << log.Lines()[0].text;
    EXPECT_EQ(store->TakePlayerNotices(), std::vector<std::string>{std::string(CannotSaveNotice)});

    store->SetInt("level", 8);
    EXPECT_FALSE(store->Save());
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(FilesStartingWith(folder.Path(), "save.db.damaged-").empty());

    // The folder in the way is empty, so a plain remove is enough. From here on SQLite can make
    // its log.
    fs::remove(wal);
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(store->TakePlayerNotices().empty()) << "told once";
    store.reset();
    auto reopened = Open();
    // The changed value and an untouched one: the late write must bring the pending 8 in without
    // losing the coins that were only read.
    EXPECT_EQ(reopened->GetInt("level"), 8);
    EXPECT_EQ(reopened->GetInt("coins"), 120);
}

TEST_F(UnwritableSaveTest, ValuesChangedInTheFileMeanwhileAreNotWrittenOver) {
    auto store = Open();
    ASSERT_TRUE(store->IsReadOnly());
    store->SetInt("wins", 31);   // changed in the file too, later: the file's value stays
    store->SetInt("coins", 150); // changed here only: written
    fs::remove(wal);
    {
        RawDatabase other(file);
        // The checksum is cleared along with the change. A value that no longer fits its old
        // checksum would count as damage, while a row without one is read as it is.
        ASSERT_EQ(other.Exec("UPDATE save_values SET value = 40, checksum = NULL WHERE key = 'wins'"), "");
    }
    log.Clear();
    EXPECT_TRUE(store->Save());
    // The store takes over the file's 40 for itself too, so the game does not go on with 31 and
    // write it over the newer value later.
    EXPECT_EQ(store->GetInt("wins"), 40);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Save file " + file.string() +
                                       " can be written again; the file changed meanwhile, so its newer "
                                       "values stay for wins");
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("wins"), 40);
    EXPECT_EQ(reopened->GetInt("coins"), 150);
    EXPECT_EQ(reopened->GetInt("level"), 7);
}

// Every way a key can differ between the store and a file changed behind its back, at once: the file's
// newer values, additions and deletions stay, and only changes made here alone are written.
TEST_F(UnwritableSaveTest, EachKeyTakesTheFilesChangeOrKeepsTheStoresOwn) {
    auto store = Open();
    ASSERT_TRUE(store->IsReadOnly());
    store->SetInt("wins", 31); // changed in the file too: the file's 40 stays
    store->DeleteKey("coins"); // deleted here only: deleted
    store->SetInt("aces", 2);  // new here only: written
    store->SetInt("level", 9); // deleted in the file: stays deleted
    fs::remove(wal);
    {
        RawDatabase other(file);
        // Changes one key, deletes one and adds two while the store still remembers the file as it
        // first read it. Against that memory it can tell which side changed what.
        ASSERT_EQ(other.Exec("UPDATE save_values SET value = 40, checksum = NULL WHERE key = 'wins'; "
                             "DELETE FROM save_values WHERE key = 'level'; "
                             "INSERT INTO save_values (key, type, value) VALUES ('best', 'int', 5), "
                             "('zone', 'int', 6)"),
                  "");
    }
    log.Clear();
    EXPECT_TRUE(store->Save());
    ASSERT_EQ(log.Lines().size(), 1u);
    // Only keys changed on both sides are named, in key order. The keys best and zone are taken
    // from the file without mention, as the store had no change of its own for them.
    EXPECT_EQ(log.Lines()[0].text, "Save file " + file.string() +
                                       " can be written again; the file changed meanwhile, so its newer "
                                       "values stay for level, wins");
    store.reset();
    auto reopened = Open();
    // A missing value means that the key must not exist at all. In the end coins is gone by the
    // store's delete and level by the file's, although the store had set it to 9.
    const std::vector<std::pair<std::string, std::optional<int>>> expected = {
        {"aces", 2},  {"best", 5}, {"coins", std::nullopt}, {"level", std::nullopt},
        {"wins", 40}, {"zone", 6}};
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(key);
        EXPECT_EQ(reopened->HasKey(key), value.has_value());
        if (value) {
            EXPECT_EQ(reopened->GetInt(key), *value);
        }
    }
    EXPECT_EQ(reopened->KeysWithPrefix(""), (std::vector<std::string>{"aces", "best", "wins", "zone"}));
}

TEST_F(SqliteSaveStoreTest, ASaveWaitsForAnotherHolderOfTheFile) {
    if (!Fendra::Testing::ThreadsRun()) GTEST_SKIP() << "this system runs one thread (WebAssembly)";
    auto store = Open();
    store->SetInt("coins", 1);
    ASSERT_TRUE(store->Save());
    RawDatabase other(file);
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), "");
    std::thread release([&] {
        // Long enough that Save() most likely meets the lock, and short enough to end within the
        // time the store waits. In AFailedSaveKeepsItsChangesPendingForTheNext the lock is never
        // let go, so there the wait ends in failure.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.Exec("ROLLBACK");
    });
    store->SetInt("coins", 2);
    EXPECT_TRUE(store->Save()) << "within the busy timeout";
    // The thread uses the connection declared above, so it must have ended before that connection
    // is queried here or closed at the end of the test.
    release.join();
    EXPECT_EQ(other.QueryInt("SELECT value FROM save_values WHERE key = 'coins'"), 2);
}

// Cutting a few bytes off a save passes SQLite's own quick check; the size gives it away.
TEST_F(SqliteSaveStoreTest, AFileCutByABytesOrTwoIsDamaged) {
    for (const int cut : {1, 2}) {
        SCOPED_TRACE("cut " + std::to_string(cut));
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        WriteRealSave(3000);
        // The file was a whole number of pages, so cutting 1 or 2 bytes leaves the last page short
        // by just that much, with all pages before it complete.
        fs::resize_file(file, fs::file_size(file) - static_cast<std::uintmax_t>(cut));
        ExpectMovedAside(ReadBytes(file));
        EXPECT_NE(log.Lines()[0].text.find("is not a whole number of"), std::string::npos)
            << log.Lines()[0].text;
    }
}

// The size is judged in pages of the size the file's header names, the largest (written there as 1)
// included: whole pages open, a byte short is damage.
TEST_F(SqliteSaveStoreTest, TheSizeIsJudgedInThePagesTheHeaderNames) {
    for (const int pageSize : {512, 4096, 65536}) {
        SCOPED_TRACE("pages of " + std::to_string(pageSize));
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        {
            RawDatabase raw(file);
            // The page size has to be chosen before the store makes the file: SQLite cannot change
            // it once a database is in WAL mode. VACUUM rebuilds the file with the new size, and
            // the store then adds its table to it.
            ASSERT_EQ(raw.Exec("PRAGMA page_size = " + std::to_string(pageSize) + "; VACUUM"), "");
        }
        WriteRealSave(300);
        ASSERT_EQ(fs::file_size(file) % static_cast<std::uintmax_t>(pageSize), 0u);
        {
            log.Clear();
            auto store = Open();
            EXPECT_EQ(store->GetInt("progress.level.299.best_time"), 299);
            EXPECT_TRUE(log.Lines().empty());
        }
        // Confirms that the store kept the page size it found. Otherwise the three rounds could
        // all be testing the same size.
        ASSERT_EQ(RawDatabase(file).QueryInt("PRAGMA page_size"), pageSize);
        // The open and close above may have left a new last good copy, which would be restored in
        // place of the defaults that are expected next.
        fs::remove(SqliteSaveStore::BackupFileOf(file));
        fs::resize_file(file, fs::file_size(file) - 1);
        ExpectMovedAside(ReadBytes(file));
        EXPECT_NE(
            log.Lines()[0].text.find("is not a whole number of " + std::to_string(pageSize) + "-byte pages"),
            std::string::npos)
            << log.Lines()[0].text;
    }
}

// A rollback journal beside file as a transaction leaves it once it has written the database but not yet
// deleted the journal, which a kill then leaves hot: SQLite's journal header alone (no page, as a new file's
// first transaction journals none), naming the pages the file had before.
void WriteHotJournal(const fs::path& file, std::uint32_t pagesBefore) {
    std::string header(512, '\0');
    const auto put = [&](std::size_t offset, std::uint32_t value) {
        // Writes the number with its high byte first, as SQLite's files have it. For 4096, which
        // is 0x00001000, the shifts 24, 16, 8 and 0 give the bytes 00 00 10 00.
        for (int i = 0; i < 4; ++i)
            header[offset + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
    };
    // The first two numbers are the fixed mark at the start of a rollback journal; without it
    // SQLite would not play the file back. The count at offset 8 stays zero, which fits a journal
    // that holds no page.
    put(0, 0xd9d505f9);
    put(4, 0x20a163d7);
    put(12, 0x58f5a4a7); // the nonce of the page checksums; no page follows to need it
    // Playing the journal back sets the database to this many pages: a longer file is cut, a
    // shorter one is extended. The two numbers after it are the sector size, which is also the
    // length of this header, and the page size, which has to match the database.
    put(16, pagesBefore);
    put(20, 512);
    put(24, 4096);
    WriteBytes(file.string() + "-journal", header);
}

// SQLite plays back a hot journal as it first reads the file, cutting off the pages the transaction that
// left it had added. A new file killed in its first transaction (switching to the log) is a whole page long,
// of which nothing ever committed: a new save, not a damaged one, unless a last good copy stands beside it,
// as for any empty file. What the playback makes up is judged as before: a committed file cut short is
// damage, though the playback fills its end with zeros.
TEST_F(SqliteSaveStoreTest, WhatAHotJournalRollsBackIsNotDamageButWhatItMakesUpIs) {
    const auto pagesOf = [](const fs::path& saved) {
        return static_cast<std::uint32_t>(fs::file_size(saved) / 4096);
    };
    // The page a new file's first transaction writes, as it stands when the journal is still hot.
    const auto makeHalfMadeFile = [](const fs::path& saved) {
        fs::remove(saved);
        // The temporary connection closes at the end of the statement, leaving a database of one
        // page with no journal of its own. The journal written next says that the file had 0 pages
        // before, so playback undoes that page too.
        EXPECT_EQ(RawDatabase(saved).Exec("PRAGMA journal_mode = WAL"), "");
        EXPECT_EQ(fs::file_size(saved), 4096u);
        WriteHotJournal(saved, 0);
    };
    // In each case a null damage means that the file must open quietly, with nothing moved and
    // nobody told. Otherwise it is a part of the reason expected in the log, and notice is what
    // the player is told. keptValues is how many of the written keys must be there afterwards.
    const struct {
        const char* state;
        std::function<void(const fs::path&)> make;
        int keptValues;
        const char* damage;
        std::string_view notice;
    } cases[] = {
        {"a new file killed in its first transaction", makeHalfMadeFile, 0, nullptr, {}},
        {"a save killed in a transaction that had grown it",
         [&](const fs::path& saved) {
             WriteRealSave(300);
             const std::uint32_t pages = pagesOf(saved);
             // Adds two pages that no commit covers. The journal names the size before them, so
             // playback cuts them off again and all 300 values remain.
             fs::resize_file(saved, fs::file_size(saved) + 2 * 4096);
             WriteHotJournal(saved, pages);
         },
         300,
         nullptr,
         {}},
        {"a save cut short beside a hot journal",
         [&](const fs::path& saved) {
             WriteRealSave(3000);
             const std::uint32_t pages = pagesOf(saved);
             // Here the journal names the full size while half of the pages are gone. Playback
             // brings the length back but not the contents, so a check of the length alone would
             // find nothing wrong.
             fs::resize_file(saved, (pages / 2) * 4096);
             WriteHotJournal(saved, pages);
         },
         0, "does not match its", LostNotice},
        {"a new file killed in its first transaction beside a last good copy",
         [&](const fs::path& saved) {
             // The order matters: the real save has to be closed first so that its last good copy
             // exists, and only then is the file replaced by the half-made one.
             WriteRealSave(10, true);
             makeHalfMadeFile(saved);
         },
         10, "(it is empty)", RestoredNotice},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.state);
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        test.make(file);
        ASSERT_TRUE(fs::exists(file.string() + "-journal"));
        // All four files are whole pages long, so none of them can be found out by its size. What
        // decides is what is left after the playback.
        ASSERT_EQ(fs::file_size(file) % 4096, 0u);
        log.Clear();

        auto store = Open();
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->HasKey("progress.level.0.best_time"), test.keptValues > 0);
        if (test.keptValues > 0) {
            // Values equal their index, so the last key tells whether the end of the save is there
            // too: for 300 kept values it is key 299 with the value 299.
            EXPECT_EQ(store->GetInt("progress.level." + std::to_string(test.keptValues - 1) + ".best_time"),
                      test.keptValues - 1);
        }
        const std::vector<fs::path> moved = FilesStartingWith(folder.Path(), "save.db.damaged-");
        if (test.damage == nullptr) {
            EXPECT_TRUE(moved.empty());
            EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
            EXPECT_TRUE(store->TakePlayerNotices().empty());
        } else {
            EXPECT_EQ(moved.size(), 1u);
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_NE(log.Lines()[0].text.find(test.damage), std::string::npos) << log.Lines()[0].text;
            EXPECT_EQ(store->TakePlayerNotices(), std::vector<std::string>{std::string(test.notice)});
        }

        store->SetInt("fresh", 1);
        ASSERT_TRUE(store->Save());
        store.reset();
        EXPECT_EQ(RawDatabase(file).QueryText("PRAGMA journal_mode"), "wal") << "the file asks for the log";
        EXPECT_EQ(Open()->GetInt("fresh"), 1);
    }
}

// SQLite answers these with a plain error, as it does a locked file, so they used to leave the game unable
// to save for good.
TEST_F(SqliteSaveStoreTest, AHeaderNamingAnUnknownFormatIsDamage) {
    // Each case changes one byte of the header. Offset 18 holds the write version, where 0x53 is
    // 83; the read version beside it stays 2. The schema format fills the four bytes from 44 with
    // the high byte first: 0x98 at 44 over a 4 makes 0x98000004, or 2550136836, while 0x31 at 47
    // makes 49.
    const struct {
        std::size_t offset;
        char byte;
        std::size_t keep; // bytes of the file kept
        const char* reason;
    } cases[] = {
        {18, '\x53', std::string::npos,
         "(its header names file format versions 83 and 2, which SQLite 3 cannot read)"},
        {44, '\x98', std::string::npos,
         "(its header names schema format 2550136836, which SQLite 3 cannot read)"},
        {47, '\x31', 74, "(its header names schema format 49, which SQLite 3 cannot read)"},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.reason);
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        WriteRealSave(10);
        // The last case also cuts the file to 74 bytes, less than SQLite's header of 100, yet byte
        // 47 is still inside and must be named as the reason. For the others npos keeps the whole
        // file.
        std::string bytes = ReadBytes(file).substr(0, damage.keep);
        bytes[damage.offset] = damage.byte;
        WriteBytes(file, bytes);
        ExpectMovedAside(bytes);
        EXPECT_NE(log.Lines()[0].text.find(damage.reason), std::string::npos) << log.Lines()[0].text;
    }
}

TEST_F(SqliteSaveStoreTest, ADamagedFileGivesWayToTheLastGoodCopy) {
    WriteRealSave(3000, true);
    const fs::path backup = SqliteSaveStore::BackupFileOf(file);
    ASSERT_TRUE(fs::exists(backup));
    // One byte short is enough to count as damage, while nearly all of the save could still be
    // read. The store must still turn to the copy and not use what is left of the file.
    const std::string damaged = ReadBytes(file).substr(0, fs::file_size(file) - 1);
    WriteBytes(file, damaged);
    log.Clear();

    auto store = Open();
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("progress.level.2999.best_time"), 2999);
    const std::vector<fs::path> moved = FilesStartingWith(folder.Path(), "save.db.damaged-");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadBytes(moved[0]), damaged);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Lines()[0].text.ends_with("; moved it to " + moved[0].string() +
                                              " and restored the last good copy " + backup.string()))
        << log.Lines()[0].text;
    EXPECT_EQ(store->TakePlayerNotices(), std::vector<std::string>{std::string(RestoredNotice)});
    store.reset();
    // Opened once more to show that the restored values are in the save file itself and not only
    // in the memory of the store that found the damage.
    EXPECT_EQ(Open()->GetInt("progress.level.5.best_time"), 5);
}

TEST_F(SqliteSaveStoreTest, ADamagedLastGoodCopyLeavesDefaults) {
    WriteRealSave(3000, true);
    const fs::path backup = SqliteSaveStore::BackupFileOf(file);
    // Both files are now too short: the copy by half, the save by one byte. The copy has to be
    // checked like a save before it is used, or the damage would be restored.
    fs::resize_file(backup, fs::file_size(backup) / 2);
    fs::resize_file(file, fs::file_size(file) - 1);
    log.Clear();
    auto store = Open();
    EXPECT_FALSE(store->HasKey("progress.level.0.best_time"));
    // One line covers both failures, the save's and the copy's, and the player hears that progress
    // was lost and not that it was restored.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find(", could not use the last good copy " + backup.string() + " ("),
              std::string::npos)
        << log.Lines()[0].text;
    EXPECT_EQ(store->TakePlayerNotices(), std::vector<std::string>{std::string(LostNotice)});
}

// An empty file, or one without our table, beside a last good copy is a save that lost its contents, not a
// new player: taken as new, its first commit would refresh the copy from defaults.
TEST_F(SqliteSaveStoreTest, AFileWithoutValuesBesideALastGoodCopyGivesWayToTheCopy) {
    const fs::path emptyDatabase = folder / "empty.db";
    {
        RawDatabase raw(emptyDatabase);
        // Switching to WAL mode writes a valid database header without making any table, so SQLite
        // itself has no complaint about this file.
        ASSERT_EQ(raw.Exec("PRAGMA journal_mode = WAL"), "");
    }
    const struct {
        std::string bytes;
        const char* reason;
    } cases[] = {{"", "(it is empty)"}, {ReadBytes(emptyDatabase), "(it holds no save table)"}};
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.reason);
        // Removes the save, its copy and the file moved aside in the round before. The store of
        // that round was closed, so no companion is left behind that this listing would skip.
        for (const fs::path& old : FilesStartingWith(folder.Path(), "save.db")) fs::remove(old);
        WriteRealSave(10, true);
        WriteBytes(file, damage.bytes);
        log.Clear();

        auto store = Open();
        EXPECT_EQ(store->GetInt("progress.level.9.best_time"), 9);
        EXPECT_EQ(FilesStartingWith(folder.Path(), "save.db.damaged-").size(), 1u);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find(damage.reason), std::string::npos) << log.Lines()[0].text;
        EXPECT_EQ(store->TakePlayerNotices(), std::vector<std::string>{std::string(RestoredNotice)});
        store->SetInt("progress.level.9.best_time", 10);
        ASSERT_TRUE(store->Save());
        store.reset();
        RawDatabase copy(SqliteSaveStore::BackupFileOf(file));
        // Still ten rows: the restored keys 0 to 9, one of them with a new value. Had the session
        // started from defaults, its first Save() would have left a copy with a single key.
        EXPECT_EQ(copy.QueryInt("SELECT count(*) FROM save_values"), 10);
    }
}

TEST_F(SqliteSaveStoreTest, ASessionThatBeganWithoutValuesLeavesALastGoodCopyWithValuesAsItIs) {
    WriteRealSave(10, true);
    // Only the save goes; its copy stays. A missing file is not damage, so the store starts
    // without values and logs a warning, and it does not restore the copy.
    fs::remove(file);
    log.Clear();
    auto store = Open();
    EXPECT_FALSE(store->HasKey("progress.level.0.best_time"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    store->SetInt("fresh", 1);
    ASSERT_TRUE(store->Save());
    store.reset();
    RawDatabase copy(SqliteSaveStore::BackupFileOf(file));
    // Neither the Save() nor the close may refresh the copy in such a session: its ten old values
    // are still there, and fresh is not among them.
    EXPECT_EQ(copy.QueryInt("SELECT count(*) FROM save_values WHERE key LIKE 'progress.%'"), 10);
    EXPECT_EQ(copy.QueryInt("SELECT count(*) FROM save_values WHERE key = 'fresh'"), 0);
}

// The save folder deleted while the game runs, and a file in its place for a while: the first failed save
// tells the player, the retries stay quiet, and once the folder can be made again every value is written,
// not only the changed ones.
TEST_F(SqliteSaveStoreTest, ASaveFolderDeletedMidRunIsMadeAgainWithEveryValue) {
    const fs::path saves = folder / "saves";
    const fs::path inside = saves / "save.db";
    auto store = SqliteSaveStore::Open(inside);
    store->SetInt("level", 7);
    store->SetInt("coins", 1);
    ASSERT_TRUE(store->Save());
    EXPECT_TRUE(store->TakePlayerNotices().empty());

    // The store still has the file open here, and a deleted file can go on taking writes that
    // nobody will ever find. Save() therefore has to notice that its path no longer leads to the
    // file.
    fs::remove_all(saves);
    WriteBytes(saves, "in the way");
    log.Clear();
    store->SetInt("coins", 2);
    EXPECT_FALSE(store->Save());
    EXPECT_FALSE(store->Save());
    ASSERT_EQ(log.Lines().size(), 1u) << "retries stay quiet";
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(store->TakePlayerNotices(), std::vector<std::string>{std::string(CannotSaveNotice)});

    fs::remove(saves);
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(
        log.Lines().back().text.ends_with("; the file was gone, so it was made again with every value"))
        << log.Lines().back().text;
    EXPECT_TRUE(store->TakePlayerNotices().empty()) << "told once";
    store.reset();
    auto reopened = SqliteSaveStore::Open(inside);
    EXPECT_EQ(reopened->GetInt("coins"), 2);
    // The value of level was saved before the folder went and never changed since. A store that
    // wrote only its pending changes into the new file would lose it.
    EXPECT_EQ(reopened->GetInt("level"), 7);
}

// A copy that could not take the folder's lock at start (its lock file out of reach, as in a read-only
// folder) reads the save but writes only once it holds the lock, never while another copy does.
TEST_F(SqliteSaveStoreTest, AStoreWritesOnlyWhileItHoldsTheFolderLock) {
    if (!Fendra::Testing::FileLocksHold())
        GTEST_SKIP() << "this system's file locks lock nothing (WebAssembly)";
    {
        auto store = Open();
        store->SetInt("coins", 1);
        ASSERT_TRUE(store->Save());
    }
    const fs::path lockFile = file.string() + ".lock";
    // The link points into a folder that does not exist, so the lock file cannot be made.
    // Acquire() then gives a lock that is not held, unlike the null it gives when another copy
    // holds the folder.
    fs::create_symlink(folder / "missing" / "lock", lockFile);
    std::string error;
    auto lock = SaveFolderLock::Acquire(file, error);
    ASSERT_NE(lock, nullptr);
    ASSERT_FALSE(lock->IsHeld());
    // The store owns the lock from here on, and trying for it again becomes part of its Save().
    auto store = SqliteSaveStore::Open(file, std::move(lock));
    EXPECT_EQ(store->GetInt("coins"), 1);
    EXPECT_EQ(store->TakePlayerNotices(), std::vector<std::string>{std::string(CannotSaveNotice)});

    store->SetInt("coins", 2);
    EXPECT_FALSE(store->Save());
    fs::remove(lockFile);
    {
        // With the link gone the lock can be taken, and another holder gets there first. It lets
        // go at the end of this block, which is what allows the next Save() to succeed.
        auto other = SaveFolderLock::Acquire(file, error);
        ASSERT_TRUE(other != nullptr && other->IsHeld());
        EXPECT_FALSE(store->Save()) << "another copy holds the folder";
        EXPECT_EQ(RawDatabase(file).QueryInt("SELECT value FROM save_values WHERE key = 'coins'"), 1);
    }
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(RawDatabase(file).QueryInt("SELECT value FROM save_values WHERE key = 'coins'"), 2);
    // Shows that the successful Save() took the lock and still holds it, so a copy started now
    // would be refused.
    EXPECT_EQ(SaveFolderLock::Acquire(file, error), nullptr);
}

TEST_F(SqliteSaveStoreTest, TheLastGoodCopyFollowsAtMostOnceAMinuteAndAtClose) {
    const fs::path backup = SqliteSaveStore::BackupFileOf(file);
    // Opens the copy anew for each look and closes it again, so it reads what is in the file at
    // that moment and does not stay in the way of the next refresh.
    const auto backedUpCoins = [&] {
        RawDatabase copy(backup);
        return copy.QueryInt("SELECT value FROM save_values WHERE key = 'coins'");
    };
    auto store = Open();
    store->SetInt("coins", 1);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(backedUpCoins(), 1);
    store->SetInt("coins", 2);
    ASSERT_TRUE(store->Save());
    // The first Save() of the run refreshed the copy at once. This one follows well within a
    // minute, so the copy still has 1 until closing the store brings it up to 2.
    EXPECT_EQ(backedUpCoins(), 1);
    store.reset();
    EXPECT_EQ(backedUpCoins(), 2);
    EXPECT_TRUE(log.Lines().empty());
}

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnv {
public:
    // A null value removes the variable, which is not the same as setting it to an empty text.
    // Only the pointer to the name is kept, so the name must live as long as the object, as a
    // string literal does.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // The old text is copied, since the pointer from getenv may no longer be valid once the
        // variable is changed.
        if (const char* old = std::getenv(name)) _old = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* _name;
    // Empty when the variable did not exist, so the destructor removes it again. A variable that
    // was set to an empty text is put back as such.
    std::optional<std::string> _old;
};

TEST(DefaultSaveFolder, FollowsXdgDataHomeThenHomeThenTheCurrentFolder) {
    EXPECT_EQ(SaveFileName, "save.db");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/user");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(DefaultSaveFolder(), fs::path("/data/user/fendra"));
    }
    {
        // An empty variable counts like a missing one, so the search goes on to HOME and does not
        // end in a folder at the root.
        ScopedEnv xdg("XDG_DATA_HOME", "");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(DefaultSaveFolder(), fs::path("/home/player/.local/share/fendra"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/path"); // XDG says a relative one is ignored
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(DefaultSaveFolder(), fs::path("/home/player/.local/share/fendra"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        // With neither variable usable the folder lies below the current one and has a name of its
        // own, fendra-save. The last block expects the same when HOME is not set at all.
        ScopedEnv home("HOME", "");
        EXPECT_EQ(DefaultSaveFolder(), fs::current_path() / "fendra-save");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        EXPECT_EQ(DefaultSaveFolder(), fs::current_path() / "fendra-save");
    }
}

} // namespace
} // namespace Engine
