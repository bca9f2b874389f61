/*
 * Fills the description popups with localized or formatted text and places their triangle
 * pointers. Content objects go into SetContent, the text helpers turn values into strings, and the
 * results land in labels that are skipped if they no longer exist. The spell tooltip also builds
 * one pooled row per characteristic and hands each its own name and values. The stats tooltip
 * prepares its colour strings in Initialize, which therefore has to run before its SetContent, and
 * checks in each update whether it should close.
 */
#include "client/ui/framework/UISpellDescriptionInfo.h"

#include <utility>

#include "client/ui/framework/SpellDescriptionContentCreation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIHelper.h"
#include "client/util/Localization.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client {

namespace {

// Does nothing if the label is unset or destroyed, so a layout may leave out any caption. The text
// is taken by value and moved on to avoid a second copy.
void SetText(const std::weak_ptr<Platform::Label>& weak, std::string text) {
    if (auto label = weak.lock()) label->SetText(std::move(text));
}

// Points the triangle at a world position by changing its x and z only. A missing triangle, or one
// without a node, is ignored.
void MoveTriangle(const std::weak_ptr<Platform::RectTransform>& weak, const Platform::Vector3& worldPosition) {
    auto triangle = weak.lock();
    if (!triangle || triangle->Node() == nullptr) return;
    Platform::Transform& transform = triangle->Node()->GetTransform();
    Platform::SceneNode* parent = triangle->Node()->Parent();
    // The local position is relative to the parent, so the world point is converted into the
    // parent's space first. Without a parent, the world point already serves as the local one.
    Platform::Vector3 local = parent != nullptr ? parent->GetTransform().InverseTransformPoint(worldPosition)
                                                : worldPosition;
    // Keeps the triangle on its edge of the popup: a target at local (120, 40, 0) with the
    // triangle at y = -8 gives (120, -8, 0).
    local.y = transform.LocalPosition().y;
    transform.SetLocalPosition(local);
}

}  // namespace

// ---- the triangle popup

UIDescriptionInfo::UIDescriptionInfo() = default;
UIDescriptionInfo::~UIDescriptionInfo() = default;

const Platform::SerializedMembers<UIDescriptionInfo>& UIDescriptionInfo::Serialized() {
    using T = UIDescriptionInfo;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::target_>("_target"), M::Member<&T::isHideOnMissClick_>("_isHideOnMissClick"),
                           M::Member<&T::openButton_>("_openButton"),
                           M::Member<&T::layoutRectTriangle_>("_layoutRectTriangle"),
                           M::Member<&T::captionMessage_>("_captionMessage")};
    return members;
}

void UIDescriptionInfo::SetTrianglePosition(const Platform::Vector3& worldPosition) {
    MoveTriangle(layoutRectTriangle_, worldPosition);
}

// ---- one characteristic

UISpellDescriptionCharacteristic::UISpellDescriptionCharacteristic() = default;
UISpellDescriptionCharacteristic::~UISpellDescriptionCharacteristic() = default;

const Platform::SerializedMembers<UISpellDescriptionCharacteristic>& UISpellDescriptionCharacteristic::Serialized() {
    using T = UISpellDescriptionCharacteristic;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::captionName_>("_captionName"),
                           M::Member<&T::captionValues_>("_captionValues"),
                           M::Member<&T::colorCurrent_>("_colorCurrent")};
    return members;
}

// Converts the colour on each call, so a changed colorCurrent_ shows at the next fill.
// UIStatsDescriptionInfo differs in this, as it caches its colour strings.
void UISpellDescriptionCharacteristic::SetContent(int32_t currentLevel, const std::string& caption,
                                                  const std::vector<float>& values) {
    SetText(captionName_, caption);
    SetText(captionValues_, SpellDescriptionText::CharacteristicValues(currentLevel, values,
                                                                       SpellDescriptionText::ColorHex(colorCurrent_)));
}

// ---- the spell tooltip

UISpellDescriptionInfo::UISpellDescriptionInfo() = default;
UISpellDescriptionInfo::~UISpellDescriptionInfo() = default;

const Platform::SerializedMembers<UISpellDescriptionInfo>& UISpellDescriptionInfo::Serialized() {
    using T = UISpellDescriptionInfo;
    using M = Platform::SerializedMembers<T>;
    // Built on the first call and shared afterwards. The pool and the list of shown rows are
    // run-time state and are not listed.
    static const M members{M::Member<&T::target_>("_target"),
                           M::Member<&T::isHideOnMissClick_>("_isHideOnMissClick"),
                           M::Member<&T::openButton_>("_openButton"),
                           M::Member<&T::layoutRectTriangle_>("_layoutRectTriangle"),
                           M::Member<&T::captionSpellName_>("_captionSpellName"),
                           M::Member<&T::captionSpellDescription_>("_captionSpellDescription"),
                           M::Member<&T::captionIsActive_>("_captionIsActive"),
                           M::Member<&T::captionConstantCharacteristic_>("_captionConstantCharacteristic"),
                           M::Member<&T::captionConstantCharacteristicValue_>("_captionConstantCharacteristicValue"),
                           M::Member<&T::allCharacteristicsContainer_>("_allCharacteristicsContainer"),
                           M::Member<&T::characteristicTemplate_>("_characteristicTemplate"),
                           M::Member<&T::constantCharacteristic_>("_constantCharacteristic")};
    return members;
}

// Can be called again for another spell: each call rewrites the captions, shows or hides the
// constant block and replaces the rows of the previous call.
void UISpellDescriptionInfo::SetContent(const Model::Configs::SpellDescriptionContent& content) {
    // The pool is created on the first fill that has a template and is then kept, so a template or
    // container assigned later does not affect it.
    if (!pool_ && characteristicTemplate_) {
        pool_ = std::make_unique<ComponentObjectPoolSceneNode<UISpellDescriptionCharacteristic>>(
            characteristicTemplate_, allCharacteristicsContainer_.Get());
    }
    SetText(captionSpellName_, Localization::Get(content.Title.value_or(std::string())));
    SetText(captionSpellDescription_, Localization::Get(content.Description.value_or(std::string())));
    SetText(captionIsActive_, Localization::Get(content.IsActive ? "active_ability" : "passive_ability"));

    const bool hasConstant = content.HasConstant();
    // Set in both directions, because the same tooltip may have shown a spell with a constant just
    // before, and its block must not stay visible for one without.
    if (auto* node = constantCharacteristic_.Get()) Platform::Engine::Current()->SetActive(*node, hasConstant);
    if (hasConstant) {
        // Name is dereferenced without a test of its own, so HasConstant() must be true only when
        // a name is present.
        SetText(captionConstantCharacteristic_, Localization::Get(*content.Constant.Name) + ":");
        SetText(captionConstantCharacteristicValue_, SpellDescriptionText::ConstantValue(content.Constant.Value));
    }

    // Cleared before the pool check, so ShownRows() does not report rows of an earlier spell when
    // there is no pool.
    shown_.clear();
    if (!pool_) return;
    // Hands back the rows of the previous fill before new ones are taken. Without this, a spell
    // with 3 characteristics followed by one with 2 would leave 5 rows in use.
    pool_->ReleaseAll(true);
    // Unique descriptions are not shown.
    for (const auto& characteristic : content.Characteristics) {
        auto row = pool_->Get();
        // A row the pool cannot supply is skipped and the rest still get their turn, so there may
        // be fewer rows than characteristics.
        if (!row) continue;
        row->SetContent(content.CurrentLevel, Localization::Get(characteristic.Name.value_or(std::string())),
                        characteristic.Values);
        shown_.push_back(row);
    }
}

// Returns the rows in the order of the characteristics and leaves out destroyed ones. The result
// holds strong pointers, so a caller that stores it keeps the rows alive; shown_ itself does not.
std::vector<std::shared_ptr<UISpellDescriptionCharacteristic>> UISpellDescriptionInfo::ShownRows() const {
    std::vector<std::shared_ptr<UISpellDescriptionCharacteristic>> rows;
    for (const auto& weak : shown_) {
        if (auto row = weak.lock()) rows.push_back(row);
    }
    return rows;
}

// ---- the hero stats tooltip

UIStatsDescriptionInfo::UIStatsDescriptionInfo() : UIBase(Platform::ComponentUpdates::Update) {}
UIStatsDescriptionInfo::~UIStatsDescriptionInfo() = default;

const Platform::SerializedMembers<UIStatsDescriptionInfo>& UIStatsDescriptionInfo::Serialized() {
    using T = UIStatsDescriptionInfo;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::healthStats_>("_healthStats"),
                           M::Member<&T::defenseStats_>("_defenseStats"),
                           M::Member<&T::damageStats_>("_damageStats"),
                           M::Member<&T::colorDefault_>("_colorDefault"),
                           M::Member<&T::colorCurrent_>("_colorCurrent"),
                           M::Member<&T::layoutRectTriangle_>("_layoutRectTriangle")};
    return members;
}

void UIStatsDescriptionInfo::Initialize() {
    // The colour strings are made once here and reused by each fill. A later change to either
    // colour has no effect until this runs again.
    colorDefaultHex_ = SpellDescriptionText::ColorHex(colorDefault_);
    colorCurrentHex_ = SpellDescriptionText::ColorHex(colorCurrent_);
}

// Splits the per-level records into three lists of (level, value) pairs, since each line is
// formatted separately. A record with level 2, health 500, defense 30 and attack 80 yields (2,
// 500), (2, 30) and (2, 80). The order of the input is kept, and an empty input still rewrites all
// three labels.
void UIStatsDescriptionInfo::SetContent(const std::vector<LevelStats>& stats, int32_t heroLevel) {
    std::vector<std::pair<int32_t, int32_t>> health;
    std::vector<std::pair<int32_t, int32_t>> defense;
    std::vector<std::pair<int32_t, int32_t>> attack;
    for (const auto& entry : stats) {
        health.emplace_back(entry.Level, entry.Health);
        defense.emplace_back(entry.Level, entry.Defense);
        attack.emplace_back(entry.Level, entry.Attack);
    }
    SetText(healthStats_, SpellDescriptionText::StatsLine(health, heroLevel, colorDefaultHex_, colorCurrentHex_));
    SetText(defenseStats_, SpellDescriptionText::StatsLine(defense, heroLevel, colorDefaultHex_, colorCurrentHex_));
    SetText(damageStats_, SpellDescriptionText::StatsLine(attack, heroLevel, colorDefaultHex_, colorCurrentHex_));
}

void UIStatsDescriptionInfo::SetTrianglePosition(const Platform::Vector3& worldPosition) {
    MoveTriangle(layoutRectTriangle_, worldPosition);
}

// Closes the tooltip as soon as the helper answers false for its rectangle. That answer must
// therefore be true in frames without a click, or the tooltip would vanish at once.
void UIStatsDescriptionInfo::Update() {
    if (Node() == nullptr) return;
    const auto own = Platform::RectTransform::Of(*Node());
    // Without a RectTransform there is nothing to test against, so the tooltip stays open.
    if (own && !UIHelper::IsClickInRectangle(*own)) SetVisibility(false);
}

}  // namespace Client
