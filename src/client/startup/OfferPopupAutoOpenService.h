#pragma once
// After the game has loaded, opens one of the lobby widgets that may open by themselves, picked
// at random, at most once per cool-down, and reports it.

#include <memory>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Client {

class BattleAutoTestRunner;
class EventGameLoaded;
class OfferPopupAutoOpenSaveData;

class OfferPopupAutoOpenService final : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    OfferPopupAutoOpenService();
    ~OfferPopupAutoOpenService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    OfferPopupAutoOpenSaveData& SaveData() const;
    void OnEventGameLoaded(const EventGameLoaded& event);

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<BattleAutoTestRunner> autoTestRunner_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::OfferPopupAutoOpenService, "Client.OfferPopupAutoOpenService")
