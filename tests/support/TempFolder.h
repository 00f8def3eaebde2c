#pragma once
// A fresh, empty folder under the system temp directory for data files a test writes; removed with
// everything in it when the test ends.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace Engine::Testing {

class TempAssetFolder {
public:
    TempAssetFolder() {
        // Test processes may run side by side; a random part keeps their folders apart.
        static std::atomic<unsigned> counter{0};
        const auto unique = std::to_string(std::random_device{}()) + "-" + std::to_string(++counter);
        _path = std::filesystem::temp_directory_path() / ("fendra-assets-" + unique);
        std::filesystem::create_directories(_path);
    }
    ~TempAssetFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempAssetFolder(const TempAssetFolder&) = delete;
    TempAssetFolder& operator=(const TempAssetFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    // Writes (or overwrites) a file below the folder, creating the folders on its way.
    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view text) const {
        const auto file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        return file;
    }

private:
    std::filesystem::path _path;
};

} // namespace Engine::Testing
