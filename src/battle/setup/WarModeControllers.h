#pragma once
// The per-mode rules that run while a war lasts (the arena's time limit, the boss fight's
// timer). Shells for now; the battle setup fills them in.

#include "battle/core/Services.h"

namespace Battle {

class BattleService;

class AbstractWarModeController {
public:
    virtual ~AbstractWarModeController() = default;
    virtual void HandleWarStarted() {}
    virtual void HandleWarEnded() {}
};

class WarModeControllerPvp final : public AbstractWarModeController {
public:
    WarModeControllerPvp(BattleService& battleService, IServiceLocator& locator)
        : battleService_(&battleService), locator_(&locator) {}

private:
    BattleService* battleService_;
    IServiceLocator* locator_;
};

class WarModeControllerBoss final : public AbstractWarModeController {
public:
    WarModeControllerBoss(BattleService& battleService, IServiceLocator& locator)
        : battleService_(&battleService), locator_(&locator) {}

private:
    BattleService* battleService_;
    IServiceLocator* locator_;
};

}  // namespace Battle
