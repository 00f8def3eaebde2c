#pragma once
// A record of what happened during a run, as JSON lines: one object per line,
//   {"frame": N, "time": T, "type": "...", <fields>...}
// so that tests and tools can check a headless run after the fact. Engine and game code write lines
// through the typed kinds of their layer's TraceKinds.h (see TraceKind.h) wherever something worth
// checking happens; with no writer installed they do nothing.

#include "engine/EngineFwd.h"

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

using TraceValue = std::variant<std::string, double, std::int64_t, bool>;

// The parameter types of a trace kind's fields: one per kind of value a line can hold.
template <class T>
concept TraceFieldType = std::same_as<T, std::string_view> || std::same_as<T, double> ||
    std::same_as<T, std::int64_t> || std::same_as<T, bool>;

// bool has a field constructor of its own: a flag must not turn into 0 or 1.
template <class T>
concept TraceInteger = std::integral<T> && !std::same_as<T, bool>;

// One named value of a trace line. Strings, booleans and every arithmetic type convert without a cast;
// integers become std::int64_t (unsigned ones above its range wrap), floating point becomes double.
struct TraceField {
    TraceField(std::string_view fieldName, const char* text) : name(fieldName), value(std::string(text)) {}
    TraceField(std::string_view fieldName, std::string_view text)
        : name(fieldName), value(std::string(text)) {}
    TraceField(std::string_view fieldName, bool flag) : name(fieldName), value(flag) {}
    template <TraceInteger T>
    TraceField(std::string_view fieldName, T number)
        : name(fieldName), value(static_cast<std::int64_t>(number)) {}
    template <std::floating_point T>
    TraceField(std::string_view fieldName, T number) : name(fieldName), value(static_cast<double>(number)) {}

    std::string name;
    TraceValue value;
};

template <TraceFieldType... Values>
class TraceKind;

struct TraceOpenResult {
    std::unique_ptr<TraceWriter> writer;
    // Set, naming the file, when it could not be opened.
    std::optional<std::string> error;
};

class TraceWriter {
public:
    // Creates the file, or empties it if it exists.
    static TraceOpenResult Open(const std::filesystem::path& file);

    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // The frame and time stamped on the lines recorded from now on; the engine loop sets them each frame.
    void SetClock(std::int64_t frame, double time);
    std::int64_t Frame() const { return _frame; }
    double Time() const { return _time; }
    const std::filesystem::path& Path() const { return _path; }

    // Writes one line and flushes it, so that a run that is killed still leaves a readable trace.
    // "frame", "time" and "type" are always the writer's own; of fields sharing a name, the first is kept.
    // Non-finite numbers are written as null, and invalid UTF-8 in strings as U+FFFD.
    void Record(std::string_view type, std::initializer_list<TraceField> fields = {});
    // Set, naming the file, once a line could not be written (a full disk): the trace is incomplete.
    const std::optional<std::string>& WriteError() const { return _writeError; }

private:
    TraceWriter(std::filesystem::path path, std::ofstream stream);

    std::filesystem::path _path;
    std::ofstream _stream;
    std::int64_t _frame = 0;
    double _time = 0.0;
    std::optional<std::string> _writeError;
};

// The trace of the current run, for code that does not hold the writer.
class Trace {
public:
    // The writer is not owned; it must stay alive until Uninstall.
    static void Install(TraceWriter* writer);
    static void Uninstall();
    // Lets hot paths skip building fields no one will read.
    static bool Enabled();

private:
    // Only a declared kind writes a line, so that every type and field name is spelled in one place.
    template <TraceFieldType... Values>
    friend class TraceKind;

    static void Record(std::string_view type, std::initializer_list<TraceField> fields);
};

} // namespace Engine
