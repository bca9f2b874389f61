#pragma once
// One obstacle as the location registers it with the navigation system: a polygon ring,
// and for a circle obstacle also its centre and radius, which the push-out step uses.

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "math/F64.h"
#include "math/F64Vec2.h"

namespace Battle {

class ObstacleRef {
public:
    using F64 = FixMath::F64;
    using F64Vec2 = FixMath::F64Vec2;

    // The circle template: points of the unit circle from 90 to 140 degrees in steps of 10.
    // Only this arc, not a whole circle, becomes the ring of every circle obstacle; the
    // server builds the same edges, so the paths around rocks depend on it.
    static constexpr std::array<F64Vec2, 6> circleVertices_ = {
        F64Vec2::FromRaw(0, 4294967296),
        F64Vec2::FromRaw(-745813248, 4229716992),
        F64Vec2::FromRaw(-1468965248, 4035949056),
        F64Vec2::FromRaw(-2147483648, 3719550720),
        F64Vec2::FromRaw(-2760751616, 3290135808),
        F64Vec2::FromRaw(-3290135808, 2760751872),
    };

    ObstacleRef() = default;
    // Keeps its own copy of the vertices.
    explicit ObstacleRef(std::vector<F64Vec2> vertices) : vertices(std::move(vertices)) {}

    // The template scaled by radius around position (per component: product, then sum).
    static std::shared_ptr<ObstacleRef> Circle(F64Vec2 position, F64 radius) {
        auto circle = std::make_shared<ObstacleRef>();
        circle->vertices.reserve(circleVertices_.size());
        for (const F64Vec2 p : circleVertices_) {
            circle->vertices.push_back(p * radius + position);
        }
        circle->position = position;
        circle->radius = radius;
        return circle;
    }

    std::vector<F64Vec2> vertices;
    F64Vec2 position;
    F64 radius;
};

}  // namespace Battle
