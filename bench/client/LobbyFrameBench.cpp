// One headless frame of the lobby the program starts into (against the in-process stand-in
// servers): the lobby screen with its pages, the home page with a dozen widgets in its columns,
// and fifty race badges with their refresh timers. Reports the time per frame and the heap
// allocations per steady frame once the pools are warm. The lobby lays out the pages built so
// far (territory and home).
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <vector>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "CountingAllocator.h"
#include "client/features/races/RaceReminderSource.h"
#include "client/ui/framework/UIReminder.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"

namespace {

constexpr int32_t LobbyFrame = 150;
constexpr int Widgets = 12;
constexpr int Badges = 50;

Platform::SceneNode* Find(Platform::SceneNode& node, const std::string& path) {
    Platform::SceneNode* at = &node;
    size_t start = 0;
    while (at != nullptr) {
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Platform::SceneNode* next = nullptr;
        for (const auto& child : at->Children()) {
            if (child->Name() == name) next = child.get();
        }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

Platform::SceneNode* LobbyCanvas(Platform::HeadlessEngine& engine) {
    for (const auto& roots : {engine.SceneRoots(), engine.SurvivingRoots()}) {
        for (auto* root : roots) {
            if (root->Name() == "LobbyCanvas") return root;
        }
    }
    return nullptr;
}

const Platform::NodeTemplate& Template(Platform::HeadlessEngine& engine, const char* path) {
    static std::vector<std::shared_ptr<const Platform::Resource>> kept;
    kept.push_back(engine.LoadResource(path));
    return dynamic_cast<const Platform::NodeTemplate&>(*kept.back());
}

void BM_LobbyFrame(benchmark::State& state) {
    std::vector<std::shared_ptr<Client::IReminderSource>> sources;
    bool measured = false;
    Ember::ClientRunOptions options;
    options.Frames = LobbyFrame + 1;
    options.StandInServers = true;
    options.PackageDir = EMBER_PACKAGE_DIR;
    options.AfterFrame = [&](int32_t frame) {
        if (frame != LobbyFrame) return;
        auto engine = std::dynamic_pointer_cast<Platform::HeadlessEngine>(Platform::Engine::Current());
        auto* canvas = engine ? LobbyCanvas(*engine) : nullptr;
        auto* home = canvas ? Find(*canvas, "Screens/LobbyScreens/Menu/Pages/Main") : nullptr;
        if (home == nullptr) {
            state.SkipWithError("the lobby did not show the home page");
            return;
        }
        // The default chests widget is there; eleven more fill the columns.
        const auto& widget = Template(*engine, "UI/Widgets/UIWidgetChests");
        for (int i = 1; i < Widgets; ++i) engine->Instantiate(widget, Find(*home, i % 2 ? "Left" : "Right"));
        const auto& badge = Template(*engine, "UI/Tests/Reminders");
        for (int i = 0; i < Badges; ++i) {
            auto& copy = engine->Instantiate(badge, home);
            auto source = std::make_shared<Client::Races::RaceReminderSource>();
            for (const auto& child : copy.Children()) {
                if (auto reminder = child->GetComponent<Client::UIReminder>()) reminder->SetContent(source);
            }
            sources.push_back(source);
        }
        // Two seconds warm the pools and the timers.
        for (int i = 0; i < 100; ++i) engine->RunFrame(0.02);
        const int64_t before = Bench::TotalAllocations();
        for (auto _ : state) engine->RunFrame(0.02);
        const auto frames = static_cast<double>(state.iterations());
        state.counters["allocs/frame"] =
            frames > 0 ? static_cast<double>(Bench::TotalAllocations() - before) / frames : 0.0;
        state.counters["badges"] = static_cast<double>(sources.size());
        measured = true;
    };
    std::ostringstream out;
    std::ostringstream err;
    Ember::RunClientJob(options, out, err);
    sources.clear();
    if (!measured) state.SkipWithError("the run ended before the lobby");
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
