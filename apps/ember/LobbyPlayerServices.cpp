#include "LobbyPlayerServices.h"

#include "client/battle/army/ArmyPowerCalculatorClient.h"
#include "client/config/ConfigPathStorage.h"
#include "client/features/audio/AudioManager.h"
#include "client/core/ZoomService.h"
#include "battle/setup/IMetaCellManager.h"
#include "client/net/AuthInfoManager.h"
#include "client/ui/framework/UILobbyElements.h"
#include "meta/army/ArmyPowerCalculator.h"
#include "meta/army/CellManager.h"
#include "meta/army/FormationService.h"
#include "meta/army/HeroCollectionService.h"
#include "meta/army/HeroTalentService.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/PlayerManager.h"
#include "meta/army/ProfileManager.h"
#include "meta/army/SquadsManager.h"
#include "meta/economy/CoinsXService.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/VipService.h"
#include "meta/modes/LibraryService.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/LevelAnalyticsManager.h"
#include "meta/progression/LevelService.h"
#include "meta/progression/LimitManager.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Ember {

namespace {

template <class... T>
void Lend(Meta::Core::ServiceLocation::ServiceLocatorCore& battle, Meta::Core::ServiceLocation::IServiceLocator& lobby) {
    (battle.RegisterFrom<T>(lobby), ...);
}

}  // namespace

void LendPlayerServices(Meta::Core::ServiceLocation::ServiceLocatorCore& battle,
                        Meta::Core::ServiceLocation::IServiceLocator& lobby) {
    namespace M = Meta::Managers;
    Lend<M::CurrencyAlias, M::IPlayerWalletManager, M::LevelService, M::LevelAnalyticsManager, M::LibraryService,
         M::HeroCollectionService, M::HeroesManager, M::HeroTalentService, M::PlayerManager, M::ProfileManager,
         M::SquadsManager, M::FormationService, M::ArmyPowerCalculator, M::VipService, M::BattlePassManager,
         M::BattlePassArenaManager, M::ContentManager, M::CoinsX4Service, M::LimitManager,
         Client::ArmyPowerCalculatorClient, Client::Net::AuthInfoManager, Client::ConfigPathStorage,
         Client::IAvatarCollection>(battle, lobby);
    // The player's grid, where the hero points stand; the HUD's buttons play their taps through
    // the lobby's mixer; the camera rig the bars follow zooms through the lobby's pinch.
    Lend<M::CellManager, Battle::IMetaCellManager, Client::AudioManager, Client::ZoomService>(battle, lobby);
}

}  // namespace Ember
