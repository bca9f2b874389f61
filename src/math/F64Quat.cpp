#include "math/F64Quat.h"

namespace FixMath {

std::string F64Quat::ToString() const {
    // Appended piece by piece: GCC 12 misreports "literal" + temporary under -O2.
    std::string text("(");
    text.append(X().ToString()).append(", ").append(Y().ToString()).append(", ");
    text.append(Z().ToString()).append(", ").append(W().ToString()).append(")");
    return text;
}

}  // namespace FixMath
