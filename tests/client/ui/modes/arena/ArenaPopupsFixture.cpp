/*
 * Runs the client's arena and clan services against scripted loopback replies and reads the
 * resulting interface back as texts, sprite names and counts. SetUp creates the services in the
 * order they depend on each other and registers them with the meta, while the wallet for the views
 * goes into the ServiceLocator. When a popup starts a battle, the recording flow writes the
 * request down as a line of text and finishes, so tests compare strings. TearDown closes the
 * popups first, then stops the clan services, and empties the locator before the base fixture is
 * taken down.
 */
#include "ArenaPopupsFixture.h"

#include <sstream>

#include "base/Format.h"
#include "client/core/ServiceLocator.h"
#include "client/features/arena/PvpMatchmakingManager.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/features/arena/PvpVengeanceService.h"
#include "client/features/clans/ClanErrorHandlerService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/features/clans/chat/ClanChatHistoryService.h"
#include "client/net/ServiceAddressPolicy.h"
#include "config/economy/AvatarConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "records/army/PlayerData.h"
#include "platform/ui/Graphic.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/arena/ArenaBattlePopupTypes.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDump.h"

namespace ArenaPopupTests {

// Defined here rather than in the header, which on ABIs with a key function keeps the class's
// vtable in this one object file.
RecordingArenaFlow::~RecordingArenaFlow() = default;

Client::Tasks::Task<void> RecordingArenaFlow::SetupArmies(Client::PvpLeaderBoardItemDto player,
                                                          Client::Net::NetGetOpponentsResult::Opponent opponent,
                                                          Meta::Modes::ArenaBattleType arenaBattleType,
                                                          int32_t battleNumber) {
    // Taken before the call is logged, to show whether the popups were closed by the time the flow
    // was asked.
    PopupsAtSetup.push_back(Client::UIManager::Instance()->OpenedPopups().size());
    // Absent optional values are written as empty text, so a missing nickname shows up as two
    // spaces in a row. The battle type is written as its number.
    Calls.push_back(Ember::Format("SetupArmies {0} {1} vs {2} {3} {4} {5} {6} type {7} battle {8}",
                                  player.Name.value_or(""), player.Power, opponent.MatchToken.value_or(""),
                                  opponent.Nickname.value_or(""), opponent.Avatar.value_or(""), opponent.Power,
                                  opponent.Points, static_cast<int32_t>(arenaBattleType), battleNumber));
    // Makes the function a coroutine, without which it would have to return a Task itself. Nothing
    // is awaited, so once started it runs to the end in one go.
    co_return;
}

// The words "enemy" and "asked by" appear in this overload's text alone, so a test can tell from
// the string which overload was called, even when both ids are empty.
Client::Tasks::Task<void> RecordingArenaFlow::SetupArmies(Client::PvpLeaderBoardItemDto player,
                                                          Client::Net::NetGetOpponentsResult::Opponent opponent,
                                                          std::string enemyId, std::string userAskId,
                                                          Meta::Modes::ArenaBattleType arenaBattleType,
                                                          int32_t battleNumber) {
    PopupsAtSetup.push_back(Client::UIManager::Instance()->OpenedPopups().size());
    Calls.push_back(Ember::Format("SetupArmies {0} {1} vs {2} {3} {4} {5} {6} enemy {7} asked by {8} type {9} battle {10}",
                                  player.Name.value_or(""), player.Power, opponent.MatchToken.value_or(""),
                                  opponent.Nickname.value_or(""), opponent.Avatar.value_or(""), opponent.Power,
                                  opponent.Points, enemyId, userAskId, static_cast<int32_t>(arenaBattleType),
                                  battleNumber));
    co_return;
}

// For a battle that is already prepared there is no opponent to list, so the battle token and
// formation stand in its place. The player's power is left out here.
Client::Tasks::Task<void> RecordingArenaFlow::SetupArmies(Client::PvpLeaderBoardItemDto player,
                                                          Client::Net::NetPrepareBattleResult prepared,
                                                          Meta::Modes::ArenaBattleType arenaBattleType,
                                                          int32_t battleNumber) {
    PopupsAtSetup.push_back(Client::UIManager::Instance()->OpenedPopups().size());
    Calls.push_back(Ember::Format("SetupArmies {0} prepared {1} {2} type {3} battle {4}", player.Name.value_or(""),
                                  prepared.BattleToken.value_or(""), prepared.Formation.value_or(""),
                                  static_cast<int32_t>(arenaBattleType), battleNumber));
    co_return;
}

// Adds to Calls but not to PopupsAtSetup. After a cancel the two lists no longer share indexes:
// with a cancel first, Calls[1] belongs to PopupsAtSetup[0].
void RecordingArenaFlow::CancelCurrentMatchmaking() { Calls.emplace_back("CancelCurrentMatchmaking"); }

RecordingServerSave::~RecordingServerSave() = default;

Client::Tasks::Task<void> RecordingServerSave::SaveAllToServerAsync() {
    ++Saves;
    co_return;
}

SavedBalanceWallet::~SavedBalanceWallet() = default;

// The bound is inclusive: a balance of 100 covers a price of 100. A price of 0 is covered even by
// a currency the wallet has no entry for.
bool SavedBalanceWallet::Has(const Model::Configs::CurrencyConfig& currency, int32_t requiredCount) {
    return Get(currency) >= requiredCount;
}

int32_t SavedBalanceWallet::Get(const Model::Configs::CurrencyConfig& currency) {
    // Refers to the saved wallet and copies nothing, so an amount written by SetBalance is seen on
    // the next read. The key is looked up first, and a currency without an entry counts as 0.
    const auto& amounts = wallet_.Dictionary();
    return amounts.ContainsKey(currency.Key()) ? amounts[currency.Key()] : 0;
}

FixedArmyPower::~FixedArmyPower() = default;

void ArenaPopupsFixture::SetUp() {
    ScreensFixture::SetUp();
    // Comes after the base set-up and before any test can open one of these popups.
    Client::Arena::RegisterArenaBattlePopupTypes();
    api_ = std::make_shared<Client::Net::ServerRequestManager>(
        Client::Net::ServiceAddressPolicy({server_.Url("/handshake")}, ""));
    api_->SetToken(server_.Url("/mm"), "tok");
    meta_->Register<Client::Net::ServerRequestManager>(api_);
    // An empty list still makes a well-formed reply with code 200. It is in place before the
    // services below are initialized, so a request sent from there gets an answer.
    Answer("");
    clan_ = std::make_shared<Client::Net::ClanServerRequestManager>(
        Client::Net::ServiceAddressPolicy({server_.Url("/handshake")}, ""));
    clan_->Initialize(Locator());
    clan_->SetToken(server_.Url("/clan"), "tok");
    meta_->Register<Client::Net::ClanServerRequestManager>(clan_);
    AnswerClan("");

    meta_->Register<Client::IAvatarCollection>(std::make_shared<TableAvatars>(Get<Model::Configs::IConfigManager>()));
    // Season manager before matchmaking manager, because the latter takes it as a constructor
    // argument. Both share the one API client, so their requests all go through the same scripted
    // path.
    seasons_ = std::make_shared<Client::Arena::PvpSeasonManager>(api_);
    seasons_->Initialize(Locator());
    meta_->Register<Client::Arena::PvpSeasonManager>(seasons_);
    matchmaking_ = std::make_shared<Client::Arena::PvpMatchmakingManager>(api_, seasons_);
    matchmaking_->Initialize(Locator());
    meta_->Register<Client::Arena::PvpMatchmakingManager>(matchmaking_);
    vengeance_ = std::make_shared<Client::Arena::PvpVengeanceService>(api_);
    vengeance_->Initialize(Locator());
    meta_->Register<Client::Arena::PvpVengeanceService>(vengeance_);
    myClan_ = std::make_shared<Client::ClanMyClanService>();
    myClan_->Initialize(Locator());
    meta_->Register<Client::ClanMyClanService>(myClan_);
    chatHistory_ = std::make_shared<Client::ClanChatHistoryService>();
    chatHistory_->Initialize(Locator());
    meta_->Register<Client::ClanChatHistoryService>(chatHistory_);
    // The recorders are created with the fixture object, so they exist before SetUp and a test can
    // read them directly after the popup has run.
    meta_->Register<Client::Arena::IArenaFlowManager>(flow_);
    meta_->Register<Client::IServerSave>(save_);
    meta_->Register<Client::IArmyPowerCache>(std::make_shared<FixedArmyPower>());
    // The views' lookups only: the meta keeps its own wallet for the commands.
    Client::ServiceLocator::Instance().Register<Meta::Managers::IPlayerWalletManager>(
        std::make_shared<SavedBalanceWallet>(Section<Meta::Managers::SaveData::PlayerData>().Wallet));
    // A static call, so whatever it resets is shared between tests. It is made here and again in
    // TearDown, which keeps an error popup in one test from affecting the next.
    Client::ClanErrorHandlerService::OnExceptionPopupClosed();
}

void ArenaPopupsFixture::TearDown() {
    // Gives work started by the last tap a chance to finish while its popups and services still
    // exist. The single frame after CloseAllPopups does the same for the closing.
    RunFrames(2);
    Client::UIManager::Instance()->CloseAllPopups();
    RunFrames(1);
    // The reverse of the order in which SetUp initialized them.
    chatHistory_->TearDown();
    myClan_->TearDown();
    Client::ClanErrorHandlerService::OnExceptionPopupClosed();
    // The locator holds the wallet that refers into the saved player data, so it is emptied before
    // the base fixture takes its own state down.
    Client::ServiceLocator::Instance().Wipe();
    ScreensFixture::TearDown();
}

// The text is placed between the brackets as it stands, so the caller supplies complete JSON
// objects and the commas between them. Answer("{},{}") gives a batch with two empty responses.
void ArenaPopupsFixture::Answer(const std::string& responses) {
    server_.Route("POST", "/mm", {.Body = R"({"ResponseCode":200,"Responses":[)" + responses + "]}"});
}

void ArenaPopupsFixture::AnswerClan(const std::string& responses) {
    server_.Route("POST", "/clan", {.Body = R"({"ResponseCode":200,"Responses":[)" + responses + "]}"});
}

// Looks at the nodes visible at the moment of the call, so a test has to ask while the hint is
// still on screen. Labels with empty text are skipped, and a label counts when the hint's name
// occurs anywhere in its path.
std::vector<std::string> ArenaPopupsFixture::Hints() const {
    std::vector<std::string> out;
    for (auto* node : Platform::UiDump::VisibleNodes()) {
        auto label = node->GetComponent<Platform::Label>();
        if (!label || label->Text().empty()) continue;
        if (Platform::UiDump::PathOf(*node).find("UIHintGradient") != std::string::npos) out.push_back(label->Text());
    }
    return out;
}

std::string ArenaPopupsFixture::DumpOf(const std::string& overlay) {
    std::istringstream all(Platform::UiDump::Text());
    std::string dump;
    for (std::string line; std::getline(all, line);) {
        // This is a plain substring search from a slash onward, so a name also matches longer ones
        // that begin with it: "Shop" would keep lines under "/ShopOffer" too. With no match the
        // result is empty.
        if (line.find("/" + overlay) != std::string::npos) dump += line + "\n";
    }
    return dump;
}

// An empty result does not tell a node without a label from a label with no text.
std::string ArenaPopupsFixture::TextAt(Platform::SceneNode& root, const std::string& path) {
    auto label = UiTests::NodeAt(root, path).GetComponent<Platform::Label>();
    return label ? label->Text() : std::string();
}

bool ArenaPopupsFixture::ActiveAt(Platform::SceneNode& root, const std::string& path) {
    return UiTests::NodeAt(root, path).ActiveInHierarchy();
}

void ArenaPopupsFixture::TapOn(Platform::SceneNode& node) {
    // Corners 0 and 2 lie opposite each other, so their average is the middle of the rectangle:
    // (100, 200) and (300, 260) give a tap at (200, 230). World coordinates go to Tap unconverted.
    const auto corners = Platform::RectTransform::Of(node)->GetWorldCorners();
    Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
}

void ArenaPopupsFixture::TapAt(Platform::SceneNode& root, const std::string& path) { TapOn(UiTests::NodeAt(root, path)); }

std::string ArenaPopupsFixture::SpriteAt(Platform::SceneNode& root, const std::string& path) {
    // Both the image and its sprite may be absent, so each is tested before the name is read.
    auto image = UiTests::NodeAt(root, path).GetComponent<Platform::Image>();
    return image && image->GetSprite() ? image->GetSprite()->Name : std::string();
}

// Writes to the same dictionary that SavedBalanceWallet reads, replacing the amount, not adding to
// it.
void ArenaPopupsFixture::SetBalance(const std::string& currency, int32_t amount) {
    Section<Meta::Managers::SaveData::PlayerData>().Wallet.Dictionary().SetItem(currency, amount);
}

size_t ArenaPopupsFixture::OpenPopups() const { return Client::UIManager::Instance()->OpenedPopups().size(); }

// The name and power come back in the flow's text as "Me 4321". The power differs from the 12345
// of FixedArmyPower, so the text also shows which of the two was passed on.
Client::PvpLeaderBoardItemDto ArenaPopupsFixture::Player() {
    Client::PvpLeaderBoardItemDto player;
    player.AvatarId = "avatar_ash_mage";
    player.Name = "Me";
    player.Power = 4321;
    player.Points = 1500;
    return player;
}

}  // namespace ArenaPopupTests
