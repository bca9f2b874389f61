#pragma once
// The save editor, which lists the dumps on the device behind a filter and loads a tapped one
// (or a pasted whole-user document) into the account after a confirmation, and the save
// sender, which uploads one section file as the chosen section type.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Dropdown;
class Graphic;
class InputField;
class Label;
}  // namespace Platform

namespace Client {
class InfinityScrollRect;
class UIButton;
}  // namespace Client

namespace DevTools {

class UICheatsEditorSaveElement final : public Client::UIBase {
public:
    UICheatsEditorSaveElement();
    ~UICheatsEditorSaveElement() override;

    void SetContent(const std::string& dumpName, bool isEven);
    // Asks first: a load overwrites every server-held section and quits.
    void ButtonClicked();
    const std::string& DumpName() const { return dumpName_; }

    static const Platform::SerializedMembers<UICheatsEditorSaveElement>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::Label> captionTitle_;
    std::weak_ptr<Client::UIButton> button_;
    std::weak_ptr<Platform::Graphic> buttonSprite_;
    Platform::Color oddSpriteColor_{1, 1, 1, 1};
    Platform::Color oddColor_{0, 0, 0, 1};
    Platform::Color evenSpriteColor_{1, 1, 1, 1};
    Platform::Color evenColor_{1, 1, 1, 1};
    std::string dumpName_;
};

class UICheatsEditorSave final : public Platform::Component {
public:
    static constexpr const char* PastedDocumentName = "вставленный документ";

    UICheatsEditorSave();
    ~UICheatsEditorSave() override;

    void UpdateContent(const std::string& inputText);
    void OnElementEnabled(int32_t index, int32_t dataIndex);
    void OnElementDisabled(int32_t index);
    void RawTextButtonClicked();
    void ExpandButtonClicked();
    const std::vector<std::string>& Content() const { return content_; }

    static const Platform::SerializedMembers<UICheatsEditorSave>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::weak_ptr<Client::InfinityScrollRect> infinityScroll_;
    std::vector<std::weak_ptr<UICheatsEditorSaveElement>> infinityElements_;
    std::weak_ptr<Client::UIButton> rawTextButton_;
    std::weak_ptr<Client::UIButton> buttonExpand_;
    Platform::NodeHandle expandedPanel_;
    std::weak_ptr<Platform::InputField> rawTextInputField_;
    std::weak_ptr<Platform::InputField> inputField_;
    std::vector<std::string> content_;
    // The handlers act only while the panel is shown.
    bool shown_ = false;
};

class UICheatsSaveSender final : public Platform::Component {
public:
    UICheatsSaveSender();
    ~UICheatsSaveSender() override;

    // Starts the upload of the typed file as the selected type; a failure is logged.
    void ButtonSendClicked();
    const std::map<int32_t, std::type_index>& Contents() const { return contents_; }

    static const Platform::SerializedMembers<UICheatsSaveSender>& Serialized();

protected:
    void OnCreate() override;

private:
    std::weak_ptr<Platform::InputField> inputFieldFilePath_;
    std::weak_ptr<Platform::Dropdown> dropdownSaveType_;
    std::weak_ptr<Client::UIButton> buttonSend_;
    std::map<int32_t, std::type_index> contents_;
};

// The layout entries of the save, user override and command replay tools; once per process.
void RegisterSaveToolTypes();

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsEditorSaveElement, "DevTools.UICheatsEditorSaveElement")
EMBER_TYPE_NAME(DevTools::UICheatsEditorSave, "DevTools.UICheatsEditorSave")
EMBER_TYPE_NAME(DevTools::UICheatsSaveSender, "DevTools.UICheatsSaveSender")
