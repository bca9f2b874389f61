/*
 * Lets the mode's client screens run against a small meta world instead of the real program. SetUp
 * puts the shipped tables into that world, starts the view fixture on the same rows, and then
 * hands the client's locator services that were already initialized over the world's locator.
 * Commands sent by the screens land in a processor that journals them and applies the ones it
 * knows to those services or to the world, so later reads see the new progress. The order of both
 * SetUp and TearDown matters, because several parts hold plain pointers into the world and the
 * texts.
 */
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
#include "client/ui/screens/UIScreenController.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/army/TutorialManager.h"
#include "records/cheats/CheatCommands.h"
#include "meta/progression/ContentManager.h"
#include "services/economy/IPlayerWalletManager.h"
#include "modes/bramble_siege/gameplay/BrambleSiegeBattleManager.h"
#include "modes/bramble_siege/screens/BrambleSiegeScreenTypes.h"
#include "platform/input/Input.h"
#include "platform/render/Audio.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiDump.h"
#include "support/CoreCanvasStandIn.h"

namespace BrambleSiege::Testing {

namespace {

// A meta service set up over the world's locator, which the client's locator leaves as it is
// (it offers every service it hands out its own locator once).
template <class T>
struct SettledService final : T {
    // Takes the call that the client's locator makes on registration. Without this empty override
    // the service would be set up a second time, over a locator that lacks the world's parts.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
};

template <class T>
std::shared_ptr<T> Settled(Meta::Core::ServiceLocation::IServiceLocator& world) {
    auto service = std::make_shared<SettledService<T>>();
    // The qualified name skips virtual dispatch and runs T's own setup. A plain Initialize call
    // would reach the empty override and leave the service without its world.
    service->T::Initialize(world);
    return service;
}

}  // namespace

// Applies commands synchronously, inside the sender's call. A command whose name matches none of
// the branches is journaled and changes nothing.
struct ScreensFixture::Processor final : Client::IClientCommandProcessor {
    explicit Processor(ScreensFixture& owner) : owner_(owner) {}
    void ProcessInvocation(Client::ICommandInvocation& command) override {
        const std::string name(command.ShortName());
        const std::string json = command.WriteJson();
        // The hook runs first, so when it throws, the command leaves neither a journal line nor a
        // change in the services.
        if (owner_.beforeCommand_) owner_.beforeCommand_(name, json);
        owner_.journal_.push_back("command " + name + " " + json);
        const auto fields = boost::json::parse(json).as_object();
        auto& service = owner_.Service();
        // Reads a field by at, which throws when the key is missing, so a command without an
        // expected field does not pass unnoticed.
        const auto text = [&fields](const char* key) { return std::string(fields.at(key).as_string()); };
        if (name == "BrambleSiegeChapterVisitedCommand") service.SetChapterVisited(text("ChapterKey"));
        if (name == "BrambleSiegeSaveLastChapterCommand") service.SaveLastChapter(text("ChapterKey"));
        if (name == "BrambleSiegeEnablePremiumCommand") service.EnablePremium(text("ChapterKey"));
        if (name == "BrambleSiegeGatherRewardCommand") {
            service.GatherReward(text("ChapterKey"), static_cast<int32_t>(fields.at("ContentLevel").as_int64()),
                                 fields.at("IsPremium").as_bool());
        }
        if (name == "SetTutorialCompletedCommand") {
            // Looked up per command because this fixture registers no tutorial manager itself; a
            // derived one may do so after SetUp. With none registered the command is only
            // journaled.
            auto tutorials = Client::ServiceLocator::Instance().GetInstance<Meta::Managers::TutorialManager>();
            if (tutorials) tutorials->SetTutorialCompleted(text("TutorialName"), fields.at("IsCompleted").as_bool());
        }
        if (name == "CheatBrambleSiegeCompleteLocationCommand") {
            owner_.world_->Run(Meta::CommandProcessor::Commands::Cheats::BrambleSiege::CheatBrambleSiegeCompleteLocationCommand(
                text("LocationConfigKey")));
        }
        if (name == "BrambleSiegeCompletedCommand") {
            std::vector<int32_t> stars;
            // The JSON numbers arrive as 64-bit integers and are narrowed to the type that Win
            // takes.
            for (const auto& star : fields.at("Stars").as_array()) stars.push_back(static_cast<int32_t>(star.as_int64()));
            owner_.world_->Win(text("LocationConfigKey"), stars);
        }
    }

private:
    ScreensFixture& owner_;
};

// Stands in for the wallet and knows one currency. With amount 100, a check for 100 gems succeeds,
// one for 101 fails, and any other currency fails whatever the count.
struct ScreensFixture::Gems final : Meta::Managers::IPlayerWalletManager {
    bool Has(const Model::Configs::CurrencyConfig& currency, int32_t requiredCount) override {
        return currency.Key() == "gems" && amount >= requiredCount;
    }
    // Changes to the balance are ignored, so a purchase or a reward never moves it; only SetGems
    // does.
    void Add(const Model::Configs::CurrencyConfig&, int32_t, const Meta::Economy::CurrencyChangeInfo*) override {}
    int32_t amount = 0;
};

// The texts in English, from the shipped rows (the world's rows carry no language).
struct ScreensFixture::Texts final : Client::ILocalizationSource {
    Texts() : rows(EMBER_SOURCE_DIR "/data/configs", "en") {
        rows.SetFile("/localization/en.json", ReadText(EMBER_SOURCE_DIR "/data/localization/en.json"));
    }
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override {
        // Sharing with an empty owner gives a pointer that owns nothing. The rows belong to this
        // object, which therefore has to outlive every user of the pointer.
        return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), rows.Manager());
    }
    std::shared_ptr<Client::ILocalizationManager> LocalizationManager() const override { return nullptr; }
    Model::Configs::Testing::FixtureConfigManager rows;
};

// The constructor and destructor are defined here because the header only forward-declares the
// types its unique_ptr members hold, and deleting those needs the full types.
ScreensFixture::ScreensFixture() = default;
ScreensFixture::~ScreensFixture() = default;

std::shared_ptr<Model::Configs::IConfigManager> ScreensFixture::MakeConfigs() {
    // Owns nothing, like the pointer in Texts: the rows live in world_, which must exist before
    // this is called and stay until the last reader is gone.
    return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), world_->config.Manager());
}

void ScreensFixture::SetUp() {
    // The world's rows are the shipped ones but for the tables its fixture brings: those of
    // this mode come back from the checkout.
    world_ = std::make_unique<BrambleSiegeTesting::World>();
    const auto shipped = [](const std::string& table) {
        return ReadText(EMBER_SOURCE_DIR "/data/configs/common/" + table + ".json");
    };
    for (const char* table : {"bsChapter", "bsLocation", "rouletteLink", "rouletteLevel", "rewardCurrency", "alias", "constants"}) {
        // Each table passes through TableText, so a derived fixture can add or change rows before
        // any service reads them.
        world_->config.SetTable(table, TableText(table, shipped(table)));
    }
    world_->config.SetFile("/localization/en.json", ReadText(EMBER_SOURCE_DIR "/data/localization/en.json"));
    // Runs after the tables are in place, and before the steps below that need its engine.
    ShippedViewFixture::SetUp();
    Client::RegisterScreenComponentTypes();
    Client::RegisterSharedControlTypes();
    TestSupport::MakeCoreCanvas(Engine());
    pump_ = std::make_unique<Client::Tasks::EngineTaskPump>(engine_);
    texts_ = std::make_unique<Texts>();
    // The source is passed as a raw pointer; texts_ keeps the ownership.
    Client::Localization::SetProcessSource(texts_.get());
    auto& locator = Client::ServiceLocator::Instance();
    auto& meta = world_->locator;
    locator.Register<Meta::Managers::BrambleSiegeService>(Settled<Meta::Managers::BrambleSiegeService>(meta));
    gems_ = std::make_shared<Gems>();
    // The locator sees the interface, while gems_ keeps the concrete type so that SetGems can
    // reach the amount.
    locator.Register<Meta::Managers::IPlayerWalletManager>(std::static_pointer_cast<Meta::Managers::IPlayerWalletManager>(gems_));
    locator.Register<Meta::Managers::CurrencyAlias>(Settled<Meta::Managers::CurrencyAlias>(meta));
    locator.Register<Meta::Managers::ContentManager>(Settled<Meta::Managers::ContentManager>(meta));
    locator.Register<Meta::Managers::MatchRewardsManager>(Settled<Meta::Managers::MatchRewardsManager>(meta));
    processor_ = std::make_shared<Processor>(*this);
    locator.Register<Client::IClientCommandProcessor>(std::static_pointer_cast<Client::IClientCommandProcessor>(processor_));
    flyIn_ = std::make_shared<Client::RecordingCurrencyFlyIn>();
    // Install returns the fly-in it replaces, which is kept so that TearDown can put it back.
    previousFlyIn_ = Client::ICurrencyFlyIn::Install(flyIn_);
    // The lobby's screens first, as the program has them: the mode's two come with them.
    lobbyHooks_ = std::make_unique<Screens::BrambleSiegeLobbyHooks>();
    ASSERT_NE(Client::UIScreenController::Instance(), nullptr);
}

void ScreensFixture::TearDown() {
    // These frames run while all services still stand, so work already queued can finish against
    // live objects.
    RunFrames(2);
    Client::ServiceBus::Instance().Wipe();
    if (Gameplay::BrambleSiegeBattleManager::HasInstance()) {
        auto* manager = Gameplay::BrambleSiegeBattleManager::Instance();
        // The manager's node is destroyed while the engine still exists, so no battle carries over
        // into the next test.
        if (manager->Node() != nullptr) Engine().DestroyImmediate(*manager->Node());
    }
    Client::ICurrencyFlyIn::Install(previousFlyIn_);
    pump_.reset();
    // With the pump gone, tasks that are still pending are run by hand here, before the view
    // fixture and the world go away.
    Client::Tasks::TaskScheduler::Main().RunPending();
    ShippedViewFixture::TearDown();
    lobbyHooks_.reset();
    texts_.reset();
    // Last, because the configs given to the view fixture point into the world without owning it.
    world_.reset();
}

const Model::Configs::BsChapterConfig& ScreensFixture::Chapter(const std::string& key) {
    return *configs_->BsChapterTable()->Item(key);
}

void ScreensFixture::Win(const std::string& location, std::vector<int32_t> stars) { world_->Win(location, std::move(stars)); }

Meta::Managers::BrambleSiegeService& ScreensFixture::Service() {
    return *Client::ServiceLocator::Instance().GetInstance<Meta::Managers::BrambleSiegeService>();
}

Gameplay::BrambleSiegeBattleManager& ScreensFixture::Manager() { return *Gameplay::BrambleSiegeBattleManager::Instance(); }

std::vector<std::string> ScreensFixture::Hints() const {
    std::vector<std::string> out;
    for (auto* node : Platform::UiDump::VisibleNodes()) {
        auto label = node->GetComponent<Platform::Label>();
        // Labels that are visible but blank are not hints on screen and are left out.
        if (!label || label->Text().empty()) continue;
        if (Platform::UiDump::PathOf(*node).find("UIHintGradient") != std::string::npos) out.push_back(label->Text());
    }
    return out;
}

// Goes down one level per name and also finds inactive nodes. For "Safe/Pause" the first round
// cuts 0 to 4, "Safe", and the second 5 to 10, "Pause"; start then becomes 11, past the length of
// 10, and the loop ends. A name without a match gives null.
Platform::SceneNode* ScreensFixture::Find(Platform::SceneNode& root, const std::string& path) {
    Platform::SceneNode* node = &root;
    size_t start = 0;
    while (node != nullptr && start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        Platform::SceneNode* next = nullptr;
        for (const auto& child : node->Children()) {
            // A destroyed child may still be listed, so it is passed over in favour of a live one
            // with the same name. Among live namesakes the first wins.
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
    // A missing node or label yields a text that names the path, so a failed comparison tells
    // which path was wrong.
    return label ? label->Text() : "<no label at " + path + ">";
}

// A node that does not exist counts as inactive, the same as a hidden one, so false alone does not
// prove that the path is right.
bool ScreensFixture::ActiveAt(Platform::SceneNode& root, const std::string& path) {
    auto* node = Find(root, path);
    return node != nullptr && node->ActiveInHierarchy();
}

void ScreensFixture::Tap(Platform::Vector2 at) {
    using Kind = Platform::InputEvent::Kind;
    // Touch down and touch up each get a frame of their own, so the press is seen as held before
    // it is released.
    for (Kind kind : {Kind::TouchDown, Kind::TouchUp}) {
        Platform::InputEvent event;
        event.EventKind = kind;
        event.Position = at;
        Platform::Input::Current()->Inject(event);
        RunFrames(1);
    }
}

void ScreensFixture::SetGems(int32_t amount) { gems_->amount = amount; }

float ScreensFixture::TimeScale() const { return Platform::Time::TimeScale(); }

float ScreensFixture::ModeVolume() const {
    // Stays at 1, full level, when there is no audio or no mixer to ask.
    float level = 1.0f;
    if (audio_ && audio_->Mixer()) audio_->Mixer()->GetFloat("BrambleSiegeVolume", level);
    return level;
}

}  // namespace BrambleSiege::Testing
