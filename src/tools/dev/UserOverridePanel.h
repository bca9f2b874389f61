#pragma once
// The user override panel: a list of user names, any of which can become the user override
// (another login token and a separate local save folder at the next start), the last ten
// chosen, and the way back to the device's own account. Every change asks first and clears
// the stored access token, without which the override's login token is not used.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIComponentBase.h"
#include "client/util/ScenePools.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "records/RecordJson.h"

namespace Platform {
class Dropdown;
class InputField;
class Label;
class NodeTemplate;
}  // namespace Platform

namespace Client {
class UIButton;
}

namespace DevTools {

struct UICheatsEditorUserOverrideContents {
    int32_t SelectedValue = 0;
    std::vector<std::string> Users;
    std::vector<std::string> History;

    static constexpr auto Fields() {
        return std::make_tuple(
            Meta::Records::Json::Field("SelectedValue", &UICheatsEditorUserOverrideContents::SelectedValue),
            Meta::Records::Json::Field("Users", &UICheatsEditorUserOverrideContents::Users),
            Meta::Records::Json::Field("History", &UICheatsEditorUserOverrideContents::History));
    }

    std::string ToJson() const;
    // None for text that is not an object of the record.
    static std::optional<UICheatsEditorUserOverrideContents> FromJson(std::string_view text);
};

// One history row: asks, then writes the override without quitting.
class UICheatsEditorUserOverrideElement final : public Client::UIComponentBase {
public:
    UICheatsEditorUserOverrideElement();
    ~UICheatsEditorUserOverrideElement() override;

    void SetContent(const std::string& caption, const std::string& userContent);
    void ShowConfirmation();
    void WriteUserOverride();
    const std::string& UserContent() const { return userContent_; }

    static const Platform::SerializedMembers<UICheatsEditorUserOverrideElement>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::Label> caption_;
    std::string userContent_;
};

class UICheatsEditorUserOverride final : public Platform::Component {
public:
    static constexpr std::string_view PlayerPrefsKey = "UICheatsEditorUserOverride_users";
    static constexpr int32_t HistoryLength = 10;

    UICheatsEditorUserOverride();
    ~UICheatsEditorUserOverride() override;

    void RefreshContent();
    void ButtonAddUserClicked();
    void ButtonRemoveUserClicked();
    void ButtonChangeUserClicked();
    void ShowConfirmationToOverride();
    void WriteUserOverride();
    void ButtonClearOverrideClicked();
    void ShowConfirmationToClear();
    void ClearUserOverride();

    const UICheatsEditorUserOverrideContents& Content() const { return content_; }

    static const Platform::SerializedMembers<UICheatsEditorUserOverride>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The selected name; none, with the index failure logged, when nothing is selected.
    const std::string* SelectedUser() const;
    void Store() const;
    void Exit();

    std::weak_ptr<Platform::InputField> inputFieldNewUserName_;
    std::weak_ptr<Platform::Dropdown> dropdownUsers_;
    std::weak_ptr<Client::UIButton> buttonAddUser_;
    std::weak_ptr<Client::UIButton> buttonRemoveUser_;
    std::weak_ptr<Client::UIButton> buttonChangeUser_;
    std::weak_ptr<Client::UIButton> buttonClearOverride_;
    std::weak_ptr<Platform::Label> captionCurrentUser_;
    Platform::NodeHandle rootHistory_;
    std::shared_ptr<const Platform::NodeTemplate> elementHistoryTemplate_;
    UICheatsEditorUserOverrideContents content_;
    std::unique_ptr<Client::ComponentObjectPoolSceneNodeUI<UICheatsEditorUserOverrideElement>> poolHistory_;
    std::vector<std::shared_ptr<UICheatsEditorUserOverrideElement>> historyRows_;
};

// The override and the emptied access token, as both the panel and a history row write them.
void WriteOverride(const std::string& user);

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsEditorUserOverrideElement, "DevTools.UICheatsEditorUserOverrideElement")
EMBER_TYPE_NAME(DevTools::UICheatsEditorUserOverride, "DevTools.UICheatsEditorUserOverride")
