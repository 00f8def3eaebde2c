/*
 * Checks the trace file's format and the life of its writer. Tests record through a writer, or
 * through a TraceKind that goes by way of the installed one, then read the file back while the
 * writer is usually still open. Each line is parsed on its own, so a record that spilled over two
 * lines or was not yet flushed would show up as a parse error or a wrong count. The installed
 * writer is shared static state, which is cleared after each test.
 */
#include "engine/trace/Trace.h"

#include "engine/trace/TraceKind.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace Engine {
namespace {

class TraceTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = std::filesystem::temp_directory_path() /
                  ("fendra-trace-" + std::to_string(std::random_device{}()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override {
        Trace::Uninstall();
        std::filesystem::remove_all(_folder);
    }

    // Hands ownership to the caller. EXPECT is used because ASSERT returns without a value and so
    // cannot stand in a function that returns one.
    std::unique_ptr<TraceWriter> OpenWriter() {
        TraceOpenResult opened = TraceWriter::Open(File());
        EXPECT_FALSE(opened.error) << *opened.error;
        return std::move(opened.writer);
    }

    std::filesystem::path File() const { return _folder / "run.trace"; }

    // Read while the writer is still open: every line must already be on disk.
    std::vector<std::string> Lines() const {
        std::ifstream stream(File(), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    }

    // The ordered JSON type keeps keys as they stand in the file, which is what lets Keys check
    // their order.
    std::vector<nlohmann::ordered_json> Objects() const {
        std::vector<nlohmann::ordered_json> objects;
        for (const std::string& line : Lines()) objects.push_back(nlohmann::ordered_json::parse(line));
        return objects;
    }

    std::filesystem::path _folder;
};

std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

// Until SetClock is called, records carry frame 0 and time 0.0. After it, the clock's values lead
// the line and the caller's fields follow in the order given.
TEST_F(TraceTest, EachRecordIsOneFlushedLineStampedWithTheClock) {
    auto writer = OpenWriter();
    ASSERT_TRUE(writer);
    writer->Record("start");
    writer->SetClock(42, 0.7);
    writer->Record("hit", {{"attacker", "Kael"}, {"damage", 12}});

    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0], nlohmann::ordered_json::parse(R"({"frame":0,"time":0.0,"type":"start"})"));
    EXPECT_EQ(Keys(objects[1]), (std::vector<std::string>{"frame", "time", "type", "attacker", "damage"}));
    EXPECT_EQ(objects[1]["frame"], 42);
    EXPECT_EQ(objects[1]["time"].get<double>(), 0.7);
    EXPECT_EQ(objects[1]["type"], "hit");
    EXPECT_EQ(objects[1]["attacker"], "Kael");
    EXPECT_EQ(objects[1]["damage"], 12);
}

TEST_F(TraceTest, FieldsKeepTheirJsonKinds) {
    auto writer = OpenWriter();
    const std::string name = "guard";
    // 2^53 + 1, or 9007199254740993, is the first whole number a double cannot hold. Going through
    // one would give 9007199254740992 and fail the comparison below.
    const std::int64_t big = std::int64_t{1} << 53 | 1;
    writer->Record("kinds", {{"literal", "text"},
                             {"string", name},
                             {"view", std::string_view("seen")},
                             {"int", -3},
                             {"big", big},
                             {"unsigned", 7u},
                             {"size", std::size_t{9}},
                             {"float", 0.5f},
                             {"double", 0.1},
                             {"true", true},
                             {"false", false}});

    const auto line = Objects().at(0);
    EXPECT_EQ(line["literal"], "text");
    EXPECT_EQ(line["string"], "guard");
    EXPECT_EQ(line["view"], "seen");
    EXPECT_TRUE(line["int"].is_number_integer());
    EXPECT_EQ(line["int"], -3);
    EXPECT_EQ(line["big"].get<std::int64_t>(), big);
    EXPECT_EQ(line["unsigned"], 7);
    EXPECT_EQ(line["size"], 9);
    EXPECT_TRUE(line["float"].is_number_float());
    // 0.5 is exact in binary, so widening the float to a double leaves it equal; 0.1f would not
    // compare equal to 0.1.
    EXPECT_EQ(line["float"].get<double>(), 0.5);
    EXPECT_EQ(line["double"].get<double>(), 0.1);
    EXPECT_TRUE(line["true"].is_boolean());
    EXPECT_EQ(line["true"], true);
    EXPECT_EQ(line["false"], false);
}

// A raw line break inside a text would cut its record in two, so the count of objects checks the
// escaping as much as the texts do. The type goes through the same escaping as the field values.
TEST_F(TraceTest, StringsSurviveEscapingAndStayOnOneLine) {
    auto writer = OpenWriter();
    const std::vector<std::string> texts = {
        "say \"hi\"", "two\nlines\r\n", "back\\slash\ttab", "<color=\"#ff4040\">KO</color>", "bell\x07",
    };
    for (const std::string& text : texts) writer->Record("say", {{"text", text}});
    writer->Record(std::string_view("ty\"pe\n"));

    const auto objects = Objects();
    ASSERT_EQ(objects.size(), texts.size() + 1);
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(objects[i]["text"], texts[i]);
    EXPECT_EQ(objects.back()["type"], "ty\"pe\n");
}

// A lone E9 byte opens a UTF-8 sequence that never continues. It is written as U+FFFD, the bytes
// EF BF BD, and the record after it shows that the writer carries on.
TEST_F(TraceTest, BytesThatAreNotUtf8AreReplacedNotThrown) {
    auto writer = OpenWriter();
    writer->Record("log", {{"text", "caf\xE9"}});
    writer->Record("after");

    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]["text"], "caf\xEF\xBF\xBD");
}

// A field named like one of the writer's own keys is dropped, so a caller cannot alter the stamp.
// Of the two hp values the first, 10, is kept, and no key appears twice in the line.
TEST_F(TraceTest, ItsOwnKeysAndTheFirstOfDuplicateFieldsWin) {
    auto writer = OpenWriter();
    writer->SetClock(3, 1.5);
    writer->Record("real", {{"type", "fake"}, {"frame", 99}, {"time", 9.0}, {"hp", 10}, {"hp", 20}});

    const auto line = Objects().at(0);
    EXPECT_EQ(Keys(line), (std::vector<std::string>{"frame", "time", "type", "hp"}));
    EXPECT_EQ(line["type"], "real");
    EXPECT_EQ(line["frame"], 3);
    EXPECT_EQ(line["time"].get<double>(), 1.5);
    EXPECT_EQ(line["hp"], 10);
}

TEST_F(TraceTest, OpeningEmptiesAnEarlierTrace) {
    // The temporary writer is destroyed at the end of this statement, which closes the file before
    // it is opened again.
    OpenWriter()->Record("old");
    OpenWriter()->Record("new");
    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]["type"], "new");
}

// The parent folder is missing and Open does not create it. Failure comes back as an error text
// with a null writer, not as an exception.
TEST_F(TraceTest, OpenFailsNamingThePath) {
    const std::filesystem::path file = _folder / "no-such-folder" / "run.trace";
    const TraceOpenResult opened = TraceWriter::Open(file);
    EXPECT_FALSE(opened.writer);
    ASSERT_TRUE(opened.error);
    EXPECT_NE(opened.error->find(file.string()), std::string::npos) << *opened.error;
}

// Calls the same kind before, during and after installation. Only the middle call, with n = 2, may
// leave a line; the others do nothing and need no check by the caller.
TEST_F(TraceTest, TheStaticFrontWritesOnlyWhileAWriterIsInstalled) {
    constexpr TraceKind<TraceFieldTypes::Integer> Counted{"counted", {"n"}};
    auto writer = OpenWriter();
    EXPECT_FALSE(Trace::Enabled());
    Counted(1);

    Trace::Install(writer.get());
    EXPECT_TRUE(Trace::Enabled());
    writer->SetClock(5, 0.25);
    Counted(2);

    // Install took a plain pointer, so this must come before the local writer goes out of scope.
    Trace::Uninstall();
    EXPECT_FALSE(Trace::Enabled());
    Counted(3);

    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]["type"], "counted");
    EXPECT_EQ(objects[0]["frame"], 5);
    EXPECT_EQ(objects[0]["n"], 2);
}

} // namespace
} // namespace Engine
