#pragma once
// The recorder, which records the developer commands the client command processor runs and
// stores a finished recording as a named replay, and the replay list, whose rows play a
// replay back one command per frame, copy it to the clipboard or delete it.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "base/TypeName.h"
#include "client/persistence/journal/CommandsReplay.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class InputField;
class Label;
class NodeTemplate;
class ScrollRect;
}  // namespace Platform

namespace Client {
class CommandReplayService;
class UIButton;
}  // namespace Client

namespace DevTools {

// Whether a catalogued command type, or the type of a journal name, is marked as a developer
// command; an uncatalogued one is not.
bool IsCheatCommandType(std::type_index commandType);
bool IsCheatCommandName(std::string_view commandName);
bool IsCataloguedCommandName(std::string_view commandName);

class UICheatsCommandsReplayItem final : public Platform::Component {
public:
    using DeleteEvent = Client::UIEvent<std::string>;

    UICheatsCommandsReplayItem();
    ~UICheatsCommandsReplayItem() override;

    void SetContent(std::unique_ptr<Client::CommandsReplay> replay);
    // Plays the replay back from the next frame on, one command per frame.
    void Apply();
    void Copy();
    void Delete();
    const Client::CommandsReplay* Replay() const { return replay_.get(); }

    DeleteEvent OnDelete;

    static const Platform::SerializedMembers<UICheatsCommandsReplayItem>& Serialized();

protected:
    void OnCreate() override;

private:
    std::weak_ptr<Platform::Label> name_;
    std::weak_ptr<Client::UIButton> applyButton_;
    std::weak_ptr<Client::UIButton> copyButton_;
    std::weak_ptr<Client::UIButton> deleteButton_;
    std::unique_ptr<Client::CommandsReplay> replay_;
};

class UICheatsCommandsReplay final : public Platform::Component {
public:
    UICheatsCommandsReplay();
    ~UICheatsCommandsReplay() override;

    void Reload();
    void Clear();
    void SaveReplay(const std::string& itemName, const std::string& data);
    void Delete(const std::string& itemName);
    void Paste();
    void Scroll(bool up);
    void Close();

    // Replay name -> its row.
    const std::map<std::string, std::weak_ptr<UICheatsCommandsReplayItem>>& Replays() const { return replays_; }

    static const Platform::SerializedMembers<UICheatsCommandsReplay>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Client::CommandReplayService* Service();

    std::shared_ptr<const Platform::NodeTemplate> itemTemplate_;
    Platform::NodeHandle listRoot_;
    std::weak_ptr<Platform::ScrollRect> scroll_;
    float defaultScrollVertPosition_ = 1.0f;
    std::weak_ptr<Client::UIButton> pasteButton_;
    std::weak_ptr<Client::UIButton> scrollUpButton_;
    std::weak_ptr<Client::UIButton> scrollDownButton_;
    std::weak_ptr<Client::UIButton> closeButton_;
    std::map<std::string, std::weak_ptr<UICheatsCommandsReplayItem>> replays_;
    std::shared_ptr<Client::CommandReplayService> commandReplayService_;
};

class UICheatsCommandsReplayRecorder final : public Platform::Component {
public:
    using RecordingFinishedEvent = Client::UIEvent<std::string, std::string>;

    UICheatsCommandsReplayRecorder();
    ~UICheatsCommandsReplayRecorder() override;

    void UpdateState();
    void StartRecording();
    static bool CheatCommandFilter(std::type_index commandType, const std::string& commandName);
    void Cancel();
    void StopAndSave();
    const Client::CommandsReplay& Replay() const { return replay_; }

    RecordingFinishedEvent RecordingFinished;

    static const Platform::SerializedMembers<UICheatsCommandsReplayRecorder>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    std::weak_ptr<Platform::InputField> nameInput_;
    Platform::NodeHandle startButton_;
    Platform::NodeHandle saveButton_;
    std::weak_ptr<Client::UIButton> cancelButton_;
    // The list that stores a finished recording.
    std::weak_ptr<UICheatsCommandsReplay> replayList_;
    Client::CommandsReplay replay_;
};

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsCommandsReplayItem, "DevTools.UICheatsCommandsReplayItem")
EMBER_TYPE_NAME(DevTools::UICheatsCommandsReplay, "DevTools.UICheatsCommandsReplay")
EMBER_TYPE_NAME(DevTools::UICheatsCommandsReplayRecorder, "DevTools.UICheatsCommandsReplayRecorder")
