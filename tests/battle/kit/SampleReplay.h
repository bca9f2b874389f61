#pragma once
// A shipped sample battle (data/battles/<name>.json) played on the real wiring while the test
// listens to its bus; every listener is let go before the battle finishes.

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

class SampleReplay {
public:
    explicit SampleReplay(const std::string& name) : record_(SampleRecord(name)) {}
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

    void Initialize() { Runner.Initialize(Kit.Locator, record_, "{}"); }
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
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace Battle::TestKit
