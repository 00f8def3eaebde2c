#include "engine/trace/Trace.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace Engine {
namespace {

TraceWriter*& InstalledWriter() {
    static TraceWriter* writer = nullptr;
    return writer;
}

} // namespace

TraceOpenResult TraceWriter::Open(const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream) return {nullptr, "cannot open trace file '" + file.string() + "' for writing"};
    return {std::unique_ptr<TraceWriter>(new TraceWriter(file, std::move(stream))), std::nullopt};
}

TraceWriter::TraceWriter(std::filesystem::path path, std::ofstream stream)
    : _path(std::move(path)), _stream(std::move(stream)) {}

void TraceWriter::SetClock(std::int64_t frame, double time) {
    _frame = frame;
    _time = time;
}

void TraceWriter::Record(std::string_view type, std::initializer_list<TraceField> fields) {
    // Ordered so that every line reads frame, time, type first, then the fields as the caller gave them.
    nlohmann::ordered_json line;
    line["frame"] = _frame;
    line["time"] = _time;
    line["type"] = std::string(type);
    for (const TraceField& field : fields) {
        if (line.contains(field.name)) continue;
        std::visit([&](const auto& value) { line[field.name] = value; }, field.value);
    }
    // Log text and names from files may hold bytes that are not UTF-8; a trace line must never throw.
    _stream << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    _stream.flush();
    if (!_stream && !_writeError) _writeError = "cannot write trace file '" + _path.string() + "'";
}

void Trace::Install(TraceWriter* writer) { InstalledWriter() = writer; }

void Trace::Uninstall() { InstalledWriter() = nullptr; }

bool Trace::Enabled() { return InstalledWriter() != nullptr; }

void Trace::Record(std::string_view type, std::initializer_list<TraceField> fields) {
    if (TraceWriter* writer = InstalledWriter()) writer->Record(type, fields);
}

} // namespace Engine
