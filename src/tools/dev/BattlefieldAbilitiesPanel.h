#pragma once
// The battlefield abilities panel: collects battlefield ability keys, from those the battle
// can make states of, into a selection, and turns the selection into states.

#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Battle {
class BattlefieldAbilityState;
class BattlefieldAbilityStateFactory;
}  // namespace Battle
namespace Platform {
class Dropdown;
class Label;
}  // namespace Platform
namespace Client {
class UIButton;
}

namespace DevTools {

class UICheatsBattlefieldAbilities final : public Platform::Component {
public:
    UICheatsBattlefieldAbilities();
    ~UICheatsBattlefieldAbilities() override;

    void FillDropdown();
    void OnAddAbilityClick();
    void OnClearSelectedClick();
    void UpdateSelectedAbilitiesText();
    // Makes one state per selected key, in selection order, then ends with
    // NotImplementedException "TODO": the panel restarts nothing, and the states are dropped.
    void OnRestartCurrentLevelClick();
    void OnCloseClick();

    const std::vector<std::string>& SelectedAbilities() const { return selectedAbilities_; }
    // The states the last restart made before it stopped.
    const std::vector<std::shared_ptr<Battle::BattlefieldAbilityState>>& LastStates() const { return lastStates_; }

    static const Platform::SerializedMembers<UICheatsBattlefieldAbilities>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::weak_ptr<Platform::Dropdown> abilityDropdown_;
    std::weak_ptr<Platform::Label> selectedAbilitiesText_;
    std::weak_ptr<Client::UIButton> addAbilityButton_;
    std::weak_ptr<Client::UIButton> clearSelectedButton_;
    std::weak_ptr<Client::UIButton> restartCurrentLevelButton_;
    std::weak_ptr<Client::UIButton> closeButton_;
    // Keys in the order they were added, each once.
    std::vector<std::string> selectedAbilities_;
    std::shared_ptr<Battle::BattlefieldAbilityStateFactory> stateFactory_;
    std::vector<std::shared_ptr<Battle::BattlefieldAbilityState>> lastStates_;
};

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsBattlefieldAbilities, "DevTools.UICheatsBattlefieldAbilities")
