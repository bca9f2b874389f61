#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/ConfigDeclaration.h"
#include "config/ConfigRef.h"
#include "config/IConfig.h"
#include "config/battle/BsChapterConfig.h"
#include "config/battle/IBrambleSiegeStarCondition.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

// One level of a Bramble Siege chapter.
class BsLocationConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "bsLocation"; }

    // Also the item id of the level's first-clear reward.
    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // Number of the level on its chapter's map, from 1.
    int32_t Level() const { return level_; }
    void SetLevel(int32_t value) { level_ = value; }

    // Time limit of the level's battle.
    int32_t BattleDurationInSec() const { return battleDurationInSec_; }
    void SetBattleDurationInSec(int32_t value) { battleDurationInSec_ = value; }

    const std::string& ChapterId() const { return chapterId_; }
    void SetChapterId(std::string value) { chapterId_ = std::move(value); }
    BsChapterConfig* ChapterIdRef() const {
        return chapterIdRef_.Get(*this, chapterId_, &IConfigManager::BsChapterTable);
    }

    // The battlefield view with the level's towers and roads.
    const std::string& RoadTemplate() const { return roadTemplate_; }
    void SetRoadTemplate(std::string value) { roadTemplate_ = std::move(value); }
    ResourceBundleTemplateConfig* RoadTemplateRef() const {
        return roadTemplateRef_.Get(*this, roadTemplate_, &IConfigManager::ResourceBundleTemplateTable);
    }

    // Soft currency for the first win.
    int32_t FirstClearSoftAmount() const { return firstClearSoftAmount_; }
    void SetFirstClearSoftAmount(int32_t value) { firstClearSoftAmount_ = value; }

    // Keys of the level's star conditions in star order; null when the row has none.
    const std::optional<std::vector<std::string>>& StarConditions() const { return starConditions_; }
    void SetStarConditions(std::optional<std::vector<std::string>> value) {
        starConditions_ = std::move(value);
    }
    // The star conditions those keys name in BsStarConditionTable; a star's number is its
    // position here, so empty and unknown keys move later stars forward.
    const std::vector<IBrambleSiegeStarCondition*>& StarConditionsList() const {
        return starConditionsList_.Get(*this, starConditions_, &IConfigManager::BsStarConditionTable);
    }

    static const ConfigDeclaration<BsLocationConfig>& Declaration() {
        using D = ConfigDeclaration<BsLocationConfig>;
        using C = BsLocationConfig;
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
            D::Field<&C::level_>("level", "Level"),
            D::Field<&C::battleDurationInSec_>("battleDurationInSec", "BattleDurationInSec"),
            D::Reference<&C::chapterId_, &C::ChapterIdRef>("chapterId", "ChapterId"),
            D::Reference<&C::roadTemplate_, &C::RoadTemplateRef>("roadTemplate", "RoadTemplate"),
            D::Field<&C::firstClearSoftAmount_>("firstClearSoftAmount", "FirstClearSoftAmount"),
            D::IdList<&C::starConditions_, &C::StarConditionsList>("starConditions", "StarConditions"),
        };
        return declaration;
    }

private:
    std::string key_;
    int32_t level_ = 0;
    int32_t battleDurationInSec_ = 0;
    std::string chapterId_;
    std::string roadTemplate_;
    int32_t firstClearSoftAmount_ = 0;
    LazyRef<BsChapterConfig> chapterIdRef_;
    LazyRef<ResourceBundleTemplateConfig> roadTemplateRef_;
    std::optional<std::vector<std::string>> starConditions_;
    LazyIdList<IBrambleSiegeStarCondition> starConditionsList_;
};

}  // namespace Model::Configs
