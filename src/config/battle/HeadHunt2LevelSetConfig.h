#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/ConfigDeclaration.h"
#include "config/ConfigRef.h"
#include "config/IConfig.h"
#include "config/LocalizationConfig.h"
#include "config/battle/ColorConfig.h"
#include "config/battle/HeadHunt2ModeConfig.h"
#include "config/economy/CounterConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "config/economy/ResourceConfig.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {

class HeadHunt2LevelConfig;

// A level set of a missions difficulty: a short series of levels with its timer,
// title and look.
class HeadHunt2LevelSetConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "headHunt2LevelSet"; }

    // The save records the current set of a difficulty by it.
    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // The difficulty, matched by this text against the mode's Key.
    const std::string& ModeId() const { return modeId_; }
    void SetModeId(std::string value) { modeId_ = std::move(value); }
    HeadHunt2ModeConfig* ModeIdRef() const {
        return modeIdRef_.Get(*this, modeId_, &IConfigManager::HeadHunt2ModeTable);
    }

    // Localisation key of the title.
    const std::string& Title() const { return title_; }
    void SetTitle(std::string value) { title_ = std::move(value); }
    LocalizationConfig* TitleRef() const {
        return titleRef_.Get(*this, title_, &IConfigManager::LocalizationTable);
    }

    // Seconds from one reset of the difficulty to the next.
    int32_t Duration() const { return duration_; }
    void SetDuration(int32_t value) { duration_ = value; }

    // Read by the prewarm only.
    const std::string& CounterId() const { return counterId_; }
    void SetCounterId(std::string value) { counterId_ = std::move(value); }
    CounterConfig* CounterIdRef() const {
        return counterIdRef_.Get(*this, counterId_, &IConfigManager::CounterTable);
    }

    // Inclusive bounds of the counter values for which the set can be chosen.
    int32_t MinCounter() const { return minCounter_; }
    void SetMinCounter(int32_t value) { minCounter_ = value; }

    int32_t MaxCounter() const { return maxCounter_; }
    void SetMaxCounter(int32_t value) { maxCounter_ = value; }

    const std::string& Background() const { return background_; }
    void SetBackground(std::string value) { background_ = std::move(value); }
    ResourceConfig* BackgroundRef() const {
        return backgroundRef_.Get(*this, background_, &IConfigManager::ResourceTable);
    }

    const std::string& RibbonTitle() const { return ribbonTitle_; }
    void SetRibbonTitle(std::string value) { ribbonTitle_ = std::move(value); }
    LocalizationConfig* RibbonTitleRef() const {
        return ribbonTitleRef_.Get(*this, ribbonTitle_, &IConfigManager::LocalizationTable);
    }

    const std::string& RibbonColor() const { return ribbonColor_; }
    void SetRibbonColor(std::string value) { ribbonColor_ = std::move(value); }
    ColorConfig* RibbonColorRef() const {
        return ribbonColorRef_.Get(*this, ribbonColor_, &IConfigManager::ColorTable);
    }

    // The battle location of the difficulty.
    const std::string& LocationTemplateId() const { return locationTemplateId_; }
    void SetLocationTemplateId(std::string value) { locationTemplateId_ = std::move(value); }
    ResourceBundleTemplateConfig* LocationTemplateIdRef() const {
        return locationTemplateIdRef_.Get(*this, locationTemplateId_,
                                          &IConfigManager::ResourceBundleTemplateTable);
    }

    using LevelsMap = Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, HeadHunt2LevelConfig*>;

    // The levels whose LevelSetId is this Key (exact text), by ascending Order, file order
    // among equal ones, under their positions from 1; built once.
    const LevelsMap& Levels() const;
    int32_t LevelsInRound() const { return Levels().Count(); }

    static const ConfigDeclaration<HeadHunt2LevelSetConfig>& Declaration();

private:
    std::string key_;
    std::string modeId_;
    std::string title_;
    int32_t duration_ = 0;
    std::string counterId_;
    int32_t minCounter_ = 0;
    int32_t maxCounter_ = 0;
    std::string background_;
    std::string ribbonTitle_;
    std::string ribbonColor_;
    std::string locationTemplateId_;
    LazyRef<HeadHunt2ModeConfig> modeIdRef_;
    LazyRef<LocalizationConfig> titleRef_;
    LazyRef<CounterConfig> counterIdRef_;
    LazyRef<ResourceConfig> backgroundRef_;
    LazyRef<LocalizationConfig> ribbonTitleRef_;
    LazyRef<ColorConfig> ribbonColorRef_;
    LazyRef<ResourceBundleTemplateConfig> locationTemplateIdRef_;
    // The levels as rows, for the walk of the declaration.
    std::vector<const HeadHunt2LevelConfig*> LevelRows() const {
        std::vector<const HeadHunt2LevelConfig*> rows;
        for (auto&& entry : Levels())
            rows.push_back(entry.second);
        return rows;
    }

    mutable std::optional<LevelsMap> levels_;
};

}  // namespace Model::Configs

// Included here, once the class is complete: the two rows name each other.
#include "config/battle/HeadHunt2LevelConfig.h"

namespace Model::Configs {

inline const HeadHunt2LevelSetConfig::LevelsMap& HeadHunt2LevelSetConfig::Levels() const {
    if (levels_)
        return *levels_;
    std::vector<HeadHunt2LevelConfig*> members;
    if (auto* table = Detail::ManagerOf(*this).HeadHunt2LevelTable()) {
        for (auto&& entry : *table) {
            if (entry.second->LevelSetId() == key_)
                members.push_back(entry.second);
        }
    }
    std::stable_sort(
        members.begin(), members.end(),
        [](const HeadHunt2LevelConfig* a, const HeadHunt2LevelConfig* b) { return a->Order() < b->Order(); });
    LevelsMap levels;
    int32_t position = 0;
    for (auto* level : members)
        levels.Add(++position, level);
    levels_ = std::move(levels);
    return *levels_;
}

inline const ConfigDeclaration<HeadHunt2LevelSetConfig>& HeadHunt2LevelSetConfig::Declaration() {
    using D = ConfigDeclaration<HeadHunt2LevelSetConfig>;
    using C = HeadHunt2LevelSetConfig;
    static const D declaration{
        D::Field<&C::key_>("key", "Key"),
        D::Reference<&C::modeId_, &C::ModeIdRef>("modeId", "ModeId"),
        D::Reference<&C::title_, &C::TitleRef>("title", "Title"),
        D::Field<&C::duration_>("duration", "Duration"),
        D::Reference<&C::counterId_, &C::CounterIdRef>("counterId", "CounterId"),
        D::Field<&C::minCounter_>("minCounter", "MinCounter"),
        D::Field<&C::maxCounter_>("maxCounter", "MaxCounter"),
        D::Reference<&C::background_, &C::BackgroundRef>("background", "Background"),
        D::Reference<&C::ribbonTitle_, &C::RibbonTitleRef>("ribbonTitle", "RibbonTitle"),
        D::Reference<&C::ribbonColor_, &C::RibbonColorRef>("ribbonColor", "RibbonColor"),
        D::Reference<&C::locationTemplateId_, &C::LocationTemplateIdRef>("locationTemplateId",
                                                                         "LocationTemplateId"),
        D::Children<&C::LevelRows>("Levels"),
    };
    return declaration;
}

}  // namespace Model::Configs
