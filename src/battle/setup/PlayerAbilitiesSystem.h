#pragma once
// The player's abilities in a battle (the flag, the hero's ability, the boss battle's one).
// A shell for now: the members the battle commands call; the battle setup fills it in.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/BattleCommandTargets.h"
#include "battle/core/IBaseSystem.h"
#include "battle/core/ServiceDelegate.h"
#include "math/F64.h"

namespace Battle {

class IPlayerAbility {
public:
    virtual ~IPlayerAbility() = default;
    // 0 when ready, 1 just after a use.
    virtual FixMath::F64 NormalizedCooldown() const = 0;
    // Seconds.
    virtual FixMath::F64 CooldownDuration() const = 0;
    virtual std::string Key() const = 0;
    virtual bool IsReadyToUse() const = 0;
    virtual bool IsCooldownTimerEnabled() const = 0;
    virtual void Update() = 0;
    virtual void Use() = 0;
    virtual void SetAutoUse(bool isAutoUse) = 0;
    // The text on the ability's button; empty for none.
    virtual std::optional<std::string> AdditionalInfo() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void Reset() = 0;
};

class PlayerAbilitiesSystem : public virtual IBaseSystem, public virtual IPlayerAbilitiesInput {
public:
    // The player's abilities in their fixed order, as the composition root lists them.
    EMBER_SERVICE_DELEGATE(GetPlayerAbilities, std::vector<std::shared_ptr<IPlayerAbility>>);

    // A key that names no ability is ignored.
    void UsePlayerAbility(const std::string& key) override {
        if (IPlayerAbility* ability = GetPlayerAbility(key)) {
            ability->Use();
        }
    }

    // The ability with that key, or null.
    virtual IPlayerAbility* GetPlayerAbility(const std::string& key) {
        (void)key;
        return nullptr;
    }
    void SetAutoUseAbilities(bool autoUse) override { autoUse_ = autoUse; }
    bool AutoUseAbilities() const { return autoUse_; }

    void Initialize(IServiceLocator& /*locator*/) override {}
    void UpdateSystem() override {}
    int32_t GetSystemHashCode() override { return 0; }
    void Dispose() override {}
    std::string_view GetSystemTypeName() const override;

private:
    bool autoUse_ = false;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PlayerAbilitiesSystem, "Battle.PlayerAbilitiesSystem")
EMBER_TYPE_NAME(Battle::PlayerAbilitiesSystem::GetPlayerAbilities, "Battle.PlayerAbilitiesSystem.GetPlayerAbilities")

inline std::string_view Battle::PlayerAbilitiesSystem::GetSystemTypeName() const {
    return Meta::Core::TypeName<PlayerAbilitiesSystem>();
}
