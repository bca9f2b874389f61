#pragma once
// The completed tutorials and the auto-use ability button's first-use flag, over the
// "playerTutorial" section.

#include <string>

#include "base/TypeName.h"
#include "records/army/PlayerTutorialData.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class TutorialManager : public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    bool IsTutorialCompletedByName(const std::string& name) const;
    // true appends the name unless present; false removes it.
    void SetTutorialCompleted(const std::string& name, bool isCompleted);
    bool IsAutoUseAbilityButtonFirstTime() const { return data_->IsAutoUseAbilityButtonFirstTime; }
    void SetAutoUseAbilityButtonFirstTime(bool value) { data_->IsAutoUseAbilityButtonFirstTime = value; }

    SaveData::PlayerTutorialData& Data() const { return *data_; }

private:
    SaveData::PlayerTutorialData* data_ = nullptr;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::TutorialManager, "Meta.Managers.TutorialManager")
