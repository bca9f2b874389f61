#pragma once
// Where reward icons start when they fly to the currency bar: one point per reward kind, in the
// space of the UI's world positions. The currency fly-in reads it.

#include <array>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"
#include "records/core/PlacementToken.h"

namespace Client {

class IDelayedRewardEmitSource {
public:
    virtual ~IDelayedRewardEmitSource();
    // Soft currency; also roulette spins and x2 badges.
    virtual Platform::Vector2 GetEmitSoftPosition() const = 0;
    virtual Platform::Vector2 GetEmitHardPosition() const = 0;
    // Points of both passes and the arena rating.
    virtual Platform::Vector2 GetEmitBattlePassPointsPosition() const = 0;
    virtual Platform::Vector2 GetEmitTroopChestPosition() const = 0;
    virtual Platform::Vector2 GetEmitHeroChestPosition() const = 0;
    virtual Platform::Vector2 GetEmitHuntMedalPosition() const = 0;
    virtual Platform::Vector2 GetEmitTalentCurrencyPosition() const = 0;
};

// One anchor per reward kind, set in the layout. An anchor that is unset, or destroyed once
// it was used, falls back to the component's own position.
class UIDelayedRewardEmitSource : public Platform::Component, public IDelayedRewardEmitSource {
public:
    static constexpr int KindCount = 7;

    UIDelayedRewardEmitSource();
    ~UIDelayedRewardEmitSource() override;

    Platform::Vector2 GetEmitSoftPosition() const override { return GetPoint(0); }
    Platform::Vector2 GetEmitHardPosition() const override { return GetPoint(1); }
    Platform::Vector2 GetEmitBattlePassPointsPosition() const override { return GetPoint(2); }
    Platform::Vector2 GetEmitTroopChestPosition() const override { return GetPoint(3); }
    Platform::Vector2 GetEmitHeroChestPosition() const override { return GetPoint(4); }
    Platform::Vector2 GetEmitHuntMedalPosition() const override { return GetPoint(5); }
    Platform::Vector2 GetEmitTalentCurrencyPosition() const override { return GetPoint(6); }

    // Layout data, in kind order.
    Platform::NodeHandle SoftCurrencyEmitPoint;
    Platform::NodeHandle HardCurrencyEmitPoint;
    Platform::NodeHandle BattlePointsEmitPoint;
    Platform::NodeHandle ChestTroopsEmitPoint;
    Platform::NodeHandle ChestHeroEmitPoint;
    Platform::NodeHandle HuntMedalCurrencyEmitPoint;
    Platform::NodeHandle TalentCurrencyEmitPoint;

    static const Platform::SerializedMembers<UIDelayedRewardEmitSource>& Serialized();

private:
    struct Entry {
        bool HasTransform = false;
        Platform::NodeHandle Transform;
    };

    Platform::Vector2 GetPoint(int index) const;

    // Built on first use; afterwards only HasTransform flags are cleared.
    mutable std::array<Entry, KindCount> entries_;
    mutable bool entriesBuilt_ = false;
};

// One point for every kind, such as where the pointer was when squads merged.
class ClickDelayedRewardEmitSource final : public IDelayedRewardEmitSource {
public:
    explicit ClickDelayedRewardEmitSource(Platform::Vector2 position) : position_(position) {}
    ~ClickDelayedRewardEmitSource() override;

    Platform::Vector2 GetEmitSoftPosition() const override { return position_; }
    Platform::Vector2 GetEmitHardPosition() const override { return position_; }
    Platform::Vector2 GetEmitBattlePassPointsPosition() const override { return position_; }
    Platform::Vector2 GetEmitTroopChestPosition() const override { return position_; }
    Platform::Vector2 GetEmitHeroChestPosition() const override { return position_; }
    Platform::Vector2 GetEmitHuntMedalPosition() const override { return position_; }
    Platform::Vector2 GetEmitTalentCurrencyPosition() const override { return position_; }

private:
    Platform::Vector2 position_;
};

// The currency bar's fly-in of the delayed rewards a placement granted, from an emit source;
// the bar implements it. Until one is installed the slot records the calls.
class ICurrencyFlyIn {
public:
    virtual ~ICurrencyFlyIn();
    virtual bool TryPlayAnimationEvent(const Meta::Core::PlacementTokenPtr& placement,
                                       IDelayedRewardEmitSource& emitSource) = 0;
    // While on, calls are only kept; turning it off plays the kept calls' currencies. Used
    // around a screen change.
    virtual void SetWaitBuffer(bool isWait) = 0;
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
    void SetWaitBuffer(bool isWait) override { WaitBufferCalls.push_back(isWait); }
    bool IsWaitBuffer() const { return !WaitBufferCalls.empty() && WaitBufferCalls.back(); }

    std::vector<Call> Calls;
    // Every switch of the wait buffer, in order.
    std::vector<bool> WaitBufferCalls;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIDelayedRewardEmitSource, "Client.UIDelayedRewardEmitSource")
