#pragma once
// Names of enumeration values for ids and messages. C++ has no enum reflection, so each
// enumeration that needs its names specialises EnumNameTable with its values' names in
// value order starting at 0; a value outside the table is written as its number.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace Battle {

template <class T>
struct EnumNameTable;  // static constexpr std::array<std::string_view, N> Names

template <class T>
std::string EnumName(T value) {
    static_assert(std::is_enum_v<T>);
    const auto& names = EnumNameTable<T>::Names;
    auto raw = static_cast<std::underlying_type_t<T>>(value);
    bool inTable = static_cast<size_t>(raw) < names.size();
    if constexpr (std::is_signed_v<decltype(raw)>) {
        inTable = inTable && raw >= 0;
    }
    if (inTable) {
        return std::string(names[static_cast<size_t>(raw)]);
    }
    return std::to_string(raw);
}

}  // namespace Battle
