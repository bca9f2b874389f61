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
    std::optional<std::string> AdditionalInfo() const override { return std::to_string(_warriorsCount); }
    FixMath::F64 NormalizedCooldown() const override;
    FixMath::F64 CooldownDuration() const override { return _reloadTime; }
    bool IsEnabled() const override;
    bool IsReadyToUse() const override;
    void SetCooldown() override { CurrentReloadTime = _reloadTime; }
    void Use() override;
    void Reset() override;

    int32_t WarriorsCount() const { return _warriorsCount; }
    // The squad the warriors of this battle belong to; empty before a battle's reset.
    const std::string& SquadGuid() const { return _squadGuid; }
    // The level row the warriors are made from: the VIP one for a VIP player.
    const ::Model::Configs::TroopsLevelConfig& CreationConfig() const;

protected:
    void CooldownCompleted() override;
    void UseEffect() override;

private:
    // Not owned: the battle's locator holds them all.
    BattlefieldService* _battlefieldService = nullptr;
    UnitFactory* _unitFactory = nullptr;
    IBattleReportService* _battleReportService = nullptr;
    std::string _squadGuid;
    int32_t _warriorsCount = 0;
    FixMath::F64 _reloadTime = ReloadTime;
    int32_t _enableLevel = EnableLevel;
    ::Model::Configs::IConfigManager* _configManager = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PlayerAbilityFlag, "Battle.PlayerAbilityFlag")
