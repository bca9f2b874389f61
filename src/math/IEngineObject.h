#pragma once
// An object that carries a 32-bit id: units, projectiles, engine-side views.

#include <cstdint>

namespace Battle::Utils::OrderedCollections {

class IEngineObject {
public:
    virtual ~IEngineObject() = default;
    virtual int32_t GetInstanceID() const = 0;
};

}  // namespace Battle::Utils::OrderedCollections
