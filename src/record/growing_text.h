#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace kelo {

// A text written through a pointer: the writer asks for room for what it may
// write next, writes up to that much and says where it ended. The text grows
// only between such writes, in steps of a megabyte within the memory asked
// for at the start (filled, and so really taken, only as it grows), and by
// doubling beyond it.
class GrowingText {
  public:
    explicit GrowingText(std::size_t expected) { text_.reserve(expected); }

    [[nodiscard]] char* RoomFor(std::size_t bytes) {
        if (text_.size() - used_ < bytes) {
            constexpr std::size_t kStep = std::size_t{1} << 20;
            const std::size_t wanted = used_ + bytes;
            const std::size_t step = std::min(text_.capacity(), used_ + std::max(bytes, kStep));
            text_.resize(wanted <= text_.capacity() ? std::max(wanted, step)
                                                    : std::max(wanted, text_.size() * 2));
        }
        return text_.data() + used_;
    }
    void Done(const char* end) { used_ = static_cast<std::size_t>(end - text_.data()); }
    void Put(std::string_view part) {
        Done(std::copy(part.begin(), part.end(), RoomFor(part.size())));
    }
    [[nodiscard]] std::string Take() {
        text_.resize(used_);
        return std::move(text_);
    }

  private:
    std::string text_;
    std::size_t used_ = 0;
};

}  // namespace kelo
