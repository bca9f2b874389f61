// The currency bar's reward fly-in: one call with 10 delayed soft rewards of one placement,
// each flown as a few pooled icons, run to its end. Allocations per call after warm-up: only
// the flights' closures and tweens (the icons come from the pool, the query lists are reused).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "CountingAllocator.h"
#include "client/config/Globals.h"
#include "client/core/ServiceLocator.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/shop/currency/UICurrency.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "config/IConfigStoragePrewarmer.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/PlatformSettings.h"
#include "platform/ui/Canvas.h"
#include "records/economy/RewardManagerSaveData.h"
#include "services/ServiceLocatorCore.h"
#include "services/economy/IPlayerWalletManager.h"
#include "services/economy/IRewardManager.h"

namespace {

using Meta::Managers::SaveData::Reward::RewardManagerSaveDataCurrency;

// The reward manager the bar talks to, reduced to a list that play() fills. GetDelayedRewards
// hands out the same shared objects that sit in Pending, so what the bar completes is taken off
// those entries and not off copies.
class Rewards final : public Meta::Managers::IRewardManager {
public:
    void AddCurrencyDelayed(const Model::Configs::CurrencyConfig&, int32_t, Meta::Core::PlacementTokenPtr,
                            const Meta::Economy::CurrencyChangeInfo&) override {}
    void AddBattlePassPointsDelayed(const std::string&, int32_t, Meta::Core::PlacementTokenPtr) override {}
    void GetDelayedRewards(const Meta::Core::PlacementTokenPtr& token,
                           std::vector<std::shared_ptr<DelayedReward>>& result) override {
        // The caller's vector is emptied before it is filled, so results never add up over calls,
        // and a list the caller keeps needs no new memory once it has grown.
        result.clear();
        for (const auto& reward : Pending) {
            // Tokens are matched as pointers: a reward is returned only for the very token object
            // it was made with. Its remaining count is not looked at, so a completed reward is
            // still returned while it is in Pending.
            if (reward->GetPlacement() == token) result.push_back(reward);
        }
    }
    void CompleteEachPiece(DelayedReward& reward, int32_t amount) override {
        // The cast is not checked at run time, so Pending may hold only
        // RewardManagerSaveDataCurrency objects. The amount comes off as given: a piece of 10 from
        // a count of 47 leaves 37.
        static_cast<RewardManagerSaveDataCurrency&>(reward).ChangeCount -= amount;
    }
    // Drops whatever the single pieces have left to zero. The entry itself stays in Pending until
    // the next play() clears the list.
    void CompleteTransaction(DelayedReward& reward) override { static_cast<RewardManagerSaveDataCurrency&>(reward).ChangeCount = 0; }
    std::vector<std::shared_ptr<DelayedReward>> Pending;
};

// The balance is fixed and Add does nothing, so every call starts from the same wallet state
// however many rewards have been flown before.
class Wallet final : public Meta::Managers::IPlayerWalletManager {
public:
    int32_t Get(const Model::Configs::CurrencyConfig&) override { return 1000; }
    void Add(const Model::Configs::CurrencyConfig&, int32_t, const Meta::Economy::CurrencyChangeInfo*) override {}
};

// Every kind of reward starts from the same point, so the start of a flight is the same in each
// call.
class Point final : public Client::IDelayedRewardEmitSource {
public:
    Platform::Vector2 GetEmitSoftPosition() const override { return {10, 10}; }
    Platform::Vector2 GetEmitHardPosition() const override { return {10, 10}; }
    Platform::Vector2 GetEmitBattlePassPointsPosition() const override { return {10, 10}; }
    Platform::Vector2 GetEmitTroopChestPosition() const override { return {10, 10}; }
    Platform::Vector2 GetEmitHeroChestPosition() const override { return {10, 10}; }
    Platform::Vector2 GetEmitHuntMedalPosition() const override { return {10, 10}; }
    Platform::Vector2 GetEmitTalentCurrencyPosition() const override { return {10, 10}; }
};

// Gives the text code its configs and a null localization manager. The benchmark registers a plain
// pointer to this object, so it must outlive its time as the process source.
class Texts final : public Client::ILocalizationSource {
public:
    explicit Texts(std::shared_ptr<Model::Configs::IConfigManager> configs) : configs_(std::move(configs)) {}
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override { return configs_; }
    std::shared_ptr<Client::ILocalizationManager> LocalizationManager() const override { return nullptr; }

private:
    std::shared_ptr<Model::Configs::IConfigManager> configs_;
};

// One iteration is one whole play(): refilling the rewards, the call and the frames that follow,
// and the reported time covers all of them. The allocation counter is narrower and covers the call
// alone.
void BM_TryPlayAnimationEvent(benchmark::State& state) {
    const int rewardsPerCall = static_cast<int>(state.range(0));
    // Templates from the source tree, so the run does not depend on the working folder.
    Platform::PlatformSettings settings;
    settings.ResourcesFolder = std::string(EMBER_SOURCE_DIR) + "/data/templates";
    Platform::PlatformSettings::Install(std::make_shared<const Platform::PlatformSettings>(settings));
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    // Install returns what was there before; it is kept here, as is the UI manager below, to be
    // put back at the end.
    const auto previousEngine = Platform::Engine::Install(engine);
    const auto previousManager = Client::UIManager::Install(std::make_shared<Client::UIManager>());
    auto configs = std::make_shared<Config::ConfigManager>(
        std::make_shared<Config::FileConfigStorage>(std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs",
                                                    std::make_shared<Config::CompletedPrewarmer>()),
        nullptr);
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    auto rewards = std::make_shared<Rewards>();
    locator.Register<Model::Configs::IConfigManager>(std::static_pointer_cast<Model::Configs::IConfigManager>(configs));
    locator.Register<Meta::Managers::CurrencyAlias>();
    locator.Register<Meta::Managers::IRewardManager>(rewards);
    locator.Register<Meta::Managers::IPlayerWalletManager>(std::make_shared<Wallet>());
    // The global locator gets the address of a local object, so the parent has to be reset before
    // this function returns.
    Client::ServiceLocator::Instance().SetParent(&locator);
    Texts texts(configs);
    static_cast<void>(Client::Globals::Instance());
    Client::Localization::SetProcessSource(&texts);
    Client::RegisterFrameworkComponentTypes();
    Client::RegisterSharedControlTypes();
    Client::RegisterShopAssetTypes();

    auto& canvas = Platform::CreateRootCanvas("Canvas");
    // The resource must exist and be a node template: the cast gives null for anything else, and
    // the next line dereferences it.
    const auto original = std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine->LoadResource("UI/UICurrency"));
    auto& barNode = engine->Instantiate(*original, &canvas);
    // Whatever the new bar does in its first frame is done here, outside the measured calls.
    engine->RunFrame(0.02);
    auto& bar = *barNode.GetComponent<Client::UICurrency>();
    bar.SetSoundPlayer([](const std::shared_ptr<const Client::AudioClipsGroup>&) {});
    const auto* soft = locator.GetInstance<Meta::Managers::CurrencyAlias>()->Soft();
    // The rewards and the call share this one token object; a second token, even an equal one,
    // would match no reward in GetDelayedRewards.
    const auto placement = std::make_shared<const Meta::Core::PlacementToken>();
    Point source;
    rewards->Pending.reserve(static_cast<size_t>(rewardsPerCall));

    const auto play = [&] {
        rewards->Pending.clear();
        for (int i = 0; i < rewardsPerCall; ++i) {
            // New objects are made for each call because completing a reward uses up its count.
            // With ten rewards of 47, one call hands out 470.
            rewards->Pending.push_back(
                std::make_shared<RewardManagerSaveDataCurrency>(soft, soft->Key(), 47, placement, std::nullopt));
        }
        // The two readings enclose only the call, on this thread. Making the rewards above and
        // running the frames below are left out of the count.
        const int64_t before = Bench::ThreadAllocations();
        bar.TryPlayAnimationEvent(placement, source);
        const int64_t spent = Bench::ThreadAllocations() - before;
        // 150 frames of 0.02 are 3 seconds of engine time, for the flights to end and their icons
        // to return before the next call takes icons from the pool.
        for (int frame = 0; frame < 150; ++frame) engine->RunFrame(0.02);
        return spent;
    };
    play();  // warm-up: the pool grows to its size and the lists to theirs
    int64_t allocations = 0;
    for (auto _ : state) allocations += play();
    state.counters["allocs/call"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    // Read after the last call's frames have run, so it shows the icons still out at that point
    // and not how many were flown.
    state.counters["icons"] = static_cast<double>(bar.IconsInUse());

    // The bar goes first, and one more frame runs while the engine, the locator and the texts are
    // still in place for any teardown that needs them.
    engine->Destroy(barNode);
    engine->RunFrame(0.02);
    // The texts and the locator are locals, so both global pointers to them are replaced before
    // they go out of scope.
    Client::Localization::SetProcessSource(&Client::Globals::Instance());
    Client::ServiceLocator::Instance().SetParent(nullptr);
    Client::UIManager::Install(previousManager);
    Platform::Engine::Install(previousEngine);
}

}  // namespace

// The argument is the number of rewards per call, read through state.range(0).
BENCHMARK(BM_TryPlayAnimationEvent)->Arg(10)->Unit(benchmark::kMicrosecond);
