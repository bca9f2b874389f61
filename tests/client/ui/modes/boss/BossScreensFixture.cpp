/*
 * Prepares the world that boss screens run in and gives tests the means to drive and read it.
 * SetUp extends the boss tables, starts the base fixture, registers the boss services and puts a
 * boss mode in their midst that records its calls. A test then scripts replies with AnswerTo or
 * pushes one with Publish, using the builders for season, progress, board and user, and reads the
 * result through the node helpers. Replies share one envelope and one server route, so a pushed
 * message and an answered request look alike to the services. TearDown closes the popups before it
 * wipes the services.
 */
#include "BossScreensFixture.h"

#include "BossContentRows.h"

#include <boost/json.hpp>

#include "base/Exceptions.h"
#include "client/core/ServiceLocator.h"
#include "client/features/boss/BossLeaderBoardManager.h"
#include "client/features/boss/BossSeasonConfigManager.h"
#include "client/features/boss/BossSeasonManager.h"
#include "client/features/boss/BossSeasonProgressManager.h"
#include "client/features/boss/UserInfoManager.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/RequestManagers.h"
#include "client/persistence/sync/JournalSaveService.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/boss/BossScreenTypes.h"
#include "config/battle/BossConfig.h"
#include "config/economy/AvatarConfig.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDump.h"

namespace BossScreenTests {

RecordingBossMode::~RecordingBossMode() = default;

const Model::Configs::BossConfig* RecordingBossMode::GetCurrentBossConfig() {
    // Null is returned if the table has no such row. The id is the same one that Season puts in
    // its replies, so the mode and the season agree on the boss.
    Model::Configs::BossConfig* boss = nullptr;
    configs_.BossTable()->TryGetValue("ash_golem", boss);
    return boss;
}

std::shared_ptr<const Platform::Sprite> RecordingBossMode::GetLobbyIcon() {
    // Counted so that a test can tell how often the icon was loaded. A new sprite is made on each
    // call, so compare sprites by name and not by pointer.
    ++LobbyIconLoads;
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->Name = "boss_lobby_icon";
    return sprite;
}

std::shared_ptr<const Platform::Sprite> RecordingBossMode::GetIcon() {
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->Name = "boss_icon";
    return sprite;
}

void RecordingBossMode::SetupScene() {
    // Recorded before the throw, so a test that makes the setup fail can still see that it was
    // tried.
    Calls.emplace_back("SetupScene");
    if (FailSetupScene) throw Ember::InvalidOperationException("Current location is not boss location");
}

void RecordingBossMode::SetupForBattle(bool fromAdReplay, bool skipExpireBehaviour) {
    // The first word after the name is the ad replay flag and the second the skip flag, as in
    // "SetupForBattle false true".
    Calls.push_back(std::string("SetupForBattle ") + (fromAdReplay ? "true" : "false") + " " +
                    (skipExpireBehaviour ? "true" : "false"));
}

Client::Tasks::Task<void> RecordingBossMode::FakeFinishEvent(int32_t damage) {
    Calls.push_back("FakeFinishEvent " + std::to_string(damage));
    // There is nothing to wait for, but co_return is what makes this a coroutine and gives the
    // caller a task.
    co_return;
}

void RecordingBossMode::ShowErrorPopup(const std::exception_ptr&, const std::string& description,
                                       const std::vector<std::string>&, std::function<void()> okAction) {
    // Descriptions pile up in order, while just the latest OK action is kept, for a test to call
    // as if the button were pressed. The exception and the string list are dropped.
    Errors.push_back(description);
    LastOk = std::move(okAction);
}

namespace {

// The envelope around the responses. Several go in as one string with commas between them, and
// none gives an empty array under the code 200.
std::string Reply(const std::string& responses) { return R"({"ResponseCode":200,"Responses":[)" + responses + "]}"; }

}  // namespace

void BossScreensFixture::SetUp() {
    // The boss content, and a passive and a hidden ability beside the tentacle at level 1.
    FeatureTesting::AddBossContent(config_);
    auto abilities = FeatureTesting::BundledTable("bossAbility");
    auto infos = FeatureTesting::BundledTable("bossAbilityInfo");
    for (const auto& [ability, lobby] : {std::pair{"ironWarden_ironSkin", true}, std::pair{"tideCaller_weaken", false}}) {
        // A copy of the complete tentacle row, so the new ability has every field a row needs and
        // just the key and ability id differ. The original row stays as it was.
        auto row = abilities.at("ash_golem_1_tentacle").as_object();
        const std::string key = std::string("ash_golem_1_") + ability;
        row["Key"] = key;
        row["AbilityId"] = ability;
        abilities[key] = row;
        const std::string infoKey = std::string("ash_golem_") + ability;
        // The lobby flag is the one difference between the two infos: "ironWarden_ironSkin" may
        // show in the lobby and "tideCaller_weaken" may not. Neither is active.
        infos[infoKey] = boost::json::object{{"Key", infoKey},      {"BossId", "ash_golem"},  {"AbilityInfoId", ability},
                                             {"ShowInBattleUi", true}, {"ShowInLobbyUi", lobby}, {"IsActive", false}};
    }
    // Both tables go in before the base SetUp, so whatever it starts finds the new abilities
    // already there.
    config_.SetTable("bossAbility", boost::json::serialize(abilities));
    config_.SetTable("bossAbilityInfo", boost::json::serialize(infos));
    ScreensFixture::SetUp();
    Client::Boss::RegisterBossScreenTypes();
    authInfo_->SetUserId(PlayerId);
    // An empty needle sets the general answer, so a game request that a test did not script gets a
    // successful reply with no responses.
    AnswerTo("", "");
    // All the boss services are registered before the first Get below, so one that asks for
    // another while it is being built can find it.
    meta_->Register<Client::JournalSaveService>();
    meta_->Register<Client::Boss::BossSeasonManager>();
    meta_->Register<Client::Boss::BossSeasonProgressManager>();
    meta_->Register<Client::Boss::BossSeasonConfigManager>();
    meta_->Register<Client::Boss::BossLeaderBoardManager>();
    meta_->Register<Client::Boss::UserInfoManager>();
    // Listening from the start, as the program's services do.
    Get<Client::Boss::BossSeasonManager>();
    Get<Client::Boss::BossSeasonProgressManager>();
    Get<Client::Boss::BossSeasonConfigManager>();
    Get<Client::Boss::BossLeaderBoardManager>();
    Get<Client::Boss::UserInfoManager>();
    // The fixture keeps its own share of the object it registers, so tests can read its calls and
    // set its failure flag.
    bossMode_ = std::make_shared<RecordingBossMode>(Get<Model::Configs::IConfigManager>());
    meta_->Register<Client::Boss::IBossModeManager>(bossMode_);
    meta_->Register<Client::IAvatarCollection>(std::make_shared<UiTests::TableAvatars>(Get<Model::Configs::IConfigManager>()));
    RunFrames(1);
}

void BossScreensFixture::TearDown() {
    RunFrames(1);
    // Popups close while the services still exist, since closing may need them, and the next frame
    // lets the closing finish. The wipe and the base TearDown must come after that.
    Client::UIManager::Instance()->CloseAllPopups();
    RunFrames(1);
    Client::ServiceLocator::Instance().Wipe();
    ScreensFixture::TearDown();
}

// With a needle the reply goes to requests whose body contains that text, and times is passed on
// as the limit. Without one it becomes the general answer and times is ignored.
void BossScreensFixture::AnswerTo(const std::string& needle, const std::string& responses, int times) {
    if (needle.empty()) {
        server_.Route("POST", "/game", {.Body = Reply(responses)});
        return;
    }
    server_.RouteWhenBodyHas("POST", "/game", needle, {.Body = Reply(responses)}, times);
}

void BossScreensFixture::Publish(const std::string& responses) {
    // The text takes the path of a real server response, with an empty object as the request, so
    // listeners react as they would in play although nothing was sent.
    Get<Client::Net::GameServerRequestManager>().ParseResponseText("{}", Reply(responses));
}

size_t BossScreensFixture::Sent(const std::string& requestName) const {
    size_t count = 0;
    // The whole name must match, so a request whose name merely begins the same way is not
    // counted.
    for (const auto& name : RequestNames()) count += name == requestName ? 1 : 0;
    return count;
}

void BossScreensFixture::SetNow(int64_t now) { cloud_->Initialize(now); }
int64_t BossScreensFixture::Now() const { return cloud_->NotRewoundTimestamp(); }

// The status is "Running" whatever the times say, so a season that is over by the clock is made by
// the times alone.
std::string BossScreensFixture::Season(int32_t number, int64_t startAt, int64_t finishAt) {
    return R"({"BossSeasonInfoResponse":{"BossId":"ash_golem","SeasonNumber":)" + std::to_string(number) +
           R"(,"StartAt":)" + std::to_string(startAt) + R"(,"FinishAt":)" + std::to_string(finishAt) +
           R"(,"Status":"Running"}})";
}

std::string BossScreensFixture::Progress(int64_t damage, int32_t place, int32_t attempts, int32_t maxAttempts,
                                         int64_t resetAt) {
    return R"({"BossProgressResponse":{"Damage":)" + std::to_string(damage) + R"(,"Place":)" + std::to_string(place) +
           R"(,"Attempts":)" + std::to_string(attempts) + R"(,"MaxAttempts":)" + std::to_string(maxAttempts) +
           R"(,"AttemptsResetAt":)" + std::to_string(resetAt) + "}}";
}

std::string BossScreensFixture::Board(int32_t rows, int64_t createdAt, const std::string& heroData) {
    std::string entries;
    for (int32_t i = 0; i < rows; ++i) {
        if (i > 0) entries += ",";
        // Points fall by 1000 a row, so the board is sorted best first: "u0" has 100000 and "u3"
        // has 97000. Row 100 reaches zero and later ones go negative. The hero data goes between
        // quotes as it is, so it must come already escaped.
        entries += R"({"UserId":"u)" + std::to_string(i) + R"(","Points":)" + std::to_string(100000 - i * 1000) +
                   R"(,"HeroData":")" + heroData + R"("})";
    }
    // The board runs out 3600 seconds after it was created, so a test makes a stale one by passing
    // an old creation time.
    return R"({"BossLeaderBoardResponse":{"LeaderBoard":[)" + entries + R"(],"ExpiredAt":)" +
           std::to_string(createdAt + 3600) + R"(,"CreatedAt":)" + std::to_string(createdAt) + "}}";
}

// The nickname comes before the avatar here but after it in the reply. Both are strings, so
// swapped arguments would compile unnoticed.
std::string BossScreensFixture::User(const std::string& id, const std::string& nickname, const std::string& avatar) {
    return R"({"UserInfoResponse":{"UserId":")" + id + R"(","Avatar":")" + avatar + R"(","Nickname":")" + nickname +
           R"("}})";
}

std::string BossScreensFixture::TextAt(Platform::SceneNode& root, const std::string& path) {
    auto label = UiTests::NodeAt(root, path).GetComponent<Platform::Label>();
    // A node without a label gives an empty string, the same as a label with no text, so an
    // expected empty text does not prove that the label exists.
    return label ? label->Text() : std::string();
}

bool BossScreensFixture::ActiveAt(Platform::SceneNode& root, const std::string& path) {
    // A node counts as active only if all its parents are too, so a part of a hidden panel reads
    // as hidden.
    return UiTests::NodeAt(root, path).ActiveInHierarchy();
}

std::string BossScreensFixture::SpriteAt(Platform::SceneNode& root, const std::string& path) {
    auto image = UiTests::NodeAt(root, path).GetComponent<Platform::Image>();
    // Empty both for a node without an image and for an image without a sprite.
    return image && image->GetSprite() ? image->GetSprite()->Name : std::string();
}

void BossScreensFixture::TapAt(Platform::SceneNode& root, const std::string& path) {
    const auto corners = Platform::RectTransform::Of(UiTests::NodeAt(root, path))->GetWorldCorners();
    // Two opposite corners averaged give the middle: (100, 50) and (300, 150) make a tap at (200,
    // 100).
    Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
}

std::vector<std::string> BossScreensFixture::Hints() const {
    std::vector<std::string> out;
    for (auto* node : Platform::UiDump::VisibleNodes()) {
        auto label = node->GetComponent<Platform::Label>();
        if (!label || label->Text().empty()) continue;
        // A hint is known by its place in the tree, so a label counts if any part of its path has
        // this name. Starting from the visible nodes leaves out hints that have already gone.
        if (Platform::UiDump::PathOf(*node).find("UIHintGradient") != std::string::npos) out.push_back(label->Text());
    }
    return out;
}

}  // namespace BossScreenTests
