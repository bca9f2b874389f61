#pragma once
// After the game has loaded, opens one of the lobby widgets that may open by themselves, picked
// at random, at most once per cool-down, and reports it.

#include <functional>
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
    // Reads whether an auto-test run is in progress from the given check instead of the runner.
    explicit OfferPopupAutoOpenService(std::function<bool()> autoTestInProgress);
    ~OfferPopupAutoOpenService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    OfferPopupAutoOpenSaveData& SaveData() const;
    void OnEventGameLoaded(const EventGameLoaded& event);

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<BattleAutoTestRunner> autoTestRunner_;
    std::function<bool()> autoTestInProgress_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::OfferPopupAutoOpenService, "Client.OfferPopupAutoOpenService")
