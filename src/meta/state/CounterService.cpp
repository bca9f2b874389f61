/*
 * Binds the counter service to its record in the save data; Initialize must run before GetValue or
 * AddValue, since saveData_ starts null.
 */
#include "meta/state/CounterService.h"

#include "meta/state/ISaveDataProvider.h"

namespace Meta::Managers {

void CounterService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    saveData_ = &serviceLocator.GetInstance<SaveData::ISaveDataProvider>()
                     ->GetRequired<SaveData::CounterServiceSaveData>();
}

}  // namespace Meta::Managers
