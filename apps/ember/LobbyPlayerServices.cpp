#include "LobbyPlayerServices.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "client/battle/army/ArmyPowerCalculatorClient.h"
#include "client/config/ConfigPathStorage.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/features/audio/AudioManager.h"
#include "client/core/ZoomService.h"
#include "client/persistence/assets/BundlesSpriteService.h"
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
#include "meta/state/ICommandProcessor.h"
#include "records/army/ArmyCommands.h"
#include "records/modes/ModesCommands.h"
#include "records/progression/ProgressionCommands.h"
#include "platform/Engine.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Ember {

namespace {

template <class... T>
void Lend(Meta::Core::ServiceLocation::ServiceLocatorCore& battle, Meta::Core::ServiceLocation::IServiceLocator& lobby) {
    (battle.RegisterFrom<T>(lobby), ...);
}

class LobbyCommands final : public Client::IClientCommandProcessor {
public:
    LobbyCommands(std::shared_ptr<Client::IClientCommandProcessor> inner,
                  Meta::Core::ServiceLocation::ServiceLocatorCore& battle,
                  Meta::Core::ServiceLocation::IServiceLocator& lobby,
                  std::function<bool(Client::ICommandInvocation&)> accepts)
        : inner_(std::move(inner)), battle_(battle), lobby_(lobby), accepts_(std::move(accepts)) {}

    void ProcessInvocation(Client::ICommandInvocation& command) override {
        if (!accepts_(command)) return;
        // A command may send another first (the flag's move before the next command): only the
        // outermost one detaches the lobby again, so the outer command still finds it.
        struct Detach {
            LobbyCommands& path;
            ~Detach() {
                if (--path.depth_ == 0) path.battle_.SetParent(nullptr);
            }
        } detach{*this};
        if (depth_++ == 0) battle_.SetParent(&lobby_);
        inner_->ProcessInvocation(command);
    }

private:
    std::shared_ptr<Client::IClientCommandProcessor> inner_;
    Meta::Core::ServiceLocation::ServiceLocatorCore& battle_;
    Meta::Core::ServiceLocation::IServiceLocator& lobby_;
    std::function<bool(Client::ICommandInvocation&)> accepts_;
    int depth_ = 0;
};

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
    // The lobby's widgets still listening draw their icons from the lobby's sprites.
    Lend<Client::BundlesSpriteService>(battle, lobby);
}

void LendPlayerMeta(Meta::Core::ServiceLocation::ServiceLocatorCore& battle,
                    Meta::Core::ServiceLocation::IServiceLocator& lobby) {
    // The battle's start, finish and rewards are the player's meta commands, run by the
    // lobby's processors at the server's time and journalled by the lobby's command path.
    namespace Commands = Meta::CommandProcessor::Commands;
    // The flag's last position goes into the journal just before the next of them (after the
    // war, before its rewards), so it changes nothing of the battle being played.
    Lend<Client::CloudTimeManager, Meta::CommandProcessor::ICommandProcessor<Commands::Battle::BattleStartedCommand>,
         Meta::CommandProcessor::ICommandProcessor<Commands::Levels::LevelServiceCreateRewardsCommand>,
         Meta::CommandProcessor::ICommandProcessor<Commands::Levels::LevelServiceApplyRewardCommand>,
         Meta::CommandProcessor::ICommandProcessor<Commands::Player::SetFlagPositionCommand>>(battle, lobby);
    // Only the commands whose processors were lent reach the player's journal; the others
    // (the set-up's hero move) would change the recorded battle.
    battle.Register<Client::IClientCommandProcessor>(
        LobbyCommandPath(battle, lobby, [&battle](Client::ICommandInvocation& command) {
            try {
                command.ResolveProcessor(battle);
            } catch (const std::exception&) {
                Platform::Engine::Current()->Log("Not journalled in a battle run: " +
                                                 std::string(command.ShortName()) + " " + command.WriteJson());
                return false;
            }
            return true;
        }));
}

std::shared_ptr<Client::IClientCommandProcessor> LobbyCommandPath(
    Meta::Core::ServiceLocation::ServiceLocatorCore& battle, Meta::Core::ServiceLocation::IServiceLocator& lobby,
    std::function<bool(Client::ICommandInvocation&)> accepts) {
    return std::make_shared<LobbyCommands>(lobby.GetInstance<Client::IClientCommandProcessor>(), battle, lobby,
                                           std::move(accepts));
}

}  // namespace Ember
