/*
 * Keeps one process-wide slot, null at first, that Install swaps and Current reads as a shared
 * owner.
 */
#include "client/core/IBrambleSiegeDevAccess.h"

#include <utility>

namespace Client {
namespace {

// Built on first use, so even an Install during static initialization finds it ready.
std::shared_ptr<IBrambleSiegeDevAccess>& Slot() {
    static std::shared_ptr<IBrambleSiegeDevAccess> current;
    return current;
}

}  // namespace

IBrambleSiegeDevAccess::~IBrambleSiegeDevAccess() = default;

std::shared_ptr<IBrambleSiegeDevAccess> IBrambleSiegeDevAccess::Current() { return Slot(); }

// Null empties the slot; installing the returned pointer again restores the previous access.
std::shared_ptr<IBrambleSiegeDevAccess> IBrambleSiegeDevAccess::Install(std::shared_ptr<IBrambleSiegeDevAccess> next) {
    return std::exchange(Slot(), std::move(next));
}

}  // namespace Client
