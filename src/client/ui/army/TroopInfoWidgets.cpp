/*
 * Turns numbers into the texts of the popup's small lines and switches those lines on and off. The
 * setters format through TroopNumberText and write through SetLabel, while visibility goes through
 * SetNodeActive; both helpers skip a missing target, so a partly bound widget doesn't crash.
 */
#include "client/ui/army/TroopInfoWidgets.h"

#include <algorithm>

#include "base/Format.h"
#include "client/util/Localization.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {
namespace {

void SetNodeActive(Platform::SceneNode* node, bool active) {
    // Only the node is tested; a current Engine must exist whenever the node does.
    if (node != nullptr) Platform::Engine::Current()->SetActive(*node, active);
}

void SetLabel(const std::weak_ptr<Platform::Label>& label, std::string text) {
    // An unset or expired label drops the text silently.
    if (auto l = label.lock()) l->SetText(std::move(text));
}

}  // namespace

namespace TroopNumberText {

std::string Int(int32_t value) { return std::to_string(value); }

std::string Float(float value) { return Ember::Format("{0:0.#}", value); }

std::string OneDecimal(float value) {
    // F1 writes no group separators, so a comma can only be the decimal mark: 2,5 becomes 2.5.
    std::string text = Ember::Format("{0:F1}", value);
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

std::string Percents(float value) {
    const float scaled = value * 100.0f;
    // The cast cuts toward zero: 0.125 gives 12.5 and shows 12%.
    return Ember::Format("{0}%", static_cast<int32_t>(scaled));
}

}  // namespace TroopNumberText

// ---- UITroopStatsInfo

UITroopStatsInfo::UITroopStatsInfo() = default;
UITroopStatsInfo::~UITroopStatsInfo() = default;

void UITroopStatsInfo::SetInt(int32_t value) {
    // Zero writes its text yet hides the line; a negative value hides it and leaves the old text.
    if (value >= 0) SetLabel(valueText_, TroopNumberText::Int(value));
    SetVisible(value > 0);
}

void UITroopStatsInfo::SetByLangKey(const std::string& key) {
    // An empty key skips the lookup and hides the line.
    if (!key.empty()) SetLabel(valueText_, Localization::Get(key));
    SetVisible(!key.empty());
}

void UITroopStatsInfo::SetFloat(float value) {
    if (value >= 0) SetLabel(valueText_, TroopNumberText::OneDecimal(value));
    SetVisible(value > 0);
}

void UITroopStatsInfo::SetVisible(bool visible) { SetNodeActive(Node(), visible); }

const Platform::SerializedMembers<UITroopStatsInfo>& UITroopStatsInfo::Serialized() {
    using T = UITroopStatsInfo;
    using M = Platform::SerializedMembers<T>;
    // Built once, on the first call. The string is the serialized name and is separate from the
    // field's name.
    static const M members{M::Member<&T::valueText_>("_valueText")};
    return members;
}

// ---- UITroopAbilityEffect

UITroopAbilityEffect::UITroopAbilityEffect() = default;
UITroopAbilityEffect::~UITroopAbilityEffect() = default;

void UITroopAbilityEffect::SetIcon(std::shared_ptr<const Platform::Sprite> sprite) {
    if (auto image = icon_.lock()) image->SetSprite(std::move(sprite));
}

void UITroopAbilityEffect::SetName(const std::string& text) { SetLabel(nameText_, text); }

void UITroopAbilityEffect::SetValue(std::string text) { SetLabel(valueText_, std::move(text)); }

void UITroopAbilityEffect::SetInt(int32_t value) { SetValue(TroopNumberText::Int(value)); }

void UITroopAbilityEffect::SetFloat(float value) { SetValue(TroopNumberText::Float(value)); }

// Expects whole percents: 25 shows 25%, while TroopNumberText::Percents takes 0.25 for the same
// text.
void UITroopAbilityEffect::SetPercents(int32_t value) { SetValue(Ember::Format("{0}%", value)); }

// Switches the inner container, not the component's own node, and IsEmpty reads the same
// container.
void UITroopAbilityEffect::SetVisible(bool visible) { SetNodeActive(innerContainer_.Get(), visible); }

bool UITroopAbilityEffect::IsEmpty() const {
    const auto* inner = innerContainer_.Get();
    return inner == nullptr || !inner->ActiveSelf();
}

const Platform::SerializedMembers<UITroopAbilityEffect>& UITroopAbilityEffect::Serialized() {
    using T = UITroopAbilityEffect;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::innerContainer_>("_innerContainer"), M::Member<&T::icon_>("_icon"),
                           M::Member<&T::nameText_>("_nameText"), M::Member<&T::valueText_>("_valueText")};
    return members;
}

// ---- UIStars

UIStars::UIStars() = default;
UIStars::~UIStars() = default;

void UIStars::SetStars(int32_t count) {
    // The signed cast matters: compared as unsigned, a count of -1 would light every star instead
    // of none. A count above the number of images lights them all.
    for (size_t i = 0; i < starImages_.size(); ++i) SetNodeActive(starImages_[i].Get(), static_cast<int64_t>(i) < count);
}

const Platform::SerializedMembers<UIStars>& UIStars::Serialized() {
    using T = UIStars;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::starImages_>("_starImages")};
    return members;
}

}  // namespace Client
