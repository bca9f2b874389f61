/*
 * Appends one slice of the meta's service rows to a list that the caller owns. Each row pairs a
 * service's type key with a pointer to a constructor function, a group and the interfaces that
 * resolve to it, so running this builds no service. Instantiating ByClass here compiles the
 * construction of each service, which needs its full definition and so its header.
 */
#include "meta/composition/RegistrationRows.h"

#include "meta/army/HeroCollectionService.h"
#include "meta/army/HeroDataSerializer.h"
#include "meta/army/HeroTalentService.h"
#include "meta/army/SquadsFuseManager.h"
#include "meta/economy/ClanChestManager.h"
#include "meta/economy/ClanSpendManager.h"
#include "meta/economy/CommunityService.h"
#include "meta/economy/OfferPayoutServices.h"
#include "meta/economy/PlayerWalletTimeManager.h"
#include "meta/lifecycle/NewDayManager.h"
#include "meta/lifecycle/StateInitializer.h"
#include "meta/modes/BossFightHistoryManager.h"
#include "meta/modes/LibraryService.h"
#include "meta/modes/MailService.h"
#include "meta/progression/LimitManager.h"
#include "meta/progression/PremiumCampaignService.h"
#include "meta/progression/RaceService.h"
#include "meta/state/CheatCommandValidator.h"

namespace Meta::Dependencies::Rows {

using namespace Managers;

// Rows go to the end in registration order, so earlier slices stay in front and moving a line
// changes that order. A second call on the same vector would append every row again.
void AppendManagerRows4(std::vector<ManagerRow>& rows) {
    rows.push_back(ByClass<SquadsFuseManager>(Group::Army));
    rows.push_back(ByClass<CommunityService>(Group::Economy));
    rows.push_back(ByClass<StateInitializer>(Group::Lifecycle));
    rows.push_back(ByClass<Cheats::CheatCommandValidator>(Group::State));
    rows.push_back(ByClass<NewDayManager>(Group::Lifecycle));
    rows.push_back(ByClass<ClanChestManager>(Group::Economy));
    // The class is the key; the interface goes into the row's Interfaces list, which stays empty
    // for rows that name only a class.
    rows.push_back(ByClass<PremiumCampaignService, IPremiumCampaignService>(Group::Progression));
    rows.push_back(ByClass<ClanSpendManager>(Group::Economy));
    rows.push_back(ByClass<BossFightHistoryManager>(Group::Modes));
    rows.push_back(ByClass<HeroTalentService>(Group::Army));
    rows.push_back(ByClass<HeroDataSerializer>(Group::Army));
    rows.push_back(ByClass<LibraryService>(Group::Modes));
    rows.push_back(ByClass<PlayerWalletTimeManager>(Group::Economy));
    rows.push_back(ByClass<HeroCollectionService>(Group::Army));
    rows.push_back(ByClass<OneTimeOfferService, IOneTimeOfferService>(Group::Offers));
    rows.push_back(ByClass<LimitManager>(Group::Progression));
    rows.push_back(ByClass<MailService>(Group::Modes));
    rows.push_back(ByClass<RaceService>(Group::Progression));
}

}  // namespace Meta::Dependencies::Rows
