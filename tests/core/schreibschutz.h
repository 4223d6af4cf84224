// Makes a test folder read-only for the current user, even for root: the permission bits stop an
// ordinary user; for root the folder is also marked immutable (ext4 and similar file systems).
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace trevolin::test {

inline bool UnveraenderlichSetzen(const std::filesystem::path& ordner, bool an) {
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool gut = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (gut) {
        flags = an ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        gut = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return gut;
}

inline bool Beschreibbar(const std::filesystem::path& ordner) {
    const auto probe = ordner / ".probe";
    bool gut = static_cast<bool>(std::ofstream(probe));
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    return gut;
}

// Restores the folder on destruction. `wirksam` tells whether the folder is now read-only.
class Schreibschutz {
public:
    explicit Schreibschutz(std::filesystem::path ordner) : ordner_(std::move(ordner)) {
        namespace fs = std::filesystem;
        fs::permissions(ordner_, fs::perms::owner_read | fs::perms::owner_exec);
        if (Beschreibbar(ordner_)) unveraenderlich_ = UnveraenderlichSetzen(ordner_, true);
        wirksam = !Beschreibbar(ordner_);
    }
    ~Schreibschutz() {
        if (unveraenderlich_) UnveraenderlichSetzen(ordner_, false);
        std::filesystem::permissions(ordner_, std::filesystem::perms::owner_all);
    }
    Schreibschutz(const Schreibschutz&) = delete;
    Schreibschutz& operator=(const Schreibschutz&) = delete;

    bool wirksam = false;

private:
    std::filesystem::path ordner_;
    bool unveraenderlich_ = false;
};

}  // namespace trevolin::test
