// One long-poll batch of 1,000 chat messages through the chat session's dispatch: per message,
// reading its text, publishing its "ClanMessage" and advancing the read position.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <boost/json.hpp>

#include "client/core/CloudTimeManager.h"
#include "client/features/clans/chat/ChatListeningService.h"
#include "client/net/ServiceAddressPolicy.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "services/ServiceLocatorCore.h"

namespace {

// Hands a batch prepared in memory straight to the chat service, so no network time is measured;
// the locator holds only a clock. The service's position is set back before each pass and checked
// after the last, so messages that were skipped make the run fail instead of looking fast. The
// service is torn down and released before the earlier engine returns.
void BM_ChatBatch(benchmark::State& state) {
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    auto previous = Platform::Engine::Install(engine);
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    auto clock = std::make_shared<Client::CloudTimeManager>();
    // The same second as the CreatedAt of the messages below, so they are neither old nor in the
    // future.
    clock->Initialize(1'768'024'800);
    locator.Register<Client::CloudTimeManager>(clock);
    auto chat = std::make_shared<Client::ChatListeningService>(Client::Net::ServiceAddressPolicy({}, ""));
    chat->Initialize(locator);
    Client::Net::NetChatMessageResponse batch;
    batch.Result = "Messages";
    // The list is optional and starts out empty, so it must be created before anything is pushed.
    batch.List.emplace();
    const auto messages = static_cast<int32_t>(state.range(0));
    for (int32_t i = 0; i < messages; ++i) {
        boost::json::object message;
        // Numbers start at 1, so the last one equals the message count that the check after the
        // loop compares with.
        message["Seq"] = i + 1;
        // The text is JSON held in a string, not a nested object, so it needs parsing again for
        // each message.
        message["Text"] = R"({"ClanMessage":{"Type":"Text","MessageId":"m)" + std::to_string(i) +
                          R"(","SenderId":"u1","CreatedAt":1768024800,"Message":"hello there"}})";
        batch.List->push_back(std::move(message));
    }
    for (auto _ : state) {
        chat->StopSession();  // the position back to 0, so every message counts
        chat->ProcessMessageResult(batch);
    }
    if (chat->Sequence() != messages)
        state.SkipWithError("the batch did not advance the position");
    state.SetItemsProcessed(state.iterations() * messages);
    chat->TearDown();
    chat.reset();
    Platform::Engine::Install(previous);
}
BENCHMARK(BM_ChatBatch)->Arg(1000);

}  // namespace
