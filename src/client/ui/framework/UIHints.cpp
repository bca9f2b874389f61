/*
 * Fills three kinds of hint: a text placed at a chosen anchor, the same with a portrait, and a
 * tower label that follows its tower on the screen. The portrait version sets its image and leaves
 * the rest to UIHintText::SetContent. The tower label gets its caption and colour once in
 * SetContent, which stores tower_ for Update to follow. Widgets that are gone are skipped.
 */
#include "client/ui/framework/UIHints.h"

#include <array>

#include "base/Exceptions.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/util/ColorHelper.h"
#include "client/util/Localization.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client {

EnumNames<UIHintText::Anchor> SerializedEnumNames(UIHintText::Anchor) {
    // The size is fixed at 3, so a new anchor needs both its own pair and a larger size; with the
    // pair alone the array doesn't compile.
    static constexpr std::array<std::pair<std::string_view, UIHintText::Anchor>, 3> names{
        {{"Top", UIHintText::Anchor::Top}, {"Middle", UIHintText::Anchor::Middle}, {"Bottom", UIHintText::Anchor::Bottom}}};
    return names;
}

const Platform::SerializedMembers<UIHintText::AnchorTransform>& UIHintText::AnchorTransform::Serialized() {
    using M = Platform::SerializedMembers<AnchorTransform>;
    static const M members{M::Member<&AnchorTransform::Anchor>("Anchor"),
                           M::Member<&AnchorTransform::Transform>("Transform")};
    return members;
}

UIHintText::UIHintText() = default;
UIHintText::~UIHintText() = default;

void UIHintText::SetContent(const std::string& text, Anchor anchor, Platform::Vector2 anchoredOffset) {
    if (auto label = content_.lock()) {
        label->SetText(text);
    }
    // The text is already set at this point; without a content object only the placing is given
    // up, and no error is logged.
    auto content = contentObject_.lock();
    if (!content || content->Node() == nullptr) {
        return;
    }
    // The first entry with the right anchor and an existing transform wins. A matching entry whose
    // transform is null is passed over, so a later one for the same anchor can still be used.
    for (const auto& entry : anchors_) {
        if (entry.Anchor != anchor) {
            continue;
        }
        if (auto* parent = entry.Transform.Get()) {
            Platform::Engine::Current()->SetParent(*content->Node(), parent, false);
            // Set after the reparenting because an anchored position is measured against the
            // parent.
            content->SetAnchoredPosition(anchoredOffset);
            return;
        }
    }
    // The layout lacks that anchor: the content stays where it is.
    Platform::Engine::Current()->LogError("UIHintText: no anchor " +
                                          std::to_string(static_cast<int32_t>(anchor)) + " on " +
                                          (Node() != nullptr ? Node()->Name() : std::string()));
}

const Platform::SerializedMembers<UIHintText>& UIHintText::Serialized() {
    using M = Platform::SerializedMembers<UIHintText>;
    static const M members{M::Member<&UIHintText::content_>("_content"),
                           M::Member<&UIHintText::contentObject_>("_contentObject"),
                           M::Member<&UIHintText::anchors_>("_anchors")};
    return members;
}

UIHintTextPortrait::UIHintTextPortrait() = default;
UIHintTextPortrait::~UIHintTextPortrait() = default;

void UIHintTextPortrait::SetContent(const std::string& text,
                                    const Model::Configs::ResourceBundleSpriteConfig* portraitConfig, Anchor anchor,
                                    Platform::Vector2 anchoredOffset) {
    // Only the config is resolved here; the sprite overload does the drawing and placing, so both
    // ways in give the same result.
    SetContent(text, IBundleSprites::Current()->LoadSprite(portraitConfig), anchor, anchoredOffset);
}

void UIHintTextPortrait::SetContent(const std::string& text, std::shared_ptr<const Platform::Sprite> portrait,
                                    Anchor anchor, Platform::Vector2 anchoredOffset) {
    if (auto image = imagePortrait_.lock()) {
        image->SetSprite(std::move(portrait));
    }
    // The qualified name selects the base version, which sets the text and moves the content to
    // its anchor.
    UIHintText::SetContent(text, anchor, anchoredOffset);
}

const Platform::SerializedMembers<UIHintTextPortrait>& UIHintTextPortrait::Serialized() {
    using M = Platform::SerializedMembers<UIHintTextPortrait>;
    // The first three entries repeat those of UIHintText::Serialized(), so a change to that list
    // has to be matched here to keep the two in step.
    static const M members{M::Member<&UIHintTextPortrait::content_>("_content"),
                           M::Member<&UIHintTextPortrait::contentObject_>("_contentObject"),
                           M::Member<&UIHintTextPortrait::anchors_>("_anchors"),
                           M::Member<&UIHintTextPortrait::imagePortrait_>("_imagePortrait")};
    return members;
}

ITower::~ITower() = default;

UIBrambleSiegeTowerHint::UIBrambleSiegeTowerHint() : UIBase(Platform::ComponentUpdates::Update) {}
UIBrambleSiegeTowerHint::~UIBrambleSiegeTowerHint() = default;

// A null tower only ends the following: caption and colours keep their last values and Update
// returns early. tower_ is stored before the switch, so it is already replaced when an unknown
// faction throws.
void UIBrambleSiegeTowerHint::SetContent(std::shared_ptr<const ITower> tower) {
    tower_ = tower;
    if (!tower) {
        return;
    }
    const char* key = nullptr;
    const char* color = nullptr;
    switch (tower->Faction()) {
        case TowerFaction::Self:
            key = "caption_you";
            color = "3284C6";
            break;
        case TowerFaction::Neutral:
            key = "caption_neutral";
            color = "676253";
            break;
        case TowerFaction::Enemy:
            key = "caption_enemy";
            color = "CC6262";
            break;
        default:
            throw Ember::ArgumentOutOfRangeException(
                "Faction", std::to_string(static_cast<int32_t>(tower->Faction())), "Unknown tower faction");
    }
    // One colour serves both widgets: an Enemy tower gets the caption_enemy text, with CC6262 on
    // caption and icon.
    const auto engineColor = ColorHelper::FromHEX(color);
    if (auto caption = caption_.lock()) {
        caption->SetText(Localization::Get(key));
        caption->SetColor(engineColor);
    }
    if (auto icon = imageIcon_.lock()) {
        icon->SetColor(engineColor);
    }
}

void UIBrambleSiegeTowerHint::Update() {
    const auto tower = tower_.lock();
    if (!tower || Node() == nullptr || Node()->Parent() == nullptr) {
        return;
    }
    // A local position is relative to the parent, so the screen point has to be converted into the
    // parent's space, and without a parent RectTransform the label isn't moved.
    const auto parent = Platform::RectTransform::Of(*Node()->Parent());
    if (!parent) {
        return;
    }
    const auto screen = IMainCameraSource::Current()->WorldToScreenPoint(tower->Position());
    Platform::Vector2 local;
    // When the point can't be converted, the label keeps its previous position.
    if (!Platform::RectTransform::ScreenPointToLocalPoint(*parent, screen, nullptr, local)) {
        return;
    }
    // The offset is added after the conversion, in the parent's units: a local point (120, 40)
    // with offset (0, 30) puts the label at (120, 70, 0).
    Node()->GetTransform().SetLocalPosition({local.x + localOffset_.x, local.y + localOffset_.y, 0.0f});
}

const Platform::SerializedMembers<UIBrambleSiegeTowerHint>& UIBrambleSiegeTowerHint::Serialized() {
    using M = Platform::SerializedMembers<UIBrambleSiegeTowerHint>;
    static const M members{M::Member<&UIBrambleSiegeTowerHint::imageIcon_>("_imageIcon"),
                           M::Member<&UIBrambleSiegeTowerHint::caption_>("_caption"),
                           M::Member<&UIBrambleSiegeTowerHint::localOffset_>("_localOffset")};
    return members;
}

}  // namespace Client
