/*
 * Declares components that the view code drives through the ViewElement overrides: SetModel or
 * SetView binds, OnDisable or Dispose lets go. The public fields are template data, listed by
 * Serialized(), while the private ones hold the state of the current binding. Units and views are
 * kept as plain pointers that the elements do not own.
 */
#pragma once
// View elements that present a unit itself rather than one of its attacks: the appear sound,
// the death effect, a node hidden on death, effects restarted after a teleport and the
// side-coloured glow during the war.

#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "battle/kernel/Event.h"
#include "battle/world/CharacterGroup.h"
#include "client/battle/views/AttackEffectView.h"
#include "client/battle/views/ViewElement.h"
#include "client/util/SerializableDictionary.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Battle {
class EventWarManagerWarEnded;
class EventWarManagerWarStarted;
class Unit;
// Stands in the enum's own namespace so that argument-dependent lookup can find it from templates
// that serialize a CharacterGroup.
Client::EnumNames<CharacterGroup> SerializedEnumNames(CharacterGroup);
}  // namespace Battle

namespace Client {

class AudioClipsGroup;

class AppearSfxView : public ViewElement {
public:
    ~AppearSfxView() override;
    void SetModel(const Battle::Unit& unit) override;

    // May be empty, in which case binding plays nothing.
    std::shared_ptr<const AudioClipsGroup> clip_;

    static const Platform::SerializedMembers<AppearSfxView>& Serialized();
};

// Turns the damage event that finds the unit dead into one delayed effect at the node's place.
class DeathEffectView : public ViewElement {
public:
    ~DeathEffectView() override;
    void SetModel(const Battle::Unit& unit) override;

    EffectTemplateRef deathVfxTemplate_;
    // Wait between the deadly hit and the effect.
    float delay_ = 0.0f;

    static const Platform::SerializedMembers<DeathEffectView>& Serialized();

protected:
    void OnDisable() override;

private:
    void OnDamaged();

    const Battle::Unit* unit_ = nullptr;
    // Empty while not listening: before the first SetModel, after the death has been noticed and
    // after OnDisable.
    std::optional<Battle::Subscription> damaged_;
    // Kept so that a waiting effect can be cancelled on re-binding or disabling.
    Platform::TweenHandle tween_;
};

class HideOnDeathEffectView : public ViewElement {
public:
    ~HideOnDeathEffectView() override;
    void SetModel(const Battle::Unit& unit) override;

    // Switched on by SetModel and off at death; OnDisable leaves it as it is.
    Platform::NodeHandle vfx_;

    static const Platform::SerializedMembers<HideOnDeathEffectView>& Serialized();

protected:
    void OnDisable() override;

private:
    const Battle::Unit* unit_ = nullptr;
    std::optional<Battle::Subscription> damaged_;
};

// Needs SetView to work, as SetModel does nothing here. It lets go in Dispose rather than
// OnDisable, so it keeps reacting to teleports while disabled.
class ViewVfxInvalidator : public ViewElement {
public:
    ~ViewVfxInvalidator() override;
    void SetModel(const Battle::Unit& unit) override;
    void SetView(UnitView& view) override;
    void Dispose() override;

    // Restarted in list order, one after the other.
    std::vector<Platform::NodeHandle> invalidateObjects_;

    static const Platform::SerializedMembers<ViewVfxInvalidator>& Serialized();

private:
    void Invalidate();

    UnitView* view_ = nullptr;
    std::optional<Battle::Subscription> teleported_;
};

// Listens to the bus only while enabled, so a war start that happens while it is disabled is
// missed.
class HeroGlow : public ViewElement {
public:
    using Glows = SerializableDictionary<Battle::CharacterGroup, Platform::NodeHandle>;

    ~HeroGlow() override;
    void SetModel(const Battle::Unit& unit) override;

    // One node per group; the unit's Group is the key looked up at war start.
    Glows glows_;

    static const Platform::SerializedMembers<HeroGlow>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideAll();
    void OnWarStarted(const Battle::EventWarManagerWarStarted& e);
    void OnWarEnded(const Battle::EventWarManagerWarEnded& e);

    // Null until the first SetModel; a war start before that only hides the glows.
    const Battle::Unit* unit_ = nullptr;
};

// The view elements of this family and the attack ones, as template component types.
void RegisterViewElementTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::AppearSfxView, "Client.AppearSfxView")
EMBER_TYPE_NAME(Client::DeathEffectView, "Client.DeathEffectView")
EMBER_TYPE_NAME(Client::HideOnDeathEffectView, "Client.HideOnDeathEffectView")
EMBER_TYPE_NAME(Client::ViewVfxInvalidator, "Client.ViewVfxInvalidator")
EMBER_TYPE_NAME(Client::HeroGlow, "Client.HeroGlow")
