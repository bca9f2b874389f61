/*
 * Gives view tests a unit that fights in melee, drives it through attack phases by hand, and reads
 * back what the views produced. Fighter installs the melee state that State and Move then work on,
 * so a unit goes through Fighter before State is used on it. Effects are found by walking the
 * children of the shared effects root, and time advances only through whole frames.
 */
#include "ElementsFixture.h"

#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/world/Damage.h"
#include "client/battle/effects/VfxService.h"
#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityMeleeConfig.h"
#include "platform/time/Time.h"

namespace Client::Tests {

Battle::Unit& ElementsFixture::Fighter(Battle::CharacterGroup group, FixMath::F64Vec3 position) {
    Battle::Unit& unit = AddUnit("footman", group, position);
    auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    // Replaces whatever default attack AddUnit set up. State casts to this type without a check,
    // so it no longer fits a unit whose default attack is later swapped for another type.
    unit.DefaultAttackState = std::make_shared<Battle::MeleeMachineState>(
        unit, *configs->AbilityMeleeTable()->Item("spearmen_melee_1"), ServiceLocator::Instance());
    unit.Health = FixMath::F64(100);
    return unit;
}

Battle::MeleeMachineState& ElementsFixture::State(Battle::Unit& unit) {
    return static_cast<Battle::MeleeMachineState&>(*unit.DefaultAttackState);
}

void ElementsFixture::Move(Battle::Unit& unit, Battle::AttackState to) { unit.DefaultAttackState->SetState(to); }

void ElementsFixture::Kill(Battle::Unit& unit) {
    // Zeroed before the event is raised, so a handler that reads the unit's health already finds
    // none left.
    unit.Health = FixMath::F64::Zero;
    const Battle::Damage damage(nullptr, &unit, FixMath::F64(100), std::nullopt, true, nullptr, FixMath::F64(100), false);
    unit.Damaged.Invoke(unit, damage);
}

std::shared_ptr<const Platform::NodeTemplate> ElementsFixture::Template(const std::string& path) {
    return std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource(path));
}

std::vector<std::string> ElementsFixture::Errors() const {
    std::vector<std::string> errors;
    for (const auto& line : engine_->ConsoleLines()) {
        if (line.Kind == Platform::HeadlessEngine::ConsoleKind::Error) errors.push_back(line.Text);
    }
    return errors;
}

std::vector<Platform::Vector3> ElementsFixture::EffectPositions(const std::string& name) const {
    std::vector<Platform::Vector3> positions;
    for (const auto& child : VfxService::EnsureVfxTransform().Children()) {
        if (child->ActiveInHierarchy() && child->Name().find(name) != std::string::npos) {
            positions.push_back(child->GetTransform().Position());
        }
    }
    return positions;
}

std::shared_ptr<Model::Configs::IConfigManager> ElementsFixture::Configs() const {
    return ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
}

// Returns with the clock strictly past the time, by at most about one frame, and runs nothing if
// it is past already.
void ElementsFixture::RunUntil(float gameTime) {
    while (Platform::Time::GameTime() <= gameTime) RunFrames(1);
}

Meta::Core::ServiceLocation::IServiceLocator& ElementsFixture::Locator() { return ServiceLocator::Instance(); }

int32_t ElementsFixture::ActiveEffects(const std::string& name) const {
    int32_t count = 0;
    for (const auto& child : VfxService::EnsureVfxTransform().Children()) {
        if (child->ActiveInHierarchy() && child->Name().find(name) != std::string::npos) ++count;
    }
    return count;
}

}  // namespace Client::Tests
