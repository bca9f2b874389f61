#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/EventData.h"
#include "platform/ui/UiDump.h"

namespace Platform {

// Something the player can press or pick; it takes the selection when pressed.
class Selectable : public Component, public ISelectHandler, public IDeselectHandler, public IDumpedComponent {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Interactable itself, active and enabled, and allowed by the canvas groups above it.
    bool IsInteractable() const;
    bool IsSelected() const { return selected_; }

    void OnSelect() override { selected_ = true; }
    void OnDeselect() override { selected_ = false; }
    void DumpValues(DumpedValues& values) const override;

protected:
    // Read by the serialised members of each kind.
    bool interactable_ = true;

private:
    bool selected_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    // Listeners run in the order they were added.
    void AddOnClick(std::function<void()> listener) { onClick_.push_back(std::move(listener)); }
    void OnPointerClick(PointerEventData& data) override;
    // Runs the click as a press would, if interactable.
    void Press();
    std::string DumpKind() const override { return "Button"; }
    static const SerializedMembers<Button>& Serialized();

private:
    std::vector<std::function<void()>> onClick_;
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    // Its group may keep it on (the last one on, unless switching off is allowed) or turn the
    // others off. Listeners hear each change.
    void SetIsOn(bool value);
    // The same change, heard by no listener of this toggle.
    void SetIsOnWithoutNotify(bool value);
    std::shared_ptr<ToggleGroup> Group() const { return group_.lock(); }
    void SetGroup(const std::shared_ptr<ToggleGroup>& group);
    void AddOnValueChanged(std::function<void(bool)> listener) { onValueChanged_.push_back(std::move(listener)); }

    void OnPointerClick(PointerEventData& data) override;
    std::string DumpKind() const override { return "Toggle"; }
    void DumpValues(DumpedValues& values) const override;
    static const SerializedMembers<Toggle>& Serialized();

protected:
    // A toggle read from a template joins the group it names.
    void OnCreate() override;

private:
    friend class ToggleGroup;
    void Change(bool value);

    bool isOn_ = false;
    std::weak_ptr<ToggleGroup> group_;
    std::vector<std::function<void(bool)>> onValueChanged_;
};

class ToggleGroup : public Component, public IDumpedComponent {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }
    bool AnyTogglesOn() const;
    // The toggles of the group, in the order they joined; gone ones left out.
    std::vector<std::shared_ptr<Toggle>> Toggles() const;
    std::string DumpKind() const override { return "ToggleGroup"; }
    void DumpValues(DumpedValues& values) const override;
    static const SerializedMembers<ToggleGroup>& Serialized();

private:
    friend class Toggle;
    void Join(const std::shared_ptr<Toggle>& toggle);
    void Leave(const Toggle& toggle);
    void TurnOthersOff(const Toggle& on);

    bool allowSwitchOff_ = false;
    std::vector<std::weak_ptr<Toggle>> toggles_;
};

class NodeTemplate;

// One option picked from a list. Code setting a different value raises the change like a pick.
// A tap opens the list: a copy of the list template under the dropdown, until Hide.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    const std::vector<std::string>& Options() const { return options_; }
    // The value is clamped into the new options (0 with none).
    void SetOptions(std::vector<std::string> options);
    void ClearOptions() { SetOptions({}); }
    int32_t Value() const { return value_; }
    // Clamped into the options; listeners hear a change.
    void SetValue(int32_t value);
    void SetValueWithoutNotify(int32_t value);
    // The caption of the picked option, empty with none.
    std::string CaptionText() const;
    void AddOnValueChanged(std::function<void(int32_t)> listener) { onValueChanged_.push_back(std::move(listener)); }

    // Opens the list when there is a template and none is open; Hide destroys it.
    void Show();
    void Hide();
    bool IsExpanded() const;
    SceneNode* List() const;
    void OnPointerClick(PointerEventData& data) override;

    std::string DumpKind() const override { return "Dropdown"; }
    void DumpValues(DumpedValues& values) const override;
    static const SerializedMembers<Dropdown>& Serialized();

protected:
    // Makes the open list from the template; a subclass may add to what it makes.
    virtual SceneNode& CreateDropdownList(const NodeTemplate& listTemplate);

    // Read by the serialised members of each kind.
    std::shared_ptr<const NodeTemplate> template_;
    std::vector<std::string> options_;
    int32_t value_ = 0;

private:
    int32_t Clamped(int32_t value) const;
    void Set(int32_t value, bool notify);

    NodeHandle list_;
    std::vector<std::function<void(int32_t)>> onValueChanged_;
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::Button, "Platform.Button")
EMBER_TYPE_NAME(Platform::Dropdown, "Platform.Dropdown")
EMBER_TYPE_NAME(Platform::Toggle, "Platform.Toggle")
EMBER_TYPE_NAME(Platform::ToggleGroup, "Platform.ToggleGroup")
