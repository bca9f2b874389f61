/*
 * Declares a popup window that keeps weak references to two chest elements, and the element type
 * itself, which remembers a chest row and reports one of three modes. An element is given its row
 * through SetContent, and RefreshView then turns that row's wait into a mode. The setup class
 * carries no data of its own, so the popup cannot learn from it which chests to show. The names
 * registered at the end are the strings the three classes are known by.
 */
#pragma once
// The chest list popup the lobby's chest widget opens: the two campaign chests side by side,
// each with its wait and the button that opens it once the wait is over.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class CampaignChestConfig;
}
namespace Platform {
class Label;
}

namespace Client {

class UIButton;

class UISetupPopupBoxList final : public AbstractUISetup {
public:
    ~UISetupPopupBoxList() override;
    std::string_view TypeName() const override { return "UISetupPopupBoxList"; }
};

class UIPopupBoxListElement final : public UIBase {
public:
    enum class Mode : int32_t { Closed = 0, ToOpen = 1, NoBox = 2 };

    UIPopupBoxListElement();
    ~UIPopupBoxListElement() override;

    void SetContent(const Model::Configs::CampaignChestConfig& chestConfig);
    // Recomputes the mode from the chest's wait and shows it.
    void RefreshView();
    Mode CurrentMode() const { return mode_; }
    const Model::Configs::CampaignChestConfig* Chest() const { return chestConfig_; }
    // Locks the weak reference, so the result is null when no button was bound or the button is
    // already gone; callers must check it.
    std::shared_ptr<UIButton> ButtonOpen() const { return buttonOpen_.lock(); }
    Platform::SceneNode* AnimationTarget() const { return animationTarget_.Get(); }

    static const Platform::SerializedMembers<UIPopupBoxListElement>& Serialized();

protected:
    void Initialize() override;
    void Update() override;

private:
    void ApplyMode();
    void RefreshTime();
    void Open();
    void OpenForCurrency();
    int64_t Now() const;

    Platform::NodeHandle modeBoxClosed_;
    Platform::NodeHandle modeButtonClosed_;
    std::weak_ptr<Platform::Label> captionCounter_;
    std::weak_ptr<Platform::Label> captionTime_;
    Platform::NodeHandle modeBoxToOpen_;
    Platform::NodeHandle modeButtonToOpen_;
    std::weak_ptr<Platform::Label> captionCounter2_;
    Platform::NodeHandle modeBoxNoBox_;
    Platform::NodeHandle modeButtonNoBox_;
    std::weak_ptr<UIButton> buttonCurrencyOpen_;
    std::weak_ptr<UIButton> buttonOpen_;
    Platform::NodeHandle buttonChestInfo_;
    Platform::NodeHandle animationTarget_;
    // Starts as NoBox rather than the zero value Closed, so an element without a chest row does
    // not report a chest that is still waiting.
    Mode mode_ = Mode::NoBox;
    // Not owned: the row has to outlive the element, and Chest() returns null until one is set.
    const Model::Configs::CampaignChestConfig* chestConfig_ = nullptr;
};

class UIPopupBoxList final : public UIPopupBase<UISetupPopupBoxList> {
public:
    UIPopupBoxList();
    ~UIPopupBoxList() override;

    // Null once the element is gone, since the popup does not keep it alive.
    std::shared_ptr<UIPopupBoxListElement> BoxCommon() const { return boxCommon_.lock(); }
    std::shared_ptr<UIPopupBoxListElement> BoxRare() const { return boxRare_.lock(); }

    static const Platform::SerializedMembers<UIPopupBoxList>& Serialized();

protected:
    bool SetContent(UISetupPopupBoxList& setup) override;

private:
    std::weak_ptr<UIPopupBoxListElement> boxCommon_;
    std::weak_ptr<UIPopupBoxListElement> boxRare_;
};

void RegisterBoxListPopupTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupPopupBoxList, "Client.UISetupPopupBoxList")
EMBER_TYPE_NAME(Client::UIPopupBoxListElement, "Client.UIPopupBoxListElement")
EMBER_TYPE_NAME(Client::UIPopupBoxList, "Client.UIPopupBoxList")
