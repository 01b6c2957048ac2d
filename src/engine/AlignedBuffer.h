#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

namespace fendrel {

// A fixed-size byte buffer that starts on a memory page, so that the system copies file data into and
// out of it on whole pages.
class AlignedBuffer {
  public:
    static constexpr std::size_t kAlignment = 4096;

    explicit AlignedBuffer(std::size_t size)
        : size_(size < 1 ? 1 : size),
          data_(static_cast<char*>(std::aligned_alloc(kAlignment, RoundUp(size_)))) {
        if (!data_) throw std::bad_alloc();
    }

    char* data() { return data_.get(); }
    const char* data() const { return data_.get(); }
    std::size_t size() const { return size_; }

  private:
    struct Free {
        void operator()(char* p) const { std::free(p); }
    };

    // aligned_alloc wants a whole number of alignments.
    static std::size_t RoundUp(std::size_t size) { return (size + kAlignment - 1) / kAlignment * kAlignment; }

    std::size_t size_;
    std::unique_ptr<char, Free> data_;
};

}  // namespace fendrel
