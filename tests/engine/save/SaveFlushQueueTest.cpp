/*
 * Checks that at most one flush to storage runs at a time and that requests made meanwhile are
 * merged into a single later one. The tests hand the queue a start function and decide when its
 * finish callback is called, at once or later, with or without an error.
 */
#include "engine/save/SaveFlushQueue.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Storage whose flushes end only when the test says so.
struct ManualStorage {
    std::vector<SaveFlushQueue::Finish> running;
    int started = 0;

    // The returned function keeps a pointer to this storage, so the storage must be declared
    // before the queue and outlive it.
    SaveFlushQueue::Start Starter() {
        return [this](SaveFlushQueue::Finish finish) {
            ++started;
            running.push_back(std::move(finish));
        };
    }
    void EndOldest(std::optional<std::string> error = std::nullopt) {
        // Taken out of the list before it is called, because finishing may start the next flush,
        // which appends to the same list. A flush must be running, as front() needs an element.
        SaveFlushQueue::Finish finish = std::move(running.front());
        running.erase(running.begin());
        finish(std::move(error));
    }
};

TEST(SaveFlushQueue, RequestsDuringAFlushBecomeOneMoreFlushStartedWhenItEnds) {
    ManualStorage storage;
    SaveFlushQueue queue("the test storage", storage.Starter());

    queue.Request();
    EXPECT_EQ(storage.started, 1);
    EXPECT_TRUE(queue.Flushing());
    queue.Request();
    queue.Request();
    EXPECT_EQ(storage.started, 1) << "a second flush must wait for the first";

    // The second flush starts inside this call; the two waiting requests are served together.
    storage.EndOldest();
    EXPECT_EQ(storage.started, 2);
    EXPECT_TRUE(queue.Flushing());
    storage.EndOldest();
    EXPECT_EQ(storage.started, 2) << "nothing was asked after the second flush began";
    EXPECT_FALSE(queue.Flushing());
    EXPECT_EQ(queue.Finished(), 2);

    queue.Request();
    EXPECT_EQ(storage.started, 3);
}

TEST(SaveFlushQueue, AFailedFlushLogsOneWarningAndTheNextRequestTriesAgain) {
    ManualStorage storage;
    SaveFlushQueue queue("IndexedDB", storage.Starter());
    CaptureLogSink log;

    queue.Request();
    storage.EndOldest("QuotaExceededError");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text,
              "Could not flush saves to IndexedDB (QuotaExceededError); playing on with them in memory");
    // A failure ends the flush like a success does, or the queue would stay blocked.
    EXPECT_FALSE(queue.Flushing());

    queue.Request();
    EXPECT_EQ(storage.started, 2);
    storage.EndOldest();
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(SaveFlushQueue, StorageThatFinishesAtOnceStillRunsTheQueuedFlush) {
    int started = 0;
    SaveFlushQueue* self = nullptr;
    // The first flush asks for another before it reports, as a commit made while flushing would.
    SaveFlushQueue queue("memory", [&](SaveFlushQueue::Finish finish) {
        // Only the first flush asks again; otherwise each would start another without end.
        if (++started == 1) self->Request();
        finish(std::nullopt);
    });
    // Set after construction, which is early enough because the queue starts nothing before the
    // first request.
    self = &queue;

    queue.Request();
    EXPECT_EQ(started, 2);
    EXPECT_FALSE(queue.Flushing());
}

} // namespace
} // namespace Engine
