#pragma once

#include <cstdint>

namespace Client {

// An engine object known by the engine's integer id.
class IEngineComponent {
public:
    virtual ~IEngineComponent() = default;
    // Unique among live engine objects and fixed for the object's life.
    virtual int32_t GetInstanceID() const = 0;
};

}  // namespace Client
