/*
 * Keeps the list of completed tutorial names inside the saved tutorial section, so a change here
 * edits that section in place; Initialize must run first, because the other methods go through the
 * pointer it sets.
 */
#include "meta/army/TutorialManager.h"

#include <algorithm>

#include "meta/economy/ServiceRequire.h"
#include "meta/state/ISaveDataProvider.h"

namespace Meta::Managers {

void TutorialManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    data_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)->GetRequired<SaveData::PlayerTutorialData>();
}

bool TutorialManager::IsTutorialCompletedByName(const std::string& name) const {
    const auto& names = data_->CompletedTutorialsByName;
    return std::find(names.begin(), names.end(), name) != names.end();
}

void TutorialManager::SetTutorialCompleted(const std::string& name, bool isCompleted) {
    auto& names = data_->CompletedTutorialsByName;
    if (isCompleted) {
        if (!IsTutorialCompletedByName(name)) {
            names.push_back(name);
        }
    } else {
        // Every copy goes: a, b, a without a leaves b. An absent name changes nothing.
        names.erase(std::remove(names.begin(), names.end(), name), names.end());
    }
}

}  // namespace Meta::Managers
