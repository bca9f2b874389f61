#pragma once
// Analytics payload fields as the engine-free rules file them; the client registers its
// analytics manager, which merges them into its next report about the owner.

#include <any>
#include <cstdint>
#include <type_traits>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

enum class PayloadProperty : int32_t {
    source = 0,
    level = 1,
    reward_type = 2,
    offer = 3,
};

class IAnalyticsManager : public virtual Core::ServiceLocation::IService {
public:
    // Files value under property for the next report about owner, an object compared by
    // identity (a config row, for example): see OwnerOf.
    virtual void AddPayloadField(const void* owner, PayloadProperty property, std::any value) = 0;
    // Files fromOwner's value of property for toOwner as well; nothing when fromOwner has none.
    virtual void CopyPayloadField(const void* fromOwner, const void* toOwner, PayloadProperty property) = 0;

    // An owner's identity: the address of its most-derived object, through whichever base
    // it is reached.
    template <class T>
    static const void* OwnerOf(const T& owner) {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(&owner);
        } else {
            return &owner;
        }
    }
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IAnalyticsManager, "Meta.Managers.IAnalyticsManager")
