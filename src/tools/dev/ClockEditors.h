#pragma once
// The clock, display-switch, frame-rate and local-notification panels. Only the clock panel
// changes saved state (the player's time offset, through a developer command); the others
// touch the device alone.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class LocalNotificationsConfig;
}

namespace Client {
class UIButton;
class UISliderAnimated;
}  // namespace Client

namespace Platform {
class Dropdown;
class InputField;
class Label;
class Slider;
}  // namespace Platform

namespace DevTools {

class UICheatsTimeEditor final : public Client::UIBase {
public:
    struct Options {
        std::weak_ptr<Client::UIButton> Button;
        // Signed: a negative value moves the clock back.
        int32_t TimeSeconds = 0;

        static const Platform::SerializedMembers<Options>& Serialized();
    };

    UICheatsTimeEditor();
    ~UICheatsTimeEditor() override;

    void RewindTime(int64_t seconds);

    static const Platform::SerializedMembers<UICheatsTimeEditor>& Serialized();

protected:
    void Initialize() override;
    void Update() override;

private:
    std::vector<Options> options_;
    std::weak_ptr<Platform::Label> currentTime_;
    // 0 at first, so the first frame shown always writes the label.
    int64_t prev_ = 0;
};

class UICheatsEditorFlags final : public Client::UIBase {
public:
    static constexpr const char* PrefsKeyRoot = "UICheatsEditorFlags_root_";

    UICheatsEditorFlags();
    ~UICheatsEditorFlags() override;

    // For views that show squad ids; process-wide, never stored (the store only restores the switch).
    static bool ShowSquadId();
    static void SetShowSquadId(bool value);

    void OnToggleShowSquadId(bool isOn);

    static const Platform::SerializedMembers<UICheatsEditorFlags>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void TearDown() override;

private:
    std::weak_ptr<Client::UISliderAnimated> toggleShowSquadId_;
};

class UICheatsEditorFps final : public Client::UIBase {
public:
    UICheatsEditorFps();
    ~UICheatsEditorFps() override;

    // The slider's own value is used, not the event's.
    void OnTargetFpsChanged(float value);
    void UpdateText();

    static const Platform::SerializedMembers<UICheatsEditorFps>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void TearDown() override;

private:
    std::weak_ptr<Platform::Label> fpsText_;
    std::weak_ptr<Platform::Slider> targetFpsSlider_;
    // The slider keeps its listeners: this gates the one added at creation.
    bool listening_ = false;
};

class UICheatsEditorLocalNotifications final : public Client::UIBase {
public:
    UICheatsEditorLocalNotifications();
    ~UICheatsEditorLocalNotifications() override;

    void SetText(int32_t targetText);
    // The selected row after the typed delay on the device's own clock, not the player's.
    void SetNotification();
    void ButtonScheduleAsNormalClicked();
    const std::vector<const Model::Configs::LocalNotificationsConfig*>& Content() const { return content_; }

    static const Platform::SerializedMembers<UICheatsEditorLocalNotifications>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::InputField> inputFieldDelay_;
    std::weak_ptr<Platform::Dropdown> dropdownConfig_;
    std::weak_ptr<Client::UIButton> button5_;
    std::weak_ptr<Client::UIButton> button10_;
    std::weak_ptr<Client::UIButton> button60_;
    std::weak_ptr<Client::UIButton> button3600_;
    std::weak_ptr<Client::UIButton> buttonSchedule_;
    std::weak_ptr<Client::UIButton> buttonScheduleAsNormal_;
    std::vector<const Model::Configs::LocalNotificationsConfig*> content_;
};

void RegisterClockEditorTypes();

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsTimeEditor::Options, "DevTools.UICheatsTimeEditor.Options")
EMBER_TYPE_NAME(DevTools::UICheatsTimeEditor, "DevTools.UICheatsTimeEditor")
EMBER_TYPE_NAME(DevTools::UICheatsEditorFlags, "DevTools.UICheatsEditorFlags")
EMBER_TYPE_NAME(DevTools::UICheatsEditorFps, "DevTools.UICheatsEditorFps")
EMBER_TYPE_NAME(DevTools::UICheatsEditorLocalNotifications, "DevTools.UICheatsEditorLocalNotifications")
