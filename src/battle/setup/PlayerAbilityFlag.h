#pragma once
// The flag: in the campaign and missions modes, from the enable level on, every completed
// reload earns one reinforcement warrior; each use calls one onto the battlefield at the flag.
// Warriors pile up until used; a use does not restart the reload.

#include <cstdint>
#include <optional>
#include <string>

#include "battle/setup/AbstractPlayerAbility.h"
#include "math/F64.h"

namespace Model::Configs {
class IConfigManager;
class TroopsLevelConfig;
}  // namespace Model::Configs

namespace Battle {

class BattlefieldService;
class IBattleReportService;
class UnitFactory;

class PlayerAbilityFlag : public AbstractPlayerAbility {
public:
    static constexpr std::string_view AbilityKey = "flag";
    // Class-wide and constant: many battles read them at once, on many threads.
    static constexpr FixMath::F64 ReloadTime = FixMath::F64(3);
    static constexpr int32_t EnableLevel = 3;

    void Initialize(IServiceLocator& serviceLocator) override;

    std::string Key() const override { return std::string(AbilityKey); }
    std::optional<std::string> AbilityName() const override { return std::string(AbilityKey); }
    std::optional<std::string> AdditionalInfo() const override { return std::to_string(warriorsCount_); }
    FixMath::F64 NormalizedCooldown() const override;
    FixMath::F64 CooldownDuration() const override { return reloadTime_; }
    bool IsEnabled() const override;
    bool IsReadyToUse() const override;
    void SetCooldown() override { CurrentReloadTime = reloadTime_; }
    void Use() override;
    void Reset() override;

    int32_t WarriorsCount() const { return warriorsCount_; }
    // The squad the warriors of this battle belong to; empty before a battle's reset.
    const std::string& SquadGuid() const { return squadGuid_; }
    // The level row the warriors are made from: the VIP one for a VIP player.
    const ::Model::Configs::TroopsLevelConfig& CreationConfig() const;

protected:
    void CooldownCompleted() override;
    void UseEffect() override;

private:
    // Not owned: the battle's locator holds them all.
    BattlefieldService* battlefieldService_ = nullptr;
    UnitFactory* unitFactory_ = nullptr;
    IBattleReportService* battleReportService_ = nullptr;
    std::string squadGuid_;
    int32_t warriorsCount_ = 0;
    FixMath::F64 reloadTime_ = ReloadTime;
    int32_t enableLevel_ = EnableLevel;
    ::Model::Configs::IConfigManager* configManager_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PlayerAbilityFlag, "Battle.PlayerAbilityFlag")
