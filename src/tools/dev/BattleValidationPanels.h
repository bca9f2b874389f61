#pragma once
// Checking a battle against the server and replaying its start: the current battle's
// description, inputs, step, end and hash sent to the server's debug battle runner and
// compared with its outcome; and the last battle's starting state as JSON, a replay battle
// from it, and a dated copy on disk.

#include <ctime>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class InputField;
class Label;
}  // namespace Platform
namespace Client {
class ReplayService;
class UIButton;
class UIToggle;
}  // namespace Client

namespace DevTools {

class UICheatsServerValidation final : public Platform::Component {
public:
    UICheatsServerValidation();
    ~UICheatsServerValidation() override;

    void Refresh();
    // The caller does not wait: the request runs on, its failures end in the engine's log.
    Client::Tasks::Task<void> ValidateBattle();

    static const Platform::SerializedMembers<UICheatsServerValidation>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static Client::Tasks::Task<void> Validate(std::weak_ptr<UICheatsServerValidation> panel);
    std::string TextOf(const std::weak_ptr<Platform::InputField>& field) const;
    void SetText(const std::weak_ptr<Platform::InputField>& field, const std::string& text);
    void SetCaption(const std::string& text);
    bool IsOn(const std::weak_ptr<Client::UIToggle>& toggle) const;

    std::weak_ptr<Platform::InputField> battleInfo_;
    std::weak_ptr<Platform::InputField> userInput_;
    std::weak_ptr<Platform::InputField> stepsCount_;
    std::weak_ptr<Client::UIToggle> isFinished_;
    std::weak_ptr<Client::UIToggle> isPlayerWin_;
    std::weak_ptr<Platform::InputField> hashCode_;
    std::weak_ptr<Platform::Label> captionResult_;
    std::weak_ptr<Client::UIButton> refreshButton_;
    std::weak_ptr<Client::UIButton> validateButton_;
    bool shown_ = false;
};

class UICheatsEditorReplay final : public Platform::Component {
public:
    static constexpr const char* StatesFolder = "BattleStates";

    UICheatsEditorReplay();
    ~UICheatsEditorReplay() override;

    void LoadStateClicked();
    void StartBattleClicked();
    void SaveToFileClicked();
    // "yyyy_MM_dd_HH_mm_ss.json" of a local time.
    static std::string StateFileName(const std::tm& localTime);

    static const Platform::SerializedMembers<UICheatsEditorReplay>& Serialized();

protected:
    void OnCreate() override;

private:
    std::weak_ptr<Platform::InputField> serializedState_;
    std::weak_ptr<Client::UIButton> startBattleButton_;
    std::weak_ptr<Client::UIButton> loadStateButton_;
    std::weak_ptr<Client::UIButton> saveToFileButton_;
    std::weak_ptr<Platform::Label> filePathText_;
    std::shared_ptr<Client::ReplayService> replayService_;
};

void RegisterBattleValidationPanelTypes();

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsServerValidation, "DevTools.UICheatsServerValidation")
EMBER_TYPE_NAME(DevTools::UICheatsEditorReplay, "DevTools.UICheatsEditorReplay")
