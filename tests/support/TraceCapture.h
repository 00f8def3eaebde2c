#pragma once
// Installs a trace for as long as it lives and reads back the lines of one type, without the clock
// stamps, so a test compares only what the code recorded.

#include "engine/trace/Trace.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Fendra::Testing {

class TraceCapture {
public:
    TraceCapture() {
        Engine::TraceOpenResult opened = Engine::TraceWriter::Open(_folder / "run.trace");
        EXPECT_FALSE(opened.error) << *opened.error;
        _writer = std::move(opened.writer);
        Engine::Trace::Install(_writer.get());
    }
    ~TraceCapture() { Engine::Trace::Uninstall(); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::vector<nlohmann::json> Lines(std::string_view type) const {
        std::ifstream stream(_folder / "run.trace");
        std::vector<nlohmann::json> lines;
        for (std::string text; std::getline(stream, text);) {
            nlohmann::json line = nlohmann::json::parse(text);
            if (line["type"] != type) continue;
            line.erase("frame");
            line.erase("time");
            lines.push_back(std::move(line));
        }
        return lines;
    }

private:
    TempFolder _folder;
    std::unique_ptr<Engine::TraceWriter> _writer;
};

} // namespace Fendra::Testing
