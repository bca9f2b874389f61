#pragma once
// Owns the current battlefield and steps its units. A shell for now: the members the
// battle frame calls; the unit combat core fills in army creation and the unit step.

#include <memory>
#include <string_view>

#include "battle/core/IBaseSystem.h"
#include "battle/core/SystemsManager.h"
#include "battle/setup/BattleContext.h"
#include "battle/units/ArmiesCreationResult.h"
#include "battle/units/Battlefield.h"

namespace Battle {

class BattlefieldService : public virtual IBaseSystem {
public:
    // The current battlefield, or null.
    virtual Battlefield* CurrentBattlefield() const { return current_.get(); }

    // Builds a new battlefield with both armies; the shell places no units yet.
    virtual ArmiesCreationResult CreateArmies(const std::shared_ptr<ArmyFactory>& playerArmyFactory,
                                              const std::shared_ptr<ArmyFactory>& enemyArmyFactory,
                                              const std::shared_ptr<IBattleFinishCriteria>& finishCriteria,
                                              const std::shared_ptr<IBattleStartCriteria>& startCriteria,
                                              const BattlefieldAbilities& battlefieldAbilities) {
        (void)playerArmyFactory;
        (void)enemyArmyFactory;
        (void)finishCriteria;
        (void)startCriteria;
        (void)battlefieldAbilities;
        current_ = std::make_unique<Battlefield>();
        return {};
    }

    // Lets the current battlefield's units act.
    virtual void Activate() {
        if (current_) {
            current_->SetIsActive(true);
        }
    }

    // Drops the current battlefield.
    virtual void FreeResources() { current_.reset(); }

    // The step needs this service, and this service the step: resolving the systems manager
    // here brings the whole step into existence once the battle is wired.
    void Initialize(IServiceLocator& locator) override { locator.GetInstance<SystemsManager>(); }
    void UpdateSystem() override {}
    int32_t GetSystemHashCode() override { return 0; }
    void Dispose() override {}
    std::string_view GetSystemTypeName() const override;

protected:
    std::unique_ptr<Battlefield> current_;
};

inline std::string_view BattlefieldService::GetSystemTypeName() const {
    return Meta::Core::TypeName<BattlefieldService>();
}

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattlefieldService, "Battle.BattlefieldService")
