/*
 * Lets a developer pick battlefield abilities by key. Each time the panel is enabled it wires its
 * buttons, empties the selection and fills the dropdown with the keys whose abilities the state
 * factory can create. The add and clear buttons then change the selection, and each change
 * rewrites the label that lists it. The config manager is looked up at every use, while the
 * factory is kept once found.
 */
#include "tools/dev/BattlefieldAbilitiesPanel.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "battle/setup/BattlefieldAbilityStateFactory.h"
#include "client/ui/framework/UIButton.h"
#include "config/IConfigManager.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

namespace {

std::shared_ptr<Model::Configs::IConfigManager> Configs() {
    return DevPanelKit::FindService<Model::Configs::IConfigManager>();
}

// Pairs with the wiring in OnEnable. The handlers capture a bare this, so they are taken off
// whenever the panel is disabled.
void ClearClicks(const std::weak_ptr<Client::UIButton>& button) {
    if (auto locked = button.lock()) locked->ClearOnClick();
}

}  // namespace

UICheatsBattlefieldAbilities::UICheatsBattlefieldAbilities() : Platform::Component(Platform::ComponentUpdates::None) {}
UICheatsBattlefieldAbilities::~UICheatsBattlefieldAbilities() = default;

void UICheatsBattlefieldAbilities::OnCreate() {
    // May find nothing this early; FillDropdown looks again while the pointer is empty.
    stateFactory_ = DevPanelKit::FindService<Battle::BattlefieldAbilityStateFactory>();
}

void UICheatsBattlefieldAbilities::OnEnable() {
    DevPanelKit::OnClick(addAbilityButton_, [this] { OnAddAbilityClick(); });
    DevPanelKit::OnClick(clearSelectedButton_, [this] { OnClearSelectedClick(); });
    DevPanelKit::OnClick(restartCurrentLevelButton_, [this] { OnRestartCurrentLevelClick(); });
    DevPanelKit::OnClick(closeButton_, [this] { OnCloseClick(); });
    // The selection does not outlive a disable and enable. The label is rewritten along with it,
    // or it would still list the old keys.
    selectedAbilities_.clear();
    UpdateSelectedAbilitiesText();
    FillDropdown();
}

void UICheatsBattlefieldAbilities::OnDisable() {
    ClearClicks(addAbilityButton_);
    ClearClicks(clearSelectedButton_);
    ClearClicks(restartCurrentLevelButton_);
    ClearClicks(closeButton_);
}

// Builds the list from scratch. If the configs, the factory or the table is missing, the dropdown
// gets an empty list rather than keeping old keys, and OnAddAbilityClick then does nothing.
void UICheatsBattlefieldAbilities::FillDropdown() {
    auto dropdown = abilityDropdown_.lock();
    if (!dropdown) return;
    if (!stateFactory_) stateFactory_ = DevPanelKit::FindService<Battle::BattlefieldAbilityStateFactory>();
    std::vector<std::string> keys;
    auto configs = Configs();
    if (configs && stateFactory_ && configs->BattleFieldAbilityTable() != nullptr) {
        for (auto&& [key, ability] : *configs->BattleFieldAbilityTable()) {
            // Leaves out abilities the factory cannot make, so a key picked from the dropdown is
            // one whose state can be created.
            if (stateFactory_->CanCreate(ability)) keys.push_back(key);
        }
    }
    // Ordinal order: the keys are ASCII.
    std::sort(keys.begin(), keys.end());
    dropdown->SetOptions(std::move(keys));
}

void UICheatsBattlefieldAbilities::OnAddAbilityClick() {
    auto dropdown = abilityDropdown_.lock();
    if (!dropdown || dropdown->Options().empty()) return;
    // The options are the bare keys, so the caption of the chosen one serves directly as the
    // config key.
    const std::string key = dropdown->CaptionText();
    // Adding a key a second time changes nothing, and it keeps its first position. The linear
    // search preserves the order of adding, which a set would lose.
    if (std::find(selectedAbilities_.begin(), selectedAbilities_.end(), key) == selectedAbilities_.end()) {
        selectedAbilities_.push_back(key);
    }
    UpdateSelectedAbilitiesText();
}

void UICheatsBattlefieldAbilities::OnClearSelectedClick() {
    selectedAbilities_.clear();
    UpdateSelectedAbilitiesText();
}

void UICheatsBattlefieldAbilities::UpdateSelectedAbilitiesText() {
    std::string text;
    for (const std::string& key : selectedAbilities_) {
        // The separator goes before every key but the first, so keys A and B give "A, B" and an
        // empty selection gives an empty label.
        if (!text.empty()) text += ", ";
        text += key;
    }
    if (auto label = selectedAbilitiesText_.lock()) label->SetText(text);
}

void UICheatsBattlefieldAbilities::OnRestartCurrentLevelClick() {
    lastStates_.clear();
    auto configs = DevPanelKit::Service<Model::Configs::IConfigManager>();
    if (!stateFactory_) stateFactory_ = DevPanelKit::Service<Battle::BattlefieldAbilityStateFactory>();
    for (const std::string& key : selectedAbilities_) {
        lastStates_.push_back(stateFactory_->Create(configs->BattleFieldAbilityTable()->Item(key)));
    }
    throw Ember::NotImplementedException("TODO");
}

void UICheatsBattlefieldAbilities::OnCloseClick() {
    // Deactivates the node instead of destroying it, so the panel can be shown again.
    if (Node() != nullptr) Platform::Engine::Current()->SetActive(*Node(), false);
}

const Platform::SerializedMembers<UICheatsBattlefieldAbilities>& UICheatsBattlefieldAbilities::Serialized() {
    using T = UICheatsBattlefieldAbilities;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::abilityDropdown_>("_abilityDropdown"),
                           M::Member<&T::selectedAbilitiesText_>("_selectedAbilitiesText"),
                           M::Member<&T::addAbilityButton_>("_addAbilityButton"),
                           M::Member<&T::clearSelectedButton_>("_clearSelectedButton"),
                           M::Member<&T::restartCurrentLevelButton_>("_restartCurrentLevelButton"),
                           M::Member<&T::closeButton_>("_closeButton")};
    return members;
}

}  // namespace DevTools
