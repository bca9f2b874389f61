/*
 * Builds the surroundings in which clan chat rows can be tested without a real backend. SetUp
 * writes config tables and texts, starts the base fixture, then registers the arena, chat and mail
 * services in meta_ and points them at loopback routes. Tests next choose the replies with
 * AnswerUsers and AnswerArena, fill the user cache with CacheUsers and create rows under canvas_
 * with MakeRow. Battles asked for along the way end as text lines in RecordingFlow. SetUp also
 * changes process-wide state such as the service locator's parent and the asset bundles, which
 * TearDown puts back before the base fixture goes.
 */
#include "ClanChatRowsFixture.h"

#include <stdexcept>

#include "ClanIconsFixture.h"
#include "UiTestViews.h"
#include "base/Format.h"
#include "client/config/Globals.h"
#include "client/core/IArmyPowerCache.h"
#include "client/core/ServiceLocator.h"
#include "client/features/arena/PvpOpponentsManager.h"
#include "client/features/arena/PvpPlayerManager.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/features/boss/UserInfoManager.h"
#include "client/features/clans/ClanChatMailShareService.h"
#include "client/features/clans/chat/ClanChatMessageService.h"
#include "client/features/mail/MailClientWrappers.h"
#include "client/net/ServiceAddressPolicy.h"
#include "client/ui/clans/ClanScreenTypes.h"
#include "client/ui/clans/chat/ClanChatSizeProviderScene.h"
#include "client/ui/clans/chat/ClanChatTypes.h"
#include "client/ui/clans/chat/UIPageClanChatElement.h"
#include "client/ui/clans/mail/MailScreenTypes.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/ui/Label.h"

namespace ClanChatTesting {
namespace {

// The argument is a list of JSON objects already joined by commas. An empty string gives
// "Responses":[], a valid reply that holds nothing.
std::string Reply(const std::string& responses) {
    return R"({"ResponseCode":200,"Responses":[)" + responses + "]}";
}

// Answers the same number on every call, so an expected text can spell out the power and does not
// depend on any army.
class FixedPower final : public Client::IArmyPowerCache {
public:
    int32_t GetCachedPower() override { return 4321; }
};

}  // namespace

RecordingFlow::~RecordingFlow() = default;

// Each overload leaves a different line in Calls, so a test can tell from the text which one was
// taken.
Client::Tasks::Task<void> RecordingFlow::SetupArmies(Client::PvpLeaderBoardItemDto,
                                                     Client::Net::NetGetOpponentsResult::Opponent,
                                                     Meta::Modes::ArenaBattleType, int32_t) {
    Calls.push_back("SetupArmies without the asker");
    // Makes the body a coroutine. Without it the function would have to build and return a Task
    // itself.
    co_return;
}

Client::Tasks::Task<void> RecordingFlow::SetupArmies(Client::PvpLeaderBoardItemDto player,
                                                     Client::Net::NetGetOpponentsResult::Opponent opponent,
                                                     std::string enemyId, std::string userAskId,
                                                     Meta::Modes::ArenaBattleType arenaBattleType,
                                                     int32_t battleNumber) {
    // Puts all values into one line, so a test can compare a whole battle with a single string.
    // Optional fields that are not set become empty but keep their spaces: without a nickname, two
    // spaces follow each other between token and avatar. The battle type is written as its number.
    Calls.push_back(Ember::Format(
        "{0} {1} {2} vs {3} {4} {5} {6} {7} enemy {8} asked by {9} type {10} battle {11}",
        player.Name.value_or(""), player.Power, player.Points, opponent.MatchToken.value_or(""),
        opponent.Nickname.value_or(""), opponent.Avatar.value_or(""), opponent.Power, opponent.Points,
        enemyId, userAskId, static_cast<int32_t>(arenaBattleType), battleNumber));
    co_return;
}

Client::Tasks::Task<void> RecordingFlow::SetupArmies(Client::PvpLeaderBoardItemDto,
                                                     Client::Net::NetPrepareBattleResult,
                                                     Meta::Modes::ArenaBattleType, int32_t) {
    Calls.push_back("SetupArmies prepared");
    co_return;
}

// The order matters: the config tables are filled before the base SetUp runs, and meta_ is used
// only after it. Later services are built from earlier ones, so registrations cannot be moved
// freely.
void ClanChatRowsFixture::SetUp() {
    config_.SetTable("clanRole", R"({
        "member": {"Key": "member", "Rank": 10, "Title_Localized": "clan_role_member"},
        "owner": {"Key": "owner", "Rank": 40, "Title_Localized": "clan_role_owner"}})");
    config_.SetTable(
        "clanConstants",
        R"({"MaxMembersCount":20,"NameMinCharacters":3,"NameMaxCharacters":12,"DescriptionMinCharacters":0,)"
        R"("DescriptionMaxCharacters":120,"ChatMinMessageLength":1,"ChatMaxMessageLength":200,)"
        R"("CreateCurrencyId":"gems","CreateCurrencyAmount":500,"EditCurrencyId":"gems","EditCurrencyAmount":100})");
    // The texts the rows translate, each key to a text of its own.
    std::string table = "{";
    // A text is reached in two steps. The table leads from the key to a text id, and the language
    // file from that id to the text: "caption_ago" gives "t_caption_ago", which gives "ago".
    std::string texts = "{";
    for (const auto& [key, text] : Texts()) {
        // A size above 1 means that something follows the opening brace, so the first entry gets
        // no comma. Doubled braces come out as single ones.
        table += Ember::Format(R"({0}"{1}": {{"key": "{1}", "value": "t_{1}"}})", table.size() > 1 ? "," : "",
                               key);
        // The text goes in as an argument, so a "{0}" inside it survives for the rows to fill
        // later. It is not escaped, so a quote or backslash in Texts() would break the JSON.
        texts += Ember::Format(R"({0}"t_{1}": "{2}")", texts.size() > 1 ? "," : "", key, text);
    }
    config_.SetTable("localization", table + "}");
    config_.SetFile("/localization/en.json", texts + "}");
    ClanFixture::SetUp();
    // The locator is process-wide and gets a plain pointer, so TearDown has to clear it before the
    // base fixture is torn down.
    Client::ServiceLocator::Instance().SetParent(meta_.get());
    ClanTesting::RegisterPlayerClanServices(*meta_);
    meta_->Register<Client::Boss::UserInfoManager>();
    api_ = std::make_shared<Client::Net::ServerRequestManager>(
        Client::Net::ServiceAddressPolicy({server_.Url("/handshake")}, ""));
    api_->SetToken(server_.Url("/mm"), "tok");
    meta_->Register<Client::Net::ServerRequestManager>(api_);
    // Gives the arena route a well-formed empty reply before the managers below are set up, so a
    // batch sent before a test chooses its own answer still gets one.
    AnswerArena("");
    auto seasons = std::make_shared<Client::Arena::PvpSeasonManager>(api_);
    seasons->Initialize(Locator());
    meta_->Register<Client::Arena::PvpSeasonManager>(seasons);
    // Takes the season manager in its constructor, so that one has to exist first.
    auto players = std::make_shared<Client::Arena::PvpPlayerManager>(api_, seasons);
    players->Initialize(Locator());
    meta_->Register<Client::Arena::PvpPlayerManager>(players);
    auto opponents = std::make_shared<Client::Arena::PvpOpponentsManager>(api_);
    opponents->Initialize(Locator());
    meta_->Register<Client::Arena::PvpOpponentsManager>(opponents);
    // The fixture keeps the same object in flow_, which lets a test read Calls after the row has
    // started a battle.
    meta_->Register<Client::Arena::IArenaFlowManager>(flow_);
    meta_->Register<Client::IArmyPowerCache>(std::make_shared<FixedPower>());
    meta_->Register<Client::ClanChatMessageService>();
    meta_->Register<Client::ClanChatMailShareService>();
    meta_->RegisterInterface<Client::Net::IClanChatMailShareService, Client::ClanChatMailShareService>();
    meta_->Register<Client::MailClientWrapperService>();
    // Keeps the bundles that were installed before, so TearDown can put them back for the tests
    // that follow.
    previousBundles_ = ClanTesting::InstallClanIcons(*meta_, config_.Manager());
    meta_->Register<Client::IAvatarCollection>(std::make_shared<UiTests::TableAvatars>(*config_.Manager()));
    UiTests::RegisterTestViews();
    Client::RegisterFrameworkComponentTypes();
    Client::RegisterClanScreenTypes();
    Client::RegisterMailScreenTypes();
    Client::RegisterClanChatTypes();
    canvas_ = UiTests::MakeCoreCanvas(Engine()).Node();
    Client::Globals::Instance();
    Client::Localization::SetProcessSource(&texts_);
    // The longest-name string is held in static state and would outlive a test. It is reset here
    // and in TearDown, so a length taken from one test's clanConstants does not reach another.
    Client::AbstractChatSizeProvider::ResetMaxLenghtStringForTests();
}

std::vector<std::pair<std::string, std::string>> ClanChatRowsFixture::Texts() {
    return {{"caption_ago", "ago"},
            {"caption_you", "You"},
            {"caption_i", "I"},
            {"caption_clan_not_member", "Not a member"},
            {"clan_role_member", "Member"},
            {"clan_role_owner", "Owner"},
            {"clan_message_kick", "{0} was removed"},
            {"clan_message_create", "{0} founded {1}"},
            {"clan_message_join", "{0} joined"},
            {"clan_message_revenge_success", "{0} avenged {1}"},
            {"description_error_formation_missing_units", "Units are missing"},
            {"caption_chat_attack_yourself", "Not yourself"}};
}

void ClanChatRowsFixture::TearDown() {
    // Popups are closed first and given two frames, while the services and bundles they may still
    // use are in place.
    Client::UIManager::Instance()->CloseAllPopups();
    RunFrames(2);
    Client::AbstractChatSizeProvider::ResetMaxLenghtStringForTests();
    Platform::AssetBundles::Install(previousBundles_);
    Client::ServiceLocator::Instance().SetParent(nullptr);
    ClanFixture::TearDown();
}

// The reply does not depend on the ids in the request: whoever asks gets all the users listed
// here. Each item must be a complete JSON object, as the items are only joined with commas.
void ClanChatRowsFixture::AnswerUsers(const std::vector<std::string>& users) {
    std::string items;
    for (const auto& user : users)
        items += (items.empty() ? "" : ",") + user;
    server_.RouteWhenBodyHas("POST", "/game", R"("UserInfo")", {.Body = Reply(items)});
}

void ClanChatRowsFixture::CacheUsers(const std::vector<std::string>& userIds) {
    auto& users = Get<Client::Boss::UserInfoManager>();
    // The task is kept in a local variable and frames are run until it is done, so the infos are
    // there when this returns. AnswerUsers has to come first, or the server has no user infos to
    // give.
    auto task = users.GetUsers(userIds);
    RunUntilDone(task);
    RunFrames(1);
}

void ClanChatRowsFixture::AnswerArena(const std::string& responses) {
    server_.Route("POST", "/mm", {.Body = Reply(responses)});
}

std::vector<std::string> ClanChatRowsFixture::UserInfoRequests() const {
    std::vector<std::string> out;
    for (const auto& request : Requests("/game")) {
        // Tells the requests apart by their body, because other game requests such as the mail
        // list go to the same address.
        if (request.find("UserInfo") != std::string::npos)
            out.push_back(request);
    }
    return out;
}

std::shared_ptr<Client::UIPageClanChatElement> ClanChatRowsFixture::MakeRow() {
    auto engine = Platform::Engine::Current();
    auto resource = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
        engine->LoadResource("UI/Clans/UIPageClanChatElement"));
    // The cast gives null both for a missing resource and for one of another type. It throws
    // because gtest's ASSERT macros work only in functions that return void.
    if (resource == nullptr)
        throw std::runtime_error("no row template");
    auto& node = engine->Instantiate(*resource, canvas_);
    return node.GetComponent<Client::UIPageClanChatElement>();
}

Platform::SceneNode& ClanChatRowsFixture::Child(Platform::SceneNode& node, const std::string& path) {
    return UiTests::NodeAt(node, path);
}

std::string ClanChatRowsFixture::Text(Platform::SceneNode& root, const std::string& path) {
    // The label is used without a check, so the path must lead to a node that has one.
    return Child(root, path).GetComponent<Platform::Label>()->Text();
}

bool ClanChatRowsFixture::Shown(Platform::SceneNode& root, const std::string& path) {
    return Child(root, path).ActiveSelf();
}

// Type and the C++ class are both set to the text kind. The id matters beyond the test's own use,
// since row sizes are cached by it.
std::shared_ptr<Client::ClanChatTextMessage> ClanChatRowsFixture::TextOf(const std::string& id,
                                                                         const std::string& sender,
                                                                         int64_t createdAt,
                                                                         const std::string& text) {
    auto message = std::make_shared<Client::ClanChatTextMessage>();
    message->Type = "Text";
    message->MessageId = id;
    message->SenderId = sender;
    message->CreatedAt = createdAt;
    message->Message = text;
    return message;
}

std::shared_ptr<Client::ClanMembersEntry> ClanChatRowsFixture::Member(const std::string& userId,
                                                                      const std::string& roleId) {
    return std::make_shared<Client::ClanMembersEntry>(userId, roleId);
}

}  // namespace ClanChatTesting
