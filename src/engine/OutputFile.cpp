#include "engine/OutputFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace fendrel {

OutputFile::OutputFile() : buffer_(std::make_unique<char[]>(kOutputBufferSize)) {}

OutputFile::~OutputFile() { Discard(); }

void OutputFile::Open(const std::string& path) {
    Discard();
    path_ = path;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), path);
    fd_ = fd;
}

void OutputFile::Write(std::string_view bytes) {
    if (fd_ < 0) throw std::system_error(EBADF, std::generic_category(), path_);
    if (bytes.empty()) return;  // an empty view may have no data pointer at all
    if (bytes.size() <= kOutputBufferSize - used_) {
        std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
        return;
    }
    Flush();
    if (bytes.size() >= kOutputBufferSize) {
        WriteThrough(bytes.data(), bytes.size());
    } else {
        std::memcpy(buffer_.get(), bytes.data(), bytes.size());
        used_ = bytes.size();
    }
}

void OutputFile::Close() {
    if (fd_ < 0) throw std::system_error(EBADF, std::generic_category(), path_);
    try {
        Flush();
    } catch (...) {
        Discard();
        throw;
    }
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), path_);
}

void OutputFile::WriteThrough(const char* bytes, std::size_t size) {
    while (size > 0) {
        ssize_t done = ::write(fd_, bytes, size);
        if (done < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), path_);
        }
        bytes += done;
        size -= static_cast<std::size_t>(done);
    }
}

void OutputFile::Flush() {
    std::size_t used = used_;
    used_ = 0;  // a failed write is not tried again
    WriteThrough(buffer_.get(), used);
}

void OutputFile::Discard() {
    used_ = 0;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace fendrel
