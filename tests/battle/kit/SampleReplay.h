#pragma once
// A shipped sample battle (data/battles/<name>.json, with its command log <name>.commands.json
// when there is one) played on the real wiring while the test listens to its bus; every
// listener is let go before the battle finishes.

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ReplayKit.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/wiring/BattleRunner.h"

namespace Battle::TestKit {

inline std::string SampleRecord(const std::string& name) {
    std::ifstream in(std::filesystem::path(EMBER_SOURCE_DIR) / "data" / "battles" / (name + ".json"));
    std::stringstream record;
    record << in.rdbuf();
    return record.str();
}

// "{}" when the sample has no command log.
inline std::string SampleCommands(const std::string& name) {
    const auto file = std::filesystem::path(EMBER_SOURCE_DIR) / "data" / "battles" / (name + ".commands.json");
    if (!std::filesystem::exists(file)) {
        return "{}";
    }
    std::ifstream in(file);
    std::stringstream commands;
    commands << in.rdbuf();
    return commands.str();
}

class SampleReplay {
public:
    explicit SampleReplay(const std::string& name) : record_(SampleRecord(name)), commands_(SampleCommands(name)) {}
    SampleReplay(const SampleReplay&) = delete;
    SampleReplay& operator=(const SampleReplay&) = delete;
    ~SampleReplay() { StopListening(); }

    template <class E, class R, class M>
    void Listen(R* receiver, M method) {
        Bus->Subscribe<E>(receiver, method);
        unsubscribe_.push_back([bus = Bus, receiver, method] { bus->Unsubscribe<E>(receiver, method); });
    }
    void StopListening() {
        for (auto& unsubscribe : unsubscribe_) {
            unsubscribe();
        }
        unsubscribe_.clear();
    }

    void Initialize() { Runner.Initialize(Kit.Locator, record_, commands_); }
    void StartWar() { Runner.StartWar(); }
    // Set up and started.
    void Start() {
        Initialize();
        StartWar();
    }
    bool Step() { return Runner.Step(); }
    // Until the steps have run or the battle is over.
    void Play(int steps) {
        for (int step = 0; step < steps && Step(); ++step) {
        }
    }
    void Finish() {
        StopListening();
        Runner.Finish();
    }

    ReplayKit Kit;
    BattleRunner Runner;
    std::shared_ptr<IBattleServiceBus> Bus = Kit.Locator.GetInstance<IBattleServiceBus>();

private:
    std::string record_;
    std::string commands_;
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace Battle::TestKit
