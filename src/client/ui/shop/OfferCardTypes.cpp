#include "client/ui/shop/OfferCardTypes.h"

#include <mutex>

#include "client/ui/shop/UIChestTooltip.h"
#include "client/ui/shop/UIOfferViews.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

void RegisterOfferCardTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UIChestRarityEntry>();
        Platform::ResourceTypes::Register<UIChestTooltip>();
        RegisterOfferViewTypes();
    });
}

}  // namespace Client
