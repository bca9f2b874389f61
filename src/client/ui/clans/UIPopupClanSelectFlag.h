#pragma once
// The choice of a clan flag's style (its background colour) or its icon, as a grid of flags.
// The choice reaches the caller when the popup closes, by any road.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEvent.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/util/ScenePools.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class GridLayoutGroup;
class NodeTemplate;
}  // namespace Platform

namespace Client {

class CustomScrollRect;
class UIButton;
class UIClanFlag;
class UIScrollShadows;

class UISetupPopupClanSelectFlag final : public AbstractUISetup {
public:
    enum class Mode : int32_t { Style = 0, Icon = 1 };
    using SelectedCallback = std::function<void(int32_t styleId, int32_t iconId)>;

    UISetupPopupClanSelectFlag();
    UISetupPopupClanSelectFlag(Mode selectionMode, int32_t initialStyleId, int32_t initialIconId, SelectedCallback selected);
    ~UISetupPopupClanSelectFlag() override;
    std::string_view TypeName() const override { return "UISetupPopupClanSelectFlag"; }

    Mode SelectionMode = Mode::Style;
    int32_t InitialStyleId = 0;
    int32_t InitialIconId = 0;
    SelectedCallback Selected;
};

class UIPopupClanSelectFlagElement final : public UIBase {
public:
    UIPopupClanSelectFlagElement();
    ~UIPopupClanSelectFlagElement() override;

    void SetContent(int32_t styleId, int32_t iconId, bool isSelected);
    void SetSelected(bool isSelected);
    bool IsSelectedShown() const;
    void ButtonClicked();
    int32_t StyleId() const { return styleId_; }
    int32_t IconId() const { return iconId_; }

    UIEvent<UIPopupClanSelectFlagElement&, int32_t, int32_t> OnSelect;
    static const Platform::SerializedMembers<UIPopupClanSelectFlagElement>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<UIClanFlag> flag_;
    Platform::NodeHandle selection_;
    std::weak_ptr<UIButton> button_;
    int32_t styleId_ = 0;
    int32_t iconId_ = 0;
};

class UIPopupClanSelectFlag final : public UIPopupBase<UISetupPopupClanSelectFlag> {
public:
    UIPopupClanSelectFlag();
    ~UIPopupClanSelectFlag() override;

    // Reports the current choice once the popup has closed, by any road.
    void Final() override;
    void Select(UIPopupClanSelectFlagElement& element, int32_t styleId, int32_t iconId);
    int32_t CurrentStyleId() const { return currentStyleId_; }
    int32_t CurrentIconId() const { return currentIconId_; }
    // The shown elements in their order.
    std::vector<std::shared_ptr<UIPopupClanSelectFlagElement>> Elements() const;
    static const Platform::SerializedMembers<UIPopupClanSelectFlag>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupClanSelectFlag& setup) override;

private:
    void ScrollToSelected(int32_t selectedPosition);

    std::weak_ptr<CustomScrollRect> scroll_;
    std::shared_ptr<const Platform::NodeTemplate> elementTemplate_;
    std::weak_ptr<UIScrollShadows> shadows_;
    std::weak_ptr<Platform::GridLayoutGroup> grid_;
    Platform::NodeHandle captionStyle_;
    Platform::NodeHandle captionIcon_;
    std::unique_ptr<ComponentObjectPoolSceneNode<UIPopupClanSelectFlagElement>> pool_;
    UISetupPopupClanSelectFlag::SelectedCallback selected_;
    int32_t currentStyleId_ = 0;
    int32_t currentIconId_ = 0;
};

// Where a list's content goes so that its marked element shows: the rows above the marked one's
// row, less a margin, but never past the content's end. `position` is the element's place as
// the list counts it, `columns` the grid's constraint count (0 counts as no rows above).
float ClanSelectScrollOffset(int32_t position, int32_t columns, float cellHeight, float spacing, int32_t topInset,
                             float margin, float contentHeight, float viewportHeight);
// Lays out the chooser's grid and moves its content by that offset; nothing without either.
void ScrollClanSelectTo(CustomScrollRect* scroll, Platform::GridLayoutGroup* grid, int32_t position, float margin);

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupPopupClanSelectFlag, "Client.UISetupPopupClanSelectFlag")
EMBER_TYPE_NAME(Client::UIPopupClanSelectFlagElement, "Client.UIPopupClanSelectFlagElement")
EMBER_TYPE_NAME(Client::UIPopupClanSelectFlag, "Client.UIPopupClanSelectFlag")
