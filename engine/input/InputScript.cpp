/*
 * Turns script text into timed entries, line by line, stopping at the first error.
 * ParseInputScript strips comments and outer blanks and hands what is left to ParseLine, which
 * checks the time, looks the command word up in Commands and calls its parser. The parsers take
 * their arguments in order from a Words object, which remembers the first failure, and ParseLine
 * returns that as the line's message. Words are views into the script text; what an entry keeps is
 * copied out of it.
 */
#include "engine/input/InputScript.h"

#include "engine/core/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

// With '\r' among the blanks, lines ending in "\r\n" parse like those ending in "\n".
constexpr std::string_view Blanks = " \t\r\f\v";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string Quoted(std::string_view word) { return "'" + std::string(word) + "'"; }

// from_chars accepts a number followed by other text, so the end check is what refuses "1x" and
// "1.5". An empty word, a leading '+' and a value too large for int fail too.
std::optional<int> ParseWholeNumber(std::string_view word) {
    int value = 0;
    const char* const end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    // For blank text `first` is npos, and substr would throw on it.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// A '#' only opens a comment at the start of a word, so that arguments of later commands (file names,
// say) may contain one.
std::string_view StripComment(std::string_view line) {
    // "screenshot menu#2.png # title" is cut at the second '#', since the first follows a letter.
    for (std::size_t at = line.find('#'); at != std::string_view::npos; at = line.find('#', at + 1)) {
        if (at == 0 || Blanks.find(line[at - 1]) != std::string_view::npos) return line.substr(0, at);
    }
    return line;
}

// Pairs a word with its meaning. The same tables drive both the lookup and the list of expected
// words in messages, so the two stay in step.
template <class T>
struct Choice {
    std::string_view word;
    T value;
};

// "down, up or move": what the messages say was expected.
template <class Choices>
std::string ChoiceList(const Choices& choices) {
    std::string list;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0) list += i + 1 == choices.size() ? " or " : ", ";
        list += choices[i].word;
    }
    return list;
}

// The words of one command (its line after the time), taken in order by the command's parse function.
// Only the first failure is kept: later ones would be consequences of it.
class Words {
public:
    explicit Words(std::string_view text) : _text(text) {
        std::size_t start = text.find_first_not_of(Blanks);
        while (start != std::string_view::npos) {
            // The last word has no blank after it; min turns the resulting npos into the end of
            // the text.
            const std::size_t end = std::min(text.find_first_of(Blanks, start), text.size());
            _words.push_back(text.substr(start, end - start));
            start = text.find_first_not_of(Blanks, end);
        }
    }

    const std::optional<std::string>& Error() const { return _error; }

    void Fail(std::string message) {
        // For "key sideways X", TakeChoice fails on 'sideways' and Finish then objects to 'X';
        // only the first message is of use.
        if (!_error) _error = std::move(message);
    }

    // Hands out the next word, or fails the command naming `what` as missing: "pointer down 120"
    // gives expected a number for y after "pointer down 120".
    std::optional<std::string_view> Take(std::string_view what) {
        if (_next == _words.size()) {
            Fail("expected " + std::string(what) + " after \"" + std::string(SoFar()) + "\"");
            return std::nullopt;
        }
        return _words[_next++];
    }

    // Moves on only when the word matches and never records a failure, so optional words can be
    // probed.
    bool TakeIf(std::string_view word) {
        if (_next == _words.size() || _words[_next] != word) return false;
        ++_next;
        return true;
    }

    template <class T, std::size_t N>
    std::optional<T> TakeChoice(const std::array<Choice<T>, N>& choices) {
        // Copied before Take moves on, so that the text quoted after "after" stops short of the
        // rejected word.
        const std::string before(SoFar());
        const std::string list = ChoiceList(choices);
        const auto word = Take(list);
        if (!word) return std::nullopt;
        for (const auto& choice : choices) {
            if (choice.word == *word) return choice.value;
        }
        Fail("expected " + list + " after \"" + before + "\", got " + Quoted(*word));
        return std::nullopt;
    }

    std::optional<KeyCode> TakeKey() {
        const auto word = Take("a key name");
        if (!word) return std::nullopt;
        const auto key = KeyCodeFromName(*word);
        // "None" is in the key name table and would be found, so it is refused separately.
        if (!key || *key == KeyCode::None) {
            Fail("unknown key " + Quoted(*word) + " in \"" + std::string(_text) + "\"");
            return std::nullopt;
        }
        return key;
    }

    std::optional<float> TakeCoordinate(std::string_view name) {
        const std::string what = "a number for " + std::string(name);
        const auto word = Take(what);
        if (!word) return std::nullopt;
        const auto value = ParseFiniteNumber(*word);
        // A value around 1e39 fits a double but becomes infinite as a float, so the narrowed value
        // is checked as well.
        if (!value || !std::isfinite(static_cast<float>(*value))) {
            Fail("expected " + what + ", got " + Quoted(*word));
            return std::nullopt;
        }
        return static_cast<float>(*value);
    }

    std::optional<glm::vec2> TakePosition() {
        const auto x = TakeCoordinate("x");
        if (!x) return std::nullopt;
        const auto y = TakeCoordinate("y");
        if (!y) return std::nullopt;
        return glm::vec2(*x, *y);
    }

    // The optional "finger <n>" of pointer commands; the mouse or first finger when absent.
    std::optional<int> TakeFinger() {
        // An absent finger is a success with 0; an empty result means a failure was recorded.
        if (!TakeIf("finger")) return 0;
        const auto word = Take("a finger number");
        if (!word) return std::nullopt;
        const auto finger = ParseWholeNumber(*word);
        if (!finger || *finger < 0) {
            Fail("expected a whole number of 0 or more for finger, got " + Quoted(*word));
            return std::nullopt;
        }
        return finger;
    }

    // Called after the command's parser to refuse leftover words: "quit now" fails with unexpected
    // 'now' after "quit".
    void Finish() {
        if (_next < _words.size()) {
            Fail("unexpected " + Quoted(_words[_next]) + " after \"" + std::string(SoFar()) + "\"");
        }
    }

private:
    // The command text through the last word taken, with its original spacing. The pointer
    // difference is valid only because every word is a slice of _text: with two words taken from
    // "tap 200 300" it is 7 characters, "tap 200".
    std::string_view SoFar() const {
        if (_next == 0) return {};
        const std::string_view last = _words[_next - 1];
        return _text.substr(0, static_cast<std::size_t>(last.data() + last.size() - _text.data()));
    }

    std::string_view _text;
    std::vector<std::string_view> _words;
    // Index of the next word to take; equal to the word count once all are taken.
    std::size_t _next = 0;
    std::optional<std::string> _error;
};

void ParseKey(Words& words, ScriptEntry& entry) {
    static constexpr std::array<Choice<InputEventType>, 2> Actions{{
        {"down", InputEventType::KeyDown},
        {"up", InputEventType::KeyUp},
    }};
    const auto type = words.TakeChoice(Actions);
    // Returning with the entry unfilled is enough, as the failure is already in `words` and
    // ParseLine reports it.
    if (!type) return;
    const auto key = words.TakeKey();
    if (!key) return;
    entry.event = {.type = *type, .key = *key};
}

void ParsePress(Words& words, ScriptEntry& entry) {
    const auto key = words.TakeKey();
    if (!key) return;
    entry.event = {.type = InputEventType::KeyDown, .key = *key};
    entry.followUp = InputEvent{.type = InputEventType::KeyUp, .key = *key};
}

void ParsePointer(Words& words, ScriptEntry& entry) {
    static constexpr std::array<Choice<InputEventType>, 3> Actions{{
        {"down", InputEventType::PointerDown},
        {"up", InputEventType::PointerUp},
        {"move", InputEventType::PointerMove},
    }};
    const auto type = words.TakeChoice(Actions);
    if (!type) return;
    const auto position = words.TakePosition();
    if (!position) return;
    const auto finger = words.TakeFinger();
    if (!finger) return;
    entry.event = {.type = *type, .pointerId = *finger, .position = *position};
}

void ParseTap(Words& words, ScriptEntry& entry) {
    const auto position = words.TakePosition();
    if (!position) return;
    const auto finger = words.TakeFinger();
    if (!finger) return;
    entry.event = {.type = InputEventType::PointerDown, .pointerId = *finger, .position = *position};
    // The release repeats the finger and position of the press, so a tap never reads as a drag.
    entry.followUp =
        InputEvent{.type = InputEventType::PointerUp, .pointerId = *finger, .position = *position};
}

void ParseFocus(Words& words, ScriptEntry& entry) {
    static constexpr std::array<Choice<InputEventType>, 2> States{{
        {"lost", InputEventType::FocusLost},
        {"gained", InputEventType::FocusGained},
    }};
    const auto type = words.TakeChoice(States);
    if (!type) return;
    entry.event = {.type = *type};
}

// Takes no words itself; Finish refuses extra ones.
void ParseQuit(Words&, ScriptEntry& entry) { entry.event = {.type = InputEventType::Quit}; }

void ParseReload(Words&, ScriptEntry& entry) {
    entry.event = {.type = InputEventType::Command, .command = "reload"};
}

void ParseScreenshot(Words& words, ScriptEntry& entry) {
    const auto file = words.Take("a file name");
    if (!file) return;
    entry.event = {.type = InputEventType::Command, .command = "screenshot", .argument = std::string(*file)};
}

// A command reads its own words after the command word and fills in the entry, or fails the words.
using CommandParser = void (*)(Words&, ScriptEntry&);

// The order here is the order in which messages list the commands. A new command needs a parser, a
// row and a larger array size.
constexpr std::array<Choice<CommandParser>, 8> Commands{{
    {"key", ParseKey},
    {"press", ParsePress},
    {"pointer", ParsePointer},
    {"tap", ParseTap},
    {"focus", ParseFocus},
    {"quit", ParseQuit},
    {"reload", ParseReload},
    {"screenshot", ParseScreenshot},
}};

std::optional<CommandParser> FindCommand(std::string_view word) {
    for (const auto& command : Commands) {
        if (command.word == word) return command.value;
    }
    return std::nullopt;
}

// Parses one line that is neither blank nor a comment; `earliest` is the time of the line before.
std::optional<std::string> ParseLine(std::string_view line, double earliest, ScriptEntry& entry) {
    const std::size_t timeEnd = std::min(line.find_first_of(Blanks), line.size());
    const std::string_view timeWord = line.substr(0, timeEnd);
    const auto time = ParseFiniteNumber(timeWord);
    // Testing the sign as text also refuses "-0", which compares equal to 0 and would pass a
    // numeric check.
    if (!time || timeWord.starts_with('-')) {
        return "expected a time in seconds (0 or more) at the start of the line, got " + Quoted(timeWord);
    }
    if (*time > LongestScriptSeconds) {
        return "time " + FormatShortest(*time) + " is later than " + FormatShortest(LongestScriptSeconds) +
               " seconds (24 hours), the longest a script may run";
    }
    // Equal times pass, so several events can share one moment.
    if (*time < earliest) {
        const std::string before = FormatShortest(earliest);
        return "time " + FormatShortest(*time) + " is earlier than the line before (" + before + ")";
    }

    const std::string expectedCommands = " (expected " + ChoiceList(Commands) + ")";
    const std::string_view commandText = Trim(line.substr(timeEnd));
    if (commandText.empty()) return "missing command after time " + std::string(timeWord) + expectedCommands;
    Words words(commandText);
    // Take can't come back empty here, since commandText holds at least one word. Taking the
    // command word through `words` also makes it part of the text later messages quote.
    const std::string_view commandWord = *words.Take("a command");
    const auto parse = FindCommand(commandWord);
    if (!parse) return "unknown command " + Quoted(commandWord) + expectedCommands;

    entry.time = *time;
    (*parse)(words, entry);
    words.Finish();
    return words.Error();
}

} // namespace

std::string DescribeScriptError(const ScriptError& error) {
    if (error.line <= 0) return error.message;
    return "line " + std::to_string(error.line) + ": " + error.message;
}

std::string FormatScriptError(const std::filesystem::path& file, const ScriptError& error) {
    if (error.line <= 0) return error.message;
    return file.string() + ":" + std::to_string(error.line) + ": " + error.message;
}

ScriptParseResult ParseInputScript(std::string_view text) {
    // Left in place, the mark would become part of the first line's time word and make it
    // unreadable as a number.
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

    ScriptParseResult result;
    double previousTime = 0.0;
    int lineNumber = 0;
    // Ends because `start` moves one past `end`: after the last line it is size + 1. An empty text
    // still makes one pass, over one blank line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Trim(StripComment(text.substr(start, end - start)));
        start = end + 1;
        // Counted before blank lines are skipped, so reported numbers match the script as written.
        ++lineNumber;
        if (line.empty()) continue;

        ScriptEntry entry;
        entry.line = lineNumber;
        if (auto message = ParseLine(line, previousTime, entry)) {
            // Builds a fresh result, which drops the entries gathered so far.
            return {{}, ScriptError{lineNumber, std::move(*message)}};
        }
        previousTime = entry.time;
        result.entries.push_back(std::move(entry));
    }
    return result;
}

} // namespace Engine
