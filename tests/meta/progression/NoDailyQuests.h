#pragma once
// A daily quest service that holds no quests and needs no collaborator: for tests of what
// resolves it without the quests themselves.

#include <functional>
#include <memory>

#include "meta/progression/DailyQuestManager.h"

namespace ProgressionTesting {

struct NoDailyQuests : Meta::Managers::DailyQuestManager {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void Reset() override {}
};

inline std::function<std::shared_ptr<Meta::Managers::DailyQuestManager>()> NoDailyQuestsFactory() {
    return [] { return std::make_shared<NoDailyQuests>(); };
}

}  // namespace ProgressionTesting
