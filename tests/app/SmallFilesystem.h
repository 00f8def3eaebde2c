#pragma once
// A small tmpfs mounted on a folder, for tests of storage that fills up or turns read-only under a running
// game. Mounting needs root with the right to mount (not every container grants it); where it cannot be
// had, Unavailable() says why and the test skips.

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace Fendra::Testing {

class SmallFilesystem {
public:
    SmallFilesystem(std::filesystem::path where, std::size_t bytes) : _where(std::move(where)) {
        std::filesystem::create_directories(_where);
        _options = "size=" + std::to_string(bytes);
        if (::mount("tmpfs", _where.c_str(), "tmpfs", 0, _options.c_str()) != 0) {
            _unavailable = "cannot mount a tmpfs (" + std::string(std::strerror(errno)) +
                           "): these tests need root with the right to mount";
        }
    }
    ~SmallFilesystem() {
        if (_unavailable.empty()) ::umount2(_where.c_str(), MNT_DETACH);
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    // Empty once mounted; else why not.
    const std::string& Unavailable() const { return _unavailable; }
    const std::filesystem::path& Path() const { return _where; }

    bool SetReadOnly(bool readOnly) {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return ::mount("tmpfs", _where.c_str(), "tmpfs", flags, _options.c_str()) == 0;
    }

    // Fills every free byte with a file of its own, at once as far as it can, so that a game writing there
    // meanwhile finds no room left between two steps; Free() deletes it.
    void Fill() {
        const int fd = ::open(Filler().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0) return;
        // Until nothing is left: a game writing meanwhile may take a block between asking and taking.
        struct statvfs space {};
        for (int i = 0; i < 100 && ::statvfs(_where.c_str(), &space) == 0 && space.f_bavail > 0; ++i) {
            ::fallocate(fd, 0, ::lseek(fd, 0, SEEK_END), static_cast<off_t>(space.f_bavail * space.f_frsize));
        }
        const std::vector<char> block(64 * 1024, 'f');
        for (std::size_t size = block.size(); size > 0; size /= 2) {
            while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
            }
        }
        ::close(fd);
    }
    void Free() { std::filesystem::remove(Filler()); }

private:
    std::filesystem::path Filler() const { return _where / "filler"; }

    std::filesystem::path _where;
    std::string _options;
    std::string _unavailable;
};

} // namespace Fendra::Testing
