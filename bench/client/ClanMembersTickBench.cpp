// One frame of the clan members tick (on an otherwise empty engine) with 1,000 cached member
// lists, none due: the walk every frame pays.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/RequestManagers.h"
#include "client/net/ServiceAddressPolicy.h"
#include "client/net/responses/ClanResponses.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "services/ServiceLocatorCore.h"

namespace {

// Caches the lists by publishing responses on the service bus, checks that they arrived, and then
// times whole engine frames. With nothing else set up on the engine, the frame time is mainly the
// members tick.
void BM_ClanMembersTick(benchmark::State& state) {
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    auto previous = Platform::Engine::Install(engine);
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    auto clock = std::make_shared<Client::CloudTimeManager>();
    clock->Initialize(1'768'024'800);
    locator.Register<Client::CloudTimeManager>(clock);
    locator.Register<Client::Net::ServerRequestSynchronizationContext>();
    locator.Register<Client::Net::AuthInfoManager>(std::make_shared<Client::Net::AuthInfoManager>());
    locator.Register<Client::Net::ClanServerRequestManager>(std::make_shared<Client::Net::ClanServerRequestManager>(
        Client::Net::ServiceAddressPolicy({}, "")));
    // Registered ahead of the members service, whose Initialize is given this locator.
    locator.Register<Client::ClanMyClanService>(std::make_shared<Client::ClanMyClanService>());
    auto members = std::make_shared<Client::ClanMembersService>();
    members->Initialize(locator);
    engine->RunFrame(0.016);  // activates the tick
    const auto clans = static_cast<int32_t>(state.range(0));
    for (int32_t i = 0; i < clans; ++i) {
        Client::Net::NetGetClanMembersResponse list;
        // The ids are distinct, so the number of cached clans can equal the number of published
        // lists, which the check below depends on.
        list.ClanId = "clan-" + std::to_string(i);
        list.Members = std::vector<Client::Net::ClanMembersResponseEntry>{{"u-" + std::to_string(i), "owner"}};
        Client::ServiceBus::Instance().Publish(list);
    }
    // An untimed frame after publishing keeps any one-time work on the new lists out of the
    // measurement.
    engine->RunFrame(0.016);
    // Reporting the error here makes the timed loop below run no passes, while the teardown after
    // it still takes place.
    if (members->CachedClanCount() != static_cast<size_t>(clans)) state.SkipWithError("the lists were not cached");
    for (auto _ : state) {
        engine->RunFrame(0.016);
    }
    // Teardown comes before the previous engine returns, so the service leaves the engine it was
    // ticking on.
    members->TearDown();
    members.reset();
    Platform::Engine::Install(previous);
}
BENCHMARK(BM_ClanMembersTick)->Arg(1000);

}  // namespace
