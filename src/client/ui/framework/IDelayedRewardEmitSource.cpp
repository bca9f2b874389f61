#include "client/ui/framework/IDelayedRewardEmitSource.h"

#include <utility>

#include "platform/SceneNode.h"

namespace Client {

IDelayedRewardEmitSource::~IDelayedRewardEmitSource() = default;

UIDelayedRewardEmitSource::UIDelayedRewardEmitSource() = default;
UIDelayedRewardEmitSource::~UIDelayedRewardEmitSource() = default;

Platform::Vector3 UIDelayedRewardEmitSource::GetEmitSoftPosition() const {
    return Node() != nullptr ? Node()->GetTransform().Position() : Platform::Vector3{};
}

const Platform::SerializedMembers<UIDelayedRewardEmitSource>& UIDelayedRewardEmitSource::Serialized() {
    static const Platform::SerializedMembers<UIDelayedRewardEmitSource> members(
        std::initializer_list<Platform::MemberDeclaration>{});
    return members;
}

namespace {

std::shared_ptr<ICurrencyFlyIn>& FlyInSlot() {
    static std::shared_ptr<ICurrencyFlyIn> slot;
    return slot;
}

}  // namespace

ICurrencyFlyIn::~ICurrencyFlyIn() = default;

std::shared_ptr<ICurrencyFlyIn> ICurrencyFlyIn::Current() {
    auto& slot = FlyInSlot();
    if (!slot) slot = std::make_shared<RecordingCurrencyFlyIn>();
    return slot;
}

std::shared_ptr<ICurrencyFlyIn> ICurrencyFlyIn::Install(std::shared_ptr<ICurrencyFlyIn> next) {
    return std::exchange(FlyInSlot(), std::move(next));
}

RecordingCurrencyFlyIn::~RecordingCurrencyFlyIn() = default;

bool RecordingCurrencyFlyIn::TryPlayAnimationEvent(const Meta::Core::PlacementTokenPtr& placement,
                                                   IDelayedRewardEmitSource& emitSource) {
    Calls.push_back({placement, &emitSource});
    return true;
}

}  // namespace Client
