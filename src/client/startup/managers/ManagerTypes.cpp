/*
 * Adds three component types to the resource type registry after RegisterGachaTypes has added its
 * own; templates that use them must load after this call.
 */
#include "client/startup/managers/ManagerTypes.h"

#include "client/startup/managers/GachaManager.h"
#include "client/startup/managers/GachaManagerBuyCard.h"
#include "client/ui/shop/UICardBought.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

void RegisterManagerTypes() {
    RegisterGachaTypes();
    Platform::ResourceTypes::Register<UICardBought>();
    Platform::ResourceTypes::Register<GachaManager>();
    Platform::ResourceTypes::Register<GachaManagerBuyCard>();
}

}  // namespace Client
