/*
 * Turns clicks into state changes for buttons, toggles and dropdowns, then calls the registered
 * listeners. Handlers check IsInteractable first, while the setters of toggles and dropdowns work
 * regardless of it. A toggle turned on asks its group to switch the others off, and the group does
 * this through the toggles' private Change. A dropdown builds its list of rows when shown, and a
 * click on a row's button leads back through SetValue and Hide. Listener lists are copied before
 * the calls, so listeners may register more while running.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/Engine.h"
#include "platform/NodeCopy.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace Platform {

bool Selectable::IsInteractable() const {
    // The node is dereferenced last, only once the component is known to be active and enabled.
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(*Node());
}

void Selectable::DumpValues(DumpedValues& values) const {
    // Writes the effective state, not the stored flag: an interactable control that is disabled
    // shows "false".
    values.emplace_back("interactable", IsInteractable() ? "true" : "false");
}

void Toggle::DumpValues(DumpedValues& values) const {
    Selectable::DumpValues(values);
    values.emplace_back("isOn", isOn_ ? "true" : "false");
}

void ToggleGroup::DumpValues(DumpedValues& values) const {
    values.emplace_back("allowSwitchOff", allowSwitchOff_ ? "true" : "false");
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsInteractable()) {
        return;
    }
    // A listener may add another; it runs from the next click.
    const auto listeners = onClick_;
    for (const auto& listener : listeners) {
        listener();
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) {
        return;
    }
    // The group is held in a local so it outlives the listeners run by Change, which could drop
    // it.
    auto group = Group();
    if (!value && group && !group->AllowSwitchOff()) {
        return;  // the group keeps one on
    }
    Change(value);
    // The others go off after this toggle's own listeners ran, so those listeners can still see
    // the previous toggle on.
    if (value && group) {
        group->TurnOthersOff(*this);
    }
}

// Silent for this toggle only: the ones its group turns off go through Change, and their listeners
// do run.
void Toggle::SetIsOnWithoutNotify(bool value) {
    if (value == isOn_) {
        return;
    }
    auto group = Group();
    if (!value && group && !group->AllowSwitchOff()) {
        return;
    }
    isOn_ = value;
    if (value && group) {
        group->TurnOthersOff(*this);
    }
}

void Toggle::Change(bool value) {
    isOn_ = value;
    const auto listeners = onValueChanged_;
    for (const auto& listener : listeners) {
        listener(value);
    }
}

void Toggle::SetGroup(const std::shared_ptr<ToggleGroup>& group) {
    // Leaves the old group while group_ still points to it. A null group just detaches the toggle.
    if (auto old = Group()) {
        old->Leave(*this);
    }
    group_ = group;
    if (group) {
        group->Join(std::static_pointer_cast<Toggle>(shared_from_this()));
        // A toggle that arrives switched on wins over the one already on in the group.
        if (isOn_) {
            group->TurnOthersOff(*this);
        }
    }
}

// Covers a group_ that was set without SetGroup. Join ignores a toggle it already holds, so
// joining twice does no harm.
void Toggle::OnCreate() {
    if (auto group = Group()) {
        group->Join(std::static_pointer_cast<Toggle>(shared_from_this()));
        if (isOn_) {
            group->TurnOthersOff(*this);
        }
    }
}

void ToggleGroup::Join(const std::shared_ptr<Toggle>& toggle) {
    const bool joined = std::any_of(toggles_.begin(), toggles_.end(),
                                    [&](const std::weak_ptr<Toggle>& t) { return t.lock() == toggle; });
    if (!joined) {
        toggles_.push_back(toggle);
    }
}

void ToggleGroup::Leave(const Toggle& toggle) {
    std::erase_if(toggles_, [&](const std::weak_ptr<Toggle>& t) {
        auto held = t.lock();
        // Expired entries are dropped along with the leaving toggle.
        return !held || held.get() == &toggle;
    });
}

std::vector<std::shared_ptr<Toggle>> ToggleGroup::Toggles() const {
    std::vector<std::shared_ptr<Toggle>> live;
    for (const auto& weak : toggles_) {
        if (auto toggle = weak.lock(); toggle && !toggle->IsDestroyed()) {
            live.push_back(std::move(toggle));
        }
    }
    return live;
}

bool ToggleGroup::AnyTogglesOn() const {
    const auto toggles = Toggles();
    return std::any_of(toggles.begin(), toggles.end(), [](const auto& t) { return t->IsOn(); });
}

void ToggleGroup::TurnOthersOff(const Toggle& on) {
    // Toggles() returns a separate list of owning pointers, so listeners may join or leave the
    // group during the loop.
    for (const auto& toggle : Toggles()) {
        if (toggle.get() != &on && toggle->IsOn()) {
            // SetIsOn would refuse to switch off in a group without AllowSwitchOff, so Change is
            // called directly.
            toggle->Change(false);
        }
    }
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // The selection is pulled into the new range without telling listeners: value 4 with three
    // options becomes 2.
    value_ = Clamped(value_);
}

int32_t Dropdown::Clamped(int32_t value) const {
    // With no options the value is 0, which is then not a valid index; CaptionText checks for
    // that.
    if (options_.empty() || value < 0) {
        return 0;
    }
    const auto last = static_cast<int32_t>(options_.size()) - 1;
    return value > last ? last : value;
}

void Dropdown::SetValue(int32_t value) { Set(value, true); }

void Dropdown::SetValueWithoutNotify(int32_t value) { Set(value, false); }

void Dropdown::Set(int32_t value, bool notify) {
    const int32_t clamped = Clamped(value);
    // Compared after clamping, so asking for 9 when the last of three options is selected notifies
    // nobody.
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    if (!notify) {
        return;
    }
    const auto listeners = onValueChanged_;
    for (const auto& listener : listeners) {
        // Passes the current value_, so if one listener changes the selection, the later ones get
        // the newer value.
        listener(value_);
    }
}

void Dropdown::Show() {
    // A list that is still open is kept, so a second click doesn't build another.
    if (template_ == nullptr || list_.IsAlive() || Node() == nullptr) return;
    list_ = CreateDropdownList(*template_).Handle();
}

void Dropdown::Hide() {
    if (auto* list = list_.Get()) Engine::Current()->Destroy(*list);
    list_ = NodeHandle();
}

bool Dropdown::IsExpanded() const { return list_.IsAlive(); }

SceneNode* Dropdown::List() const { return list_.Get(); }

void Dropdown::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) Show();
}

SceneNode& Dropdown::CreateDropdownList(const NodeTemplate& listTemplate) {
    auto& list = Engine::Current()->Instantiate(listTemplate, Node());
    Engine::Current()->SetActive(list, true);
    // The list's "Item" is the look of a row, never a row itself: each option gets a copy that
    // shows it and picks it when tapped.
    SceneNode* item = nullptr;
    for (const auto& child : list.Children()) {
        if (child->Name() == "Item") {
            item = child.get();
            break;
        }
    }
    // Without an "Item" among its direct children the list is shown as it is, with no option rows.
    if (item == nullptr) return list;
    // The rows' listeners hold the dropdown weakly, so they neither keep it alive nor touch it
    // once it is gone.
    std::weak_ptr<Component> self = weak_from_this();
    // Rows follow the item in option order: with the item at index 2, three options land at 3, 4
    // and 5.
    const int32_t first = item->SiblingIndex() + 1;
    for (size_t i = 0; i < options_.size(); ++i) {
        auto& row = InstantiateCopy(*item, &list);
        Engine::Current()->SetSiblingIndex(row, first + static_cast<int32_t>(i));
        if (const auto label = row.GetComponent<Label>()) label->SetText(options_[i]);
        if (const auto button = row.GetComponent<Button>()) {
            const auto index = static_cast<int32_t>(i);
            button->AddOnClick([self, index] {
                if (const auto alive = self.lock(); IsAlive(alive.get())) {
                    auto& dropdown = static_cast<Dropdown&>(*alive);
                    dropdown.SetValue(index);
                    // Hide destroys the list holding the clicked button. Press runs a copy of the
                    // listeners, so this function object stays valid. Picking the current option
                    // still closes the list.
                    dropdown.Hide();
                }
            });
        }
    }
    // The pattern is hidden only after the loop has finished copying it and placing rows by its
    // index.
    Engine::Current()->SetActive(*item, false);
    return list;
}

std::string Dropdown::CaptionText() const {
    if (options_.empty()) {
        return {};
    }
    return options_[static_cast<size_t>(value_)];
}

void Dropdown::DumpValues(DumpedValues& values) const {
    Selectable::DumpValues(values);
    values.emplace_back("value", std::to_string(value_));
    values.emplace_back("text", CaptionText());
    values.emplace_back("options", std::to_string(options_.size()));
}

}  // namespace Platform
