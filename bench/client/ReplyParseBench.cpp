// Reading a batch reply of 1,000 responses into published records, without the network: the
// time per response of parsing the envelope, converting each record and publishing it.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "client/net/RequestManagers.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"

namespace {

std::string Reply(int responses) {
    std::string reply = R"({"ResponseCode":200,"Error":null,"LogId":null,"Responses":[)";
    for (int i = 0; i < responses; ++i) {
        if (i > 0) {
            reply += ',';
        }
        reply += i % 2 == 0
                     ? R"({"NewMailResponse":{"Count":)" + std::to_string(i + 1) + "}}"
                     : R"({"GetNicknamesFailed":{"Error":"busy","ErrorCode":)" + std::to_string(i) + "}}";
    }
    return reply + "]}";
}

void BM_ParseReply(benchmark::State& state) {
    const int responses = static_cast<int>(state.range(0));
    const std::string reply = Reply(responses);
    Client::Net::ServerRequestManager client(Client::Net::ServiceAddressPolicy({}, ""));
    const auto previous = Platform::Engine::Install(std::make_shared<Platform::HeadlessEngine>());
    for (auto _ : state) {
        benchmark::DoNotOptimize(client.ParseResponseText("{}", reply));
        // The headless console keeps every line: start each round with an empty one.
        state.PauseTiming();
        Platform::Engine::Install(std::make_shared<Platform::HeadlessEngine>());
        state.ResumeTiming();
    }
    Platform::Engine::Install(previous);
    state.SetItemsProcessed(state.iterations() * responses);
}
BENCHMARK(BM_ParseReply)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
