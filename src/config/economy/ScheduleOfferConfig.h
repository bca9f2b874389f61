#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "config/OnceValue.h"
#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IScheduleItem.h"

namespace Model::Configs {

#define EMBER_SCHEDULE_OFFER_MEMBERS(FIELD, REF, IDLIST) FIELD(std::string, Key, "key")

// A schedule item that opens a set of shop offers expiring with the entry.
class ScheduleOfferConfig : public IConfig, public IScheduleItem {
    EMBER_CONFIG_ROW(ScheduleOfferConfig, "scheduleOffer", EMBER_SCHEDULE_OFFER_MEMBERS)

    using OfferList = std::vector<ScheduleOfferNestedConfig*>;

    // The "scheduleOfferNested" rows whose LinkId text equals this row's key, in file order.
    const OfferList& Offers() const;

    // Opens every listed offer the player lacks, until now + duration in whole seconds. Every
    // listed offer must name an offer row, or nothing is opened.
    void Schedule(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator,
                  std::chrono::duration<double> duration) const override;

private:
    OnceValue<OfferList> offers_;
};

}  // namespace Model::Configs
