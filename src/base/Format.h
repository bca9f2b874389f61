#pragma once
// Composite formatting of messages written with "{0}", "{1:d2}", "{0,5}" placeholders,
// over {fmt}. "{{" and "}}" write single braces. A placeholder whose index has no
// argument, or a stray brace, throws FormatException.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Ember {

// One argument of a composite format, captured by value.
class FormatArg {
public:
    template <typename T>
        requires std::same_as<std::remove_cvref_t<T>, bool>
    FormatArg(T v) : value_(static_cast<bool>(v)) {}

    template <std::signed_integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T v) : value_(static_cast<int64_t>(v)), bytes_(sizeof(T)) {}

    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T v) : value_(static_cast<uint64_t>(v)), bytes_(sizeof(T)) {}

    template <std::floating_point T>
    FormatArg(T v) : value_(static_cast<double>(v)) {}

    FormatArg(char c) : value_(std::string(1, c)) {}
    FormatArg(const char* s) : value_(std::string(s ? s : "")) {}
    FormatArg(std::string_view s) : value_(std::string(s)) {}
    FormatArg(const std::string& s) : value_(s) {}

    // Formats with a .NET-style format string ("d2", "x8", "F3", "N0", "G"); empty for the default.
    std::string ToString(std::string_view spec) const;

private:
    std::variant<bool, int64_t, uint64_t, double, std::string> value_;
    size_t bytes_ = 8;  // width of the original integer type, for hex of negatives
};

std::string FormatComposite(std::string_view format, const std::vector<FormatArg>& args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatComposite(format, std::vector<FormatArg>{FormatArg(args)...});
}

}  // namespace Ember
