/*
 * Implements the lookups and serialization tables of the UI look settings. Lookups read the data
 * members of their asset and answer a miss with a fallback (null, opaque white or a marker text)
 * instead of throwing. Style tables and percent ranges are searched in stored order, so the order
 * of the entries decides between duplicates or overlaps. Battle result hints are either lent from
 * the asset or copied into a random selection, and HintEntries hides which of the two it was.
 */
#include "client/config/settings/UIStyleSettings.h"

#include <cmath>
#include <utility>

#include "config/battle/FactionConfig.h"
#include "platform/EngineRandom.h"
#include "platform/ui/Graphic.h"

namespace Client {

namespace {

// Shared by the banner and button tables; Entry needs only a StyleId comparable with Style. The
// result points into the vector passed in, so callers must not keep it past a change to that
// vector.
template <typename Entry, typename Style>
const Entry* FirstOfStyle(const std::vector<Entry>& entries, Style style) {
    for (const auto& entry : entries) {
        if (entry.StyleId == style) return &entry;
    }
    return nullptr;
}

}  // namespace

// This table, like the others below, is built on the first call and then shared. The quoted names
// belong to the stored data, so a C++ member can be renamed freely while its text has to stay as
// it is.
const Platform::SerializedMembers<UIBannerStyleSwitcherEntry>& UIBannerStyleSwitcherEntry::Serialized() {
    using M = Platform::SerializedMembers<UIBannerStyleSwitcherEntry>;
    static const M members{
        M::Member<&UIBannerStyleSwitcherEntry::StyleId>("StyleId"),
        M::Member<&UIBannerStyleSwitcherEntry::ColorBackground>("ColorBackground"),
        M::Member<&UIBannerStyleSwitcherEntry::ColorDecoline>("ColorDecoline"),
        M::Member<&UIBannerStyleSwitcherEntry::ColorStroke>("ColorStroke"),
        M::Member<&UIBannerStyleSwitcherEntry::IsStrokeEnabled>("IsStrokeEnabled"),
    };
    return members;
}

const UIBannerStyleSwitcherEntry* UIBannerStyleSwitcherContents::GetStyle(UIBannerStyle style) const {
    return FirstOfStyle(entries_, style);
}

const Platform::SerializedMembers<UIBannerStyleSwitcherContents>& UIBannerStyleSwitcherContents::Serialized() {
    using M = Platform::SerializedMembers<UIBannerStyleSwitcherContents>;
    static const M members{M::Member<&UIBannerStyleSwitcherContents::entries_>("_entries")};
    return members;
}

const Platform::SerializedMembers<UIButtonStyleSwitcherEntry>& UIButtonStyleSwitcherEntry::Serialized() {
    using M = Platform::SerializedMembers<UIButtonStyleSwitcherEntry>;
    static const M members{
        M::Member<&UIButtonStyleSwitcherEntry::StyleId>("StyleId"),
        M::Member<&UIButtonStyleSwitcherEntry::Background>("Background"),
        M::Member<&UIButtonStyleSwitcherEntry::TextColor>("TextColor"),
    };
    return members;
}

const UIButtonStyleSwitcherEntry* UIButtonStyleSwitcherContents::GetStyle(UIButtonStyle style) const {
    return FirstOfStyle(entries_, style);
}

const Platform::SerializedMembers<UIButtonStyleSwitcherContents>& UIButtonStyleSwitcherContents::Serialized() {
    using M = Platform::SerializedMembers<UIButtonStyleSwitcherContents>;
    static const M members{M::Member<&UIButtonStyleSwitcherContents::entries_>("_entries")};
    return members;
}

// Style has a table of its own because colors_ holds whole Style values, each described field by
// field.
const Platform::SerializedMembers<UIBattleReportStyles::Style>& UIBattleReportStyles::Style::Serialized() {
    using M = Platform::SerializedMembers<Style>;
    static const M members{
        M::Member<&Style::MinValue>("MinValue"),
        M::Member<&Style::MaxValue>("MaxValue"),
        M::Member<&Style::Color>("Color"),
    };
    return members;
}

std::shared_ptr<const Platform::Sprite> UIBattleReportStyles::GetSprite(BattleReportRecordType type) const {
    std::shared_ptr<const Platform::Sprite> sprite;
    // The result of the call is not needed: the sprite starts out null, and that is what a type
    // without an entry returns.
    sprites_.Dictionary()->TryGetValue(type, sprite);
    return sprite;
}

std::string UIBattleReportStyles::GetLocalization(BattleReportRecordType type) const {
    std::string key;
    // Only a missing entry gives the marker; a key that is stored but empty is returned as it is.
    return localizations_.Dictionary()->TryGetValue(type, key) ? key : std::string("[null]");
}

Platform::Color UIBattleReportStyles::GetPercentColor(float percent) const {
    // With ranges 0 to 50 and 50 to 100, a percent of 50 takes the colour of whichever is listed
    // first. With 0 to 49 and 50 to 100, 49.5 falls in the gap and ends up white.
    for (const auto& style : colors_) {
        // A NaN percent fails both comparisons, so it matches no range.
        if (style.MinValue <= percent && percent <= style.MaxValue) return style.Color;
    }
    return OpaqueWhite;
}

const Platform::SerializedMembers<UIBattleReportStyles>& UIBattleReportStyles::Serialized() {
    using M = Platform::SerializedMembers<UIBattleReportStyles>;
    static const M members{
        M::Member<&UIBattleReportStyles::sprites_>("_sprites"),
        M::Member<&UIBattleReportStyles::colors_>("_colors"),
        M::Member<&UIBattleReportStyles::localizations_>("_localizations"),
    };
    return members;
}

const Platform::SerializedMembers<UIFactionSettings>& UIFactionSettings::Serialized() {
    using M = Platform::SerializedMembers<UIFactionSettings>;
    static const M members{M::Member<&UIFactionSettings::Icon>("Icon")};
    return members;
}

const UIFactionSettings* UIFactionContents::GetSettings(const Model::Configs::FactionConfig* faction) const {
    const auto type = Meta::Extensions::FactionConfigExtension::GetFactionType(faction);
    const auto table = factionSettings_.Dictionary();
    // The key is tested first so that a faction without an entry gives null. The address is that
    // of the element in the table, not of a copy.
    return table->ContainsKey(type) ? &(*table)[type] : nullptr;
}

const Platform::SerializedMembers<UIFactionContents>& UIFactionContents::Serialized() {
    using M = Platform::SerializedMembers<UIFactionContents>;
    static const M members{M::Member<&UIFactionContents::factionSettings_>("_factionSettings")};
    return members;
}

// A known key whose clip was not set in the asset also gives null, so null does not prove that the
// key was wrong.
std::shared_ptr<const Platform::Clip> UIInventoryContentsSounds::GetSound(const std::string& key) const {
    if (key == "take") return takeSquad_;
    if (key == "put") return putSquad_;
    if (key == "remove") return removeSquad_;
    if (key == "upgrade") return upgradeSquad_;
    return nullptr;
}

const Platform::SerializedMembers<UIInventoryContentsSounds>& UIInventoryContentsSounds::Serialized() {
    using M = Platform::SerializedMembers<UIInventoryContentsSounds>;
    static const M members{
        M::Member<&UIInventoryContentsSounds::takeSquad_>("_takeSquad"),
        M::Member<&UIInventoryContentsSounds::putSquad_>("_putSquad"),
        M::Member<&UIInventoryContentsSounds::removeSquad_>("_removeSquad"),
        M::Member<&UIInventoryContentsSounds::upgradeSquad_>("_upgradeSquad"),
    };
    return members;
}

// Colour and material are both set on every call, so an image reused for another squad keeps
// nothing of its former state. With the default alphas an unfound squad is drawn at 0.6 and a
// found one at 1.
void UISquadFoundContents::ApplyToImage(Platform::Image& image, bool isFound) const {
    image.SetColor({1.0f, 1.0f, 1.0f, isFound ? foundAlpha_ : notFoundAlpha_});
    // Without a grey material in the asset, an unfound squad gets the same material as a found one
    // and differs only by its alpha.
    image.SetMaterial(isFound || !uiGrayscaleClean_ ? std::string() : uiGrayscaleClean_->GetMaterial()->Name());
}

const Platform::SerializedMembers<UIRewardContents>& UIRewardContents::Serialized() {
    using M = Platform::SerializedMembers<UIRewardContents>;
    static const M members{M::Member<&UIRewardContents::colorDefault_>("_colorDefault"),
                           M::Member<&UIRewardContents::colorGold_>("_colorGold")};
    return members;
}

const Platform::SerializedMembers<UISquadFoundContents>& UISquadFoundContents::Serialized() {
    using M = Platform::SerializedMembers<UISquadFoundContents>;
    static const M members{
        M::Member<&UISquadFoundContents::foundAlpha_>("_foundAlpha"),
        M::Member<&UISquadFoundContents::notFoundAlpha_>("_notFoundAlpha"),
        M::Member<&UISquadFoundContents::uiGrayscaleClean_>("_uiGrayscaleClean"),
    };
    return members;
}

const Platform::SerializedMembers<BattleResultHintContentsEntry>& BattleResultHintContentsEntry::Serialized() {
    using M = Platform::SerializedMembers<BattleResultHintContentsEntry>;
    static const M members{
        M::Member<&BattleResultHintContentsEntry::Order>("Order"),
        M::Member<&BattleResultHintContentsEntry::Icon>("Icon"),
        M::Member<&BattleResultHintContentsEntry::LocalizationKey>("LocalizationKey"),
        M::Member<&BattleResultHintContentsEntry::Transition>("Transition"),
    };
    return members;
}

// The vector is moved to the heap first and the span is then taken from it. Copies of this object
// share that vector, so their spans stay valid when the first one is destroyed.
HintEntries::HintEntries(std::vector<BattleResultHintContentsEntry> drawn)
    : owned_(std::make_shared<const std::vector<BattleResultHintContentsEntry>>(std::move(drawn))),
      items_(*owned_) {}

HintEntries BattleResultHintContents::GetRandomEntries(int32_t count) const {
    // Nothing is copied or shuffled here: the entries come back in stored order and point into the
    // asset, which must therefore outlive the result.
    if (count >= static_cast<int32_t>(entries_.size())) return HintEntries(std::span(entries_));
    if (count < 1) return HintEntries();
    // The draw works on a pool of pointers, so the asset's array is left untouched and only the
    // chosen entries are copied.
    std::vector<const BattleResultHintContentsEntry*> pool;
    pool.reserve(entries_.size());
    for (const auto& entry : entries_) pool.push_back(&entry);
    std::vector<BattleResultHintContentsEntry> drawn;
    drawn.reserve(static_cast<size_t>(count));
    // Here count is at least 1 and below the number of entries, so the pool cannot run dry. For
    // two out of A, B, C, D: index 1 draws B and leaves A, C, D; index 1 again draws C. The result
    // B, C is in the order drawn, not sorted by Order.
    for (int32_t slot = 0; slot < count; ++slot) {
        // The upper bound has to be exclusive, as the number drawn is used directly as an index.
        // It shrinks with the pool on each turn.
        const auto index = static_cast<size_t>(Platform::EngineRandom::Range(0, static_cast<int32_t>(pool.size())));
        drawn.push_back(*pool[index]);
        // Removing the drawn pointer is what keeps an entry from being chosen twice. Two equal
        // entries in the asset are still separate candidates.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return HintEntries(std::move(drawn));
}

const Platform::SerializedMembers<BattleResultHintContents>& BattleResultHintContents::Serialized() {
    using M = Platform::SerializedMembers<BattleResultHintContents>;
    static const M members{M::Member<&BattleResultHintContents::entries_>("_entries")};
    return members;
}

const Platform::SerializedMembers<MaterialsForSquadInfos>& MaterialsForSquadInfos::Serialized() {
    using M = Platform::SerializedMembers<MaterialsForSquadInfos>;
    static const M members{
        M::Member<&MaterialsForSquadInfos::FresnelColor>("FresnelColor"),
        M::Member<&MaterialsForSquadInfos::FresnelColorInner>("FresnelColorInner"),
        M::Member<&MaterialsForSquadInfos::Elements>("Elements"),
    };
    return members;
}

}  // namespace Client
