#pragma once
// An arena battle against a chosen opponent without matchmaking: a pasted match token starts
// a battle of kind Cheat through the ordinary arena flow, and the last five tokens stay in a
// history on the device, each row starting its battle again.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/ui/framework/UIButton.h"
#include "client/util/ScenePools.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class InputField;
class Label;
class NodeTemplate;
}  // namespace Platform

namespace DevTools {

// The current battle button and each history row: a press starts the battle.
class UICheatsEditorArenaElement final : public Client::UIButton {
public:
    UICheatsEditorArenaElement();
    ~UICheatsEditorArenaElement() override;

    void SetContent(const std::string& battleName, const std::string& matchToken);
    // A token that is not a JWT fails before any request; the arena flow handles its own
    // failures after that.
    Client::Tasks::Task<void> CallToBattle();

    std::string Caption() const;
    const std::string& MatchToken() const { return matchToken_; }

    static const Platform::SerializedMembers<UICheatsEditorArenaElement>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::Label> caption_;
    std::string matchToken_;
};

class UICheatsEditorArena final : public Platform::Component {
public:
    static constexpr int32_t HistoryLenght = 5;
    static constexpr std::string_view HistoryPrefsKey = "UICheatsEditorArena_History";

    UICheatsEditorArena();
    ~UICheatsEditorArena() override;

    void OnTokenEditEnded(const std::string& text);
    // The current element's token joins the history unless it is there already.
    void RecordCurrentToken();

    const std::deque<std::string>& History() const { return prevBattleTokens_; }
    const std::vector<std::shared_ptr<UICheatsEditorArenaElement>>& HistoryRows() const { return historyRows_; }

    static const Platform::SerializedMembers<UICheatsEditorArena>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RedrawHistory();

    std::weak_ptr<Platform::InputField> inputFieldBattleToken_;
    std::weak_ptr<UICheatsEditorArenaElement> elementCurrent_;
    Platform::NodeHandle prevBattles_;
    std::shared_ptr<const Platform::NodeTemplate> templateElementHistory_;
    std::deque<std::string> prevBattleTokens_;
    std::unique_ptr<Client::ComponentObjectPoolSceneNodeUI<UICheatsEditorArenaElement>> poolHistory_;
    std::vector<std::shared_ptr<UICheatsEditorArenaElement>> historyRows_;
};

void RegisterArenaBattleEditorTypes();

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsEditorArenaElement, "DevTools.UICheatsEditorArenaElement")
EMBER_TYPE_NAME(DevTools::UICheatsEditorArena, "DevTools.UICheatsEditorArena")
