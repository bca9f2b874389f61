#pragma once
// A single-precision point as the device reports it (a flag's place on the map). Meta rules
// only store and hash it; they never compute with it.

namespace Meta {

struct Vector3 {
    float X = 0.0F;
    float Y = 0.0F;
    float Z = 0.0F;

    friend bool operator==(const Vector3&, const Vector3&) = default;
};

}  // namespace Meta
