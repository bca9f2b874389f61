#pragma once

#include <array>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace Platform {

// A single-precision 4x4 matrix acting on column vectors; element (row, column).
struct Matrix4 {
    std::array<float, 16> m{};  // column by column

    static Matrix4 Identity();
    // Scales, then rotates, then translates.
    static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    float operator()(int row, int column) const { return m[static_cast<size_t>(column * 4 + row)]; }
    float& operator()(int row, int column) { return m[static_cast<size_t>(column * 4 + row)]; }

    Vector4 Row(int row) const { return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)}; }
    Vector4 Column(int column) const {
        return {(*this)(0, column), (*this)(1, column), (*this)(2, column), (*this)(3, column)};
    }

    // The point with the projective divide.
    Vector3 MultiplyPoint(Vector3 point) const;
    // The point through the upper 3x4 part only (affine matrices).
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // The direction, without translation.
    Vector3 MultiplyVector(Vector3 vector) const;
    // The inverse; all zeros for a singular matrix.
    Matrix4 Inverse() const;
    Matrix4 Transpose() const;

    friend Matrix4 operator*(const Matrix4& a, const Matrix4& b);
    friend Vector4 operator*(const Matrix4& a, Vector4 v);
    friend bool operator==(const Matrix4&, const Matrix4&) = default;
};

}  // namespace Platform
