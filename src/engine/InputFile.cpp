/*
 * Reads an input file through a raw POSIX descriptor, turning every failure into a
 * std::system_error that names the path.
 */
#include "engine/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace fendrel {

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

void InputFile::Open(const std::string& path) {
    // Closes any earlier file first, so that its descriptor is not lost.
    Close();
    path_ = path;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), path);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        int error = errno;
        ::close(fd);
        throw std::system_error(error, std::generic_category(), path);
    }
    // Opening a directory read-only can succeed, so it is refused here rather than failing at the
    // first read.
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        throw std::system_error(EISDIR, std::generic_category(), path);
    }
    fd_ = fd;
    size_ = static_cast<std::int64_t>(info.st_size);
}

std::size_t InputFile::Read(char* buffer, std::size_t size) {
    return ReadFully(size, [&](std::size_t done) { return ::read(fd_, buffer + done, size - done); });
}

std::size_t InputFile::ReadAt(std::int64_t offset, char* buffer, std::size_t size) {
    return ReadFully(size, [&](std::size_t done) {
        // pread leaves the descriptor's file offset alone, so Read goes on from where it was.
        return ::pread(fd_, buffer + done, size - done,
                       static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    });
}

std::size_t InputFile::ReadFully(std::size_t size, const std::function<ssize_t(std::size_t done)>& readOnce) {
    if (fd_ < 0) throw std::system_error(EBADF, std::generic_category(), path_);
    std::size_t done = 0;
    while (done < size) {
        ssize_t got = readOnce(done);
        if (got < 0) {
            // A read interrupted by a signal is simply tried again.
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), path_);
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void InputFile::Close() {
    if (fd_ < 0) return;
    int fd = fd_;
    // Cleared before close, so a throwing close still leaves the object closed and the destructor
    // does not close the descriptor again.
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), path_);
}

}  // namespace fendrel
