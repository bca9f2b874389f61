#pragma once
// The lobby screens with the arena's battle popups registered, the arena API client on a
// loopback path answering every batch with the scripted responses, the clan client on another,
// the avatar collection, and recording stand-ins for the arena flow and the server save.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "client/core/IArmyPowerCache.h"
#include "client/core/IServerSave.h"
#include "client/features/arena/IArenaFlowManager.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/RequestManagers.h"
#include "client/ui/framework/UILobbyElements.h"
#include "config/IConfigManager.h"
#include "platform/resources/Assets.h"
#include "records/economy/PlayerWallet.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client::Arena {
class PvpMatchmakingManager;
class PvpSeasonManager;
class PvpVengeanceService;
}  // namespace Client::Arena
namespace Client {
class ClanChatHistoryService;
class ClanMyClanService;
}  // namespace Client

namespace ArenaPopupTests {

// The flow's calls, in order, as text.
class RecordingArenaFlow final : public Client::Arena::IArenaFlowManager {
public:
    ~RecordingArenaFlow() override;
    Client::Tasks::Task<void> SetupArmies(Client::PvpLeaderBoardItemDto player,
                                          Client::Net::NetGetOpponentsResult::Opponent opponent,
                                          Meta::Modes::ArenaBattleType arenaBattleType, int32_t battleNumber) override;
    Client::Tasks::Task<void> SetupArmies(Client::PvpLeaderBoardItemDto player,
                                          Client::Net::NetGetOpponentsResult::Opponent opponent, std::string enemyId,
                                          std::string userAskId, Meta::Modes::ArenaBattleType arenaBattleType,
                                          int32_t battleNumber) override;
    Client::Tasks::Task<void> SetupArmies(Client::PvpLeaderBoardItemDto player, Client::Net::NetPrepareBattleResult prepared,
                                          Meta::Modes::ArenaBattleType arenaBattleType, int32_t battleNumber) override;
    void CancelCurrentMatchmaking() override;

    std::vector<std::string> Calls;
    // Popups still open when the set-up was asked for.
    std::vector<size_t> PopupsAtSetup;
};

class RecordingServerSave final : public Client::IServerSave {
public:
    ~RecordingServerSave() override;
    Client::Tasks::Task<void> SaveAllToServerAsync() override;
    int Saves = 0;
};

using TableAvatars = UiTests::TableAvatars;

// What the price buttons see of the wallet: the saved balance, read outside any command.
class SavedBalanceWallet final : public Meta::Managers::IPlayerWalletManager {
public:
    explicit SavedBalanceWallet(Meta::Managers::SaveData::PlayerWallet& wallet) : wallet_(wallet) {}
    ~SavedBalanceWallet() override;
    bool Has(const Model::Configs::CurrencyConfig& currency, int32_t requiredCount) override;
    int32_t Get(const Model::Configs::CurrencyConfig& currency) override;
    void Add(const Model::Configs::CurrencyConfig&, int32_t, const Meta::Economy::CurrencyChangeInfo*) override {}

private:
    Meta::Managers::SaveData::PlayerWallet& wallet_;
};

class FixedArmyPower final : public Client::IArmyPowerCache {
public:
    ~FixedArmyPower() override;
    int32_t GetCachedPower() override { return 12345; }
};

class ArenaPopupsFixture : public ScreenTests::ScreensFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every later arena batch is answered with these response objects.
    void Answer(const std::string& responses);
    // Every later clan batch is answered with these.
    void AnswerClan(const std::string& responses);
    // The command names of the arena batches, in order.
    std::vector<std::string> ArenaRequestNames() const { return RequestNames("/mm"); }
    std::vector<std::string> ClanRequests() const { return Requests("/clan"); }

    // The hint texts shown since the test began.
    std::vector<std::string> Hints() const;
    // The label's text at the path below the node; "" without one.
    static std::string TextAt(Platform::SceneNode& root, const std::string& path);
    static bool ActiveAt(Platform::SceneNode& root, const std::string& path);
    void TapOn(Platform::SceneNode& node);
    void TapAt(Platform::SceneNode& root, const std::string& path);
    size_t OpenPopups() const;

    // The UI dump's lines under the overlay of that name.
    static std::string DumpOf(const std::string& overlay);
    // The sprite name an image shows; "" without one.
    static std::string SpriteAt(Platform::SceneNode& root, const std::string& path);
    // Sets the saved balance of the currency.
    void SetBalance(const std::string& currency, int32_t amount);
    // The player's arena row.
    static Client::PvpLeaderBoardItemDto Player();

    std::shared_ptr<Client::Net::ServerRequestManager> api_;
    std::shared_ptr<Client::Net::ClanServerRequestManager> clan_;
    std::shared_ptr<Client::Arena::PvpSeasonManager> seasons_;
    std::shared_ptr<Client::Arena::PvpMatchmakingManager> matchmaking_;
    std::shared_ptr<Client::Arena::PvpVengeanceService> vengeance_;
    std::shared_ptr<Client::ClanMyClanService> myClan_;
    std::shared_ptr<Client::ClanChatHistoryService> chatHistory_;
    std::shared_ptr<RecordingArenaFlow> flow_ = std::make_shared<RecordingArenaFlow>();
    std::shared_ptr<RecordingServerSave> save_ = std::make_shared<RecordingServerSave>();
};

}  // namespace ArenaPopupTests
