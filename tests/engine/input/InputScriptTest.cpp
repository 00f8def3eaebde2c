/*
 * Input scripts are parsed from strings and loaded from files, and the resulting entries or error
 * texts are compared with what is expected. A parse yields either entries, each with a time, a
 * line number, an event and perhaps a follow-up event, or one error and no entries. The string
 * tests walk tables of good and bad lines. The file tests work in a temporary folder of their own
 * and add what only a file can do wrong: be missing, too large, a pipe or under /proc.
 */
#include "engine/input/InputScript.h"

#include "tests/support/SystemAbilities.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace Engine {
namespace {

// Types and keys are compared by name, so a failure prints readable words instead of enum numbers.
void ExpectEvent(const InputEvent& actual, const InputEvent& expected) {
    EXPECT_EQ(InputEventTypeName(actual.type), InputEventTypeName(expected.type));
    EXPECT_EQ(KeyCodeName(actual.key), KeyCodeName(expected.key));
    EXPECT_EQ(actual.pointerId, expected.pointerId);
    EXPECT_EQ(actual.position.x, expected.position.x);
    EXPECT_EQ(actual.position.y, expected.position.y);
    EXPECT_EQ(actual.command, expected.command);
    EXPECT_EQ(actual.argument, expected.argument);
}

// A script line with the event it stands for. The follow-up is set for lines that make two events,
// as press does with key down and key up.
struct GoodLine {
    const char* text;
    InputEvent event;
    std::optional<InputEvent> followUp;
};

// Fields left out of an expected event keep their defaults and are compared too, so a pointer line
// without a finger must give the same pointer id as one with finger 0. The screenshot line shows
// that a # inside a word belongs to the word and starts no comment.
TEST(InputScript, EveryCommandBecomesItsEvents) {
    using T = InputEventType;
    const GoodLine cases[] = {
        {"0 key down LeftShift", {.type = T::KeyDown, .key = KeyCode::LeftShift}, std::nullopt},
        {"0 key up UpArrow", {.type = T::KeyUp, .key = KeyCode::UpArrow}, std::nullopt},
        {"0 key down Alpha1", {.type = T::KeyDown, .key = KeyCode::Alpha1}, std::nullopt},
        {"0 press Space",
         {.type = T::KeyDown, .key = KeyCode::Space},
         InputEvent{.type = T::KeyUp, .key = KeyCode::Space}},
        {"0 pointer down 10 20", {.type = T::PointerDown, .position = {10.0f, 20.0f}}, std::nullopt},
        {"0 pointer up 1.5 -2", {.type = T::PointerUp, .position = {1.5f, -2.0f}}, std::nullopt},
        {"0 pointer move 3 4 finger 2",
         {.type = T::PointerMove, .pointerId = 2, .position = {3.0f, 4.0f}},
         std::nullopt},
        {"0 pointer down 5 6 finger 0", {.type = T::PointerDown, .position = {5.0f, 6.0f}}, std::nullopt},
        {"0 tap 100 200.25",
         {.type = T::PointerDown, .position = {100.0f, 200.25f}},
         InputEvent{.type = T::PointerUp, .position = {100.0f, 200.25f}}},
        {"0 tap 7 8 finger 3",
         {.type = T::PointerDown, .pointerId = 3, .position = {7.0f, 8.0f}},
         InputEvent{.type = T::PointerUp, .pointerId = 3, .position = {7.0f, 8.0f}}},
        {"0 focus lost", {.type = T::FocusLost}, std::nullopt},
        {"0 focus gained", {.type = T::FocusGained}, std::nullopt},
        {"0 quit", {.type = T::Quit}, std::nullopt},
        {"0 reload", {.type = T::Command, .command = "reload"}, std::nullopt},
        {"0 screenshot shots/menu#1.png",
         {.type = T::Command, .command = "screenshot", .argument = "shots/menu#1.png"},
         std::nullopt},
    };
    for (const GoodLine& line : cases) {
        SCOPED_TRACE(line.text);
        const ScriptParseResult result = ParseInputScript(line.text);
        // The streamed text is evaluated only when the assertion fails, so the error is not
        // dereferenced while it is empty.
        ASSERT_FALSE(result.error) << DescribeScriptError(*result.error);
        // A press or tap is still one entry; its second event travels in followUp.
        ASSERT_EQ(result.entries.size(), 1u);
        ExpectEvent(result.entries[0].event, line.event);
        // Has to be fatal: the next line dereferences the parsed follow-up whenever one is
        // expected.
        ASSERT_EQ(result.entries[0].followUp.has_value(), line.followUp.has_value());
        if (line.followUp) ExpectEvent(*result.entries[0].followUp, *line.followUp);
    }
}

TEST(InputScript, KeepsTimesAndLineNumbersAcrossCommentsAndBlankLines) {
    const std::string text = "\xEF\xBB\xBF# warm-up\n"
                             "\n"
                             "0.25 key down A   # hold\r\n"
                             "\t0.25\tkey up A\n"
                             "   # indented comment\n"
                             "1e1 quit\n";
    const ScriptParseResult result = ParseInputScript(text);
    ASSERT_FALSE(result.error) << DescribeScriptError(*result.error);
    ASSERT_EQ(result.entries.size(), 3u);
    EXPECT_EQ(result.entries[0].time, 0.25);
    EXPECT_EQ(result.entries[0].line, 3);
    EXPECT_EQ(result.entries[1].time, 0.25);
    EXPECT_EQ(result.entries[1].line, 4);
    EXPECT_EQ(result.entries[2].time, 10.0);
    EXPECT_EQ(result.entries[2].line, 6);
}

TEST(InputScript, EmptyAndCommentOnlyScriptsHaveNoEntries) {
    for (const char* text : {"", "\n\n", "# nothing\n  # at all"}) {
        const ScriptParseResult result = ParseInputScript(text);
        EXPECT_FALSE(result.error);
        EXPECT_TRUE(result.entries.empty());
    }
}

struct BadScript {
    const char* text;
    const char* error;
};

// Messages are compared whole, so a change of wording in the parser has to be made here as well.
// An error also discards the good lines before it: the first script begins with a valid quit, yet
// no entries come back.
TEST(InputScript, RejectsBadLinesNamingLineAndWhatWasExpected) {
    const BadScript cases[] = {
        {"0 quit\n\n1 jump", "line 3: unknown command 'jump' (expected key, press, pointer, tap, focus, "
                             "quit, reload or screenshot)"},
        {"2", "line 1: missing command after time 2 (expected key, press, pointer, tap, focus, quit, reload "
              "or screenshot)"},
        {"quit", "line 1: expected a time in seconds (0 or more) at the start of the line, got 'quit'"},
        {"-1 quit", "line 1: expected a time in seconds (0 or more) at the start of the line, got '-1'"},
        {"-0 quit", "line 1: expected a time in seconds (0 or more) at the start of the line, got '-0'"},
        {"inf quit", "line 1: expected a time in seconds (0 or more) at the start of the line, got 'inf'"},
        {"nan quit", "line 1: expected a time in seconds (0 or more) at the start of the line, got 'nan'"},
        {"1s quit", "line 1: expected a time in seconds (0 or more) at the start of the line, got '1s'"},
        {"0 quit\n2 quit\n\n# c\n\n\n1.5 quit", "line 7: time 1.5 is earlier than the line before (2)"},
        {"0 quit\n1e308 quit",
         "line 2: time 1e+308 is later than 86400 seconds (24 hours), the longest a script may run"},
        {"0 key down Shift", "line 1: unknown key 'Shift' in \"key down Shift\""},
        {"0 key down None", "line 1: unknown key 'None' in \"key down None\""},
        {"0 key down space", "line 1: unknown key 'space' in \"key down space\""},
        {"0 key down A#b", "line 1: unknown key 'A#b' in \"key down A#b\""},
        {"0 press Shift", "line 1: unknown key 'Shift' in \"press Shift\""},
        {"0 key", "line 1: expected down or up after \"key\""},
        {"0 key press A", "line 1: expected down or up after \"key\", got 'press'"},
        {"0 key down", "line 1: expected a key name after \"key down\""},
        {"0 key down A B", "line 1: unexpected 'B' after \"key down A\""},
        {"0 press", "line 1: expected a key name after \"press\""},
        {"0 pointer drag 1 2", "line 1: expected down, up or move after \"pointer\", got 'drag'"},
        {"\n0 pointer down abc 2", "line 2: expected a number for x, got 'abc'"},
        {"0 pointer down 1", "line 1: expected a number for y after \"pointer down 1\""},
        {"0 pointer move 1 nan", "line 1: expected a number for y, got 'nan'"},
        {"0 pointer up 1 1e39", "line 1: expected a number for y, got '1e39'"},
        {"0 pointer down 1 2 finger", "line 1: expected a finger number after \"pointer down 1 2 finger\""},
        {"0 pointer down 1 2 finger -1", "line 1: expected a whole number of 0 or more for finger, got '-1'"},
        {"0 pointer down 1 2 finger 1.5",
         "line 1: expected a whole number of 0 or more for finger, got '1.5'"},
        {"0 pointer down 1 2 thumb 1", "line 1: unexpected 'thumb' after \"pointer down 1 2\""},
        {"0 tap 1", "line 1: expected a number for y after \"tap 1\""},
        {"0 tap 1 2 finger 1 extra", "line 1: unexpected 'extra' after \"tap 1 2 finger 1\""},
        {"0 screenshot", "line 1: expected a file name after \"screenshot\""},
        {"0 screenshot a.png b.png", "line 1: unexpected 'b.png' after \"screenshot a.png\""},
        {"0 focus", "line 1: expected lost or gained after \"focus\""},
        {"0 focus away", "line 1: expected lost or gained after \"focus\", got 'away'"},
        {"0 quit now", "line 1: unexpected 'now' after \"quit\""},
    };
    for (const BadScript& bad : cases) {
        SCOPED_TRACE(bad.text);
        const ScriptParseResult result = ParseInputScript(bad.text);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(DescribeScriptError(*result.error), bad.error);
        EXPECT_TRUE(result.entries.empty());
    }
}

// Gives each test a folder of its own, made before it and removed with its contents after it.
class InputScriptFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps apart runs that share the temporary directory, and the test name
        // tells which test a leftover folder belongs to.
        _folder = std::filesystem::temp_directory_path() /
                  ("fendra-input-script-" + std::to_string(std::random_device{}()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    // Binary mode keeps line ends as they are in the text. The stream is a temporary that closes
    // at the end of its statement, so the file is complete before its path is returned.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = _folder / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    std::filesystem::path _folder;
};

TEST_F(InputScriptFile, LoadsAFile) {
    const ScriptParseResult result = LoadInputScript(Write("ok.script", "0.5 press Return\n1 quit\n"));
    ASSERT_FALSE(result.error) << DescribeScriptError(*result.error);
    ASSERT_EQ(result.entries.size(), 2u);
    EXPECT_EQ(result.entries[1].time, 1.0);
}

// The path, the line number and the message are joined with colons; the bad command is on the
// second line, hence the 2.
TEST_F(InputScriptFile, ErrorsInAFileReadAsFileColonLine) {
    const std::filesystem::path file = Write("bad.script", "0 quit\n1 jump\n");
    const ScriptParseResult result = LoadInputScript(file);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(FormatScriptError(file, *result.error),
              file.string() + ":2: unknown command 'jump' (expected key, press, pointer, tap, focus, quit, "
                              "reload or screenshot)");
}

TEST_F(InputScriptFile, AFileWithoutEndOrTooLargeIsRefusedUnread) {
    // One byte over the limit, and made of line ends alone. Blank lines are valid in a script, so
    // its size is the one thing to refuse it for.
    const std::filesystem::path large = Write("large.script", std::string(LargestScriptBytes + 1, '\n'));
    // /dev/zero delivers bytes without end, so a loader that read until the end of the file would
    // never return.
    for (const std::filesystem::path& file : {std::filesystem::path("/dev/zero"), large}) {
        SCOPED_TRACE(file.string());
        const ScriptParseResult result = LoadInputScript(file);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->message, "input script '" + file.string() + "' is larger than 4 MB");
    }
}

TEST_F(InputScriptFile, UnreadableFilesAreErrorsNamingTheFile) {
    const std::filesystem::path missing = _folder / "missing.script";
    // A path that does not exist and a folder in place of a file both have to end in an error.
    for (const std::filesystem::path& file : {missing, _folder}) {
        SCOPED_TRACE(file.string());
        const ScriptParseResult result = LoadInputScript(file);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->line, 0);
        EXPECT_NE(result.error->message.find("'" + file.string() + "'"), std::string::npos)
            << result.error->message;
        EXPECT_EQ(FormatScriptError(file, *result.error), result.error->message);
    }
}

TEST_F(InputScriptFile, APipeIsReadToItsEndButOneNoProgramWritesToIsRefusedAtOnce) {
    // Skips where the system cannot make named pipes, since mkfifo would fail there and say
    // nothing about the loader.
    if (!Fendra::Testing::NamedPipesWork()) GTEST_SKIP() << "this system has no named pipes";
    const std::filesystem::path pipe = _folder / "script.fifo";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for reading normally blocks until a writer appears, so with none around the
    // loader has to notice that and give an error instead of waiting.
    const ScriptParseResult unwritten = LoadInputScript(pipe);
    ASSERT_TRUE(unwritten.error);
    EXPECT_EQ(unwritten.error->message,
              "input script '" + pipe.string() + "' is a pipe that no program writes to");

    // A program that has written part of the script and writes the rest later, as a shell's <(...) can.
    const int holder = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    // Opening for writing waits for a reader, so the non-blocking read end has to be opened first
    // or this line would hang. The holder also keeps a reader present while the first part is
    // written, before the loader has opened the pipe. Being a read end, it does not delay the end
    // of the data.
    const int writer = ::open(pipe.c_str(), O_WRONLY);
    ASSERT_GE(holder, 0);
    ASSERT_GE(writer, 0);
    const std::string first = "0.5 press Return\n", rest = "1 quit\n";
    // These 17 bytes fit easily in the pipe's buffer, so the write returns although nobody is
    // reading yet.
    ASSERT_EQ(::write(writer, first.data(), first.size()), static_cast<ssize_t>(first.size()));
    // Writes the rest and then closes the write end, which is what lets the loader see the end of
    // the script.
    std::thread later([&] {
        // The pause gives the loader time to drain the first line and find the pipe empty but
        // still open, which it must not take for the end.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Not a fatal assertion, because that would leave the lambda before the close, and the
        // loader would go on waiting for an end.
        EXPECT_EQ(::write(writer, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
        ::close(writer);
    });
    const ScriptParseResult piped = LoadInputScript(pipe);
    // Joined before the assertions below: a fatal one returns from the test, and destroying a
    // thread that is still joinable ends the program.
    later.join();
    ::close(holder);
    ASSERT_FALSE(piped.error) << DescribeScriptError(*piped.error);
    // Both the line written before the load and the one written during it must arrive.
    EXPECT_EQ(piped.entries.size(), 2u);
}

TEST_F(InputScriptFile, AFileUnderProcIsRefusedUnread) {
    // The second path goes through a parent step and still ends up under /proc. The message quotes
    // each path as it was given, not in a shortened form.
    for (const std::filesystem::path file : {"/proc/self/status", "/proc/self/../self/cmdline"}) {
        const ScriptParseResult result = LoadInputScript(file);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->message,
                  "input script '" + file.string() +
                      "' is under /proc, made up by the system as it is read, not a script");
    }
}

} // namespace
} // namespace Engine
