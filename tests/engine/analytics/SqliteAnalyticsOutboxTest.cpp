/*
 * Writes progression events through the outbox into a SQLite file in a temporary folder and reads
 * them back through separate connections. The tests cover ordinary writes, a restart, files that
 * cannot be opened, and writes that are refused, blocked or only delayed by another connection.
 * Failures must never throw or stop the caller: they show up as a closed outbox, a count of
 * dropped events and a small number of warnings, which each test counts in its captured log. Other
 * connections stand in for a sender or for a failing disk by holding locks, adding a trigger or
 * dropping the table.
 */
#include "engine/analytics/SqliteAnalyticsOutbox.h"

#include "engine/log/Debug.h"
#include "tests/support/SystemAbilities.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::ProgressionStatus;
using Engine::SqliteAnalyticsOutbox;

// One stored event, with its members in the order of the SELECT in ReadRows, which fills them by
// position. A column added to one must be added at the same place in the other.
struct Row {
    long long id = 0;
    long long time = 0;
    int status = 0;
    std::string name;
    int score = 0;
    int sent = 0;
};

// Reads the outbox through a connection of its own, as a sender or a second process would.
std::vector<Row> ReadRows(const fs::path& file) {
    sqlite3* db = nullptr;
    std::vector<Row> rows;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT id, time, status, name, score, sent FROM progression_events ORDER BY id",
                           -1, &select, nullptr);
        // When the statement cannot be prepared, as with a missing table, select stays null and no
        // rows come back; the callers notice by the size.
        while (select && sqlite3_step(select) == SQLITE_ROW) {
            // SQLite's text pointer lasts only until the next step or finalize; the string member
            // takes a copy in time.
            rows.push_back({sqlite3_column_int64(select, 0), sqlite3_column_int64(select, 1),
                            sqlite3_column_int(select, 2),
                            reinterpret_cast<const char*>(sqlite3_column_text(select, 3)),
                            sqlite3_column_int(select, 4), sqlite3_column_int(select, 5)});
        }
        sqlite3_finalize(select);
    }
    // A failed open can still leave a handle to release, and closing a null one does nothing.
    sqlite3_close_v2(db);
    return rows;
}

// Wall-clock time in the unit of the time column, so a test can bracket the stored times between
// two calls.
long long NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Root writes into read-only folders; while this lives, the process acts as an ordinary user where the
// system lets it (a WebAssembly build's has no users to become).
class UnprivilegedUser {
public:
    // The uid is changed only when the process is root; for another user, or when the change is
    // refused, _dropped stays false and the destructor does nothing.
    UnprivilegedUser() : _dropped(geteuid() == 0 && seteuid(65534) == 0) {}
    ~UnprivilegedUser() {
        // Going on without root back would run every later test in the process as the wrong user,
        // so the process ends here.
        if (_dropped && seteuid(0) != 0) std::abort();
    }
    // A copy would restore root when it died, while the first object still counted on being
    // without it.
    UnprivilegedUser(const UnprivilegedUser&) = delete;
    UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

private:
    bool _dropped;
};

class SqliteAnalyticsOutboxTest : public ::testing::Test {
protected:
    size_t Warnings() const { return log.Count(Engine::LogLevel::Warning); }

    Fendra::Testing::TempFolder folder;
    // Built from folder, which therefore has to be declared before it.
    fs::path file = folder / "analytics.db";
    Engine::CaptureLogSink log;
};

TEST_F(SqliteAnalyticsOutboxTest, EachEventIsARowOnDiskAtOnceAndTheOutboxSurvivesARestart) {
    // Taken before the first event and again after the last, so each stored time must lie between
    // the two.
    const long long before = NowMilliseconds();
    {
        // The inner scope closes this outbox before the file is opened again below.
        auto outbox = SqliteAnalyticsOutbox::Open(file);
        ASSERT_TRUE(outbox->IsOpen());
        outbox->Track({ProgressionStatus::Start, "Stage 4", 0});
        EXPECT_EQ(ReadRows(file).size(), 1u) << "readable by another connection before the next event";
        outbox->Track({ProgressionStatus::Complete, "Stage 4", 0});
    }
    // The temporary outbox closes at the end of the statement. The quote and the SQL in the name
    // must come back as plain text, which they would not if the name were pasted into the
    // statement.
    SqliteAnalyticsOutbox::Open(file)->Track({ProgressionStatus::Fail, "Stage '5'); DROP TABLE x; --", 12});
    const long long after = NowMilliseconds();

    const std::vector<Row> rows = ReadRows(file);
    ASSERT_EQ(rows.size(), 3u);
    // Start, Complete and Fail are stored as 1, 2 and 3; files already written depend on these
    // numbers.
    const std::vector<std::pair<int, std::string>> expected{
        {1, "Stage 4"}, {2, "Stage 4"}, {3, "Stage '5'); DROP TABLE x; --"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].status, expected[i].first);
        EXPECT_EQ(rows[i].name, expected[i].second);
        EXPECT_EQ(rows[i].sent, 0);
        EXPECT_GE(rows[i].time, before);
        EXPECT_LE(rows[i].time, after);
        if (i > 0) {
            // The third row was written after the reopening, so ids have to go on rising across a
            // restart.
            EXPECT_GT(rows[i].id, rows[i - 1].id);
        }
    }
    EXPECT_EQ(rows[2].score, 12);
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(SqliteAnalyticsOutboxTest, AReadOnlyFolderWarnsOnceAndTheGameGoesOn) {
    const fs::path locked = folder / "locked";
    fs::create_directories(locked);
    // Read and execute for everyone, write for nobody: the folder can be entered, but no file can
    // be created in it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    {
        // Scoped so that root, if it was given up, is back before the checks below and before the
        // temporary folder goes.
        const UnprivilegedUser user;
        // Tries a real write instead of trusting the permission bits, which do not bind every
        // user.
        if (std::ofstream(locked / "probe")) GTEST_SKIP() << "this user can write into read-only folders";
        auto outbox = SqliteAnalyticsOutbox::Open(locked / "analytics.db");
        EXPECT_FALSE(outbox->IsOpen());
        outbox->Track({ProgressionStatus::Start, "Stage 1", 0});
        outbox->Track({ProgressionStatus::Fail, "Stage 1", 0});
    }
    // One failed open and two events on the closed outbox make one warning between them, not
    // three.
    ASSERT_EQ(Warnings(), 1u);
    EXPECT_NE(log.Lines()[0].text.find((locked / "analytics.db").string()), std::string::npos)
        << log.Lines()[0].text;
    EXPECT_FALSE(fs::exists(locked / "analytics.db"));
}

TEST_F(SqliteAnalyticsOutboxTest, ADamagedFileWarnsOnceAndIsLeftAsItWas) {
    // 4096 bytes without SQLite's file header, so the file cannot be taken for a database or for
    // an empty one.
    const std::string garbage(4096, 'x');
    std::ofstream(file, std::ios::binary) << garbage;
    auto outbox = SqliteAnalyticsOutbox::Open(file);
    EXPECT_FALSE(outbox->IsOpen());
    outbox->Track({ProgressionStatus::Start, "Stage 1", 0});
    EXPECT_EQ(Warnings(), 1u);

    std::ifstream in(file, std::ios::binary);
    // Compared byte for byte: the outbox must not repair, replace or truncate a file it cannot
    // read.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}

TEST_F(SqliteAnalyticsOutboxTest, WritesThatFailWarnOnceAndLaterEventsAreKeptOnceWritingWorks) {
    auto outbox = SqliteAnalyticsOutbox::Open(file);
    ASSERT_TRUE(outbox->IsOpen());

    // Another connection holding the file for itself beyond the busy timeout makes every write fail, as a
    // full disk does.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The lock is held until the COMMIT below, so both writes in between fail.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    outbox->Track({ProgressionStatus::Start, "Stage 1", 0});
    outbox->Track({ProgressionStatus::Fail, "Stage 1", 0});
    EXPECT_EQ(Warnings(), 1u);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close_v2(other);

    // Sent through the same outbox, without reopening it: a failed write must not shut it for
    // good.
    outbox->Track({ProgressionStatus::Start, "Stage 1", 0});
    // Only the last event is there; the two that failed were dropped, not queued for later.
    EXPECT_EQ(ReadRows(file).size(), 1u);
    EXPECT_EQ(Warnings(), 1u);
}

TEST_F(SqliteAnalyticsOutboxTest, AnEventWaitsForASenderHoldingTheWriteLockAndIsKept) {
    if (!Fendra::Testing::ThreadsRun()) GTEST_SKIP() << "this system runs one thread (WebAssembly)";
    auto outbox = SqliteAnalyticsOutbox::Open(file);
    outbox->Track({ProgressionStatus::Start, "Stage 1", 0});

    // A sender marking the rows it delivered holds the write lock for a moment.
    sqlite3* sender = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &sender), SQLITE_OK);
    // IMMEDIATE takes the write lock at once. The UPDATE touches just the first row, the only one
    // so far.
    ASSERT_EQ(sqlite3_exec(sender, "BEGIN IMMEDIATE; UPDATE progression_events SET sent = 1", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // The commit comes from a second thread because the main one is blocked inside Track
    // meanwhile; on a single thread the lock would never be released in time.
    std::thread commit([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(sender, "COMMIT", nullptr, nullptr, nullptr);
    });
    outbox->Track({ProgressionStatus::Complete, "Stage 1", 0});
    commit.join();
    sqlite3_close_v2(sender);

    const std::vector<Row> rows = ReadRows(file);
    ASSERT_EQ(rows.size(), 2u);
    // The first row carries the sender's mark, the second was inserted after the UPDATE and is
    // still unsent.
    EXPECT_EQ(rows[0].sent, 1);
    EXPECT_EQ(rows[1].status, 2);
    EXPECT_EQ(rows[1].sent, 0);
    EXPECT_EQ(outbox->DroppedEvents(), 0);
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(SqliteAnalyticsOutboxTest, EachKindOfFailureIsWarnedOfOnceAndTheOutboxCountsItsDropsAtClose) {
    auto outbox = SqliteAnalyticsOutbox::Open(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The trigger makes each insert fail with a message of its own while the file stays open and
    // writable.
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TRIGGER refuse BEFORE INSERT ON progression_events "
                           "BEGIN SELECT RAISE(ABORT, 'refused by a trigger'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    for (int i = 0; i < 3; ++i) outbox->Track({ProgressionStatus::Start, "Stage 1", 0});
    // Dropping the table drops its trigger too, so the next two inserts fail for another reason
    // and count as a second kind.
    ASSERT_EQ(sqlite3_exec(other, "DROP TABLE progression_events", nullptr, nullptr, nullptr), SQLITE_OK);
    for (int i = 0; i < 2; ++i) outbox->Track({ProgressionStatus::Fail, "Stage 1", 0});
    sqlite3_close_v2(other);
    // Three refused by the trigger and two without a table.
    EXPECT_EQ(outbox->DroppedEvents(), 5);
    ASSERT_EQ(Warnings(), 2u) << "one for each kind, when it first drops an event";
    EXPECT_NE(log.Lines()[0].text.find("refused by a trigger"), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[1].text.find("no such table"), std::string::npos) << log.Lines()[1].text;

    // Closing adds one summary for each kind to the two warnings already logged, which makes four,
    // in the order the kinds first occurred.
    outbox.reset();
    ASSERT_EQ(Warnings(), 4u);
    const std::string prefix = "Analytics outbox " + file.string() + " dropped ";
    EXPECT_EQ(log.Lines()[2].text, prefix + "3 progression events (refused by a trigger)");
    EXPECT_EQ(log.Lines()[3].text, prefix + "2 progression events (no such table: progression_events)");
}

} // namespace
