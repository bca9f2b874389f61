#pragma once
// A class of components as the engine keeps them indexed: its type key, and the test of
// whether a component is one (of the class or derived from it). The test is a cast remembered
// per most-derived class, so the run-time library walks a class graph once per class and not
// at every test.

#include "base/RememberedCast.h"
#include "base/TypeKey.h"
#include "platform/Component.h"

namespace Platform {

struct ComponentClass {
    Ember::TypeKey Key;
    bool (*Test)(const Component& component);
};

namespace Detail {

template <typename C>
bool IsComponentOf(const Component& component) {
    // Each component class the engine makes meets this test once it is indexed: many slots.
    return Ember::RememberedCast<const C, 64>(&component) != nullptr;
}

}  // namespace Detail

template <typename C>
const ComponentClass& ComponentClassOf() {
    static const ComponentClass type{Ember::TypeKey::Of<C>(), &Detail::IsComponentOf<C>};
    return type;
}

}  // namespace Platform
