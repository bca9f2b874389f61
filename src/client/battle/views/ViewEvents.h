#pragma once
// Bus events of the unit views.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Battle {
class Unit;
}

namespace Client {

class AbstractVFX;
class UnitView;

// A unit's view was registered; PrevView is the one it replaced, or null.
class EventViewRegistered final : public Ember::ClassEvent {
public:
    EventViewRegistered(Battle::Unit* unit, UnitView* view, UnitView* prevView)
        : Unit(unit), View(view), PrevView(prevView) {}
    Battle::Unit* const Unit;
    UnitView* const View;
    UnitView* const PrevView;
};

// A keyed effect request was answered with this instance.
class EventVFXCallSatisfied final : public Ember::ClassEvent {
public:
    using MetaMap = std::vector<std::pair<std::string, std::any>>;
    EventVFXCallSatisfied(std::string templateKey, std::shared_ptr<AbstractVFX> vfxInstance,
                          std::optional<MetaMap> vfxMeta)
        : TemplateKey(std::move(templateKey)), VfxInstance(std::move(vfxInstance)), VfxMeta(std::move(vfxMeta)) {}
    const std::string TemplateKey;
    const std::shared_ptr<AbstractVFX> VfxInstance;
    // The request's metadata in insertion order; none when it carried none.
    const std::optional<MetaMap> VfxMeta;
};

// A unit's view was swapped for the fire golem's and back.
class EventFireGolemViewChanged final : public Ember::ClassEvent {
public:
    EventFireGolemViewChanged(Battle::Unit* unit, UnitView* prevUnitView, UnitView* newUnitView)
        : Unit(unit), PrevUnitView(prevUnitView), NewUnitView(newUnitView) {}
    Battle::Unit* const Unit;
    UnitView* const PrevUnitView;
    UnitView* const NewUnitView;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventViewRegistered, "Client.EventViewRegistered")
EMBER_TYPE_NAME(Client::EventVFXCallSatisfied, "Client.EventVFXCallSatisfied")
EMBER_TYPE_NAME(Client::EventFireGolemViewChanged, "Client.EventFireGolemViewChanged")
