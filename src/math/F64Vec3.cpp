/*
 * Builds the bracketed text of a vector, component by component.
 */
#include "math/F64Vec3.h"

namespace FixMath {

std::string F64Vec3::ToString() const {
    return "(" + X().ToString() + ", " + Y().ToString() + ", " + Z().ToString() + ")";
}

}  // namespace FixMath
