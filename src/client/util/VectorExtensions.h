/*
 * Builds each result from arguments taken by value, so the caller's vector stays unchanged and the
 * calls can be nested.
 */
#pragma once
// Copies of the engine's float vectors with one coordinate replaced.

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Client::Utils {

class VectorExtensions {
public:
    static Platform::Vector2 WithX(Platform::Vector2 v, float x) { return {x, v.y}; }
    static Platform::Vector2 WithY(Platform::Vector2 v, float y) { return {v.x, y}; }
    static Platform::Vector3 WithX(Platform::Vector3 v, float x) { return {x, v.y, v.z}; }
    static Platform::Vector3 WithY(Platform::Vector3 v, float y) { return {v.x, y, v.z}; }
    static Platform::Vector3 WithZ(Platform::Vector3 v, float z) { return {v.x, v.y, z}; }
    // Drops the height: z lands in the result's y, so (1, 2, 3) becomes (1, 3).
    static Platform::Vector2 XZ(Platform::Vector3 v) { return {v.x, v.z}; }
};

}  // namespace Client::Utils
