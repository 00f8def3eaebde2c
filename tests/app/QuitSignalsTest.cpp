// SIGINT, SIGTERM and SIGHUP: the first asks the run to quit, the second ends the process at once.

#include "app/QuitSignals.h"

#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// In a child: the first signal is only noted (a wrong note exits with 3), the second kills.
void RaiseTwice(int signal) {
    const Fendra::App::QuitSignals signals;
    std::raise(signal);
    if (Fendra::App::QuitSignals::Received() != signal) _exit(3);
    std::raise(signal);
    _exit(0);
}

TEST(QuitSignals, TheFirstIsNotedAndTheSecondEndsTheProcess) {
    EXPECT_EXIT(RaiseTwice(SIGINT), ::testing::KilledBySignal(SIGINT), "");
    EXPECT_EXIT(RaiseTwice(SIGTERM), ::testing::KilledBySignal(SIGTERM), "");
    EXPECT_EXIT(RaiseTwice(SIGHUP), ::testing::KilledBySignal(SIGHUP), "");
    EXPECT_EQ(Fendra::App::QuitSignals::Received(), 0) << "none here";
}

} // namespace
