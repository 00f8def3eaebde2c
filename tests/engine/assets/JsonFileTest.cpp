/*
 * Checks that ReadJsonFile either returns true with the parsed document and logs nothing, or
 * returns false after a single error line that names the file. The first test covers faults in the
 * content and a missing file, the second what is refused for its kind or its size.
 */
#include "engine/assets/JsonFile.h"

#include "engine/log/Debug.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

TEST(JsonFileTest, ParsesAFileAndReportsFaultsWithFileAndPosition) {
    const Fendra::Testing::TempFolder folder;
    CaptureLogSink log;
    nlohmann::json document;

    ASSERT_TRUE(ReadJsonFile(folder.Write("Graph.json", R"({"nodes": [1, 2]})"), document));
    EXPECT_EQ(document["nodes"][1], 2);
    EXPECT_TRUE(log.Lines().empty());

    // The comma between 1 and 2 is missing on the second line, which is the line the error must
    // name.
    const auto broken = folder.Write("Broken.json", "{\n  \"nodes\": [1 2]\n}");
    EXPECT_FALSE(ReadJsonFile(broken, document));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the line begins with the path.
    EXPECT_EQ(log.Lines()[0].text.rfind(broken.string() + ": ", 0), 0u) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find("line 2"), std::string::npos) << log.Lines()[0].text;

    // Emptied before each further read, so that a count of 1 speaks of that read alone.
    log.Clear();
    // Well-formed JSON, but beyond what a double can hold. nlohmann reports this as out_of_range
    // and not as a parse error, so it is a separate failure to handle.
    const auto huge = folder.Write("Huge.json", R"({"volume": 78e7777})");
    EXPECT_FALSE(ReadJsonFile(huge, document)) << "a number too large for a double is a fault of the file";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text.rfind(huge.string() + ": number overflow", 0), 0u) << log.Lines()[0].text;

    log.Clear();
    EXPECT_FALSE(ReadJsonFile(folder.Path() / "Absent.json", document));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Absent.json"), std::string::npos) << log.Lines()[0].text;
}

TEST(JsonFileTest, RefusesByNameWhatIsNoFileOrTooLongToBeOne) {
    const Fendra::Testing::TempFolder folder;
    // Valid JSON, one byte over the limit.
    const auto tooLong = folder.Write("Long.json", "{}" + std::string(JsonFileSizeLimit - 1, ' '));
    // The device has no end, so reading it through would never finish; it must be refused by its
    // kind. The size in the last text is 4 * 1024 * 1024 and has to follow JsonFileSizeLimit if
    // that changes.
    const struct {
        std::filesystem::path file;
        std::string error;
    } cases[] = {
        {folder.Path(), folder.Path().string() + ": is a folder, not a file"},
        {"/dev/zero", "/dev/zero: is a device, not a file"},
        {tooLong, tooLong.string() + ": longer than 4194304 bytes, too long for a JSON file of the game"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.file.string());
        CaptureLogSink log;
        nlohmann::json document;
        EXPECT_FALSE(ReadJsonFile(refused.file, document));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_EQ(log.Lines()[0].text, refused.error);
    }
    // Two braces and limit - 2 spaces make exactly the limit, which is still accepted.
    nlohmann::json document;
    EXPECT_TRUE(
        ReadJsonFile(folder.Write("Full.json", "{}" + std::string(JsonFileSizeLimit - 2, ' ')), document));
}

} // namespace
} // namespace Engine
