#pragma once
// dynamic_cast from a polymorphic base, remembered by the object's most-derived class. For all
// objects of one class the distance from a base part to a target part is the same, so after the
// first cast of a class one table look-up replaces the run-time library's walk of the class
// graph, which compares class names as strings. Battle compositions cast every service down
// from the locator's base several times while they are built and torn down.
//
// Each thread remembers on its own, so nothing is locked or shared. Slots is how many classes
// a thread keeps at once (a power of two): 1 for a cast that meets the same class again and
// again, more for one that meets many classes in turn.

#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <typeinfo>

namespace Ember {

namespace Detail {

struct RememberedCastSlot {
    static constexpr std::int32_t NoTarget = INT32_MIN;
    const std::type_info* type = nullptr;
    // Where the source part lies in the whole object, and the target part (or NoTarget).
    std::int32_t from = 0;
    std::int32_t to = NoTarget;
};

}  // namespace Detail

template <class Target, std::size_t Slots = 1, class Source>
Target* RememberedCast(Source* source) noexcept {
    static_assert(std::is_polymorphic_v<Source>, "the source must be polymorphic");
    static_assert(Slots > 0 && (Slots & (Slots - 1)) == 0, "Slots is a power of two");
    if (source == nullptr) return nullptr;
    const std::type_info* type = &typeid(*source);
    // The whole object's address: read from the object's own class data, no graph walk.
    auto* whole = static_cast<char*>(const_cast<void*>(dynamic_cast<const volatile void*>(source)));
    const auto from =
        static_cast<std::int32_t>(reinterpret_cast<char*>(const_cast<std::remove_cv_t<Source>*>(source)) - whole);
    // Slots in pairs: a class that meets another at its pair keeps its place beside it
    // instead of pushing it out on every turn.
    thread_local Detail::RememberedCastSlot slots[Slots];
    Detail::RememberedCastSlot* pair = slots;
    if constexpr (Slots > 2) {
        // The type's address scattered over the pairs: its low bits follow the classes' layout.
        constexpr int pairBits = std::countr_zero(Slots) - 1;
        pair += 2 * ((reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> (64 - pairBits));
    }
    for (std::size_t way = 0; way < (Slots > 1 ? 2 : 1); ++way) {
        const Detail::RememberedCastSlot& slot = pair[way];
        if (slot.type == type && slot.from == from) {
            return slot.to != Detail::RememberedCastSlot::NoTarget
                       ? std::launder(reinterpret_cast<Target*>(whole + slot.to))
                       : nullptr;
        }
    }
    Target* cast = dynamic_cast<Target*>(source);
    if constexpr (Slots > 1) pair[1] = pair[0];
    pair[0].type = type;
    pair[0].from = from;
    pair[0].to = cast != nullptr
                     ? static_cast<std::int32_t>(reinterpret_cast<char*>(const_cast<std::remove_cv_t<Target>*>(cast)) - whole)
                     : Detail::RememberedCastSlot::NoTarget;
    return cast;
}

}  // namespace Ember
