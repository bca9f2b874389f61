#pragma once
// The client's analytics reporter as the meta rules see it: payload fields filed by the rules
// wait here, per owner, until the next report about that owner takes them.

#include <any>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "base/TypeName.h"
#include "services/IAnalyticsManager.h"

namespace Client {

class AnalyticsManager final : public Meta::Managers::IAnalyticsManager {
public:
    using Payload = std::map<Meta::Managers::PayloadProperty, std::any>;

    // The process-wide reporter.
    static const std::shared_ptr<AnalyticsManager>& Instance();

    void AddPayloadField(const void* owner, Meta::Managers::PayloadProperty property, std::any value) override;
    void CopyPayloadField(const void* fromOwner, const void* toOwner,
                          Meta::Managers::PayloadProperty property) override;

    // Subscribes the reporter to the game event groups it reports; their handlers come with the
    // analytics features, so for now it only marks the reporter started.
    void Initialize();
    bool IsInitialized() const;

    // The fields filed for owner, which are then forgotten.
    Payload TakePayload(const void* owner);

private:
    mutable std::mutex lock_;
    bool initialized_ = false;
    std::map<const void*, Payload> payloads_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AnalyticsManager, "Client.AnalyticsManager")
