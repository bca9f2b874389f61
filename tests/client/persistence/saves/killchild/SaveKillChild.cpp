// The kill test's child: loads the client-local sections from the persistent folder given,
// then saves the two generations in turn for ever, synchronously and asynchronously in turn.
// It prints "saved" once the first save has completed; the test kills it at any moment.

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <thread>

#include "Generations.h"
#include "base/ExceptionText.h"
#include "client/core/Task.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/PlatformSettings.h"

namespace {

template <typename T>
void Pump(const Client::Tasks::Task<T>& task) {
    while (!task.IsCompleted()) {
        Client::Tasks::TaskScheduler::Main().RunPending();
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    task.Result();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_kill_child PERSISTENT_DIR\n");
        return 2;
    }
    try {
        Platform::ApplicationPaths paths;
        paths.PersistentDataPath = argv[1];
        paths.StreamingAssetsPath = std::filesystem::path(argv[1]).parent_path() / "package";
        paths.DataPath = std::filesystem::path(argv[1]).parent_path();
        Platform::Application::Install(paths);
        Platform::PlatformSettings::Install(std::make_shared<const Platform::PlatformSettings>());
        Platform::Engine::Install(std::make_shared<Platform::HeadlessEngine>());

        const auto registrations = Client::SaveDataProvider::LocalRegistrations();
        Client::SaveDataProvider provider(nullptr, "", nullptr, registrations);
        Pump(provider.LoadAllAsync());
        for (int round = 0;; ++round) {
            const int generation = round % 2;
            for (const auto& type : provider.RegisteredTypes()) {
                KillTest::Fill(*provider.Get(type.Type), generation);
            }
            if (generation == 0) {
                provider.SaveAll();
            } else {
                Pump(provider.SaveAllAsync());
            }
            if (round == 0) {
                std::printf("saved\n");
                std::fflush(stdout);
            }
        }
    } catch (...) {
        std::fprintf(stderr, "save_kill_child: %s\n", Ember::ExceptionText(std::current_exception()).c_str());
        return 1;
    }
}
