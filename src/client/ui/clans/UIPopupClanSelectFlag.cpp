/*
 * Shows a grid of clan flags in which either the style or the icon varies, and reports the chosen
 * pair when the popup ends. Initialize prepares the pool and the tap handlers, SetContent fills
 * the grid for the requested mode, Select records a tap, and Final passes both ids to the
 * callback. It also holds the scroll arithmetic and ScrollClanSelectTo, which the country list
 * uses as well with a different margin.
 */
#include "client/ui/clans/UIPopupClanSelectFlag.h"

#include <algorithm>
#include <utility>

#include "client/core/ServiceLocator.h"
#include "client/ui/clans/UIClanFlag.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEffects.h"
#include "config/IConfigManager.h"
#include "config/economy/ClanAvatarColorConfig.h"
#include "config/economy/ClanAvatarConfig.h"
#include "platform/Engine.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace Client {

// Turns a position into a content offset that leaves the row before the target in view. With
// position 13, 4 columns, height 100, spacing 10, inset 20 and margin 40: 13 / 4 = 3, less 1 is 2
// rows, so 110 * 2 + 20 - 40 = 200. With content 1000 and viewport 400 the limit is 600 and 200
// stands; with content 500 the limit of 100 wins.
float ClanSelectScrollOffset(int32_t position, int32_t columns, float cellHeight, float spacing, int32_t topInset,
                             float margin, float contentHeight, float viewportHeight) {
    // A column count of zero or less is treated as row 0, which avoids a division by zero. The max
    // keeps the first row from giving -1.
    const int32_t rowsAbove = std::max(0, (columns > 0 ? position / columns : 0) - 1);
    const float wanted = (cellHeight + spacing) * static_cast<float>(rowsAbove) + static_cast<float>(topInset) - margin;
    return std::min(wanted, contentHeight - viewportHeight);
}

UISetupPopupClanSelectFlag::UISetupPopupClanSelectFlag() = default;
// Both ids are needed in either mode: one marks the starting choice and the other stays fixed on
// all the flags shown.
UISetupPopupClanSelectFlag::UISetupPopupClanSelectFlag(Mode selectionMode, int32_t initialStyleId,
                                                       int32_t initialIconId, SelectedCallback selected)
    : SelectionMode(selectionMode),
      InitialStyleId(initialStyleId),
      InitialIconId(initialIconId),
      Selected(std::move(selected)) {}
UISetupPopupClanSelectFlag::~UISetupPopupClanSelectFlag() = default;

// ---- one flag

UIPopupClanSelectFlagElement::UIPopupClanSelectFlagElement() = default;
UIPopupClanSelectFlagElement::~UIPopupClanSelectFlagElement() = default;

void UIPopupClanSelectFlagElement::Initialize() {
    if (auto button = button_.lock()) {
        // The button's handler must not keep the element alive or use it after its end, hence the
        // weak pointer and the check at the time of the tap.
        std::weak_ptr<Platform::Component> self = shared_from_this();
        button->OnClick.Subscribe([self] {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                static_cast<UIPopupClanSelectFlagElement&>(*alive).ButtonClicked();
            }
        });
    }
}

// Remembers both ids because ButtonClicked sends them back as they are; the popup never has to
// work out a pair from a grid position.
void UIPopupClanSelectFlagElement::SetContent(int32_t styleId, int32_t iconId, bool isSelected) {
    styleId_ = styleId;
    iconId_ = iconId;
    if (auto flag = flag_.lock()) flag->SetContent(styleId, iconId);
    SetSelected(isSelected);
}

void UIPopupClanSelectFlagElement::SetSelected(bool isSelected) { NodeActivation::SetActive(selection_, isSelected); }

// Asks the scene node and keeps no flag of its own, so it cannot drift from what SetSelected last
// did to the node.
bool UIPopupClanSelectFlagElement::IsSelectedShown() const {
    const auto* mark = selection_.Get();
    return mark != nullptr && mark->ActiveSelf();
}

void UIPopupClanSelectFlagElement::ButtonClicked() { OnSelect.Raise(*this, styleId_, iconId_); }

const Platform::SerializedMembers<UIPopupClanSelectFlagElement>& UIPopupClanSelectFlagElement::Serialized() {
    using T = UIPopupClanSelectFlagElement;
    using M = Platform::SerializedMembers<T>;
    // A function-local static, so the table is made on first use and the same one is returned
    // afterwards.
    static const M members{M::Member<&T::flag_>("_flag"), M::Member<&T::selection_>("_selection"),
                           M::Member<&T::button_>("_button")};
    return members;
}

// ---- the grid

UIPopupClanSelectFlag::UIPopupClanSelectFlag() = default;
UIPopupClanSelectFlag::~UIPopupClanSelectFlag() = default;

void UIPopupClanSelectFlag::Initialize() {
    UIPopupBase::Initialize();
    auto grid = grid_.lock();
    // Leaves pool_ null if either part is missing; SetContent then still accepts the setup but
    // adds no flags.
    if (elementTemplate_ == nullptr || grid == nullptr) return;
    pool_ = std::make_unique<ComponentObjectPoolSceneNode<UIPopupClanSelectFlagElement>>(elementTemplate_, grid->Node());
    std::weak_ptr<Platform::Component> self = shared_from_this();
    // Subscribed before the first Get, so elements made during a fill already have their route to
    // Select.
    pool_->ItemCreated.Subscribe([self](const std::shared_ptr<UIPopupClanSelectFlagElement>& element) {
        if (element == nullptr) return;
        element->OnSelect.Subscribe([self](UIPopupClanSelectFlagElement& chosen, int32_t styleId, int32_t iconId) {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                static_cast<UIPopupClanSelectFlag&>(*alive).Select(chosen, styleId, iconId);
            }
        });
    });
}

// Starts a new round of choosing: takes over the ids and the callback, returns the old flags to
// the pool and fills the grid again. It returns true even without a pool, so closing still reports
// the starting pair.
bool UIPopupClanSelectFlag::SetContent(UISetupPopupClanSelectFlag& setup) {
    using Mode = UISetupPopupClanSelectFlag::Mode;
    currentStyleId_ = setup.InitialStyleId;
    currentIconId_ = setup.InitialIconId;
    selected_ = setup.Selected;
    // The two tests exclude each other, so the style and icon captions are not both switched on.
    NodeActivation::SetActive(captionStyle_, setup.SelectionMode == Mode::Style);
    NodeActivation::SetActive(captionIcon_, setup.SelectionMode == Mode::Icon);
    if (pool_ == nullptr) return true;
    pool_->ReleaseAll();
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    int32_t count = 0;
    int32_t selectedPosition = 0;
    // Shared by both modes so that numbering and placing stay the same. It captures count by
    // reference, and an element the pool cannot supply leaves the count as it was.
    const auto add = [&](int32_t styleId, int32_t iconId, bool isSelected) {
        auto element = pool_->Get();
        if (element == nullptr) return;
        element->SetContent(styleId, iconId, isSelected);
        // The node is placed by running number, since a reused one may still sit where an earlier
        // fill put it.
        if (auto* node = element->Node()) Platform::Engine::Current()->SetSiblingIndex(*node, count);
        ++count;
        if (isSelected) selectedPosition = count;
    };
    // Style mode walks the colours and repeats the starting icon on each flag. With icon 7 and
    // colours 1, 2, 3 the pairs are (1, 7), (2, 7), (3, 7), and the one whose colour equals
    // InitialStyleId is marked.
    if (setup.SelectionMode == Mode::Style) {
        for (const auto& [key, row] : *configs->ClanAvatarColorTable()) {
            if (row == nullptr) continue;
            add(row->ServerAvatarColorId(), setup.InitialIconId, row->ServerAvatarColorId() == setup.InitialStyleId);
        }
    } else {
        // The mirror case: icons vary and the starting style is fixed. Flags appear in the order
        // the table yields them, with no sorting.
        for (const auto& [key, row] : *configs->ClanAvatarTable()) {
            if (row == nullptr) continue;
            add(setup.InitialStyleId, row->ServerAvatarId(), row->ServerAvatarId() == setup.InitialIconId);
        }
    }
    // Gets the number of flags actually placed, not the size of the table, as null rows and failed
    // Gets are left out.
    if (auto shadows = shadows_.lock()) shadows->SetContent(count);
    ScrollToSelected(selectedPosition);
    return true;
}

void UIPopupClanSelectFlag::ScrollToSelected(int32_t selectedPosition) {
    ScrollClanSelectTo(scroll_.lock().get(), grid_.lock().get(), selectedPosition, 40.0f);
}

// Does nothing without a scroll, a grid or a content transform, so callers may pass the result of
// a failed lock directly.
void ScrollClanSelectTo(CustomScrollRect* scroll, Platform::GridLayoutGroup* grid, int32_t position, float margin) {
    if (scroll == nullptr || grid == nullptr) return;
    auto content = scroll->Content();
    if (content == nullptr) return;
    // The flags or rows were added just before, so the layout has to be rebuilt first; otherwise
    // the height read below would be that of the previous fill.
    Platform::LayoutRebuilder::RebuildNow(*content);
    const auto viewport = scroll->Viewport();
    // Without a viewport its height counts as 0, which makes the limit the full content height.
    const float offset = ClanSelectScrollOffset(
        position, grid->ConstraintCount(), grid->CellSize().y, grid->Spacing().y, grid->Padding().Top, margin,
        content->GetRect().height, viewport != nullptr ? viewport->GetRect().height : 0.0f);
    // Reads the position, changes y and writes it back, so the horizontal place is kept.
    auto anchored = content->AnchoredPosition();
    anchored.y = offset;
    content->SetAnchoredPosition(anchored);
}

// Looks at the live children of the grid and not at the pool, so flags that are switched off are
// left out.
std::vector<std::shared_ptr<UIPopupClanSelectFlagElement>> UIPopupClanSelectFlag::Elements() const {
    std::vector<std::shared_ptr<UIPopupClanSelectFlagElement>> shown;
    auto grid = grid_.lock();
    if (grid == nullptr || grid->Node() == nullptr) return shown;
    for (const auto& child : grid->Node()->Children()) {
        if (!child->ActiveSelf()) continue;
        if (auto element = child->GetComponent<UIPopupClanSelectFlagElement>()) shown.push_back(element);
    }
    return shown;
}

// Unmarks the previous choice in the same pass that marks the new one, then stores the pair for
// Final. Nothing is reported yet, so a player can change their mind freely.
void UIPopupClanSelectFlag::Select(UIPopupClanSelectFlagElement& element, int32_t styleId, int32_t iconId) {
    for (const auto& shown : Elements()) shown->SetSelected(shown.get() == &element);
    currentStyleId_ = styleId;
    currentIconId_ = iconId;
}

// If nothing was tapped, the callback gets the starting pair unchanged, so the receiver cannot
// take a call as proof of a new choice.
void UIPopupClanSelectFlag::Final() {
    UIPopupBase::Final();
    // Once per opening: a later close of the same instance has nothing more to report.
    if (auto selected = std::exchange(selected_, {})) selected(currentStyleId_, currentIconId_);
}

const Platform::SerializedMembers<UIPopupClanSelectFlag>& UIPopupClanSelectFlag::Serialized() {
    using T = UIPopupClanSelectFlag;
    using M = Platform::SerializedMembers<T>;
    // The first two entries bind fields that this class does not declare itself but gets from its
    // popup base.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::scroll_>("_scroll"),
                           M::Member<&T::elementTemplate_>("_elementTemplate"),
                           M::Member<&T::shadows_>("_shadows"),
                           M::Member<&T::grid_>("_grid"),
                           M::Member<&T::captionStyle_>("_captionStyle"),
                           M::Member<&T::captionIcon_>("_captionIcon")};
    return members;
}

}  // namespace Client
