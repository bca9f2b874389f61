#pragma once
// Where one side's army comes from. The war manager hands each factory the battle record it
// was set up with, so a factory builds from the record it is given and never asks the war
// manager for it back.

#include <functional>
#include <memory>
#include <utility>

#include "battle/world/UnitArmy.h"
#include "records/modes/BattleInfo.h"

namespace Battle {

class IArmyFactory {
public:
    virtual ~IArmyFactory() = default;
    virtual std::shared_ptr<UnitArmy> Create(const Meta::Modes::BattleInfo& battleInfo) = 0;
};

// An army factory over a function: the auto-test armies and battles wired by hand.
class LambdaArmyFactory final : public IArmyFactory {
public:
    using Method = std::function<std::shared_ptr<UnitArmy>(const Meta::Modes::BattleInfo&)>;

    explicit LambdaArmyFactory(Method method) : method_(std::move(method)) {}

    std::shared_ptr<UnitArmy> Create(const Meta::Modes::BattleInfo& battleInfo) override {
        return method_(battleInfo);
    }

private:
    Method method_;
};

}  // namespace Battle
