// A broken contract stops developer and sanitized builds at the place it breaks; release builds log it
// and go on with the check's answer.

#include "engine/log/Contract.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>

namespace {

bool CheckedHalf(int value, int& half) {
    if (!ENGINE_CONTRACT(value % 2 == 0, "only even values are halved")) return false;
    half = value / 2;
    return true;
}

TEST(ContractTest, AKeptContractPassesSilently) {
    Engine::CaptureLogSink log;
    int half = 0;
    EXPECT_TRUE(CheckedHalf(8, half));
    EXPECT_EQ(half, 4);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ContractTest, ABrokenContractAbortsWhereContractsAbortAndIsRefusedElsewhere) {
#if GTEST_HAS_DEATH_TEST
    if (Engine::ContractsAbort()) {
        int half = 0;
        EXPECT_DEATH(CheckedHalf(3, half),
                     "Broken contract at .*ContractTest.cpp:[0-9]+: only even values are "
                     "halved \\(value % 2 == 0 is false\\)");
    }
#endif
    Engine::CaptureLogSink log;
    const bool aborting = Engine::SetContractsAbort(false);
    int half = -1;
    EXPECT_FALSE(CheckedHalf(3, half));
    EXPECT_FALSE(CheckedHalf(5, half));
    Engine::SetContractsAbort(aborting);
    EXPECT_EQ(half, -1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << "logged once for its place";
}

} // namespace
