#pragma once
// Puts a UI node over a world point: the main camera's screen point (the camera is looked up
// on first use and kept), then the local point of the node's parent rectangle, an overlay
// with no camera of its own.

#include <memory>

#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"

namespace Platform {
class Camera;
}

namespace BrambleSiege {

class ScreenOverlay {
public:
    // The node's local position becomes (x, y, 0); nothing without a camera or a parent rect.
    void Place(Platform::SceneNode& node, Platform::Vector3 worldPoint);

private:
    std::weak_ptr<Platform::Camera> camera_;
};

}  // namespace BrambleSiege
