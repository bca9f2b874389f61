/*
 * Paints buttons and banners out of two mirrored half images, lists the effects of a Library
 * battle and hides a node while a window is visible. A style switcher looks up the entry for an
 * enum value in a shared contents object, recolours its widgets and lays the halves out from a
 * measured rectangle. Buttons repeat this from Update when their size or style changes; banners do
 * it only when SetStyle runs. The effects container takes elements from a pool and hands each one
 * a config to display. Widgets are held weakly, so they are locked and checked before use.
 */
#include "client/ui/framework/UIStyleSwitchers.h"

#include "base/Format.h"
#include "client/config/ColorStructureConfigExtensions.h"
#include "client/config/settings/UIStyleSettings.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "config/battle/BattleEffectSetConfig.h"
#include "config/battle/BattleEffectSetNestedConfig.h"
#include "config/battle/ColorConfig.h"
#include "config/battle/IBattleFieldAbility.h"
#include "config/economy/LibraryLevelCombatConfig.h"
#include "config/LocalizationConfig.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client {

namespace {

// Neutral tint for the banner shadow and for an icon underlay that has no colour of its own.
constexpr Platform::Color White{1.0f, 1.0f, 1.0f, 1.0f};

// Both halves have their pivot on the left edge. The second is anchored to the parent's right edge
// and flipped, so it grows leftwards from there. With a parent 200 wide and width 100, the first
// covers 0 to 100 and the second runs from 200 back to 100.
void PlaceHalf(Platform::Image& image, bool second, float width) {
    auto rect = Platform::RectTransform::Of(*image.Node());
    if (!rect) {
        return;
    }
    rect->SetAnchorMin({second ? 1.0f : 0.0f, 0.0f});
    rect->SetAnchorMax({second ? 1.0f : 0.0f, 1.0f});
    rect->SetPivot({0.0f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal, width);
    auto& transform = image.Node()->GetTransform();
    auto scale = transform.LocalScale();
    // Only x is overwritten; a y or z scale set on the node survives.
    scale.x = second ? -1.0f : 1.0f;
    transform.SetLocalScale(scale);
}

}  // namespace

// ---- button styles

UIButtonStyleSwitcher::UIButtonStyleSwitcher() : Platform::Component(Platform::ComponentUpdates::Update) {}
UIButtonStyleSwitcher::~UIButtonStyleSwitcher() = default;

// The style is applied here and again in Start, so the halves are measured a second time once
// start-up reaches that point.
void UIButtonStyleSwitcher::OnCreate() { RebuildParentAndApply(); }
void UIButtonStyleSwitcher::Start() { RebuildParentAndApply(); }
// Takes the present rectangle as the baseline that Update compares against.
void UIButtonStyleSwitcher::OnEnable() { prevRect_ = OwnRect(); }

// The halves are sized from the measured width, and a layout group on the direct parent may still
// have to assign it. Rebuilding that layout first makes SetStyle measure the final width; the
// other order would halve a stale one.
void UIButtonStyleSwitcher::RebuildParentAndApply() {
    if (auto* parent = Node() != nullptr ? Node()->Parent() : nullptr) {
        if (parent->GetComponent<Platform::LayoutGroup>()) {
            if (auto rect = Platform::RectTransform::Of(*parent)) {
                Platform::LayoutRebuilder::RebuildNow(*rect);
            }
        }
    }
    SetStyle(currentStyle_);
}

// Prefers the assigned layoutRect_, then the component's own rectangle. With neither, the result
// is a default rectangle.
Platform::Rect UIButtonStyleSwitcher::OwnRect() const {
    if (auto rect = layoutRect_.lock()) {
        return rect->GetRect();
    }
    if (Node() != nullptr) {
        if (auto rect = Platform::RectTransform::Of(*Node())) {
            return rect->GetRect();
        }
    }
    return {};
}

// Polls for two changes: a new size, and a style written by SetCurrentStyle, which leaves
// prevStyle_ alone and so makes the two fields differ. If SetStyle returns early because a
// background is missing, that difference remains and the style is tried again next frame.
void UIButtonStyleSwitcher::Update() {
    const auto rect = OwnRect();
    if (!(rect == prevRect_) || currentStyle_ != prevStyle_) {
        prevRect_ = rect;
        SetStyle(currentStyle_);
    }
}

// Needs both backgrounds. If either is gone, the call changes nothing, not even the stored style.
void UIButtonStyleSwitcher::SetStyle(UIButtonStyle style) {
    auto background1 = imageBackground1_.lock();
    auto background2 = imageBackground2_.lock();
    if (!background1 || !background2) {
        return;
    }
    currentStyle_ = style;
    // Marks the style as applied; otherwise Update would see a difference and apply it again.
    prevStyle_ = style;
    const auto contents = UIButtonStyleSwitcherContents::Instance();
    const auto* entry = contents ? contents->GetStyle(style) : nullptr;
    // Without an entry the sprites and colours stay as they were, but the halves are still laid
    // out below.
    if (entry != nullptr) {
        background1->SetSprite(entry->Background);
        background2->SetSprite(entry->Background);
        if (auto caption = captionButtonText_.lock()) {
            caption->SetColor(entry->TextColor);
        }
        for (const auto& weak : overlayGraphics_) {
            if (auto graphic = weak.lock()) graphic->SetColor(entry->TextColor);
        }
        for (const auto& weak : extraCaptionTexts_) {
            if (auto label = weak.lock()) label->SetColor(entry->TextColor);
        }
    }
    // Each half takes 50% of the width, so a button 300 wide gets two images of 150 that meet in
    // the middle.
    const float half = OwnRect().width / 2.0f;
    PlaceHalf(*background1, false, half);
    PlaceHalf(*background2, true, half);
}

const Platform::SerializedMembers<UIButtonStyleSwitcher>& UIButtonStyleSwitcher::Serialized() {
    using M = Platform::SerializedMembers<UIButtonStyleSwitcher>;
    // Built once, on the first call. The strings are the names the fields are bound to, so
    // renaming a C++ field is harmless while changing a string alters the binding. prevStyle_ and
    // prevRect_ are left out because they are pure run-time state.
    static const M members{M::Member<&UIButtonStyleSwitcher::imageBackground1_>("_imageBackground1"),
                           M::Member<&UIButtonStyleSwitcher::imageBackground2_>("_imageBackground2"),
                           M::Member<&UIButtonStyleSwitcher::overlayGraphics_>("_overlayGraphics"),
                           M::Member<&UIButtonStyleSwitcher::captionButtonText_>("_captionButtonText"),
                           M::Member<&UIButtonStyleSwitcher::extraCaptionTexts_>("_extraCaptionTexts"),
                           M::Member<&UIButtonStyleSwitcher::currentStyle_>("_currentStyle"),
                           M::Member<&UIButtonStyleSwitcher::layoutRect_>("_layoutRect")};
    return members;
}

// ---- banner styles

UIBannerStyleSwitcher::UIBannerStyleSwitcher() = default;
UIBannerStyleSwitcher::~UIBannerStyleSwitcher() = default;

void UIBannerStyleSwitcher::OnCreate() { SetStyle(currentStyle_); }

// Lays out one layer of the banner, widened past the banner by the offset. With a width of 200,
// Left 10 and Right 6, the first half starts at -10 and is 110 wide, the second starts at 206 and
// runs 106 back to the left, so they still meet at 100.
void UIBannerStyleSwitcher::ApplyStyle(Platform::Vector2 size, Platform::Image* image1, Platform::Image* image2,
                                       Platform::Color color, const Platform::RectOffset& offset) {
    const auto left = static_cast<float>(offset.Left);
    const auto right = static_cast<float>(offset.Right);
    const auto top = static_cast<float>(offset.Top);
    const auto bottom = static_cast<float>(offset.Bottom);
    const float height = size.y + top + bottom;
    // Each half is handled on its own, so a null image skips just that half.
    const auto place = [&](Platform::Image* image, bool second) {
        if (image == nullptr || image->Node() == nullptr) {
            return;
        }
        // The colour is set before the rectangle is looked up, so an image without one is still
        // tinted.
        image->SetColor(color);
        auto rect = Platform::RectTransform::Of(*image->Node());
        if (!rect) {
            return;
        }
        // Anchors go first because the SetSizeWithCurrentAnchors calls below work from the anchors
        // in force at that moment.
        rect->SetAnchorMin({second ? 1.0f : 0.0f, 0.0f});
        rect->SetAnchorMax({second ? 1.0f : 0.0f, 1.0f});
        rect->SetPivot(DefaultPivot);
        rect->SetAnchoredPosition(second ? Platform::Vector2{right, -top} : Platform::Vector2{-left, -top});
        image->Node()->GetTransform().SetLocalScale({second ? -1.0f : 1.0f, 1.0f, 1.0f});
        rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal,
                                        size.x / 2.0f + (second ? right : left));
        rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, height);
    };
    place(image1, false);
    place(image2, true);
}

// The style is stored before the lookup, so CurrentStyle reports it even when no entry exists and
// the banner keeps its old look.
void UIBannerStyleSwitcher::SetStyle(UIBannerStyle style) {
    currentStyle_ = style;
    const auto contents = UIBannerStyleSwitcherContents::Instance();
    const auto* entry = contents ? contents->GetStyle(style) : nullptr;
    if (entry == nullptr) {
        return;
    }
    // There is no fallback to the component's own node as there is for buttons; without
    // layoutRect_ the size stays as constructed.
    Platform::Vector2 size;
    if (auto rect = layoutRect_.lock()) {
        size = {rect->GetRect().width, rect->GetRect().height};
    }
    // Four layers share one size. The background gets no offset and so matches the banner exactly,
    // while the others are shifted by their own. The shadow is white under each style; the other
    // colours come from the entry.
    ApplyStyle(size, imageBackground1_.lock().get(), imageBackground2_.lock().get(), entry->ColorBackground, {});
    ApplyStyle(size, imageShadow1_.lock().get(), imageShadow2_.lock().get(), White, offsetShadow_);
    ApplyStyle(size, imageDecoline1_.lock().get(), imageDecoline2_.lock().get(), entry->ColorDecoline,
               offsetDecoline_);
    ApplyStyle(size, imageStroke1_.lock().get(), imageStroke2_.lock().get(), entry->ColorStroke, offsetStroke_);
    // Set in both directions, so a style with a stroke brings back images that an earlier style
    // switched off.
    for (const auto& weak : {imageStroke1_, imageStroke2_}) {
        if (auto image = weak.lock(); image && image->Node() != nullptr) {
            Platform::Engine::Current()->SetActive(*image->Node(), entry->IsStrokeEnabled);
        }
    }
}

const Platform::SerializedMembers<UIBannerStyleSwitcher>& UIBannerStyleSwitcher::Serialized() {
    using M = Platform::SerializedMembers<UIBannerStyleSwitcher>;
    static const M members{M::Member<&UIBannerStyleSwitcher::layoutRect_>("_layoutRect"),
                           M::Member<&UIBannerStyleSwitcher::imageBackground1_>("_imageBackground1"),
                           M::Member<&UIBannerStyleSwitcher::imageBackground2_>("_imageBackground2"),
                           M::Member<&UIBannerStyleSwitcher::imageShadow1_>("_imageShadow1"),
                           M::Member<&UIBannerStyleSwitcher::imageShadow2_>("_imageShadow2"),
                           M::Member<&UIBannerStyleSwitcher::offsetShadow_>("_offsetShadow"),
                           M::Member<&UIBannerStyleSwitcher::imageDecoline1_>("_imageDecoline1"),
                           M::Member<&UIBannerStyleSwitcher::imageDecoline2_>("_imageDecoline2"),
                           M::Member<&UIBannerStyleSwitcher::offsetDecoline_>("_offsetDecoline"),
                           M::Member<&UIBannerStyleSwitcher::imageStroke1_>("_imageStroke1"),
                           M::Member<&UIBannerStyleSwitcher::imageStroke2_>("_imageStroke2"),
                           M::Member<&UIBannerStyleSwitcher::offsetStroke_>("_offsetStroke"),
                           M::Member<&UIBannerStyleSwitcher::currentStyle_>("_currentStyle")};
    return members;
}

// ---- battle modifiers

UIBattleModifiersContainerElement::UIBattleModifiersContainerElement() = default;
UIBattleModifiersContainerElement::~UIBattleModifiersContainerElement() = default;

namespace {

// A missing config is passed on as a null colour code instead of being dereferenced, which leaves
// the fallback colour to ToEngineColor.
Platform::Color EngineColor(const Model::Configs::ColorConfig* color) {
    return ColorStructureConfigExtensions::ToEngineColor(color != nullptr ? color->ColorCode().get() : nullptr);
}

}  // namespace

// Overwrites what an element showed before, which matters because the container reuses elements.
void UIBattleModifiersContainerElement::SetContent(const Model::Configs::BattleEffectSetNestedConfig& effect) {
    auto color = EngineColor(effect.ColorRef());
    // The config's own alpha is dropped: both ends share its red, green and blue, one fully opaque
    // and one fully transparent. A colour of (0.2, 0.4, 0.6, 0.5) gives alphas 1 and 0 with the
    // same three channels.
    gradientFrom_ = {color.r, color.g, color.b, 1.0f};
    gradientTo_ = {color.r, color.g, color.b, 0.0f};
    if (auto image = imageBackground_.lock()) {
        image->SetColor(gradientFrom_);
    }
    if (auto image = imageBackgroundLeft_.lock()) {
        image->SetColor(effect.ColorIconUnderlayRef() != nullptr ? EngineColor(effect.ColorIconUnderlayRef()) : White);
    }
    if (auto image = imageIcon_.lock()) {
        image->SetSprite(IBundleSprites::Current()->LoadSprite(effect.IconRef()));
    }
    if (auto caption = caption_.lock()) {
        const auto* text = effect.DescriptionTemplate_LocalizedRef();
        // The numbers keep the order in which the ability lists them. Without an ability the list
        // stays empty and the template is formatted with no values.
        std::vector<Ember::FormatArg> values;
        if (const auto* ability = effect.AbilityIdRef()) {
            for (const int32_t value : ability->GetBattlefieldAbilityValues()) {
                values.emplace_back(value);
            }
        }
        // A missing text clears the caption, so a reused element does not keep its previous
        // description.
        caption->SetText(text != nullptr ? Ember::FormatComposite(text->Value(), values) : std::string());
    }
}

const Platform::SerializedMembers<UIBattleModifiersContainerElement>& UIBattleModifiersContainerElement::Serialized() {
    using M = Platform::SerializedMembers<UIBattleModifiersContainerElement>;
    static const M members{M::Member<&UIBattleModifiersContainerElement::imageBackground_>("_imageBackground"),
                           M::Member<&UIBattleModifiersContainerElement::imageBackgroundLeft_>("_imageBackgroundLeft"),
                           M::Member<&UIBattleModifiersContainerElement::imageIcon_>("_imageIcon"),
                           M::Member<&UIBattleModifiersContainerElement::caption_>("_caption")};
    return members;
}

UIBattleModifiersContainer::UIBattleModifiersContainer() = default;
UIBattleModifiersContainer::~UIBattleModifiersContainer() = default;

// Entries before used_ are in use and those from used_ on are spares. The loop returns the first
// living spare and drops dead ones on the way. With pool [A, dead, C] and used_ at 1, the dead
// entry is erased, C moves to index 1 and is returned, and used_ becomes 2.
std::shared_ptr<UIBattleModifiersContainerElement> UIBattleModifiersContainer::GetElement() {
    auto engine = Platform::Engine::Current();
    while (used_ < pool_.size()) {
        if (auto element = pool_[used_].lock(); element && element->Node() != nullptr) {
            ++used_;
            engine->SetActive(*element->Node(), true);
            return element;
        }
        // used_ is not advanced here, because the erase moves the next candidate into the same
        // index.
        pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(used_));
    }
    if (!template_) {
        return nullptr;
    }
    auto& node = engine->Instantiate(*template_, root_.Get());
    auto element = node.GetComponent<UIBattleModifiersContainerElement>();
    if (element) {
        // The loop has ended with used_ equal to the pool size, so the new element lands exactly
        // at index used_ and the increment keeps the split between used and spare intact.
        pool_.push_back(element);
        ++used_;
    }
    return element;
}

// Hides the elements but keeps them in the pool, so the next fill can reuse their nodes instead of
// instantiating new ones.
void UIBattleModifiersContainer::ReleaseAll() {
    for (const auto& weak : pool_) {
        if (auto element = weak.lock(); element && element->Node() != nullptr) {
            Platform::Engine::Current()->SetActive(*element->Node(), false);
        }
    }
    used_ = 0;
}

// Elements destroyed in the meantime are skipped, so the result can be shorter than used_.
std::vector<std::shared_ptr<UIBattleModifiersContainerElement>> UIBattleModifiersContainer::ActiveElements() const {
    std::vector<std::shared_ptr<UIBattleModifiersContainerElement>> elements;
    for (size_t i = 0; i < used_ && i < pool_.size(); ++i) {
        if (auto element = pool_[i].lock()) elements.push_back(element);
    }
    return elements;
}

void UIBattleModifiersContainer::RefreshContent() {
    const auto battle = IBattleStateSource::Current();
    const auto* level = battle->CurrentLevelConfig();
    // The level is checked along with the mode, which lets the code below dereference it freely.
    const bool inTower = battle->CurrentBattleMode() == Meta::Modes::BattleMode::Library && level != nullptr;
    if (auto* contents = contents_.Get()) {
        Platform::Engine::Current()->SetActive(*contents, inTower);
    }
    // The pool is left untouched on this path; the next refresh during a Library battle starts by
    // releasing it.
    if (!inTower) {
        return;
    }
    // Has to come before the fill. Otherwise a second refresh with three effects would add three
    // more elements after the first three.
    ReleaseAll();
    if (const auto* set = level->BattleEffectSetIdRef()) {
        for (const auto* effect : set->Effects()) {
            if (auto element = GetElement(); element && effect != nullptr) {
                element->SetContent(*effect);
            }
        }
    }
}

const Platform::SerializedMembers<UIBattleModifiersContainer>& UIBattleModifiersContainer::Serialized() {
    using M = Platform::SerializedMembers<UIBattleModifiersContainer>;
    static const M members{M::Member<&UIBattleModifiersContainer::contents_>("_contents"),
                           M::Member<&UIBattleModifiersContainer::root_>("_root"),
                           M::Member<&UIBattleModifiersContainer::template_>("_template")};
    return members;
}

// ---- hidden while a window is open

HideElementOnAnyWindow::HideElementOnAnyWindow() = default;
HideElementOnAnyWindow::~HideElementOnAnyWindow() = default;

// Can run more than once, so the flag makes sure that the events are subscribed a single time and
// that no token is overwritten.
void HideElementOnAnyWindow::Activate() {
    if (listening_) {
        return;
    }
    listening_ = true;
    auto manager = UIManager::Instance();
    manager_ = manager;
    // The event arguments are ignored, since Refresh asks the manager about all windows. Closing
    // one of two open windows therefore keeps the target hidden.
    activated_ = manager->OnWindowActivated.Subscribe(
        [this](UIOverlayWindowBase&, const AnalyticsOverlayMetadata*) { Refresh(); });
    deactivated_ = manager->OnWindowDeactivated.Subscribe([this](UIOverlayWindowBase&) { Refresh(); });
}

// The handlers capture this, so they must be removed before the object goes. If the manager has
// already gone, there is nothing to unsubscribe from.
void HideElementOnAnyWindow::OnDestroy() {
    if (auto manager = manager_.lock(); listening_ && manager) {
        manager->OnWindowActivated.Unsubscribe(activated_);
        manager->OnWindowDeactivated.Unsubscribe(deactivated_);
    }
    listening_ = false;
}

// Derives the state afresh each time instead of counting openings and closings, so repeated events
// do no harm.
void HideElementOnAnyWindow::Refresh() {
    if (auto* target = target_.Get()) {
        Platform::Engine::Current()->SetActive(*target, !UIManager::Instance()->IsAnyWindowVisible());
    }
}

const Platform::SerializedMembers<HideElementOnAnyWindow>& HideElementOnAnyWindow::Serialized() {
    using M = Platform::SerializedMembers<HideElementOnAnyWindow>;
    static const M members{M::Member<&HideElementOnAnyWindow::target_>("_target")};
    return members;
}

}  // namespace Client
