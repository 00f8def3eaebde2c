#pragma once
// The progression events waiting for the publisher: one SQLite file of their own beside the save file,
// so nothing written here can touch a save. Every event is one row, committed on its own as it happens
// (WAL journal, synchronous NORMAL), so a game that is killed keeps every event it reported:
//
//     progression_events(id, time, status, name, score, sent)
//
// `time` is when the event happened, in milliseconds since the Unix epoch (UTC); `status` the publisher's
// number (1 start, 2 complete, 3 fail); `sent` 0 until a sender has delivered the event.
//
// A write waits up to the save store's busy timeout for another connection holding the file (a sender
// marking rows sent). An outbox that cannot be opened (a read-only folder, a damaged file) keeps nothing
// and says so in one warning naming the file. One that cannot write an event (a full disk, a lock held
// too long) drops that event and tries again with the next: each kind of failure is warned of when it
// first drops an event, and when the outbox closes it names how many events each kind dropped. The game
// goes on either way.

#include "engine/analytics/IAnalyticsSink.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The outbox's name beside the save file.
inline constexpr std::string_view AnalyticsOutboxFileName = "analytics.db";

class SqliteAnalyticsOutbox final : public IAnalyticsSink {
public:
    // Creates the file when missing; its folder must exist. Never throws and never returns null.
    static std::unique_ptr<SqliteAnalyticsOutbox> Open(const std::filesystem::path& file);
    ~SqliteAnalyticsOutbox() override;
    SqliteAnalyticsOutbox(const SqliteAnalyticsOutbox&) = delete;
    SqliteAnalyticsOutbox& operator=(const SqliteAnalyticsOutbox&) = delete;

    void Track(const ProgressionEvent& event) override;

    // False when the file could not be opened; events are then dropped.
    bool IsOpen() const { return _connection != nullptr; }
    const std::filesystem::path& File() const { return _file; }
    // Events that an open outbox could not write.
    int DroppedEvents() const;

private:
    struct Connection;
    struct Drops {
        int kind = 0;
        std::string reason;
        int count = 0;
    };

    explicit SqliteAnalyticsOutbox(std::filesystem::path file);
    void NoteDrop(int kind, const std::string& reason);

    std::filesystem::path _file;
    std::unique_ptr<Connection> _connection;
    // One entry per SQLite primary result code, in the order they first came: the reason first given
    // for it and the events dropped.
    std::vector<Drops> _drops;
};

} // namespace Engine
