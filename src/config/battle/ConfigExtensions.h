#pragma once
// The fixed-point views through which the battle reads the float members of config rows:
// ConfigExtensions::AspdF64(row), CooldownF64(row), ... (one overload per row type, listed
// in ConfigExtensionsList.h). Each is F64::FromFloat of the member, read and converted on
// every call: the float is scaled by 2^32 in float arithmetic and truncated toward zero, so
// every machine gets the same raw. The rows' own …F64 members convert the same way.

#include <cstdint>

#include "config/battle/ConfigExtensionsList.h"
#include "math/F64.h"

namespace Meta::Army {
struct HeroCollectionBonusStruct;
}  // namespace Meta::Army

namespace Model::Configs {

#define EMBER_VIEW_DECLARE_ROW(View, Row, Read) class Row;
#define EMBER_VIEW_DECLARE_RECORD(View, Record, Read)
EMBER_CONFIG_EXTENSION_VIEWS(EMBER_VIEW_DECLARE_ROW, EMBER_VIEW_DECLARE_RECORD)
#undef EMBER_VIEW_DECLARE_RECORD
#undef EMBER_VIEW_DECLARE_ROW

namespace ConfigExtensions {

// The raw of a float: F64::FromFloat's.
inline int64_t FloatToRaw(float value) noexcept { return FixMath::F64::FromFloat(value).Raw; }

inline FixMath::F64 ToF64(float value) noexcept { return FixMath::F64::FromFloat(value); }
inline FixMath::F64 ToF64(int32_t value) noexcept { return FixMath::F64::FromInt(value); }

#define EMBER_VIEW_FUNCTION(View, Type, Read) FixMath::F64 View(const Type& row);
EMBER_CONFIG_EXTENSION_VIEWS(EMBER_VIEW_FUNCTION, EMBER_VIEW_FUNCTION)
#undef EMBER_VIEW_FUNCTION

}  // namespace ConfigExtensions
}  // namespace Model::Configs
