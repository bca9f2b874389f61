#pragma once
// A component that writes each hook it receives to a shared log ("name.Hook"), and can run
// a test's action inside any of them.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace PlatformTests {

using Log = std::vector<std::string>;

class Probe : public Platform::Component {
public:
    Probe(std::string name, std::shared_ptr<Log> log,
          Platform::ComponentUpdates updates = Platform::ComponentUpdates::Update |
                                               Platform::ComponentUpdates::LateUpdate)
        : Component(updates), name_(std::move(name)), log_(std::move(log)) {}

    // Runs action inside the named hook ("OnCreate", "Update", ...), after logging it.
    void On(const std::string& hook, std::function<void()> action) { actions_[hook] = std::move(action); }
    const std::string& Name() const { return name_; }

protected:
    void OnCreate() override { Hook("OnCreate"); }
    void OnEnable() override { Hook("OnEnable"); }
    void Start() override { Hook("Start"); }
    void Update() override { Hook("Update"); }
    void LateUpdate() override { Hook("LateUpdate"); }
    void OnDisable() override { Hook("OnDisable"); }
    void OnDestroy() override { Hook("OnDestroy"); }

private:
    void Hook(const std::string& hook) {
        log_->push_back(name_ + "." + hook);
        if (auto it = actions_.find(hook); it != actions_.end()) {
            it->second();
        }
    }

    std::string name_;
    std::shared_ptr<Log> log_;
    std::map<std::string, std::function<void()>> actions_;
};

}  // namespace PlatformTests
