#pragma once
// Where reward icons start when they fly to the currency bar; the currency fly-in reads it.

#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "records/core/PlacementToken.h"

namespace Client {

class IDelayedRewardEmitSource {
public:
    virtual ~IDelayedRewardEmitSource();
};

// A scene component whose node is where the soft currency of a delayed reward starts.
class UIDelayedRewardEmitSource final : public Platform::Component, public IDelayedRewardEmitSource {
public:
    UIDelayedRewardEmitSource();
    ~UIDelayedRewardEmitSource() override;
    // The node's world position; the origin without a node.
    Platform::Vector3 GetEmitSoftPosition() const;
    static const Platform::SerializedMembers<UIDelayedRewardEmitSource>& Serialized();
};

// The currency bar's fly-in of the delayed rewards a placement granted, from an emit source;
// the bar implements it. Until one is installed the slot records the calls.
class ICurrencyFlyIn {
public:
    virtual ~ICurrencyFlyIn();
    virtual bool TryPlayAnimationEvent(const Meta::Core::PlacementTokenPtr& placement,
                                       IDelayedRewardEmitSource& emitSource) = 0;
    static std::shared_ptr<ICurrencyFlyIn> Current();
    static std::shared_ptr<ICurrencyFlyIn> Install(std::shared_ptr<ICurrencyFlyIn> next);
};

class RecordingCurrencyFlyIn final : public ICurrencyFlyIn {
public:
    struct Call {
        Meta::Core::PlacementTokenPtr Placement;
        const IDelayedRewardEmitSource* EmitSource = nullptr;
    };
    ~RecordingCurrencyFlyIn() override;
    bool TryPlayAnimationEvent(const Meta::Core::PlacementTokenPtr& placement,
                               IDelayedRewardEmitSource& emitSource) override;
    std::vector<Call> Calls;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIDelayedRewardEmitSource, "Client.UIDelayedRewardEmitSource")
