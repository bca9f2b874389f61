#pragma once
// The parts of a unit view that follow its unit (ability and attack views), the effect objects
// shown on units, and the range-attack parameters a pivot source hands out. Bases only: the
// ability views that derive from them come with their own abilities.

#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "base/TypeName.h"
#include "battle/kernel/Event.h"
#include "client/battle/views/BakedAnimationPivots.h"
#include "client/config/settings/SettingsEnums.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/Transform.h"
#include "platform/resources/SerializedMembers.h"

namespace Battle {
class Unit;
}

namespace Client {

class UnitView;

EnumNames<BakedPivotType> SerializedEnumNames(BakedPivotType);

// Views read the model and never write it: elements get the unit as const, and subscribe to
// its events through ListenTo, which also keeps a failing handler out of the battle step.
class ViewElement : public Platform::Component {
public:
    ~ViewElement() override;
    virtual void SetModel(const Battle::Unit& unit) = 0;
    virtual void Dispose() {}
    virtual void Deregister() {}
    virtual void SetView(UnitView& view) { (void)view; }
    virtual void ResetView() {}

    // A model event handler that logs what it throws instead of passing it to the publisher.
    template <class... Args, class F>
    static Battle::Subscription ListenTo(const Battle::Event<Args...>& event, F handler) {
        // Subscribing adds to the event's own handler list, not to the model's data.
        auto& target = const_cast<Battle::Event<Args...>&>(event);
        return target.Subscribe([handler = std::move(handler)](Args... args) {
            try {
                handler(args...);
            } catch (...) {
                ReportHandlerFailure(std::current_exception());
            }
        });
    }

protected:
    using Platform::Component::Component;
    static void ReportHandlerFailure(std::exception_ptr error);
};

// An effect object on a unit; the base shows itself at unit scale, hides itself, and stays
// where it was placed when the pivot changes.
class EffectView : public Platform::Component {
public:
    ~EffectView() override;
    virtual void Activate(const Battle::Unit& unit, Platform::Transform& pivot);
    virtual void Deactivate();
    virtual void ChangePivot(Platform::Transform& pivot) { (void)pivot; }

    static const Platform::SerializedMembers<EffectView>& Serialized();

protected:
    using Platform::Component::Component;
};

struct PivotInfo {
    Platform::NodeHandle TransformPivot;
    BakedPivotType BakedPivot = BakedPivotType::None;
    static const Platform::SerializedMembers<PivotInfo>& Serialized();
};

class IRangeAttackParameters {
public:
    virtual ~IRangeAttackParameters();
    virtual const PivotInfo& Pivot() const = 0;
    virtual const std::shared_ptr<const Platform::NodeTemplate>& ProjectileTemplate() const = 0;
    virtual float TargetHeight() const = 0;
    virtual Platform::SceneNode* MuzzleVfx() const = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ViewElement, "Client.ViewElement")
EMBER_TYPE_NAME(Client::EffectView, "Client.EffectView")
EMBER_TYPE_NAME(Client::PivotInfo, "Client.PivotInfo")
