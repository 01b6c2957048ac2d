#include "engine/OutputFile.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace fendrel {

namespace {

// Bytes in place shorter than this are copied into the buffer rather than given their own write call:
// below it, a copy costs less than the system call.
constexpr std::size_t kInPlaceMin = 64 * 1024;

}  // namespace

OutputFile::OutputFile() : buffer_(kOutputBufferSize) {}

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
    ReleaseInPlace();
    if (bytes.size() <= buffer_.size() - used_) {
        std::memcpy(buffer_.data() + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
        return;
    }
    if (bytes.size() >= buffer_.size()) {  // long: straight from the caller's memory, after the buffer
        inPlace_ = bytes;
        Flush();
        return;
    }
    Flush();
    std::memcpy(buffer_.data(), bytes.data(), bytes.size());
    used_ = bytes.size();
}

void OutputFile::WriteInPlace(std::string_view bytes) {
    if (fd_ < 0) throw std::system_error(EBADF, std::generic_category(), path_);
    if (bytes.empty()) return;
    if (!inPlace_.empty() && inPlace_.data() + inPlace_.size() == bytes.data()) {
        inPlace_ = std::string_view(inPlace_.data(), inPlace_.size() + bytes.size());
        return;
    }
    ReleaseInPlace();
    inPlace_ = bytes;
}

void OutputFile::ReleaseInPlace() {
    if (inPlace_.empty()) return;
    if (inPlace_.size() >= kInPlaceMin) {
        Flush();
        return;
    }
    const std::string_view bytes = inPlace_;
    inPlace_ = {};
    Write(bytes);
}

char* OutputFile::ReserveSlowly(std::size_t size) {
    if (fd_ < 0) throw std::system_error(EBADF, std::generic_category(), path_);
    ReleaseInPlace();
    if (size > buffer_.size() - used_) Flush();
    return buffer_.data() + used_;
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

void OutputFile::Flush() {
    iovec parts[2] = {{buffer_.data(), used_}, {const_cast<char*>(inPlace_.data()), inPlace_.size()}};
    used_ = 0;  // a failed write is not tried again
    inPlace_ = {};
    iovec* part = parts;
    int count = parts[1].iov_len > 0 ? 2 : 1;
    while (count > 0) {
        if (part->iov_len == 0) {
            ++part;
            --count;
            continue;
        }
        ssize_t done = ::writev(fd_, part, count);
        if (done < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), path_);
        }
        // Skip what was written; a short write leaves the rest of a part for the next call.
        for (auto left = static_cast<std::size_t>(done); left > 0 && count > 0;) {
            std::size_t step = left < part->iov_len ? left : part->iov_len;
            part->iov_base = static_cast<char*>(part->iov_base) + step;
            part->iov_len -= step;
            left -= step;
            if (part->iov_len == 0) {
                ++part;
                --count;
            }
        }
    }
}

void OutputFile::Discard() {
    used_ = 0;
    inPlace_ = {};
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace fendrel
