// Composing the clan chat history of 5,000 records with 50 removals: what the chat page pays on
// every change event.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <boost/json.hpp>

#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/EventClanChatMessageReceived.h"
#include "client/features/clans/chat/ClanChatHistoryService.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/RequestManagers.h"
#include "client/net/ServiceAddressPolicy.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "services/ServiceLocatorCore.h"

namespace {

// Fills a history service through the service bus, the way live messages arrive, and then times
// only GetComposedHistory. Filling happens once, so each pass composes the same 5,000 messages and
// 50 removals.
void BM_ComposedHistory(benchmark::State& state) {
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    // Install hands back the engine that was current, which is put back at the end.
    auto previous = Platform::Engine::Install(engine);
    auto config = std::make_shared<Config::ConfigManager>(
        std::make_shared<Config::FileConfigStorage>(std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs",
                                                    std::make_shared<Config::CompletedPrewarmer>()),
        nullptr);
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    auto clock = std::make_shared<Client::CloudTimeManager>();
    // This is 24,800 above the base of the CreatedAt values below. With 5,000 records the newest
    // message is at base + 4,999, so none lies in the clock's future.
    clock->Initialize(1'768'024'800);
    locator.Register<Client::CloudTimeManager>(clock);
    locator.Register<Model::Configs::IConfigManager>(std::shared_ptr<Model::Configs::IConfigManager>(config));
    locator.Register<Client::Net::ServerRequestSynchronizationContext>();
    locator.Register<Client::Net::AuthInfoManager>(std::make_shared<Client::Net::AuthInfoManager>());
    locator.Register<Client::Net::ClanServerRequestManager>(
        std::make_shared<Client::Net::ClanServerRequestManager>(Client::Net::ServiceAddressPolicy({}, "")));
    auto history = std::make_shared<Client::ClanChatHistoryService>();
    // Comes after the registrations, as the service takes its dependencies from the locator, and
    // before the first publish, as the bus is the only way the records reach it.
    history->Initialize(locator);
    const auto records = static_cast<int32_t>(state.range(0));
    for (int32_t i = 0; i < records; ++i) {
        boost::json::object raw;
        raw["Type"] = "Text";
        raw["MessageId"] = "m" + std::to_string(i);
        // A hundred senders take turns, so 5,000 records give each of them 50 messages.
        raw["SenderId"] = "u" + std::to_string(i % 100);
        // 7919 shares no factor with 5,000, so each offset from 0 to 4,999 occurs exactly once but
        // out of order: 0, 2919, 838 and so on. The history therefore cannot rely on arrival
        // order. The product is computed in int32_t, which holds up to about 271,000 records.
        raw["CreatedAt"] = 1'768'000'000 + (i * 7919) % records;
        raw["Message"] = "hello there";
        Client::ServiceBus::Instance().Publish(Client::EventClanChatMessageReceived(std::move(raw)));
    }
    for (int32_t i = 0; i < 50; ++i) {
        boost::json::object removal;
        removal["Type"] = "RemoveMessages";
        removal["MessageId"] = "r" + std::to_string(i);
        // Names the even senders u0 to u98, so half of the hundred senders have a removal and the
        // odd ones keep theirs untouched.
        removal["UserIdMessagesToRemove"] = "u" + std::to_string(i * 2);
        // The middle of the time range. Each sender's offsets lie 100 apart, so 25 of the 50
        // messages are before offset 2,500 and 25 are at it or later.
        removal["CreatedAt"] = 1'768'000'000 + records / 2;
        Client::ServiceBus::Instance().Publish(Client::EventClanChatMessageReceived(std::move(removal)));
    }
    size_t shown = 0;
    for (auto _ : state) {
        auto list = history->GetComposedHistory();
        shown = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    // Some messages must be gone and some must remain, or the timing would describe a different
    // workload. The exact number is not checked.
    if (shown == 0 || shown >= static_cast<size_t>(records))
        state.SkipWithError("the removals did not apply");
    // The service is torn down and released while the engine it was initialized under is still
    // installed.
    history->TearDown();
    history.reset();
    Platform::Engine::Install(previous);
}
BENCHMARK(BM_ComposedHistory)->Arg(5000);

}  // namespace
