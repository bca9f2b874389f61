#include "BossBattleClient.h"

#include <typeindex>
#include <typeinfo>
#include <utility>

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

// The run's command pipeline: the boss hunt's report and reward go through the lobby's, which
// journals them and sends them with the journal; the battle's own commands stay unjournaled, as
// in every client battle run. While a boss command runs, the process's locator also searches the
// lobby's services, where the player's meta state is kept aside; the battle itself searches
// none of them.
class BossCommandsOnly final : public Client::IClientCommandProcessor {
public:
    BossCommandsOnly(Meta::Core::ServiceLocation::ServiceLocatorCore& process,
                     Meta::Core::ServiceLocation::ServiceLocatorCore& lobby)
        : process_(process), lobby_(lobby), commands_(lobby.GetInstance<Client::IClientCommandProcessor>()) {}
    ~BossCommandsOnly() override;
    void ProcessInvocation(Client::ICommandInvocation& command) override {
        const std::type_index type = command.CommandType();
        if (type != typeid(BossCommands::BossFinishBattleCommand) && type != typeid(BossCommands::BossBattleRewardCommand)) {
            return;
        }
        struct Reach {
            Meta::Core::ServiceLocation::ServiceLocatorCore& process;
            ~Reach() { process.SetParent(nullptr); }
        } reach{process_};
        process_.SetParent(&lobby_);
        commands_->ProcessInvocation(command);
    }

private:
    Meta::Core::ServiceLocation::ServiceLocatorCore& process_;
    Meta::Core::ServiceLocation::ServiceLocatorCore& lobby_;
    std::shared_ptr<Client::IClientCommandProcessor> commands_;
};

BossCommandsOnly::~BossCommandsOnly() = default;

}  // namespace

ClientBattleRun::ModeClient BossBattleClient(
    const std::unique_ptr<Meta::Core::ServiceLocation::ServiceLocatorCore>& lobbyServices) {
    ClientBattleRun::ModeClient client;
    client.Lend = [&lobbyServices](Meta::Core::ServiceLocation::IServiceLocator& locator) {
        auto* battle = dynamic_cast<Meta::Core::ServiceLocation::ServiceLocatorCore*>(&locator);
        if (battle == nullptr || !lobbyServices) return;
        auto& lobby = *lobbyServices;
        battle->Register<Client::IClientCommandProcessor>(std::make_shared<BossCommandsOnly>(*battle, lobby));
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
