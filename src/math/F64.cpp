/*
 * Text goes through double and 15 digits, so low raw bits can be lost; the untyped comparison
 * unwraps its operand, then defers to the typed one.
 */
#include "math/F64.h"

#include <fmt/format.h>

#include "base/Exceptions.h"

namespace FixMath {

std::string F64::ToString() const { return fmt::format("{:.15G}", Double()); }

int32_t F64::CompareTo(const std::any* obj) const {
    if (!obj) return 1;
    const F64* other = std::any_cast<F64>(obj);
    if (!other) throw Ember::ArgumentException("F64 can only be compared against another F64.", "obj");
    return CompareTo(*other);
}

}  // namespace FixMath
