#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "services/IServiceLocator.h"
#include "services/progression/ICriteriaChecker.h"

namespace Model::Configs {

class IConfigManager;

// A parsed criterion: one countable player action with its filters, carried by quests and
// offer conditions.
class IQuestCriteria {
public:
    virtual ~IQuestCriteria() = default;

    virtual IConfigManager* ConfigManager() const = 0;
    virtual void SetConfigManager(IConfigManager* manager) = 0;

    // A new checker of this kind's class, made by the factory the locator holds; the row
    // keeps no reference to it.
    virtual std::shared_ptr<Meta::Managers::ICriteriaChecker> CreateChecker(
        const std::string& group, const std::string& key,
        Meta::Core::ServiceLocation::IServiceLocator& serviceLocator, int32_t startProgress,
        int32_t targetProgress, const std::string& descriptionLocalized) const = 0;

protected:
    IQuestCriteria() = default;
    IQuestCriteria(const IQuestCriteria&) = default;
    IQuestCriteria& operator=(const IQuestCriteria&) = default;
};

}  // namespace Model::Configs
