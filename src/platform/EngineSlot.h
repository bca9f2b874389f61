#pragma once
// The installed engine as a plain pointer, for the platform's own paths that ask for it many
// times a frame (the clocks of Time): Engine::Current copies a shared pointer under a lock.
// Null until an engine is made or installed; Engine keeps it in step, under its lock. What
// it points at lives as long as it stays installed, as a reference Current hands out does.

#include <atomic>

namespace Platform {

class IEngine;

namespace Detail {

extern std::atomic<IEngine*> InstalledEngine;

}  // namespace Detail
}  // namespace Platform
