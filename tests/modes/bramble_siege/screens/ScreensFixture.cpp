#include "ScreensFixture.h"

#include <boost/json.hpp>

#include <algorithm>

#include "../../../meta/modes/BrambleSiegeFixture.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/Task.h"
#include "client/features/audio/AudioManager.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/ScreenComponentTypes.h"
#include "meta/economy/CurrencyAlias.h"
#include "modes/bramble_siege/gameplay/BrambleSiegeBattleManager.h"
#include "platform/input/Input.h"
#include "platform/render/Audio.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiDump.h"
#include "support/CoreCanvasStandIn.h"

namespace BrambleSiege::Testing {

namespace {

// The meta's reward rows of the shipped tracks, in the world's own currencies.
constexpr const char* kTrackRewards = R"({
  "reward_gold_small": {"key": "reward_gold_small", "Type": "gold", "Count": 250},
  "reward_gold_large": {"key": "reward_gold_large", "Type": "gold", "Count": 1000},
  "chest_troops_small": {"key": "chest_troops_small", "Type": "gems", "Count": 5}
})";

// A meta service set up over the world's locator, which the client's locator leaves as it is
// (it offers every service it hands out its own locator once).
template <class T>
struct SettledService final : T {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
};

template <class T>
std::shared_ptr<T> Settled(Meta::Core::ServiceLocation::IServiceLocator& world) {
    auto service = std::make_shared<SettledService<T>>();
    service->T::Initialize(world);
    return service;
}

}  // namespace

struct ScreensFixture::Processor final : Client::IClientCommandProcessor {
    explicit Processor(ScreensFixture& owner) : owner_(owner) {}
    void ProcessInvocation(Client::ICommandInvocation& command) override {
        const std::string name(command.ShortName());
        const std::string json = command.WriteJson();
        owner_.journal_.push_back("command " + name + " " + json);
        const auto fields = boost::json::parse(json).as_object();
        auto& service = owner_.world_->Service();
        const auto text = [&fields](const char* key) { return std::string(fields.at(key).as_string()); };
        if (name == "BrambleSiegeChapterVisitedCommand") service.SetChapterVisited(text("ChapterKey"));
        if (name == "BrambleSiegeSaveLastChapterCommand") service.SaveLastChapter(text("ChapterKey"));
        if (name == "BrambleSiegeEnablePremiumCommand") service.EnablePremium(text("ChapterKey"));
        if (name == "BrambleSiegeGatherRewardCommand") {
            service.GatherReward(text("ChapterKey"), static_cast<int32_t>(fields.at("ContentLevel").as_int64()),
                                 fields.at("IsPremium").as_bool());
        }
        if (name == "BrambleSiegeCompletedCommand") {
            std::vector<int32_t> stars;
            for (const auto& star : fields.at("Stars").as_array()) stars.push_back(static_cast<int32_t>(star.as_int64()));
            owner_.world_->Win(text("LocationConfigKey"), stars);
        }
    }

private:
    ScreensFixture& owner_;
};

ScreensFixture::ScreensFixture() = default;
ScreensFixture::~ScreensFixture() = default;

void ScreensFixture::SetUp() {
    ShippedViewFixture::SetUp();
    Client::RegisterScreenComponentTypes();
    Client::RegisterSharedControlTypes();
    TestSupport::MakeCoreCanvas(Engine());
    pump_ = std::make_unique<Client::Tasks::EngineTaskPump>(engine_);
    world_ = std::make_unique<BrambleSiegeTesting::World>();
    const auto shipped = [](const std::string& table) {
        return ReadText(EMBER_SOURCE_DIR "/data/configs/common/" + table + ".json");
    };
    for (const char* table : {"bsChapter", "bsLocation", "rouletteLink", "rouletteLevel"}) {
        world_->config.SetTable(table, shipped(table));
    }
    world_->config.SetTable("rewardCurrency", kTrackRewards);
    world_->config.SetTable("alias", shipped("alias"));
    world_->config.SetTable("constants", R"({"NewCampaignBalanceVersion": 0, "BsMaxChapterAvailable": 2,
        "BattleGoldLimit": {"Campaign": 100, "Arena": 10, "HeadHunt": 40, "Library": 0}})");
    // Resolved over the world's own locator before the client's can initialise it again.
    static_cast<void>(world_->Service().IsAvailable());
    auto& locator = Client::ServiceLocator::Instance();
    auto& meta = world_->locator;
    locator.Register<Meta::Managers::BrambleSiegeService>(meta.GetInstance<Meta::Managers::BrambleSiegeService>());
    locator.Register<Meta::Managers::IPlayerWalletManager>(meta.GetInstance<Meta::Managers::IPlayerWalletManager>());
    locator.Register<Meta::Managers::CurrencyAlias>(Settled<Meta::Managers::CurrencyAlias>(meta));
    locator.Register<Meta::Managers::MatchRewardsManager>(Settled<Meta::Managers::MatchRewardsManager>(meta));
    processor_ = std::make_shared<Processor>(*this);
    locator.Register<Client::IClientCommandProcessor>(std::static_pointer_cast<Client::IClientCommandProcessor>(processor_));
    flyIn_ = std::make_shared<Client::RecordingCurrencyFlyIn>();
    previousFlyIn_ = Client::ICurrencyFlyIn::Install(flyIn_);
}

void ScreensFixture::TearDown() {
    RunFrames(2);
    Client::ServiceBus::Instance().Wipe();
    if (Gameplay::BrambleSiegeBattleManager::HasInstance()) {
        auto* manager = Gameplay::BrambleSiegeBattleManager::Instance();
        if (manager->Node() != nullptr) Engine().DestroyImmediate(*manager->Node());
    }
    Client::ICurrencyFlyIn::Install(previousFlyIn_);
    pump_.reset();
    Client::Tasks::TaskScheduler::Main().RunPending();
    ShippedViewFixture::TearDown();
    world_.reset();
}

const Model::Configs::BsChapterConfig& ScreensFixture::Chapter(const std::string& key) {
    return *configs_->BsChapterTable()->Item(key);
}

void ScreensFixture::Win(const std::string& location, std::vector<int32_t> stars) { world_->Win(location, std::move(stars)); }

Gameplay::BrambleSiegeBattleManager& ScreensFixture::Manager() { return *Gameplay::BrambleSiegeBattleManager::Instance(); }

std::vector<std::string> ScreensFixture::Hints() const {
    std::vector<std::string> out;
    for (auto* node : Platform::UiDump::VisibleNodes()) {
        auto label = node->GetComponent<Platform::Label>();
        if (!label || label->Text().empty()) continue;
        if (Platform::UiDump::PathOf(*node).find("UIHintGradient") != std::string::npos) out.push_back(label->Text());
    }
    return out;
}

Platform::SceneNode* ScreensFixture::Find(Platform::SceneNode& root, const std::string& path) {
    Platform::SceneNode* node = &root;
    size_t start = 0;
    while (node != nullptr && start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        Platform::SceneNode* next = nullptr;
        for (const auto& child : node->Children()) {
            if (child->Name() == name && !child->IsDestroyed()) {
                next = child.get();
                break;
            }
        }
        node = next;
        start = end + 1;
    }
    return node;
}

std::string ScreensFixture::TextAt(Platform::SceneNode& root, const std::string& path) {
    auto* node = Find(root, path);
    auto label = node != nullptr ? node->GetComponent<Platform::Label>() : nullptr;
    return label ? label->Text() : "<no label at " + path + ">";
}

bool ScreensFixture::ActiveAt(Platform::SceneNode& root, const std::string& path) {
    auto* node = Find(root, path);
    return node != nullptr && node->ActiveInHierarchy();
}

void ScreensFixture::Tap(Platform::Vector2 at) {
    using Kind = Platform::InputEvent::Kind;
    for (Kind kind : {Kind::TouchDown, Kind::TouchUp}) {
        Platform::InputEvent event;
        event.EventKind = kind;
        event.Position = at;
        Platform::Input::Current()->Inject(event);
        RunFrames(1);
    }
}

float ScreensFixture::TimeScale() const { return Platform::Time::TimeScale(); }

float ScreensFixture::ModeVolume() const {
    float level = 1.0f;
    if (audio_ && audio_->Mixer()) audio_->Mixer()->GetFloat("BrambleSiegeVolume", level);
    return level;
}

}  // namespace BrambleSiege::Testing
