#pragma once
// The start-up scene as the client run builds it: the loading screen, the two start-up popups
// and the entry point, under the given root canvas.

#include <memory>

namespace Platform {
class SceneNode;
}

namespace Client::Startup {

class EntryPoint;

// The entry point starts on the next frame; the locator and Globals are the process's.
std::shared_ptr<EntryPoint> CreateStartupScene(Platform::SceneNode& rootCanvas);

}  // namespace Client::Startup
