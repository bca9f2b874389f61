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
    thread_local Detail::RememberedCastSlot slots[Slots];
    Detail::RememberedCastSlot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) >> 4) & (Slots - 1)];
    if (slot.type != type || slot.from != from) {
        Target* cast = dynamic_cast<Target*>(source);
        slot.type = type;
        slot.from = from;
        slot.to = cast != nullptr
                      ? static_cast<std::int32_t>(reinterpret_cast<char*>(const_cast<std::remove_cv_t<Target>*>(cast)) - whole)
                      : Detail::RememberedCastSlot::NoTarget;
        return cast;
    }
    return slot.to != Detail::RememberedCastSlot::NoTarget ? std::launder(reinterpret_cast<Target*>(whole + slot.to))
                                                           : nullptr;
}

}  // namespace Ember
