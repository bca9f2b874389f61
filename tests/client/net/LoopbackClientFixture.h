#pragma once
// The engine, its task pump and a loopback server for the network clients' tests, with what
// they share: pumping frames until a call ends, the requests a path received and a request's
// header.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/core/EngineTaskPump.h"
#include "platform/PlatformSettings.h"
#include "platform/net/WebNetwork.h"
#include "platform/net/WebRequest.h"
#include "support/HeadlessEngineFixture.h"
#include "standins/LoopbackServer.h"

namespace NetTesting {

class LoopbackClientFixture : public TestSupport::HeadlessEngineFixture {
protected:
    void TearDown() override {
        pump_.reset();
        HeadlessEngineFixture::TearDown();
    }

    // A fresh engine in this web mode, with its task pump.
    void StartEngine(Platform::WebRequestMode mode) {
        pump_.reset();
        Platform::PlatformSettings settings;
        settings.WebMode = mode;
        InstallEngine(settings);
        pump_ = std::make_unique<Client::Tasks::EngineTaskPump>(engine_);
    }

    // In the free mode a transfer runs on its own thread, so frames wait a little for it.
    template <typename T>
    void RunUntilDone(const Client::Tasks::Task<T>& task) {
        for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
            if (Engine().Network().Mode() == Platform::WebRequestMode::Free) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            RunFrames(1);
        }
        ASSERT_TRUE(task.IsCompleted());
    }
    void RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 5000 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames(1);
        }
        ASSERT_TRUE(done());
    }

    std::vector<StandIns::LoopbackServer::Request> Received(const std::string& path) const {
        std::vector<StandIns::LoopbackServer::Request> out;
        for (auto& request : server_.Requests()) {
            if (request.Path == path) {
                out.push_back(request);
            }
        }
        return out;
    }
    static std::string Header(const StandIns::LoopbackServer::Request& request, const std::string& name) {
        for (const auto& [key, value] : request.Headers) {
            if (Platform::EqualsIgnoringCase(key, name)) {
                return value;
            }
        }
        return "<none>";
    }

    StandIns::LoopbackServer server_;
    std::unique_ptr<Client::Tasks::EngineTaskPump> pump_;
};

}  // namespace NetTesting
