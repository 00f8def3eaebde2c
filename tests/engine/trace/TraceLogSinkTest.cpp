/*
 * Checks that a living log sink copies log lines into the installed trace. Each test logs through
 * Debug, then reads the trace file back as one JSON object per line. The sink and the trace writer
 * are set up separately, so the tests cover either one being absent.
 */
#include "engine/trace/TraceLogSink.h"

#include "engine/log/Debug.h"
#include "engine/trace/Trace.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Engine {
namespace {

class TraceLogSinkTest : public ::testing::Test {
protected:
    // The random number and the test's name keep tests that run at the same time out of each
    // other's files.
    void SetUp() override {
        _file = std::filesystem::temp_directory_path() /
                ("fendra-trace-log-" + std::to_string(std::random_device{}()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".trace");
        TraceOpenResult opened = TraceWriter::Open(_file);
        ASSERT_FALSE(opened.error) << *opened.error;
        _writer = std::move(opened.writer);
    }
    void TearDown() override {
        // Uninstall before the writer dies, since the trace holds only a raw pointer to it, and
        // close the file before removing it.
        Trace::Uninstall();
        _writer.reset();
        std::filesystem::remove(_file);
    }

    std::vector<nlohmann::json> Objects() const {
        std::ifstream stream(_file, std::ios::binary);
        std::vector<nlohmann::json> objects;
        for (std::string line; std::getline(stream, line);) objects.push_back(nlohmann::json::parse(line));
        return objects;
    }

    std::filesystem::path _file;
    std::unique_ptr<TraceWriter> _writer;
    // Keeps the log off standard output while the tests log.
    CaptureLogSink _capture;
};

TEST_F(TraceLogSinkTest, RecordsEveryLogLineWithItsLevelAndExactText) {
    Trace::Install(_writer.get());
    TraceLogSink sink;
    _writer->SetClock(12, 0.2);
    Debug::Log("round <color=#ffd700>1</color>");
    Debug::LogWarning("slow \"frame\"");
    Debug::LogError("missing asset\nfighters/kael.mesh");

    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 3u);
    // Compares the whole object, so an extra field would fail too; this JSON type ignores the
    // order of keys.
    EXPECT_EQ(objects[0], nlohmann::json::parse(R"({"frame": 12, "time": 0.2, "type": "log", "level": "info",
                                                     "text": "round <color=#ffd700>1</color>"})"));
    EXPECT_EQ(objects[1]["level"], "warning");
    EXPECT_EQ(objects[1]["text"], "slow \"frame\"");
    EXPECT_EQ(objects[2]["level"], "error");
    EXPECT_EQ(objects[2]["text"], "missing asset\nfighters/kael.mesh");
}

TEST_F(TraceLogSinkTest, WritesNothingWithoutATraceOrOnceDestroyed) {
    {
        // Made before a trace is installed, yet it records once there is one: the sink looks for
        // the writer at each line, not when it is built.
        TraceLogSink sink;
        Debug::Log("no trace yet");
        Trace::Install(_writer.get());
        Debug::Log("traced");
    }
    Debug::Log("sink gone");

    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]["text"], "traced");
}

} // namespace
} // namespace Engine
