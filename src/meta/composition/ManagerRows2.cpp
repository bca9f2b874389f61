/*
 * Supplies rows 19 to 37 of the manager list, counted from zero, right after the 19 of the first
 * batch. The rows are keyed by class, which is how the developer command processors find
 * ExpeditionService, PlayerSquadsManager, RouletteService, OfferService and LevelService.
 * VipService and OfferService answer to an interface as well.
 */
#include "meta/composition/RegistrationRows.h"

#include "meta/army/FormationService.h"
#include "meta/army/HeroSkinManager.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/MergeService.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/economy/CardChestService.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ExpeditionChestService.h"
#include "meta/economy/LuckyChestService.h"
#include "meta/economy/OfferPayoutServices.h"
#include "meta/economy/VipService.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/DailyQuestManager.h"
#include "meta/progression/LevelService.h"
#include "meta/progression/QuestManager.h"
#include "meta/progression/RouletteService.h"
#include "meta/progression/SchedulerService.h"
#include "meta/state/CounterService.h"

namespace Meta::Dependencies::Rows {

using namespace Managers;

void AppendManagerRows2(std::vector<ManagerRow>& rows) {
    // Grouped under Player although its header sits with the army code, so RegisterArmy alone does
    // not bring it in.
    rows.push_back(ByClass<FormationService>(Group::Player));
    rows.push_back(ByClass<ExpeditionService>(Group::Modes));
    rows.push_back(ByClass<MergeService>(Group::Army));
    rows.push_back(ByClass<HeroSkinManager>(Group::Army));
    rows.push_back(ByClass<PlayerSquadsManager>(Group::Army));
    rows.push_back(ByClass<SchedulerService>(Group::Progression));
    rows.push_back(ByClass<CounterService>(Group::State));
    rows.push_back(ByClass<RouletteService>(Group::Progression));
    rows.push_back(ByClass<QuestManager>(Group::Progression));
    rows.push_back(ByClass<DailyQuestManager>(Group::Progression));
    rows.push_back(ByClass<ContentManager>(Group::Progression));
    rows.push_back(ByClass<VipService, IVipService>(Group::Economy));
    // This row and the next share one group, so RegisterOffers adds them together; IOfferService
    // and OfferService lead to one entry.
    rows.push_back(ByClass<OfferService, IOfferService>(Group::Offers));
    rows.push_back(ByClass<OfferPayoutService>(Group::Offers));
    rows.push_back(ByClass<LuckyChestService>(Group::Economy));
    rows.push_back(ByClass<CardChestService>(Group::Economy));
    // A fixture that needs this together with ExpeditionService has to register both Economy and
    // Modes, since the two sit in different groups.
    rows.push_back(ByClass<ExpeditionChestService>(Group::Economy));
    rows.push_back(ByClass<HeroesManager>(Group::Army));
    rows.push_back(ByClass<LevelService>(Group::Progression));
}

}  // namespace Meta::Dependencies::Rows
