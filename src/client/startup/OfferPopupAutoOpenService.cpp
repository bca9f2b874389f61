/*
 * Reacts to EventGameLoaded by opening one random widget out of those that are available and
 * marked for auto-opening. A time stamp in the save data holds back the next opening until the
 * cool-down is over, and each opening is reported to analytics. Initialize must come first: it
 * supplies the locator that the handler and SaveData use, and subscribes to the event.
 */
#include "client/startup/OfferPopupAutoOpenService.h"

#include <vector>

#include "client/core/AnalyticsManager.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/features/widgets/Widget.h"
#include "client/persistence/sections/OfferPopupAutoOpenSaveData.h"
#include "client/startup/modes/BattleAutoTestRunner.h"
#include "client/util/CollectionExtensions.h"
#include "config/IConfigManager.h"
#include "config/economy/ConstantsConfig.h"
#include "meta/state/ISaveDataProvider.h"

namespace Client {

OfferPopupAutoOpenService::OfferPopupAutoOpenService() = default;
OfferPopupAutoOpenService::OfferPopupAutoOpenService(std::function<bool()> autoTestInProgress)
    : autoTestInProgress_(std::move(autoTestInProgress)) {}
// Nothing unsubscribes while the service lives; a service that goes leaves no handler behind.
OfferPopupAutoOpenService::~OfferPopupAutoOpenService() {
    ServiceBus::Instance().Unsubscribe<EventGameLoaded>(this, &OfferPopupAutoOpenService::OnEventGameLoaded);
}

void OfferPopupAutoOpenService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
    // A check given to the constructor wins, and the runner is then never resolved. Otherwise the
    // lambda shares ownership of the runner, so it stays valid as long as the check does.
    if (!autoTestInProgress_) {
        autoTestRunner_ = serviceLocator.GetInstance<BattleAutoTestRunner>();
        autoTestInProgress_ = [runner = autoTestRunner_] { return runner->InProgress(); };
    }
    // Lives as long as the locator; never unsubscribed.
    ServiceBus::Instance().Subscribe<EventGameLoaded>(this, &OfferPopupAutoOpenService::OnEventGameLoaded);
}

// Returns a reference into the provider's data, so the handler's write to nextPopupTs changes the
// saved object and not a copy.
OfferPopupAutoOpenSaveData& OfferPopupAutoOpenService::SaveData() const {
    return locator_->GetInstance<Meta::Managers::SaveData::ISaveDataProvider>()->GetRequired<OfferPopupAutoOpenSaveData>();
}

void OfferPopupAutoOpenService::OnEventGameLoaded(const EventGameLoaded&) {
    if (autoTestInProgress_ && autoTestInProgress_()) return;
    auto& save = SaveData();
    const int64_t now = locator_->GetInstance<CloudTimeManager>()->Timestamp();
    if (now < save.nextPopupTs) return;

    std::vector<std::shared_ptr<Widget>> candidates;
    for (const auto& widget : locator_->GetInstance<WidgetsService>()->Widgets()) {
        if (widget->IsAutoOpen() && widget->IsAvailable()) candidates.push_back(widget);
    }
    // Leaves before the stamp is touched, so a load without candidates uses up no cool-down. It
    // also keeps the random pick from an empty list.
    if (candidates.empty()) return;

    const auto widget = ::Core::Extensions::Collections::ListExtensions::GetRandomElement(candidates);
    widget->Open();
    const auto* constants = locator_->GetInstance<Model::Configs::IConfigManager>()->Constants();
    // With now = 1000 and a cool-down of 600 the stamp becomes 1600: an event at 1599 is ignored,
    // one at 1600 may open again. Without constants the cool-down is zero.
    save.nextPopupTs = now + (constants != nullptr ? constants->CooldownAutoOpenOffersSeconds() : 0);

    AnalyticsPayload payload;
    payload.Set("name", widget->AnalyticsKey().value_or(""));
    payload.Set("type", widget->AnalyticsType().value_or(""));
    payload.Set("source", std::string("forced"));
    payload.Set("category", widget->AnalyticsCategory());
    const auto inappId = widget->AnalyticsInappId();
    // The key is left out when there is no id, whereas a missing name or type is sent as an empty
    // string.
    if (!inappId.empty()) payload.Set("inapp_id", inappId);
    AnalyticsManager::Instance()->TrackEvent("forced_show_popup", std::move(payload));
}

}  // namespace Client
