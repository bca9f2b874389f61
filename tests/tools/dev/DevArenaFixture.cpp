/*
 * Builds an arena with fixed rooms, region and army power, and opens the developer menu on top of
 * it. SetUp fills the room table, lets the base fixture start, then creates the arena managers in
 * the order in which they depend on each other and instantiates the menu last. TearDown takes this
 * apart from the menu downwards and gives the global locator and text source back. In between,
 * tests script server answers with Season, Player and Script, open a panel with ShowPanel and look
 * for its log lines with LogHas.
 */
#include "DevArenaFixture.h"

#include "DevMenuFixture.h"
#include "client/config/Globals.h"
#include "client/core/IArmyPowerCache.h"
#include "client/core/ServiceLocator.h"
#include "client/features/arena/PvpNicknameManager.h"
#include "client/features/arena/PvpOpponentsManager.h"
#include "client/persistence/sections/PvpNicknameManagerSaveData.h"
#include "client/persistence/sections/PvpRoomManagerSaveData.h"
#include "client/ui/framework/IPvpLeagueFinder.h"
#include "client/util/Localization.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/resources/Assets.h"

namespace DevTools::Tests {
namespace {

// A constant army power keeps results that depend on it repeatable. It differs from the 650 in the
// scripted player answer, so a test can tell which of the two was used.
class FixedPower final : public Client::IArmyPowerCache {
public:
    int32_t GetCachedPower() override { return 700; }
};

// Returns one entry of the room table without outer braces, so that several can be joined by
// commas. Room("room_mid", 1000, 2000) gives a room titled title_room_mid for 1000 to 2000 points,
// with one rule used for both generating and settling. The point changes in the simulation rule
// run from 0 to 0. The key goes into the JSON unescaped, so it must not contain quotes.
std::string Room(const std::string& key, int minPoints, int maxPoints) {
    const std::string rule = "{\"Weight\":1,\"MinPoints\":" + std::to_string(minPoints) + ",\"MaxPoints\":" +
                             std::to_string(maxPoints) +
                             ",\"MinPower\":100,\"MaxPower\":200,\"PowerDivider\":10,\"AvatarSetId\":\"avatars_quick_match\"}";
    return "\"" + key + "\":{\"Key\":\"" + key + "\",\"Title_Localized\":\"title_" + key +
           "\",\"MinPoints\":" + std::to_string(minPoints) + ",\"MaxPoints\":" + std::to_string(maxPoints) +
           ",\"TotalCount\":20,\"generationRules\":[" + rule + "],\"settleRules\":[" + rule +
           R"(],"SimulationTiming":{"PlayersPerCycleMin":1,"PlayersPerCycleMax":1,"CycleDuration":3600,"MaxCycles":1},)"
           R"("simulationRules":[{"FilterPointsMin":0,"FilterPointsMax":0,"PointsChangeMin":0,"PointsChangeMax":0}]})";
}

class FixtureTexts final : public Client::ILocalizationSource {
public:
    explicit FixtureTexts(Model::Configs::IConfigManager* manager) : manager_(manager) {}
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override {
        // Wraps the raw pointer in a shared pointer that owns nothing: it shares ownership with an
        // empty one, so dropping it never deletes the manager. The manager must therefore outlive
        // every use of this source.
        return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), manager_);
    }
    std::shared_ptr<Client::ILocalizationManager> LocalizationManager() const override { return nullptr; }

private:
    Model::Configs::IConfigManager* manager_;
};

}  // namespace

void DevArenaFixture::SetUp() {
    // The table is filled before the base SetUp runs, so the rooms are there from the start. The
    // three ranges join without a gap: 1000 ends the first and begins the second, and 2000 does
    // the same for the next pair.
    config_.SetTable("pvpRoom", "{" + Room("room_low", 0, 1000) + "," + Room("room_mid", 1000, 2000) + "," +
                                    Room("room_top", 2000, 3000) + "}");
    ArenaFixture::SetUp();
    DevMenuFixture::RegisterMenuTypes();
    auth_->SetFlags(8);
    saves_->Add(std::make_unique<Client::PvpNicknameManagerSaveData>());
    saves_->Add(std::make_unique<Client::PvpRoomManagerSaveData>());
    Client::ServiceLocator::Instance().SetParent(meta_.get());
    // Called for its effect, not its result: the singleton exists before the fixture's own text
    // source is set, and TearDown points the process source back to it.
    static_cast<void>(Client::Globals::Instance());
    texts_ = std::make_unique<FixtureTexts>(config_.Manager());
    // Only a raw pointer is handed over, so texts_ has to stay alive until TearDown sets another
    // source.
    Client::Localization::SetProcessSource(texts_.get());
    meta_->Register<Client::IArmyPowerCache>(std::make_shared<FixedPower>());
    seasons_ = MakeSeasons();
    meta_->RegisterInterface<Client::IPvpLeagueFinder, Client::Arena::PvpSeasonManager>();
    regions_ = std::make_shared<Client::Arena::PvpRegionManager>();
    // The region is set before the nickname manager receives the region manager, so that it starts
    // with a known one.
    regions_->SetRegion("DE");
    meta_->Register<Client::Arena::PvpRegionManager>(regions_);
    auto nicknames = std::make_shared<Client::Arena::PvpNicknameManager>(api_, regions_);
    nicknames->Initialize(Locator());
    meta_->Register<Client::Arena::PvpNicknameManager>(nicknames);
    // The room manager needs the nickname manager, which needs the region manager. The order of
    // these blocks follows such dependencies, so a block cannot be moved above one whose object it
    // uses.
    rooms_ = std::make_shared<Client::Arena::PvpRoomManager>(nicknames, meta_->GetInstance<Model::Configs::IConfigManager>());
    rooms_->Initialize(Locator());
    meta_->Register<Client::Arena::PvpRoomManager>(rooms_);
    players_ = std::make_shared<Client::Arena::PvpPlayerManager>(api_, seasons_);
    players_->Initialize(Locator());
    meta_->Register<Client::Arena::PvpPlayerManager>(players_);
    auto opponents = std::make_shared<Client::Arena::PvpOpponentsManager>(api_);
    opponents->Initialize(Locator());
    meta_->Register<Client::Arena::PvpOpponentsManager>(opponents);
    // Comes last among the managers, as it takes both the opponents and the seasons created above.
    globals_ = std::make_shared<Client::Arena::PvpGlobalLeaderboardManager>(api_, opponents, authInfo_, seasons_);
    globals_->Initialize(Locator());
    meta_->Register<Client::Arena::PvpGlobalLeaderboardManager>(globals_);
    auto layout = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("dev/DevkeysMenu"));
    // Instantiated after all services are registered, so that the panels' components can find
    // them.
    menu_ = &Engine().Instantiate(*layout);
}

void DevArenaFixture::TearDown() {
    if (menu_ != nullptr) Engine().Destroy(*menu_);
    RunFrames(1);
    // The fixture drops its managers in the reverse of the order in which it made them, so a
    // manager goes before those it was built on.
    globals_.reset();
    players_.reset();
    rooms_.reset();
    regions_.reset();
    seasons_.reset();
    Client::ServiceLocator::Instance().Wipe();
    Client::ServiceLocator::Instance().SetParent(nullptr);
    // The text source is global while texts_ belongs to this fixture, so the pointer has to be
    // replaced before the fixture is destroyed.
    Client::Localization::SetProcessSource(&Client::Globals::Instance());
    ArenaFixture::TearDown();
}

// The season ends 100000 seconds after the fixture's server time, a little under 28 hours, so it
// is still running in a test. Its only league starts at 0 points, and the reward threshold of 1500
// lies within the range of room_mid.
std::string DevArenaFixture::Season() {
    return R"({"GetSeasonInfoResult":{"SeasonKey":"S","SeasonNumber":9,"EndAt":)" +
           std::to_string(FeatureTesting::ServerNow + 100000) +
           R"(,"PvpLeagues":[{"PvpLeagueKey":"league_bronze","MinPoints":0,"SeasonRewards":[]}],)"
           R"("RewardPointsThreshold":1500,"RewardPointsCurrencyId":"gold"}})";
}

// Points and best points are the same, so Player(1500) describes a player who stands at the
// highest score so far.
std::string DevArenaFixture::Player(int32_t points) {
    return R"({"GetPlayerInfoResult":{"Points":)" + std::to_string(points) + R"(,"MaxPoints":)" +
           std::to_string(points) + R"(,"Nickname":"Me","Power":650}})";
}

// Joins the answers with commas and keeps their order, so they must be listed in the order in
// which the requests will be made.
void DevArenaFixture::Script(const std::vector<std::string>& responses) {
    std::string joined;
    for (const auto& response : responses) joined += (joined.empty() ? "" : ",") + response;
    Answer(joined);
}

// Looks at direct children only and returns the first match, or null if there is none.
Platform::SceneNode* DevArenaFixture::Child(Platform::SceneNode& node, const std::string& name) {
    for (const auto& child : node.Children()) {
        if (child->Name() == name) return child.get();
    }
    return nullptr;
}

// Goes down Content and Panels, which the menu layout must contain, and activates the named panel.
// An unknown panel name throws with that name in the message, so a misspelt one is easy to find.
Platform::SceneNode& DevArenaFixture::ShowPanel(const std::string& name) {
    Platform::SceneNode* panel = Child(*Child(*Child(*menu_, "Content"), "Panels"), name);
    if (panel == nullptr) throw std::runtime_error("no panel " + name);
    Engine().SetActive(*panel, true);
    return *panel;
}

// Finds the text anywhere within a console line, with case respected, among all lines the engine
// has kept so far, including those written during SetUp.
bool DevArenaFixture::LogHas(const std::string& text) const {
    for (const auto& line : engine_->ConsoleLines()) {
        if (line.Text.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace DevTools::Tests
