#pragma once

#include <memory>

#include "platform/IEngine.h"

namespace Platform {

// The engine the process runs in. Until one is installed, a headless engine.
class Engine {
public:
    static std::shared_ptr<IEngine> Current();
    // Replaces the engine (tests install a fresh headless one); returns the previous one.
    // Null goes back to a new headless engine on the next use.
    static std::shared_ptr<IEngine> Install(std::shared_ptr<IEngine> engine);
};

}  // namespace Platform
