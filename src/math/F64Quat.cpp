#include "math/F64Quat.h"

namespace FixMath {

std::string F64Quat::ToString() const {
    return "(" + X().ToString() + ", " + Y().ToString() + ", " + Z().ToString() + ", " + W().ToString() + ")";
}

}  // namespace FixMath
