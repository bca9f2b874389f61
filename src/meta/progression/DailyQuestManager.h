#pragma once
// The daily quest service; its behaviour comes with the quest feature. Criteria processors
// resolve it so that quests have registered their checkers before a question is answered.

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class DailyQuestManager : public virtual Core::ServiceLocation::IService {
public:
    // Resets the daily and special quest groups when the regular battle pass starts a season.
    virtual void Reset() { throw Ember::NotImplementedException("DailyQuestManager.Reset"); }
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::DailyQuestManager, "Meta.Managers.DailyQuestManager")
