#include "BossBattleClient.h"

#include <typeindex>
#include <typeinfo>
#include <utility>

#include "LobbyPlayerServices.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/IArmyPowerCache.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/features/boss/BossFinishBattleManager.h"
#include "client/features/boss/BossSeasonManager.h"
#include "client/features/boss/BossStartBattleManager.h"
#include "client/net/RequestManagers.h"
#include "client/persistence/sync/JournalSaveService.h"
#include "client/startup/modes/BossManager.h"
#include "config/IConfigManager.h"
#include "meta/progression/MatchRewardsManager.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"
#include "services/ServiceLocatorCore.h"

namespace Ember {

namespace {

namespace BossCommands = Meta::CommandProcessor::Commands::Boss;

}  // namespace

ClientBattleRun::ModeClient BossBattleClient(
    const std::unique_ptr<Meta::Core::ServiceLocation::ServiceLocatorCore>& lobbyServices) {
    ClientBattleRun::ModeClient client;
    client.Lend = [&lobbyServices](Meta::Core::ServiceLocation::IServiceLocator& locator) {
        auto* battle = dynamic_cast<Meta::Core::ServiceLocation::ServiceLocatorCore*>(&locator);
        if (battle == nullptr || !lobbyServices) return;
        auto& lobby = *lobbyServices;
        // The boss hunt's report and reward go through the lobby's pipeline, which journals them
        // and sends them with the journal; the battle's own commands stay unjournaled, as in
        // every client battle run.
        battle->Register<Client::IClientCommandProcessor>(
            LobbyCommandPath(*battle, lobby, [](Client::ICommandInvocation& command) {
                const std::type_index type = command.CommandType();
                return type == typeid(BossCommands::BossFinishBattleCommand) ||
                       type == typeid(BossCommands::BossBattleRewardCommand);
            }));
        // The lobby's pipeline finds a command's processor through the process's locator.
        battle->RegisterFrom<Meta::CommandProcessor::ICommandProcessor<BossCommands::BossFinishBattleCommand>>(lobby);
        battle->RegisterFrom<Meta::CommandProcessor::ICommandProcessor<BossCommands::BossBattleRewardCommand>>(lobby);
        battle->RegisterFrom<Client::CloudTimeManager>(lobby);
        // The rewards are the lobby's rows: the reward rules know a currency by its row.
        battle->RegisterFrom<Model::Configs::IConfigManager>(lobby);
        battle->RegisterFrom<Client::Net::ServerRequestSynchronizationContext>(lobby);
        battle->RegisterFrom<Client::Net::GameServerRequestManager>(lobby);
        battle->RegisterFrom<Client::JournalSaveService>(lobby);
        battle->RegisterFrom<Client::IArmyPowerCache>(lobby);
        battle->RegisterFrom<Meta::Managers::MatchRewardsManager>(lobby);
        battle->RegisterFrom<Client::Boss::BossSeasonManager>(lobby);
        // The lobby's token and finish services are idle now; their ticks make way for the new ones.
        if (Client::CentralizedTimerService::HasInstance()) {
            Client::CentralizedTimerService::Instance()->Kill(Client::Boss::BossStartBattleManager::TimerId, false);
            Client::CentralizedTimerService::Instance()->Kill(Client::Boss::BossFinishBattleManager::TimerId, false);
        }
    };
    client.Make = [](Meta::Core::ServiceLocation::IServiceLocator& locator) {
        locator.Register<Client::Boss::BossStartBattleManager>();
        locator.Register<Client::Boss::BossFinishBattleManager>();
        locator.Register<Client::Managers::BossManager>();
        auto boss = locator.GetInstance<Client::Managers::BossManager>();
        // As the start button does before the fight: the token is asked for now and kept for
        // the finish.
        static_cast<void>(boss->StartBattle());
        return std::make_pair(std::shared_ptr<Client::IBattleServiceFinisherClient>(boss),
                              std::shared_ptr<Battle::IBattleReportServiceSessionStarter>(boss));
    };
    return client;
}

}  // namespace Ember
