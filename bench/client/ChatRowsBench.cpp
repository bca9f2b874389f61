// The clan chat rows of 1,000 messages: rebuilding them from the history, and sizing every row
// the first time (texts measured in the layout's templates) and again from the cache, as the
// list does on every rebuild.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/config/Globals.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/features/boss/UserInfoManager.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/chat/ClanChatMessages.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/RequestManagers.h"
#include "client/net/ServiceAddressPolicy.h"
#include "client/ui/clans/chat/ClanChatSizeProviderScene.h"
#include "client/ui/clans/chat/ClanChatTypes.h"
#include "client/ui/clans/chat/PageClanChatRequester.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "meta/army/ProfileManager.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/PlatformSettings.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"

namespace {

// Sets up the chat list's data side and its layout once, then times turning messages into rows and
// asking for each row's size. The requester holds the rows and the size provider reads them from
// it by index, so UpdateData must run before any sizing. The benchmarks share that one setup, and
// each loads its own history first so as not to depend on which ran before. The two sizing runs
// differ only in whether the stored sizes are dropped before each pass.
class BundledTexts final : public Client::ILocalizationSource {
public:
    explicit BundledTexts(std::shared_ptr<Model::Configs::IConfigManager> configs)
        : configs_(std::move(configs)) {}
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override { return configs_; }
    // Offers no localization manager, so the configs are all this source has to give.
    std::shared_ptr<Client::ILocalizationManager> LocalizationManager() const override { return nullptr; }

private:
    std::shared_ptr<Model::Configs::IConfigManager> configs_;
};

using History = std::vector<std::shared_ptr<const Client::IClanChatMessage>>;

// Texts of varying length from a few senders, with an emoji and a system message now and then.
History MakeHistory(int32_t count) {
    History history;
    for (int32_t i = 0; i < count; ++i) {
        const std::string id = "m" + std::to_string(i);
        // The first two cases never meet, as multiples of 25 end in 0 or 5. Of 1,000 messages, 100
        // are emoji, 40 are kicks and 860 are texts.
        if (i % 10 == 3) {
            auto emoji = std::make_shared<Client::ClanChatEmojiMessage>();
            emoji->MessageId = id;
            emoji->SenderId = "u" + std::to_string(i % 7);
            emoji->EmojiId = 1;
            history.push_back(emoji);
        } else if (i % 25 == 0) {
            auto kick = std::make_shared<Client::ClanChatSystemKickMessage>();
            kick->MessageId = id;
            kick->ToUserId = "u" + std::to_string(i % 7);
            history.push_back(kick);
        } else {
            auto text = std::make_shared<Client::ClanChatTextMessage>();
            text->MessageId = id;
            // Dividing by 3 first gives runs of one sender, as in a real chat: indexes 3 to 5 all
            // come from "u1".
            text->SenderId = "u" + std::to_string((i / 3) % 7);
            text->CreatedAt = 1'768'000'000 + i * 20;
            // Lengths run from 10 to 309 characters, with 47 for index 1. Since 37 and 300 share
            // no factor, the lengths repeat only after 300 messages, so rows of many heights
            // occur.
            text->Message = std::string(static_cast<size_t>(10 + (i * 37) % 300), 'w');
            history.push_back(text);
        }
    }
    return history;
}

struct Setup {
    // Settings and engine come first, then the asset types, then the services, and the layout
    // last, because loading and instantiating it relies on what was set up before.
    Setup() {
        Platform::PlatformSettings settings;
        settings.ResourcesFolder = std::string(EMBER_SOURCE_DIR) + "/data/templates";
        Platform::PlatformSettings::Install(std::make_shared<const Platform::PlatformSettings>(settings));
        engine = std::make_shared<Platform::HeadlessEngine>();
        previous = Platform::Engine::Install(engine);
        Client::RegisterSettingsAssetTypes();
        Client::RegisterClanChatTypes();
        configs = std::make_shared<Config::ConfigManager>(
            std::make_shared<Config::FileConfigStorage>(
                std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs",
                std::make_shared<Config::CompletedPrewarmer>()),
            nullptr);
        auto& locator = Client::ServiceLocator::Instance();
        // The cast registers the manager under its interface, the type by which it is looked up.
        locator.Register<Model::Configs::IConfigManager>(
            std::shared_ptr<Model::Configs::IConfigManager>(configs));
        locator.Register<Client::Net::AuthInfoManager>(std::make_shared<Client::Net::AuthInfoManager>());
        locator.Register<Client::Net::ServerRequestSynchronizationContext>();
        locator.Register<Client::Net::GameServerRequestManager>(
            std::make_shared<Client::Net::GameServerRequestManager>(
                Client::Net::ServiceAddressPolicy({}, "")));
        // The service is known to the locator but resolves to null, so there is no profile here.
        // The std::function wrapper spells out the return type, as the lambda alone would return a
        // nullptr_t.
        locator.Register<Meta::Managers::ProfileManager>(
            std::function<std::shared_ptr<Meta::Managers::ProfileManager>()>([] { return nullptr; }));
        locator.Register<Client::ClanInfoService>(
            std::function<std::shared_ptr<Client::ClanInfoService>()>([] { return nullptr; }));
        locator.Register<Client::Boss::UserInfoManager>();
        texts = std::make_unique<BundledTexts>(configs);
        // Called only for its effect. A static singleton first made inside this constructor is
        // finished before Setup is, and statics are destroyed in reverse order, so it outlives
        // Setup.
        static_cast<void>(Client::Globals::Instance());
        // Passes a plain pointer that this object still owns, so the destructor has to clear it
        // before the texts go.
        Client::Localization::SetProcessSource(texts.get());
        // The resource must exist and be a node template, because the result of the cast is
        // dereferenced without a test.
        auto layout = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
            engine->LoadResource("UI/Clans/ClanChatSizeProvider"));
        sizes = engine->Instantiate(*layout).GetComponent<Client::ClanChatSizeProviderScene>();
        requester = std::make_unique<Client::PageClanChatRequester>();
        // The provider gets a plain pointer as well; the requester has to stay in place for as
        // long as sizes are asked for.
        sizes->SetRequester(requester.get());
    }
    ~Setup() {
        // The services go before the process's own singletons do, while what they let go of lives.
        requester.reset();
        Client::ServiceLocator::Instance().Wipe();
        // Runs in the destructor's body, so the process no longer points at the texts when the
        // members are destroyed afterwards.
        Client::Localization::SetProcessSource(nullptr);
        Platform::Engine::Install(previous);
    }

    std::shared_ptr<Platform::HeadlessEngine> engine;
    std::shared_ptr<Platform::IEngine> previous;
    std::shared_ptr<Config::ConfigManager> configs;
    std::unique_ptr<BundledTexts> texts;
    std::shared_ptr<Client::ClanChatSizeProviderScene> sizes;
    std::unique_ptr<Client::PageClanChatRequester> requester;
};

// Built on the first call, by whichever benchmark runs first, and kept until the process ends. The
// benchmarks call it before their loops, so the setup is never timed.
Setup& Shared() {
    static Setup setup;
    return setup;
}

void BM_ChatRowsUpdateData(benchmark::State& state) {
    auto& setup = Shared();
    const History history = MakeHistory(static_cast<int32_t>(state.range(0)));
    // No members are given, so the rows are built for senders who are not in the list.
    const Client::ClanMembersDto::Members members;
    for (auto _ : state) {
        // The same history goes in each time; from the second pass on, the call also replaces the
        // rows of the pass before.
        setup.requester->UpdateData(history, members);
        benchmark::DoNotOptimize(setup.requester->TotalCount());
    }
}
BENCHMARK(BM_ChatRowsUpdateData)->Arg(1000);

// Asks for each row's size once and adds up the heights. A sum of zero reports the run as an
// error, so a layout that measures nothing cannot pass for a fast one.
void SizeAll(Setup& setup, benchmark::State& state) {
    float total = 0.0f;
    for (int32_t i = 0; i < setup.requester->TotalCount(); ++i)
        total += setup.sizes->GetElementSize(i).y;
    if (total <= 0.0f)
        state.SkipWithError("no row was sized");
    benchmark::DoNotOptimize(total);
}

void BM_ChatRowsSizingFirstTime(benchmark::State& state) {
    auto& setup = Shared();
    setup.requester->UpdateData(MakeHistory(static_cast<int32_t>(state.range(0))), {});
    for (auto _ : state) {
        state.PauseTiming();
        // The handler is called directly, without the bus, to drop the sizes kept from the last
        // pass. It runs while the timer is paused, so only the measuring counts.
        setup.sizes->OnMyClanChanged(Client::EventClanMyClanChanged());
        state.ResumeTiming();
        SizeAll(setup, state);
    }
}
BENCHMARK(BM_ChatRowsSizingFirstTime)->Arg(1000);

void BM_ChatRowsSizingCached(benchmark::State& state) {
    auto& setup = Shared();
    setup.requester->UpdateData(MakeHistory(static_cast<int32_t>(state.range(0))), {});
    // An untimed pass that fills the cache, so the loop below measures lookups alone.
    SizeAll(setup, state);
    for (auto _ : state)
        SizeAll(setup, state);
}
BENCHMARK(BM_ChatRowsSizingCached)->Arg(1000);

}  // namespace
