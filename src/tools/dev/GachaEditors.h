#pragma once
// The card-draw panels: play the reveal of a chosen hero or troop, level and count. They only
// publish the reveal's events and change no saved state.

#include <cstdint>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "tools/dev/ArmyEditors.h"

namespace DevTools {

class UICheatsEditorGachaHeroes final : public AbstractUICheatEditorArmy {
public:
    UICheatsEditorGachaHeroes();
    ~UICheatsEditorGachaHeroes() override;
    // Level 0 reveals a new hero at level 1.
    void AddSquad(const std::string& unitKey, int32_t level, int32_t count) override;

    static const Platform::SerializedMembers<UICheatsEditorGachaHeroes>& Serialized();

protected:
    std::string HistoryKey() const override { return "gacha_heroes_history"; }
    std::vector<const Model::Configs::IUnit*> AllSquads() const override;
    int32_t GetMinLevel(const Model::Configs::IUnit& unit) const override;
    int32_t GetMaxLevel(const Model::Configs::IUnit& unit) const override;
};

class UICheatsEditorGachaTroops final : public AbstractUICheatEditorArmy {
public:
    UICheatsEditorGachaTroops();
    ~UICheatsEditorGachaTroops() override;
    void AddSquad(const std::string& unitKey, int32_t level, int32_t count) override;

    static const Platform::SerializedMembers<UICheatsEditorGachaTroops>& Serialized();

protected:
    std::string HistoryKey() const override { return "gacha_troops_history"; }
    std::vector<const Model::Configs::IUnit*> AllSquads() const override;
    int32_t GetMinLevel(const Model::Configs::IUnit& unit) const override;
    int32_t GetMaxLevel(const Model::Configs::IUnit& unit) const override;
};

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsEditorGachaHeroes, "DevTools.UICheatsEditorGachaHeroes")
EMBER_TYPE_NAME(DevTools::UICheatsEditorGachaTroops, "DevTools.UICheatsEditorGachaTroops")
