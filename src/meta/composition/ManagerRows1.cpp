/*
 * Supplies the first 19 rows of the ordered manager list, indexes 0 to 18 in ManagerKeys. Each row
 * ties a service to an area group and, where given, to an interface it also answers to.
 * RegisterManagers takes the rows whatever their group; the group matters when a fixture registers
 * a single area. Moving a row changes the registration order, which tear-down and first resolution
 * follow.
 */
#include "meta/composition/RegistrationRows.h"

#include "meta/army/ArmyPowerCalculator.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/CellManager.h"
#include "meta/army/LocationSkinService.h"
#include "meta/army/PlayerManager.h"
#include "meta/army/SquadsManager.h"
#include "meta/army/TutorialManager.h"
#include "meta/economy/BoxesRewardController.h"
#include "meta/economy/CampaignChestManager.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/CurrencyLimits.h"
#include "meta/economy/GachaRewardManager.h"
#include "meta/economy/NamedRewardsManager.h"
#include "meta/economy/RewardSprites.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/GloryRoadService.h"
#include "meta/rules/Processor.h"
#include "meta/state/RandomManager.h"

namespace Meta::Dependencies::Rows {

using namespace Managers;

void AppendManagerRows1(std::vector<ManagerRow>& rows) {
    rows.push_back(ByClass<RandomManager>(Group::State));
    // The second type is an alias: ISquadsManager resolves to the same entry as SquadsManager
    // instead of getting an instance of its own.
    rows.push_back(ByClass<SquadsManager, ISquadsManager>(Group::Army));
    rows.push_back(ByClass<CampaignChestManager, ICampaignChestManager>(Group::Economy));
    rows.push_back(ByClass<CellManager>(Group::Army));
    rows.push_back(ByClass<GachaRewardManager, IGachaManager>(Group::Economy));
    rows.push_back(ByClass<NamedRewardsManager>(Group::Economy));
    rows.push_back(ByClass<CurrencyLimits, ICurrencyLimits>(Group::Economy));
    rows.push_back(ByClass<ArmyPowerCalculator>(Group::Army));
    rows.push_back(ByClass<CardsHelper>(Group::Army));
    rows.push_back(ByClass<BoxesRewardController>(Group::Economy));
    rows.push_back(ByClass<CurrencyAlias>(Group::Economy));
    // Here the interface is the key, so callers ask for IProcessor, as the bonus cheat does; this
    // row adds no entry under the class Processor.
    rows.push_back(ByInterface<Command::IProcessor, Command::Processor>(Group::State));
    rows.push_back(ByClass<RewardSprites>(Group::Economy));
    rows.push_back(ByClass<PlayerManager, IPlayerManager>(Group::Player));
    // Neither pass manager is bound to an interface here; IBattlePassProvider gets its own entry
    // in the progression bridge.
    rows.push_back(ByClass<BattlePassManager>(Group::Progression));
    rows.push_back(ByClass<BattlePassArenaManager>(Group::Progression));
    rows.push_back(ByClass<TutorialManager>(Group::Army));
    rows.push_back(ByClass<LocationSkinService>(Group::Army));
    rows.push_back(ByClass<GloryRoadService>(Group::Progression));
}

}  // namespace Meta::Dependencies::Rows
