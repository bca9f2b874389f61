/*
 * Fills a popup with a sorted row for each clan region, moves the selection mark on a tap and
 * hands the final key to a callback. Initialize builds the row pool and must run before
 * SetContent, which otherwise stores the key and callback but shows no rows. A tap travels from
 * the button through the row's OnSelect event to Select, which updates the marks and selectedKey_.
 * The caller hears nothing until Final, which reports whatever key is held then.
 */
#include "client/ui/clans/UIPopupClanSelectCountry.h"

#include <algorithm>
#include <utility>

#include "client/core/ServiceLocator.h"
#include "client/ui/clans/UIPopupClanSelectFlag.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEffects.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/ClanRegionConfig.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace Client {

UISetupPopupSelectCountry::UISetupPopupSelectCountry() = default;
UISetupPopupSelectCountry::UISetupPopupSelectCountry(std::string selectedCountryKey, SelectedCallback selected)
    : SelectedCountryKey(std::move(selectedCountryKey)), Selected(std::move(selected)) {}
UISetupPopupSelectCountry::~UISetupPopupSelectCountry() = default;

// ---- one row

UIPopupClanSelectCountryElement::UIPopupClanSelectCountryElement() = default;
UIPopupClanSelectCountryElement::~UIPopupClanSelectCountryElement() = default;

void UIPopupClanSelectCountryElement::Initialize() {
    if (auto button = button_.lock()) {
        // The handler captures a weak pointer, not this, because the button may hold it longer
        // than the row lives. Locking keeps the object in memory during the call, and IsAlive then
        // checks that the component itself is still usable.
        std::weak_ptr<Platform::Component> self = shared_from_this();
        button->OnClick.Subscribe([self] {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                static_cast<UIPopupClanSelectCountryElement&>(*alive).ButtonClicked();
            }
        });
    }
}

// Keeps the address of the region, not a copy, so the config row must outlive this element's use
// of it.
void UIPopupClanSelectCountryElement::SetContent(const Model::Configs::ClanRegionConfig& region,
                                                 const std::string& title, bool isSelected) {
    region_ = &region;
    if (auto caption = caption_.lock()) caption->SetText(title);
    NodeActivation::SetActive(international_, false);
    // Set on each fill, also when false: a row reused from the pool may still show the mark and
    // colour of its previous region.
    SetSelected(isSelected);
}

void UIPopupClanSelectCountryElement::SetSelected(bool isSelected) {
    NodeActivation::SetActive(selection_, isSelected);
    if (auto background = background_.lock()) background->SetColor(isSelected ? colorSelected_ : colorDefault_);
}

// Reads the mark node itself, so the answer matches the screen. A row without a mark node reports
// false.
bool UIPopupClanSelectCountryElement::IsSelectedShown() const {
    const auto* mark = selection_.Get();
    return mark != nullptr && mark->ActiveSelf();
}

// A row that has not been given a region has no key to report, so its tap raises nothing.
void UIPopupClanSelectCountryElement::ButtonClicked() {
    if (region_ != nullptr) OnSelect.Raise(*this, region_->Key());
}

const Platform::SerializedMembers<UIPopupClanSelectCountryElement>& UIPopupClanSelectCountryElement::Serialized() {
    using T = UIPopupClanSelectCountryElement;
    using M = Platform::SerializedMembers<T>;
    // Built once, on the first call. The strings are separate from the C++ names, so renaming a
    // field does not by itself change the name it is bound to.
    static const M members{M::Member<&T::caption_>("_caption"),
                           M::Member<&T::international_>("_international"),
                           M::Member<&T::selection_>("_selection"),
                           M::Member<&T::button_>("_button"),
                           M::Member<&T::background_>("_background"),
                           M::Member<&T::colorDefault_>("_colorDefault"),
                           M::Member<&T::colorSelected_>("_colorSelected")};
    return members;
}

// ---- the list

UIPopupClanSelectCountry::UIPopupClanSelectCountry() = default;
UIPopupClanSelectCountry::~UIPopupClanSelectCountry() = default;

void UIPopupClanSelectCountry::Initialize() {
    UIPopupBase::Initialize();
    auto grid = grid_.lock();
    // With no template or grid there is nothing to build rows from; pool_ stays null and
    // SetContent relies on that as its signal.
    if (elementTemplate_ == nullptr || grid == nullptr) return;
    pool_ = std::make_unique<ComponentObjectPoolSceneNode<UIPopupClanSelectCountryElement>>(elementTemplate_,
                                                                                           grid->Node());
    std::weak_ptr<Platform::Component> self = shared_from_this();
    // Rows are hooked up when the pool creates them and not in SetContent, where a reused row
    // would gain another handler on each fill and report one tap several times.
    pool_->ItemCreated.Subscribe([self](const std::shared_ptr<UIPopupClanSelectCountryElement>& element) {
        if (element == nullptr) return;
        element->OnSelect.Subscribe([self](UIPopupClanSelectCountryElement& chosen, const std::string& key) {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                static_cast<UIPopupClanSelectCountry&>(*alive).Select(chosen, key);
            }
        });
    });
}

bool UIPopupClanSelectCountry::SetContent(UISetupPopupSelectCountry& setup) {
    // Stored ahead of the pool check, so Final can report the starting key even when no rows can
    // be shown. A callback still waiting from an earlier setup is replaced without being called.
    selectedKey_ = setup.SelectedCountryKey;
    selected_ = setup.Selected;
    if (pool_ == nullptr) return true;
    pool_->ReleaseAll();
    // Holds the localized title next to its region, so the text is looked up once per row and not
    // again in each comparison.
    struct Row {
        const Model::Configs::ClanRegionConfig* Region;
        std::string Title;
    };
    std::vector<Row> rows;
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    for (const auto& [key, row] : *configs->ClanRegionTable()) {
        if (row != nullptr) rows.push_back({row, Localization::Get(row->Title_Localized().value_or(""))});
    }
    // Order decides first and the title breaks ties: (2, "A"), (1, "C"), (1, "B") becomes B, C, A.
    // Titles compare by character code, so "a" sorts after "Z". Rows equal in both keep their
    // table order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.Region->Order() != b.Region->Order()) return a.Region->Order() < b.Region->Order();
        return a.Title < b.Title;
    });
    int32_t count = 0;
    int32_t selectedPosition = 0;
    for (const auto& row : rows) {
        auto element = pool_->Get();
        // A failed Get skips the region without using up a number, so sibling indices stay free of
        // gaps.
        if (element == nullptr) continue;
        const bool isSelected = row.Region->Key() == selectedKey_;
        element->SetContent(*row.Region, row.Title, isSelected);
        // Reused nodes may sit in the grid in any order, so the sorted place is set explicitly.
        if (auto* node = element->Node()) Platform::Engine::Current()->SetSiblingIndex(*node, count);
        // Zero-based place of the marked row. If no key matches it stays 0 and the list opens at
        // its start, while selectedKey_ keeps the unmatched key.
        if (isSelected) selectedPosition = count;
        ++count;
    }
    if (auto shadows = shadows_.lock()) shadows->SetContent(count);
    ScrollToSelected(selectedPosition);
    return true;
}

void UIPopupClanSelectCountry::ScrollToSelected(int32_t selectedPosition) {
    // The temporaries from lock() live until the call returns, so the raw pointers stay valid
    // throughout it.
    ScrollClanSelectTo(scroll_.lock().get(), grid_.lock().get(), selectedPosition, 5.0f);
}

// Collects rows from the grid's children, in their order there, leaving out inactive nodes and
// those without the row component. Without a grid the result is empty.
std::vector<std::shared_ptr<UIPopupClanSelectCountryElement>> UIPopupClanSelectCountry::Elements() const {
    std::vector<std::shared_ptr<UIPopupClanSelectCountryElement>> shown;
    auto grid = grid_.lock();
    if (grid == nullptr || grid->Node() == nullptr) return shown;
    for (const auto& child : grid->Node()->Children()) {
        if (!child->ActiveSelf()) continue;
        if (auto element = child->GetComponent<UIPopupClanSelectCountryElement>()) shown.push_back(element);
    }
    return shown;
}

// Rows are compared by address, so one pass marks the tapped row and clears the others. The
// caller's callback is left for Final.
void UIPopupClanSelectCountry::Select(UIPopupClanSelectCountryElement& element, const std::string& regionKey) {
    for (const auto& shown : Elements()) shown->SetSelected(shown.get() == &element);
    selectedKey_ = regionKey;
}

void UIPopupClanSelectCountry::Final() {
    UIPopupBase::Final();
    // The callback is taken out of the member before it runs. A second Final then finds it empty,
    // and a callback that opens this popup again can store a new one without it being wiped
    // afterwards.
    if (auto selected = std::exchange(selected_, {})) selected(selectedKey_);
}

const Platform::SerializedMembers<UIPopupClanSelectCountry>& UIPopupClanSelectCountry::Serialized() {
    using T = UIPopupClanSelectCountry;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::scroll_>("_scroll"),
                           M::Member<&T::elementTemplate_>("_elementTemplate"),
                           M::Member<&T::shadows_>("_shadows"),
                           M::Member<&T::grid_>("_grid")};
    return members;
}

}  // namespace Client
