#pragma once
// A test whose assets come from a temporary folder, with the log captured to read the errors that
// loading writes. The asset root the test found is put back afterwards.

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace Fendra::Testing {

class AssetFolderTest : public ::testing::Test {
protected:
    AssetFolderTest() : _previousRoot(Engine::Resources::Root()) {
        Engine::Resources::SetRoot(folder.Path());
    }
    ~AssetFolderTest() override {
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot(_previousRoot);
    }

    std::string FirstError() const {
        for (const Engine::LogLine& line : log.Lines()) {
            if (line.level == Engine::LogLevel::Error) return line.text;
        }
        return "(no error)";
    }

    // The error of the file asked for comes after those of the files it loads.
    std::string LastError() const {
        for (auto line = log.Lines().rbegin(); line != log.Lines().rend(); ++line) {
            if (line->level == Engine::LogLevel::Error) return line->text;
        }
        return "(no error)";
    }

    TempFolder folder;
    Engine::CaptureLogSink log;

private:
    std::filesystem::path _previousRoot;
};

} // namespace Fendra::Testing
