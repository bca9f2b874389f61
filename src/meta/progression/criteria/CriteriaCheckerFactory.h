#pragma once
// Builds the checker class of a criterion kind for the rows, which cannot see this feature.

#include "base/TypeName.h"
#include "services/progression/ICriteriaCheckerFactory.h"

namespace Meta::Managers {

class CriteriaCheckerFactory final : public ICriteriaCheckerFactory {
public:
    std::shared_ptr<ICriteriaChecker> CreateChecker(CriteriaCheckerKind kind, const std::string& group,
                                                    const std::string& key,
                                                    const Model::Configs::IQuestCriteria* criteria,
                                                    int32_t startProgress, int32_t targetProgress,
                                                    const std::string& descriptionLocalized,
                                                    Core::ServiceLocation::IServiceLocator& serviceLocator) override;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::CriteriaCheckerFactory, "Meta.Managers.CriteriaCheckerFactory")
