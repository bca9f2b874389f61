/*
 * Builds mailbox screen tests on top of the lobby fixture: JSON builders make letters and batch
 * replies, and a loopback server hands them to the real mail client. A test passes builder output
 * to Letters(), which fetches it into the client's cache, then opens a popup with OpenInbox() or
 * OpenLetter() and reads or clicks its nodes by path. SetUp() swaps two globally installed hooks,
 * the currency fly-in and the back-key targets, and TearDown() has to put them back. Flown(),
 * Hints(), LogLines() and Sent() report what the screens did.
 */
#include "MailScreensFixture.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "UiTestViews.h"
#include "client/core/ServiceLocator.h"
#include "client/features/clans/ClanChatMailShareService.h"
#include "client/features/clans/chat/ClanChatMessageService.h"
#include "client/features/mail/MailClientWrappers.h"
#include "client/features/server_configs/ServerConfigRewardsRequester.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/ServiceAddressPolicy.h"
#include "client/ui/clans/mail/MailScreenTypes.h"
#include "client/ui/clans/mail/UIPopupMail.h"
#include "client/ui/clans/mail/UIPopupMailMessage.h"
#include "client/ui/framework/UIComponentBase.h"
#include "client/ui/framework/UIManager.h"
#include "meta/modes/BossRewardsManager.h"
#include "meta/modes/MailService.h"
#include "meta/modes/PvpRewardManager.h"
#include "platform/HeadlessEngine.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiDump.h"

namespace MailScreenTests {
namespace {

// Takes response objects already joined by commas. An empty string gives an empty Responses array,
// so Reply("") means a successful batch with nothing in it.
std::string Batch(const std::string& responses) { return R"({"ResponseCode":200,"Responses":[)" + responses + "]}"; }

}  // namespace

// The points text is spliced in raw, so a caller can pass an object, {} or null. The rank reward
// is fixed at 70 gold, which the arena panel tests expect to see in the rewards stage.
std::string Arena(const std::string& id, const std::string& points, bool gathered, int64_t created, int64_t expire,
                  int32_t maxPoints, int32_t threshold) {
    return R"({"mailId":")" + id + R"(","letterCreateAt":)" + std::to_string(created) + R"(,"letterExpireAt":)" +
           std::to_string(expire) + R"(,"isRewardGathered":)" + (gathered ? "true" : "false") +
           R"(,"rankReward":{"gold":70},"pointsReward":)" + points +
           R"(,"seasonNumber":4,"leagueId":"league_bronze","place":12,"seasonKey":"s-)" + id +
           R"(","seasonStartAt":1767225600,"seasonFinishAt":1767830400,"maxPoints":)" + std::to_string(maxPoints) +
           R"(,"rewardPointsThreshold":)" + std::to_string(threshold) + "}";
}

// The members text follows the isRewardGathered value with no separator, so it must be empty or
// start with its own comma.
std::string Boss(const std::string& id, const std::string& members, bool gathered, int64_t created, int64_t expire,
                 const std::string& bossId) {
    return R"({"mailId":")" + id + R"(","letterCreateAt":)" + std::to_string(created) + R"(,"letterExpireAt":)" +
           std::to_string(expire) + R"(,"isRewardGathered":)" + (gathered ? "true" : "false") + members +
           R"(,"seasonNumber":3,"place":4,"bossId":")" + bossId + R"(","seasonStartAt":1767225600})";
}

// Both league ids are put in quotes, so an empty argument becomes an empty JSON string, not null.
// The places are fixed at 2 and 30, and the league table of the race tests has ranges that hold
// them.
std::string Race(const std::string& id, const std::string& local, const std::string& global, bool gathered,
                 int64_t created) {
    return R"({"mailId":")" + id + R"(","letterCreateAt":)" + std::to_string(created) +
           R"(,"letterExpireAt":4000000000,"isRewardGathered":)" + (gathered ? "true" : "false") +
           R"(,"placeLocal":2,"placeGlobal":30,"raceConfigId":"race_temple","raceId":"r-1","localLeagueRewardId":")" +
           local + R"(","globalLeagueRewardId":")" + global + R"("})";
}

// Expects whole named arrays, such as "RaceLetters":[...], joined by commas and without outer
// braces.
std::string List(const std::string& members) { return R"({"MailListResponse":{)" + members + "}}"; }

void MailScreensFixture::SetUp() {
    ScreensFixture::SetUp();
    Client::RegisterMailScreenTypes();
    clan_ = std::make_shared<Client::Net::ClanServerRequestManager>(
        Client::Net::ServiceAddressPolicy({server_.Url("/handshake")}, ""));
    clan_->Initialize(Locator());
    // Sends clan requests to the /clan route, whose answers ReplyClan() sets.
    clan_->SetToken(server_.Url("/clan"), "tok");
    meta_->Register<Client::Net::ClanServerRequestManager>(clan_);
    meta_->Register<Client::ClanChatMessageService>();
    meta_->Register<Client::ClanChatMailShareService>();
    meta_->RegisterInterface<Client::Net::IClanChatMailShareService, Client::ClanChatMailShareService>();
    meta_->Register<Client::MailClientWrapperService>();
    meta_->Register<Client::MailServiceClient>();
    rewards_ = std::make_shared<Client::ServerConfigs::ServerConfigRewardsRequester>();
    meta_->Register<Client::ServerConfigs::ServerConfigRewardsRequester>(rewards_);
    rewards_->Initialize(Locator());
    previousFlyIn_ = Client::ICurrencyFlyIn::Install(flyIn_);
    previousTargets_ = Client::BackKeyTargets::Current();
    // Only the gacha target changes in this copy, so the other back-key targets stay as the base
    // fixture left them.
    auto targets = previousTargets_;
    targets.Gacha = gacha_;
    Client::BackKeyTargets::Install(std::move(targets));
    // Both paths start with an empty success, so a request made before the test sets its own reply
    // still gets an answer.
    Reply("");
    ReplyClan("");
}

// Popups close while the test's hooks and services are still in place, with frames run before and
// after. The base fixture goes last because everything here was built on top of it.
void MailScreensFixture::TearDown() {
    RunFrames(2);
    Client::UIManager::Instance()->CloseAllPopups();
    RunFrames(1);
    // These hooks are installed globally and would otherwise carry this test's objects into the
    // next one.
    Client::BackKeyTargets::Install(previousTargets_);
    Client::ICurrencyFlyIn::Install(previousFlyIn_);
    rewards_->TearDown();
    clan_.reset();
    ScreensFixture::TearDown();
}

void MailScreensFixture::Reply(const std::string& responses) {
    server_.Route("POST", "/game", {.Body = Batch(responses)});
}

void MailScreensFixture::ReplyClan(const std::string& responses) {
    server_.Route("POST", "/clan", {.Body = Batch(responses)});
}

// Waits up to 300 pumps, at least 600 ms, for the fetch. The reply is then reset so that later
// batches do not carry the list again. A failed assertion leaves only this helper, not the calling
// test.
void MailScreensFixture::Letters(const std::string& members) {
    Reply(List(members));
    auto fetched = Mail().GetMailsAsync(true);
    for (int i = 0; i < 300 && !fetched.IsCompleted(); ++i) Pump(1);
    ASSERT_TRUE(fetched.IsCompleted());
    Reply("");
}

Client::MailDataPtr MailScreensFixture::Letter(const std::string& id) { return Mail().GetMailFromCache(id); }

// The sleep gives the server's side real time: Pump(4) takes at least 8 ms. Tests that count
// animation frames use RunFrames() instead.
void MailScreensFixture::Pump(int frames) {
    for (int i = 0; i < frames; ++i) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

size_t MailScreensFixture::Sent(const std::string& name) const {
    const auto names = RequestNames("/game");
    return static_cast<size_t>(std::count(names.begin(), names.end(), name));
}

Client::UIPopupMail* MailScreensFixture::OpenInbox() {
    Client::UIManager::Instance()->ActivatePopup<Client::UIPopupMail>(std::make_shared<Client::UISetupPopupMailInbox>());
    Pump(4);
    return Client::UIManager::Instance()->FindPopup<Client::UIPopupMail>().get();
}

// The letter must already be in the cache, so Letters() comes first. The result is null if the
// popup is not showing after the four frames.
Client::UIPopupMailMessage* MailScreensFixture::OpenLetter(const std::string& id) {
    Client::UIManager::Instance()->ActivatePopup<Client::UIPopupMailMessage>(
        std::make_shared<Client::UISetupPopupMailMessage>(Letter(id)));
    Pump(4);
    return Letter();
}

// A popup that the manager still finds but whose node is inactive counts as no letter, so tests
// can compare with null to see that it closed.
Client::UIPopupMailMessage* MailScreensFixture::Letter() const {
    auto popup = Client::UIManager::Instance()->FindPopup<Client::UIPopupMailMessage>();
    return popup && popup->Node() && popup->Node()->ActiveInHierarchy() ? popup.get() : nullptr;
}

Platform::SceneNode& MailScreensFixture::InboxRoot() {
    return *Client::UIManager::Instance()->FindPopup<Client::UIPopupMail>()->Node();
}

Platform::SceneNode& MailScreensFixture::LetterRoot() {
    return *Client::UIManager::Instance()->FindPopup<Client::UIPopupMailMessage>()->Node();
}

// A node without a label reads as an empty string.
std::string MailScreensFixture::TextAt(Platform::SceneNode& root, const std::string& path) {
    auto label = UiTests::NodeAt(root, path).GetComponent<Platform::Label>();
    return label ? label->Text() : std::string();
}

bool MailScreensFixture::ActiveAt(Platform::SceneNode& root, const std::string& path) {
    return UiTests::NodeAt(root, path).ActiveInHierarchy();
}

// Calls the component's click handler directly, without pointer input.
void MailScreensFixture::Click(Platform::SceneNode& root, const std::string& path) {
    UiTests::NodeAt(root, path).GetComponent<Client::UIComponentBase>()->PerformNormalClick();
}

std::vector<std::string> MailScreensFixture::LogLines() const {
    std::vector<std::string> out;
    for (const auto& line : const_cast<MailScreensFixture*>(this)->Engine().ConsoleLines()) out.push_back(line.Text);
    return out;
}

std::vector<std::string> MailScreensFixture::Hints() const {
    std::vector<std::string> out;
    for (auto* node : Platform::UiDump::VisibleNodes()) {
        auto label = node->GetComponent<Platform::Label>();
        if (!label || label->Text().empty()) continue;
        if (Platform::UiDump::PathOf(*node).find("UIHintGradient") != std::string::npos) out.push_back(label->Text());
    }
    return out;
}

// Keeps the order of the calls, so tests can check the sequence of flights. A manager missing from
// the locator matches nothing, and its flights fall through to "other".
std::vector<std::string> MailScreensFixture::Flown() const {
    auto& locator = const_cast<MailScreensFixture*>(this)->Locator();
    const auto mail = locator.GetInstance<Meta::Managers::MailService>();
    const auto boss = locator.GetInstance<Meta::Managers::BossRewardsManager>();
    const auto pvp = locator.GetInstance<Meta::Managers::PvpRewardManager>();
    std::vector<std::string> out;
    for (const auto& call : flyIn_->Calls) {
        if (mail && call.Placement == mail->Placement) {
            out.emplace_back("mail");
        } else if (boss && call.Placement == boss->SeasonRewardPlacement) {
            out.emplace_back("boss");
        } else if (pvp && call.Placement == pvp->SeasonEndPlacementLeague) {
            out.emplace_back("league");
        } else if (pvp && call.Placement == pvp->SeasonEndPlacementPoints) {
            out.emplace_back("points");
        } else {
            out.emplace_back("other");
        }
    }
    return out;
}

}  // namespace MailScreenTests
