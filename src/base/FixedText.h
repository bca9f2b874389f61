#pragma once
// Short text written in place, for ids made every step: no allocation however often it is
// rewritten. Text past the capacity is dropped, and a number that does not fit is left out
// whole, so what is held is always a prefix of what was appended.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <system_error>

namespace Ember {

template <std::size_t Capacity>
class FixedText {
public:
    FixedText& Assign(std::string_view text) {
        length_ = 0;
        return Append(text);
    }
    FixedText& Append(std::string_view text) {
        const std::size_t n = std::min(text.size(), Capacity - length_);
        text.copy(text_ + length_, n);
        length_ += n;
        return *this;
    }
    template <class Integer>
    FixedText& AppendNumber(Integer value) {
        const auto result = std::to_chars(text_ + length_, text_ + Capacity, value);
        if (result.ec == std::errc{}) {
            length_ = static_cast<std::size_t>(result.ptr - text_);
        }
        return *this;
    }
    std::string_view View() const { return {text_, length_}; }

private:
    char text_[Capacity] = {};
    std::size_t length_ = 0;
};

}  // namespace Ember
