/*
 * Builds the client side of the arena over the base fixture's meta and puts real screens on a
 * canvas driven by synthetic input. SetUp wires the managers in dependency order and installs
 * process-wide state (service locator parent, text source, input, event system, device language),
 * which TearDown hands back before the base fixture goes down. A test first scripts the server's
 * answers from the JSON builders, then opens a template or popup, runs frames, and reads the
 * result through node paths or the UI dump. The static builders and node helpers need no set-up of
 * their own, while Open depends on the canvas that SetUp stores.
 */
#include "ArenaScreensFixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "client/config/Globals.h"
#include "client/core/IArmyPowerCache.h"
#include "client/util/Localization.h"
#include "client/core/ServiceLocator.h"
#include "client/features/arena/PvpNicknameManager.h"
#include "client/features/arena/PvpOpponentsManager.h"
#include "client/persistence/sections/PvpNicknameManagerSaveData.h"
#include "client/persistence/sections/PvpRoomManagerSaveData.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/IPvpLeagueFinder.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/modes/arena/UILeaderboardMenu.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDump.h"
#include "support/CoreCanvasStandIn.h"

namespace ArenaScreenTests {

namespace {

// A constant army power, so that nothing a test shows depends on computing a real one. It differs
// from the 650 that Player puts in the server's profile, which keeps the two sources
// distinguishable.
class FixedPower final : public Client::IArmyPowerCache {
public:
    int32_t GetCachedPower() override { return 700; }
};

// Returns one `"key":{...}` member, not a whole JSON document, so the caller must add the commas
// and the outer braces. The same rule text serves for generation and settling, and it repeats the
// room's own point range. TotalCount is 20, which is why a room board in the tests counts 21 rows
// once the player's own is added.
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

// The game data's English texts through the fixture's own tables.
class FixtureTexts final : public Client::ILocalizationSource {
public:
    explicit FixtureTexts(Model::Configs::IConfigManager* manager) : manager_(manager) {}
    // Wraps the raw pointer with the aliasing constructor and an empty owner: the result is
    // non-null but owns nothing and deletes nothing. The manager therefore has to outlive every
    // pointer handed out here; it belongs to the fixture's config_.
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override {
        return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), manager_);
    }
    std::shared_ptr<Client::ILocalizationManager> LocalizationManager() const override { return nullptr; }

private:
    Model::Configs::IConfigManager* manager_;
};

}  // namespace

// Loads the configs and the English text file once per fixture object, before SetUp runs. The text
// is stored under the path "/localization/en.json" within the fixture's files, not under its path
// on disk.
ArenaScreensFixture::ArenaScreensFixture() {
    config_ = Model::Configs::Testing::FixtureConfigManager(EMBER_SOURCE_DIR "/data/configs", "en");
    std::ifstream in(EMBER_SOURCE_DIR "/data/localization/en.json");
    std::stringstream text;
    text << in.rdbuf();
    config_.SetFile("/localization/en.json", text.str());
}

ArenaScreensFixture::~ArenaScreensFixture() = default;

void ArenaScreensFixture::SetUp() {
    // The rooms replace the table before the base set-up, so anything that reads configs from
    // there on finds these three. Neighbouring ranges share a bound: 1000 ends room_low and starts
    // room_mid.
    config_.SetTable("pvpRoom", "{" + Room("room_low", 0, 1000) + "," + Room("room_mid", 1000, 2000) + "," +
                                    Room("room_top", 2000, 3000) + "}");
    ArenaFixture::SetUp();
    // Both sections are in place before the nickname and room managers are initialized further
    // down.
    saves_->Add(std::make_unique<Client::PvpNicknameManagerSaveData>());
    saves_->Add(std::make_unique<Client::PvpRoomManagerSaveData>());
    // The locator is a process-wide singleton and gets a raw pointer to this test's meta, so
    // TearDown must clear it before the meta is destroyed.
    Client::ServiceLocator::Instance().SetParent(meta_.get());
    // Called for its side effect alone: the singleton exists before the fixture's texts take over
    // as the process source, and TearDown later points that source back at it.
    static_cast<void>(Client::Globals::Instance());
    texts_ = std::make_unique<FixtureTexts>(config_.Manager());
    Client::Localization::SetProcessSource(texts_.get());
    meta_->Register<Client::IArmyPowerCache>(std::make_shared<FixedPower>());

    seasons_ = MakeSeasons();
    // A lookup of the league finder interface now resolves to the season manager, so league
    // queries follow whatever season the test scripted.
    meta_->RegisterInterface<Client::IPvpLeagueFinder, Client::Arena::PvpSeasonManager>();
    regions_ = std::make_shared<Client::Arena::PvpRegionManager>();
    // The region menu entry shows this code in brackets. A test may call SetRegion again later,
    // since regions_ is the same object that is registered in the meta.
    regions_->SetRegion("DE");
    meta_->Register<Client::Arena::PvpRegionManager>(regions_);
    // From here each manager is created after those its constructor takes, then initialized, then
    // registered. Moving one up would pass a null pointer to a constructor: rooms need the
    // nicknames, and the global board needs the opponents and the seasons.
    auto nicknames = std::make_shared<Client::Arena::PvpNicknameManager>(api_, regions_);
    nicknames->Initialize(Locator());
    meta_->Register<Client::Arena::PvpNicknameManager>(nicknames);
    rooms_ = std::make_shared<Client::Arena::PvpRoomManager>(nicknames, meta_->GetInstance<Model::Configs::IConfigManager>());
    rooms_->Initialize(Locator());
    meta_->Register<Client::Arena::PvpRoomManager>(rooms_);
    players_ = std::make_shared<Client::Arena::PvpPlayerManager>(api_, seasons_);
    players_->Initialize(Locator());
    meta_->Register<Client::Arena::PvpPlayerManager>(players_);
    auto opponents = std::make_shared<Client::Arena::PvpOpponentsManager>(api_);
    opponents->Initialize(Locator());
    meta_->Register<Client::Arena::PvpOpponentsManager>(opponents);
    globals_ = std::make_shared<Client::Arena::PvpGlobalLeaderboardManager>(api_, opponents, authInfo_, seasons_);
    globals_->Initialize(Locator());
    meta_->Register<Client::Arena::PvpGlobalLeaderboardManager>(globals_);
    lastSeason_ = std::make_shared<Client::Arena::PvpLastSeasonLeaderboardManager>(api_, authInfo_, seasons_);
    lastSeason_->Initialize(Locator());
    meta_->Register<Client::Arena::PvpLastSeasonLeaderboardManager>(lastSeason_);

    // Component types are registered before any template is opened, because instantiating a
    // template has to find the types its nodes name.
    Client::RegisterSharedControlTypes();
    Client::RegisterFrameworkComponentTypes();
    Platform::ResourceTypes::Register<Client::UIButton>();
    Client::Arena::RegisterArenaBoardAndRewardTypes();
    // Dates show in the device's culture: the tests pin it.
    previousLanguage_ = {Platform::Device::SystemLanguage(), Platform::Device::InstalledUICulture()};
    Platform::Device::SetLanguage("en", "en-us");
    // Install returns the instance it replaces; it is kept so that TearDown can put it back for
    // the next test in the process.
    previousInput_ = Platform::Input::Install(std::make_shared<Platform::Input>());
    previousEvents_ = Platform::EventSystem::Install(std::make_shared<Platform::EventSystem>());
    auto& core = TestSupport::MakeCoreCanvas(Engine());
    // A plain pointer to a node this fixture does not own; Open parents its copies under it.
    canvas_ = core.Node();
}

// Drops the fixture's own references first, dependants before what they were built from, then
// detaches the process-wide hooks. All of this precedes the base TearDown, so no singleton is left
// pointing at this test's meta or texts.
void ArenaScreensFixture::TearDown() {
    lastSeason_.reset();
    globals_.reset();
    players_.reset();
    rooms_.reset();
    regions_.reset();
    seasons_.reset();
    Client::ServiceLocator::Instance().SetParent(nullptr);
    // texts_ dies with the fixture object, so the process source must be moved off it here.
    Client::Localization::SetProcessSource(&Client::Globals::Instance());
    Platform::EventSystem::Install(previousEvents_);
    Platform::Input::Install(previousInput_);
    Platform::Device::SetLanguage(previousLanguage_.first, previousLanguage_.second);
    ArenaFixture::TearDown();
}

// The leagues are written silver, bronze, gold, out of order by MinPoints, so a reader that trusts
// the server's order picks wrong leagues. The season is still running, as EndAt lies 100000 past
// ServerNow, and its key is "S" whatever number is passed.
std::string ArenaScreensFixture::Season(int32_t number) {
    const auto league = [](const std::string& key, int minPoints, int amount) {
        return R"({"PvpLeagueKey":")" + key + R"(","MinPoints":)" + std::to_string(minPoints) +
               R"(,"SeasonRewards":[{"CurrencyId":"gold","Amount":)" + std::to_string(amount) + "}]}";
    };
    return R"({"GetSeasonInfoResult":{"SeasonKey":"S","SeasonNumber":)" + std::to_string(number) + R"(,"EndAt":)" +
           std::to_string(FeatureTesting::ServerNow + 100000) + R"(,"PvpLeagues":[)" + league("league_silver", 1000, 20) +
           "," + league("league_bronze", 0, 10) + "," + league("league_gold", 2000, 30) +
           R"(],"RewardPointsThreshold":1500,"RewardPointsCurrencyId":"gold"}})";
}

// The nickname and power are fixed; tests vary just the current points and the season's maximum.
std::string ArenaScreensFixture::Player(int32_t points, int32_t maxPoints) {
    return R"({"GetPlayerInfoResult":{"Points":)" + std::to_string(points) + R"(,"MaxPoints":)" +
           std::to_string(maxPoints) + R"(,"Nickname":"Me","Power":650}})";
}

// Points fall by one per row from top: Board(3, "WW") gives 5000, 4999 and 4998 for user0 to
// user2. The rows carry no nickname, and zero rows yield an empty but valid Leaders list.
std::string ArenaScreensFixture::Board(int32_t rows, const std::string& region, int32_t top) {
    std::string list;
    for (int32_t i = 0; i < rows; ++i) {
        list += std::string(i == 0 ? "" : ",") + R"({"UserId":"user)" + std::to_string(i) + R"(","Points":)" +
                std::to_string(top - i) + "}";
    }
    return R"({"GetLeaderboardResult":{"Leaders":[)" + list + R"(],"Region":")" + region + R"("}})";
}

// Unlike Board, each row here brings its own nickname and power, and points start at 900.
std::string ArenaScreensFixture::LastSeasonBoard(int32_t rows, const std::string& region) {
    std::string list;
    for (int32_t i = 0; i < rows; ++i) {
        list += std::string(i == 0 ? "" : ",") + R"({"UserId":"old)" + std::to_string(i) + R"(","Points":)" +
                std::to_string(900 - i) + R"(,"Nickname":"Old)" + std::to_string(i) + R"(","Power":10})";
    }
    return R"({"GetSeasonLeaderboardResult":{"Leaders":[)" + list + R"(],"Region":")" + region + R"("}})";
}

// The responses are joined without enclosing brackets, so Answer receives text of the form
// `{...},{...}`.
void ArenaScreensFixture::Script(const std::vector<std::string>& responses) {
    std::string joined;
    for (const auto& response : responses) joined += (joined.empty() ? "" : ",") + response;
    Answer(joined);
}

// Throws when the path is missing or holds something other than a node template, so a wrong path
// fails at once instead of as a null view later.
Platform::SceneNode& ArenaScreensFixture::Open(const std::string& path) {
    const auto original = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource(path));
    if (original == nullptr) throw std::runtime_error("no template " + path);
    auto& node = Engine().Instantiate(*original, canvas_);
    Engine().SetActive(node, true);
    return node;
}

// Walks direct children one path segment at a time: "List/Item" first finds "List", then "Item"
// beneath it. Inactive nodes are found too, which lets tests assert that something is hidden. The
// first live match wins among equal names, and a missing segment throws. An empty path or a
// trailing slash searches for a child with an empty name.
Platform::SceneNode& ArenaScreensFixture::At(Platform::SceneNode& root, const std::string& path) {
    Platform::SceneNode* node = &root;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        Platform::SceneNode* next = nullptr;
        for (const auto& child : node->Children()) {
            // A destroyed node can still be listed among the children, so it is passed over in
            // favour of a live one of the same name.
            if (child->Name() == name && !child->IsDestroyed()) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) throw std::runtime_error("no node " + path);
        node = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return *node;
}

// A node without a label gives a marker text, which makes a comparison fail readably; a missing
// node still throws.
std::string ArenaScreensFixture::TextAt(Platform::SceneNode& root, const std::string& path) {
    const auto label = At(root, path).GetComponent<Platform::Label>();
    return label != nullptr ? label->Text() : "<no label>";
}

// False also when the node itself is on but an ancestor is off.
bool ArenaScreensFixture::ActiveAt(Platform::SceneNode& root, const std::string& path) {
    return At(root, path).ActiveInHierarchy();
}

// Corners 0 and 2 are diagonal opposites, so their mean is the centre: (100, 40) and (300, 100)
// give (200, 70).
void ArenaScreensFixture::TapOn(Platform::SceneNode& node) {
    const auto corners = Platform::RectTransform::Of(node)->GetWorldCorners();
    Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
}

void ArenaScreensFixture::DragBy(Platform::Vector2 from, Platform::Vector2 delta) {
    using Kind = Platform::InputEvent::Kind;
    TestSupport::HeadlessEngineFixture::Send(Kind::PointerDown, from);
    constexpr int Steps = 10;
    for (int i = 1; i <= Steps; ++i) {
        // The cast keeps the fraction from being an integer division, which would be 0 until the
        // last step. A delta of 450 moves 45 pixels per event, and step 10 lands exactly where the
        // release follows.
        TestSupport::HeadlessEngineFixture::Send(Kind::PointerMove, from + delta * (static_cast<float>(i) / Steps));
    }
    TestSupport::HeadlessEngineFixture::Send(Kind::PointerUp, from + delta);
}

// Keeps each line that contains rootName anywhere, as a plain substring match, so a name that is
// part of another one pulls in both. The result is empty when nothing matches.
std::string ArenaScreensFixture::DumpOf(const std::string& rootName) {
    std::string dump;
    std::istringstream lines(Platform::UiDump::Text());
    for (std::string line; std::getline(lines, line);) {
        if (line.find(rootName) != std::string::npos) dump += line + "\n";
    }
    return dump;
}

}  // namespace ArenaScreenTests
