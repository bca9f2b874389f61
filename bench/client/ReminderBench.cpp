// One source update fanning out to 50 bound badges, each with its three views, after the
// condition lists exist: time and heap allocations per Updated.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "client/ui/framework/ReminderModel.h"
#include "client/ui/framework/UIReminder.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/PlatformSettings.h"
#include "platform/SceneNode.h"

namespace {

// Raises one hand-driven source and measures the work this sets off in fifty badges on a headless
// engine. Each badge gets its three view nodes first and is bound to the source afterwards; one
// raise before the loop then lets the badges build what they keep. In the loop the count changes
// before each raise, so the badges have a new value to show.
class CountingSource final : public Client::ReminderSourceBase {
public:
    Client::ReminderData Get() override { return Client::ReminderData::CreateCounter(count); }
    Client::ReminderStyle GetStyle() override { return {}; }
    void Raise() { RaiseUpdated(); }
    // Get builds its data from this on each call, so it has to be set before Raise for a reader to
    // see the new value.
    int32_t count = 1;
};

// A badge whose views the benchmark lays out in code, as a layout asset would.
class BenchReminder final : public Client::UIReminder {
public:
    // Ties one field name to a node to switch on and a style provider. AfterRead runs after every
    // added entry, so a badge with three views goes through it three times, each time with one
    // more entry in the list.
    void AddView(const std::string& field, Platform::SceneNode& node,
                 const std::shared_ptr<Client::AbstractUIReminderStyleEntryProviderScene>& provider) {
        UIReminderStyleEntry entry;
        entry.EnableTarget = node.Handle();
        entry.StyleProvider = provider;
        viewEntries_.emplace_back(field, entry);
        AfterRead();
    }
};

void BM_OneUpdateTo50Badges(benchmark::State& state) {
    Platform::PlatformSettings::Install(std::make_shared<const Platform::PlatformSettings>());
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    Platform::Engine::Install(engine);
    auto source = std::make_shared<CountingSource>();
    std::vector<std::shared_ptr<BenchReminder>> badges;
    for (int i = 0; i < 50; ++i) {
        auto& node = engine->CreateNode("Badge");
        auto badge = std::make_shared<BenchReminder>();
        engine->AddComponent(node, badge);
        for (const char* field : {"New", "Counter", "Update"}) {
            auto& view = engine->CreateNode(field);
            engine->SetParent(view, &node, false);
            auto provider = std::make_shared<Client::ImageStyleReminderEntryProvider>();
            engine->AddComponent(view, provider);
            badge->AddView(field, view, provider);
        }
        badge->SetContent(source);
        badges.push_back(badge);
    }
    source->Raise();  // warm-up: every badge has its condition list
    int64_t allocations = 0;
    for (auto _ : state) {
        // The count starts at 1, so the updates carry 200, 1, 200 and so on. No two in a row are
        // equal, and a badge cannot get by with finding its value unchanged.
        source->count = source->count == 1 ? 200 : 1;
        const int64_t before = Bench::ThreadAllocations();
        source->Raise();
        allocations += Bench::ThreadAllocations() - before;
    }
    state.counters["allocs/update"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    // Unbinds the badges while the source and the engine are still alive; the locals are destroyed
    // only after this.
    for (auto& badge : badges) badge->ClearContent();
}
BENCHMARK(BM_OneUpdateTo50Badges);

}  // namespace
