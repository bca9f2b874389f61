#pragma once

#include <cstdint>
#include <string>

namespace Meta::Modes {

// The mail kinds; written as numbers. 1 and 3 are not used.
enum class MailDataType : int32_t {
    None = 0,
    Arena = 2,
    Boss = 4,
    Race = 5,
};

// The name of a kind as it reads in messages; an unnamed value reads as its number.
std::string MailDataTypeName(MailDataType type);

}  // namespace Meta::Modes
