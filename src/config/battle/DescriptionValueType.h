#pragma once
#include <cstdint>

namespace Model::Configs {

// How the UI prints a characteristic's value.
enum class DescriptionValueType : int32_t {
    Unavailable = 0,
    Integer = 1,
    Float = 2,
    Percent = 3,
};

}  // namespace Model::Configs
