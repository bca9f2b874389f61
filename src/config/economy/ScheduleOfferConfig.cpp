/*
 * Opens the shop offers of one schedule item. Offers() collects the item's rows into offers_, and
 * Schedule walks that list twice: first to validate each row, then to create, register and
 * announce the missing offers. Services are fetched only after validation, so a bad row throws
 * before any of them is touched.
 */
#include "config/economy/ScheduleOfferConfig.h"

#include <cstdint>
#include <memory>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/economy/RewardTrack.h"
#include "records/economy/EventOfferScheduled.h"
#include "records/economy/OfferData.h"
#include "services/IBusPublisher.h"
#include "services/ICommandTimeManager.h"
#include "services/economy/IOfferService.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/IOffer.h"
#include "config/economy/ScheduleOfferNestedConfig.h"

namespace Model::Configs {

const ScheduleOfferConfig::OfferList& ScheduleOfferConfig::Offers() const {
    return offers_.Get([this] {
        OfferList offers;
        ConfigTable<ScheduleOfferNestedConfig>* rows =
            Detail::RowManager(*this, "Offers").ScheduleOfferNestedTable();
        if (rows == nullptr)
            return offers;
        for (auto&& entry : *rows) {
            ScheduleOfferNestedConfig* nested = entry.second;
            // A row without a LinkId equals no key, so it belongs to no item.
            if (nested != nullptr && nested->LinkId() == Key())
                offers.push_back(nested);
        }
        return offers;
    });
}

void ScheduleOfferConfig::Schedule(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator,
                                   std::chrono::duration<double> duration) const {
    const OfferList& offers = Offers();
    // Checked up front so that a bad row opens nothing rather than the offers before it.
    for (const ScheduleOfferNestedConfig* nested : offers) {
        if (nested->OfferIdRef() == nullptr) {
            throw Ember::GameDesignException(
                Ember::Format("Schedule offer [ {0} ] has no valid OfferId [ {1} ]", Key(),
                              nested->OfferId().value_or("")));
        }
    }
    auto offerService = Detail::RequireService<Meta::Managers::IOfferService>(serviceLocator);
    // Runs before the HasOffer tests below, so that an offer whose time is over does not count as
    // open and get skipped.
    offerService->RemoveExpiredOffers();
    const int64_t now =
        Detail::RequireService<Meta::Managers::ICommandTimeManager>(serviceLocator)->Timestamp();
    // Whole seconds, cut toward zero.
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
    // The clock is read once, so the offers opened by one call share start and expiry. With now at
    // 1000 and a duration of 90.9 seconds, they expire at 1090.
    const int64_t expireAt = now + seconds;
    auto bus = Detail::RequireService<Meta::Core::Bus::IBusPublisher>(serviceLocator);
    for (const ScheduleOfferNestedConfig* nested : offers) {
        // The loop above has thrown for a row whose offer does not resolve; the dereferences here
        // rely on that.
        const std::string& offerId = *nested->OfferId();
        // An offer already open keeps its own expiry.
        if (offerService->HasOffer(offerId))
            continue;
        auto saveData = std::make_shared<Meta::Managers::SaveData::OfferData>(offerId, now);
        std::shared_ptr<Meta::Managers::IShopOffer> offer =
            nested->OfferIdRef()->CreateOffer(serviceLocator, std::move(saveData));
        offerService->Add(offer, expireAt);
        // Sent after Add, once for each offer opened by this call; skipped offers raise no event.
        bus->Publish(Meta::BusEvents::EventOfferScheduled{offer, now, expireAt});
    }
}

EMBER_CONFIG_DECLARATION(ScheduleOfferConfig, EMBER_SCHEDULE_OFFER_MEMBERS,
                         D::Children<&Self::Offers>("Offers"))

}  // namespace Model::Configs
