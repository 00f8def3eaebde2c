#pragma once
// A fresh, empty folder under the system temp directory for files a test writes; removed with
// everything in it when the test ends.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace Fendra::Testing {

class TempFolder {
public:
    TempFolder() {
        // Test processes may run side by side; a random part keeps their folders apart.
        static std::atomic<unsigned> counter{0};
        const auto unique = std::to_string(std::random_device{}()) + "-" + std::to_string(++counter);
        _path = std::filesystem::temp_directory_path() / ("fendra-test-" + unique);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        // A test may have taken the write permission away; give it back so that everything can go.
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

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

} // namespace Fendra::Testing
