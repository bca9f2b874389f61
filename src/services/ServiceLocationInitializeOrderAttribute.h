#pragma once
// Design-time tag on a service class: fixes which services head the second start-up phase and
// in which order. Nothing reads it at run time; a service declares it as
//     static constexpr ServiceLocationInitializeOrderAttribute InitializeOrder{0};

#include <cstdint>

namespace Meta::Core::ServiceLocation {

struct ServiceLocationInitializeOrderAttribute {
    constexpr explicit ServiceLocationInitializeOrderAttribute(int32_t order) : Order(order) {}

    int32_t Order;
};

}  // namespace Meta::Core::ServiceLocation
