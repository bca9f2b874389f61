#pragma once
#include <cstdint>
#include <type_traits>

namespace Client {

class CastHelper {
public:
    // For two enums that share their numbering: the value with the same 32-bit number.
    template <class TSource, class TResult>
    requires std::is_enum_v<TSource> && std::is_enum_v<TResult>
    static TResult ConvertLooseEqualEnum(TSource source) {
        return static_cast<TResult>(static_cast<int32_t>(source));
    }
};

}  // namespace Client
