#pragma once
// The clan chat rows over the real user info, clan info and arena services: a loopback game
// server answers user infos, a loopback arena server opponents and the player's arena profile,
// the server clock moves only when told, and the arena flow records the battles it is asked for.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ClanFixture.h"
#include "client/features/arena/IArenaFlowManager.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/features/clans/chat/ClanChatMessages.h"
#include "client/net/RequestManagers.h"
#include "platform/SceneNode.h"
#include "platform/resources/AssetBundles.h"

namespace Client {
class UIPageClanChatElement;
}

namespace ClanChatTesting {

class RecordingFlow final : public Client::Arena::IArenaFlowManager {
public:
    ~RecordingFlow() override;
    Client::Tasks::Task<void> SetupArmies(Client::PvpLeaderBoardItemDto player,
                                          Client::Net::NetGetOpponentsResult::Opponent opponent,
                                          Meta::Modes::ArenaBattleType arenaBattleType,
                                          int32_t battleNumber) override;
    Client::Tasks::Task<void> SetupArmies(Client::PvpLeaderBoardItemDto player,
                                          Client::Net::NetGetOpponentsResult::Opponent opponent,
                                          std::string enemyId, std::string userAskId,
                                          Meta::Modes::ArenaBattleType arenaBattleType,
                                          int32_t battleNumber) override;
    Client::Tasks::Task<void> SetupArmies(Client::PvpLeaderBoardItemDto player,
                                          Client::Net::NetPrepareBattleResult prepared,
                                          Meta::Modes::ArenaBattleType arenaBattleType,
                                          int32_t battleNumber) override;
    void CancelCurrentMatchmaking() override {}

    std::vector<std::string> Calls;
};

class ClanChatRowsFixture : public ClanTesting::ClanFixture {
protected:
    ClanChatRowsFixture() : ClanFixture("en") {}
    static constexpr const char* PlayerId = "u-4242";

    void SetUp() override;
    void TearDown() override;
    // The keys of the test's localisation with their texts; description_shared_result_format
    // is left out, so its fallback shows.
    static std::vector<std::pair<std::string, std::string>> Texts();

    // The user infos the game server answers from now on ({"UserInfoResponse":{...}} items).
    void AnswerUsers(const std::vector<std::string>& users);
    // Asks for the users and waits until their infos are cached.
    void CacheUsers(const std::vector<std::string>& userIds);
    // The arena server answers every batch with these response objects.
    void AnswerArena(const std::string& responses);
    // The user info requests sent to the game server, each as its list of ids.
    std::vector<std::string> UserInfoRequests() const;

    std::shared_ptr<Client::UIPageClanChatElement> MakeRow();
    static Platform::SceneNode& Child(Platform::SceneNode& node, const std::string& path);
    static std::string Text(Platform::SceneNode& root, const std::string& path);
    static bool Shown(Platform::SceneNode& root, const std::string& path);

    static std::shared_ptr<Client::ClanChatTextMessage> TextOf(const std::string& id,
                                                               const std::string& sender, int64_t createdAt,
                                                               const std::string& text = "Hi");
    static std::shared_ptr<Client::ClanMembersEntry> Member(const std::string& userId,
                                                            const std::string& roleId);

    std::shared_ptr<Client::Net::ServerRequestManager> api_;
    std::shared_ptr<RecordingFlow> flow_ = std::make_shared<RecordingFlow>();
    std::shared_ptr<Platform::AssetBundles> previousBundles_;
    Platform::SceneNode* canvas_ = nullptr;
};

}  // namespace ClanChatTesting
