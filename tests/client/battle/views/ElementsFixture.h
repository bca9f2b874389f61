#pragma once
// The views fixture with units that carry a melee attack state, and view elements made by hand
// on nodes of their own.

#include <memory>
#include <string>
#include <vector>

#include "ViewsFixture.h"
#include "battle/combat/AttackState.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/math/Vector3.h"

namespace Battle {
class MeleeMachineState;
}
namespace Model::Configs {
class IConfigManager;
}

namespace Client::Tests {

class ElementsFixture : public ViewsFixture {
protected:
    // A unit whose default attack is a melee state of the shipped tables.
    Battle::Unit& Fighter(Battle::CharacterGroup group = Battle::CharacterGroup::Player,
                          FixMath::F64Vec3 position = FixMath::F64Vec3::Zero());
    static Battle::MeleeMachineState& State(Battle::Unit& unit);
    static void Move(Battle::Unit& unit, Battle::AttackState to);
    // Health to zero, then the unit's damage event.
    static void Kill(Battle::Unit& unit);

    // Set up before the element is added, so it wakes with its fields.
    template <class T, class F>
    std::shared_ptr<T> Element(F configure) {
        Platform::SceneNode& node = Engine().CreateNode("Element");
        auto element = std::make_shared<T>();
        configure(*element);
        Engine().AddComponent(node, element);
        return element;
    }
    template <class T>
    std::shared_ptr<T> Element() {
        return Element<T>([](T&) {});
    }
    std::vector<std::string> Errors() const;

    std::shared_ptr<const Platform::NodeTemplate> Template(const std::string& path);
    // The active effect instances under the effects root whose name holds the text.
    int32_t ActiveEffects(const std::string& name) const;
    // Their positions, in the root's order.
    std::vector<Platform::Vector3> EffectPositions(const std::string& name) const;
    std::shared_ptr<Model::Configs::IConfigManager> Configs() const;
    // Frames of 0.02 s until the game clock has passed the time.
    void RunUntil(float gameTime);

    // A special ability of the unit under the key, made from its row.
    template <class TState, class TRow>
    TState& Special(Battle::Unit& unit, const std::string& key, const TRow& row) {
        auto state = std::make_shared<TState>(unit, row, Locator());
        unit.SpecialAttackStateMachines.Add(key, state);
        return *state;
    }
    static Meta::Core::ServiceLocation::IServiceLocator& Locator();
};

}  // namespace Client::Tests
