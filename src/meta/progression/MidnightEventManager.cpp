/*
 * Stores the moment the current day runs out and announces the next one. ProcessNewDay takes the
 * new expiry from command time, not from the timestamp it is given, and IsNewDay stays false until
 * a later timestamp has passed it.
 */
#include "meta/progression/MidnightEventManager.h"

#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/progression/MidnightEventManagerSaveData.h"
#include "services/IBusPublisher.h"

namespace Meta::Managers {

void MidnightEventManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                     ->GetRequired<SaveData::MidnightEventManagerSaveData>();
    commandTime_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
}

void MidnightEventManager::Prolongate() {
    // Moved before publishing, so a handler of EventMidnight that asks IsTimeExpired gets the new
    // day's answer.
    saveData_->ExpirationTimestamp = commandTime_->DayStartAt(1);
    bus_->Publish(BusEvents::EventMidnight::Instance());
}

bool MidnightEventManager::IsTimeExpired(int64_t timestamp) const {
    // Strict: a timestamp equal to the expiry is not expired yet.
    return saveData_->ExpirationTimestamp < timestamp;
}

void MidnightEventManager::ProcessNewDay(int64_t timestamp) {
    (void)timestamp;
    Prolongate();
}

}  // namespace Meta::Managers
