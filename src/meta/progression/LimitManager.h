#pragma once

#include <memory>

#include "base/TypeName.h"
#include "meta/state/INewDayManagerPeon.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Meta::Managers {

class ICommandTimeManager;
namespace SaveData {
class LimitSaveData;
}

// The daily allowance of lost battles that still pay their kill gold. Left-over paid losses
// do not carry over: each new day refills the allowance to the constant.
class LimitManager : public Core::ServiceLocation::IServiceLocation, public INewDayManagerPeon {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    bool IsPayedLoseAvailable() const;
    // No lower bound: callers check availability, or a win, first.
    void RegisterPayedLose();
    // Expiry at the next UTC midnight after the command, the allowance full.
    void RefreshLimits();
    bool NeedRefreshLimits(int64_t timestamp) const;

    bool IsNewDay(int64_t timestamp) override { return NeedRefreshLimits(timestamp); }
    void ProcessNewDay(int64_t timestamp) override;

private:
    SaveData::LimitSaveData* saveData_ = nullptr;
    std::shared_ptr<ICommandTimeManager> commandTime_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::LimitManager, "Meta.Managers.LimitManager")
