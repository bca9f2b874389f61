/*
 * Stores a criterion's raw JSON and turns it into a typed object on the first Get.
 */
#include "config/economy/QuestCriterion.h"

#include <utility>

#include "config/economy/QuestCriteriaConfigs.h"

namespace Model::Configs {

void QuestCriterion::SetRaw(std::optional<boost::json::value> raw) {
    raw_ = std::move(raw);
}

IQuestCriteria* QuestCriterion::Get(IConfigManager* manager) const {
    std::call_once(once_, [&] {
        if (!raw_)
            return;
        if (!raw_->is_object())
            Detail::Mismatch("an object", *raw_);
        criteria_ = ParseQuestCriteria(raw_->as_object());
        // Only the call that parses sets the manager; later calls get the same object whatever
        // they pass.
        if (criteria_)
            criteria_->SetConfigManager(manager);
        raw_.reset();
    });
    return criteria_.get();
}

}  // namespace Model::Configs
