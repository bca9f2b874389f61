/*
 * Supplies 18 more manager rows, at indexes 38 to 55 of the combined list. Sixteen are keyed by
 * their class and the last two by an interface. A row's position sets when it is registered, while
 * its group decides which area function picks it up, and that group need not match the folder of
 * its header.
 */
#include "meta/composition/RegistrationRows.h"

#include "meta/army/ProfileManager.h"
#include "meta/economy/CoinsXService.h"
#include "meta/economy/PassiveRewardManager.h"
#include "meta/economy/PromoCodesService.h"
#include "meta/economy/RewardManager.h"
#include "meta/economy/TransactionHistoryService.h"
#include "meta/modes/BossRewardsManager.h"
#include "meta/modes/BrambleSiegeService.h"
#include "meta/modes/MissionsManager2.h"
#include "meta/modes/PvpRewardManager.h"
#include "meta/progression/ApplyRewardsForBattle.h"
#include "meta/progression/LevelAnalyticsManager.h"
#include "meta/progression/MatchRewardsManager.h"
#include "meta/progression/MidnightEventManager.h"
#include "meta/progression/ModesRemindersManager.h"
#include "meta/state/JournalHelper.h"
#include "meta/state/SaveDataHashCalculator.h"

namespace Meta::Dependencies::Rows {

using namespace Managers;

void AppendManagerRows3(std::vector<ManagerRow>& rows) {
    // CoinsX4Service and CoinsX2Service are two classes with a key each, so one row cannot stand
    // for both.
    rows.push_back(ByClass<CoinsX4Service>(Group::Economy));
    rows.push_back(ByClass<CoinsX2Service>(Group::Economy));
    rows.push_back(ByClass<Missions2::MissionsManager2>(Group::Modes));
    rows.push_back(ByClass<MatchRewardsManager>(Group::Progression));
    rows.push_back(ByClass<ApplyRewardsForBattle>(Group::Progression));
    rows.push_back(ByClass<TransactionHistoryService>(Group::State));
    rows.push_back(ByClass<BossRewardsManager>(Group::Modes));
    rows.push_back(ByClass<ProfileManager>(Group::Army));
    rows.push_back(ByClass<ModesRemindersManager>(Group::Progression));
    rows.push_back(ByClass<LevelAnalyticsManager>(Group::Progression));
    rows.push_back(ByClass<PvpRewardManager>(Group::Modes));
    rows.push_back(ByClass<PassiveRewardManager>(Group::Player));
    // Registered with Progression, though its header sits under modes: RegisterModes leaves it
    // out.
    rows.push_back(ByClass<BrambleSiegeService>(Group::Progression));
    rows.push_back(ByClass<PromoCodesService>(Group::Economy));
    rows.push_back(ByClass<JournalHelper>(Group::State));
    rows.push_back(ByClass<MidnightEventManager>(Group::Progression));
    // The interface is the key in this row and the next, so another class can be put behind it
    // without touching the callers that resolve ISaveDataHashProvider or IRewardManager.
    rows.push_back(ByInterface<SaveData::ISaveDataHashProvider, SaveDataHashCalculator>(Group::State));
    rows.push_back(ByInterface<IRewardManager, RewardManager>(Group::Economy));
}

}  // namespace Meta::Dependencies::Rows
