#pragma once
// The race panel: grants race points as if troops were acquired from a chosen source, adds plain
// points to one active race, expires the races the schedule no longer backs and marks the race
// boards stale.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "meta/progression/RaceService.h"
#include "tools/dev/ArmyEditors.h"

namespace DevTools {

class UICheatsRaces final : public AbstractUICheatEditorArmy {
public:
    UICheatsRaces();
    ~UICheatsRaces() override;

    void ButtonJustPointsClicked();
    void ButtonRemoveNonScheduledClicked();
    void ButtonResetCacheTsClicked();

    static const Platform::SerializedMembers<UICheatsRaces>& Serialized();

protected:
    std::string HistoryKey() const override { return "races_squads_history"; }
    std::vector<const Model::Configs::IUnit*> AllSquads() const override;
    int32_t GetMinLevel(const Model::Configs::IUnit& unit) const override;
    int32_t GetMaxLevel(const Model::Configs::IUnit& unit) const override;
    void AddSquad(const std::string& unitKey, int32_t level, int32_t count) override;
    void Initialize() override;
    void Activate() override;
    void TearDown() override;

private:
    std::weak_ptr<Platform::Dropdown> dropdownType_;
    std::weak_ptr<Platform::InputField> inputFilterJustPoints_;
    std::weak_ptr<Platform::Dropdown> dropdownJustPoints_;
    std::weak_ptr<Client::UIButton> buttonJustPoints_;
    std::weak_ptr<Client::UIButton> buttonRemoveNonScheduled_;
    std::weak_ptr<Client::UIButton> buttonResetCacheTs_;
    std::vector<Meta::Managers::RaceService::RaceEntry> raceServerIds_;
    int32_t prevValue_ = 0;
};

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsRaces, "DevTools.UICheatsRaces")
