/*
 * Declares the settings assets behind the UI's look, together with the row types they hold. Each
 * asset pairs public data members with a Serialized table that describes them, and most add a
 * const lookup over that data. The assets differ in how they are located: some name a resources
 * path, some rely on the fixed-path base, and one names a bundle and an asset path. Lookups that
 * return raw pointers or borrowed hints refer to the asset's own storage, so the asset must stay
 * alive and unchanged while they are in use.
 */
#pragma once
// The look of the UI: banner and button styles, battle report colours, faction icons,
// inventory sounds, squads not yet found, battle result hints and the gold-highlight materials.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "client/config/settings/SettingsAssets.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/util/SerializableDictionary.h"
#include "platform/Color.h"
#include "platform/render/Material.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
// A forward declaration is enough for this class and for Image below, as the header only names
// them by pointer or reference. The source file includes the full types.
class FactionConfig;
}
namespace Platform {
class Image;
}

namespace Client {

// The default of the style colours below and also the fallback of GetPercentColor, so a change
// here reaches both.
inline constexpr Platform::Color OpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};

struct UIBannerStyleSwitcherEntry {
    // The key GetStyle searches by. Nothing enforces that it is unique; a second row with the same
    // style is never returned.
    UIBannerStyle StyleId = UIBannerStyle::Red;
    Platform::Color ColorBackground = OpaqueWhite;
    Platform::Color ColorDecoline = OpaqueWhite;
    Platform::Color ColorStroke = OpaqueWhite;
    // Separate from ColorStroke, which holds a colour even while the stroke is off.
    bool IsStrokeEnabled = false;

    static const Platform::SerializedMembers<UIBannerStyleSwitcherEntry>& Serialized();
};

class UIBannerStyleSwitcherContents final : public SettingsAssetSingleton<UIBannerStyleSwitcherContents> {
public:
    static std::string GetResourcesPath() { return "SettingsAssetSingletons/UIBannerStyleSwitcherContents"; }
    // The first entry of the style, or null.
    const UIBannerStyleSwitcherEntry* GetStyle(UIBannerStyle style) const;

    // The order matters: the first row of a style wins.
    std::vector<UIBannerStyleSwitcherEntry> entries_;
    static const Platform::SerializedMembers<UIBannerStyleSwitcherContents>& Serialized();
};

// The counterpart of the banner row for buttons. A row that leaves its fields out counts as a Gold
// one, with no background and white text.
struct UIButtonStyleSwitcherEntry {
    UIButtonStyle StyleId = UIButtonStyle::Gold;
    std::shared_ptr<const Platform::Sprite> Background;
    Platform::Color TextColor = OpaqueWhite;

    static const Platform::SerializedMembers<UIButtonStyleSwitcherEntry>& Serialized();
};

class UIButtonStyleSwitcherContents final : public SettingsAssetSingleton<UIButtonStyleSwitcherContents> {
public:
    static std::string GetResourcesPath() { return "SettingsAssetSingletons/UIButtonStyleSwitcherContents"; }
    // The first row of the style, or null. The pointer leads into entries_ and must not be kept
    // past a change to it.
    const UIButtonStyleSwitcherEntry* GetStyle(UIButtonStyle style) const;

    std::vector<UIButtonStyleSwitcherEntry> entries_;
    static const Platform::SerializedMembers<UIButtonStyleSwitcherContents>& Serialized();
};

class UIBattleReportStyles final : public SettingsAssetSingleton<UIBattleReportStyles> {
public:
    // A closed range of percents and its colour. A row left at its defaults covers 0 to 0 and so
    // matches exactly 0, and a row with MinValue above MaxValue matches nothing.
    struct Style {
        float MinValue = 0.0f;
        float MaxValue = 0.0f;
        Platform::Color Color = OpaqueWhite;
        static const Platform::SerializedMembers<Style>& Serialized();
    };

    static std::string GetResourcesPath() { return "SettingsAssetSingletons/UIBattleReportStyles"; }
    // Null for a type without an entry.
    std::shared_ptr<const Platform::Sprite> GetSprite(BattleReportRecordType type) const;
    // "[null]" for a type without a key.
    std::string GetLocalization(BattleReportRecordType type) const;
    // The colour of the first range holding the percent, bounds included; opaque white else.
    Platform::Color GetPercentColor(float percent) const;

    // Kept apart from localizations_, so a type may have a sprite without a text key or the other
    // way round. A new record type needs an entry in each table.
    SerializableDictionary<BattleReportRecordType, std::shared_ptr<const Platform::Sprite>> sprites_;
    // Searched from the front, so where ranges overlap the earlier one decides the colour.
    std::vector<Style> colors_;
    SerializableDictionary<BattleReportRecordType, std::string> localizations_;
    static const Platform::SerializedMembers<UIBattleReportStyles>& Serialized();
};

// A struct around a single icon, so further per-faction fields can be added without changing the
// type of the table; each also needs a line in Serialized.
struct UIFactionSettings {
    std::shared_ptr<const Platform::Sprite> Icon;
    static const Platform::SerializedMembers<UIFactionSettings>& Serialized();
};

// Names no resources path of its own, unlike the assets derived from SettingsAssetSingleton.
class UIFactionContents final : public FixedPathSettingsAssetSingleton<UIFactionContents> {
public:
    // By the row's faction (human for no row or an unknown key); null without an entry.
    const UIFactionSettings* GetSettings(const Model::Configs::FactionConfig* faction) const;

    // Keyed by the faction type worked out from the config row, not by the row's own key.
    SerializableDictionary<Meta::Extensions::FactionType, UIFactionSettings> factionSettings_;
    static const Platform::SerializedMembers<UIFactionContents>& Serialized();
};

class UIInventoryContentsSounds final : public FixedPathSettingsAssetSingleton<UIInventoryContentsSounds> {
public:
    // "take", "put", "remove" or "upgrade", compared exactly; null for anything else.
    std::shared_ptr<const Platform::Clip> GetSound(const std::string& key) const;

    // The four clips are matched to their keys in GetSound, so a new clip needs a branch there as
    // well as a line in Serialized.
    std::shared_ptr<const Platform::Clip> takeSquad_;
    std::shared_ptr<const Platform::Clip> putSquad_;
    std::shared_ptr<const Platform::Clip> removeSquad_;
    std::shared_ptr<const Platform::Clip> upgradeSquad_;
    static const Platform::SerializedMembers<UIInventoryContentsSounds>& Serialized();
};

class UISquadFoundContents final : public SettingsAssetSingleton<UISquadFoundContents> {
public:
    static std::string GetResourcesPath() { return "SettingsAssetSingletons/UISquadFoundContents"; }
    // White at the found or not-found alpha; the default material when found, grey otherwise.
    void ApplyToImage(Platform::Image& image, bool isFound) const;

    // Both alphas replace the image's alpha; they are not multiplied with what it had before.
    float foundAlpha_ = 1.0f;
    float notFoundAlpha_ = 0.6f;
    // May be null, in which case ApplyToImage leaves out the grey look and changes only the alpha.
    std::shared_ptr<const Platform::MaterialAsset> uiGrayscaleClean_;
    static const Platform::SerializedMembers<UISquadFoundContents>& Serialized();
};

// The border colours of the squad cards: the default one and the heroes' gold.
class UIRewardContents final : public SettingsAssetSingleton<UIRewardContents> {
public:
    static std::string GetResourcesPath() { return "SettingsAssetSingletons/UIRewardContents"; }

    Platform::Color colorDefault_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color colorGold_{1.0f, 0.84f, 0.0f, 1.0f};
    static const Platform::SerializedMembers<UIRewardContents>& Serialized();
};

// One hint: an icon, a text key and where its button leads.
// TroopsAcquireSourceContentsEntry::AsHint fills this struct field by field, so a field added here
// has to be copied there too.
struct BattleResultHintContentsEntry {
    // Stored for the users of the hint; GetRandomEntries neither sorts nor filters by it.
    int32_t Order = 0;
    std::shared_ptr<const Platform::Sprite> Icon;
    std::string LocalizationKey;
    Meta::Managers::GoCriteriaType Transition = Meta::Managers::GoCriteriaType::GoUseHero;
    static const Platform::SerializedMembers<BattleResultHintContentsEntry>& Serialized();
};

// Entries handed out read-only: either the asset's own array or a drawn selection it owns.
class HintEntries {
public:
    // An empty selection that owns nothing; GetRandomEntries returns it for a count below 1.
    HintEntries() = default;
    // Borrows the entries without copying them. Whoever owns the array must keep it alive and
    // unchanged as long as this object or a copy of it is used.
    explicit HintEntries(std::span<const BattleResultHintContentsEntry> shared) : items_(shared) {}
    explicit HintEntries(std::vector<BattleResultHintContentsEntry> drawn);

    std::span<const BattleResultHintContentsEntry> Items() const { return items_; }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const BattleResultHintContentsEntry* data() const { return items_.data(); }
    // The index is not checked, so it must be below size().
    const BattleResultHintContentsEntry& operator[](size_t i) const { return items_[i]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    // Null when the entries are borrowed. It must stay declared before items_, because members are
    // initialised in declaration order and the owning constructor takes the span from it.
    std::shared_ptr<const std::vector<BattleResultHintContentsEntry>> owned_;
    // The one view that all accessors read, whether the entries are borrowed or owned.
    std::span<const BattleResultHintContentsEntry> items_;
};

class BattleResultHintContents final : public SettingsAssetSingleton<BattleResultHintContents> {
public:
    static std::string GetResourcesPath() { return "SettingsAssetSingletons/BattleResultHintContents"; }
    // Count distinct entries drawn with the engine random; all of them (the asset's own array)
    // when count reaches the number of entries; none below 1.
    HintEntries GetRandomEntries(int32_t count) const;

    // Borrowed results of GetRandomEntries point straight into this vector, so changing it
    // invalidates them.
    std::vector<BattleResultHintContentsEntry> entries_;
    static const Platform::SerializedMembers<BattleResultHintContents>& Serialized();
};

// The only asset here that is found by bundle and asset path instead of a resources path.
class MaterialsForSquadInfos final : public BundledSettingsAssetSingleton<MaterialsForSquadInfos> {
public:
    static constexpr const char* BundleKey = "materialsForSquadInfos";
    static constexpr const char* AssetPath = "Assets/Content/GameWorld/AnimationAtlasData/MaterialsForSquadInfos.asset";

    // The channels are written as 8-bit values divided by 255: 229 gives about 0.898 and 107 about
    // 0.420. The f suffixes matter, since an integer division would give 0.
    Platform::Color FresnelColor{1.0f, 229.0f / 255.0f, 107.0f / 255.0f, 1.0f};
    Platform::Color FresnelColorInner{214.0f / 255.0f, 172.0f / 255.0f, 76.0f / 255.0f, 1.0f};
    // Materials looked up by a text key; the pointers share ownership of the assets.
    SerializableDictionary<std::string, std::shared_ptr<const Platform::MaterialAsset>> Elements;
    static const Platform::SerializedMembers<MaterialsForSquadInfos>& Serialized();
};

}  // namespace Client

// Registers the type names, each serialized type under its own text. HintEntries is absent because
// it is only a view made at run time and has no Serialized table. The nested Style is written with
// a dot, not with two colons.
EMBER_TYPE_NAME(Client::UIBannerStyleSwitcherEntry, "Client.UIBannerStyleSwitcherEntry")
EMBER_TYPE_NAME(Client::UIBannerStyleSwitcherContents, "Client.UIBannerStyleSwitcherContents")
EMBER_TYPE_NAME(Client::UIButtonStyleSwitcherEntry, "Client.UIButtonStyleSwitcherEntry")
EMBER_TYPE_NAME(Client::UIButtonStyleSwitcherContents, "Client.UIButtonStyleSwitcherContents")
EMBER_TYPE_NAME(Client::UIBattleReportStyles, "Client.UIBattleReportStyles")
EMBER_TYPE_NAME(Client::UIBattleReportStyles::Style, "Client.UIBattleReportStyles.Style")
EMBER_TYPE_NAME(Client::UIFactionSettings, "Client.UIFactionSettings")
EMBER_TYPE_NAME(Client::UIFactionContents, "Client.UIFactionContents")
EMBER_TYPE_NAME(Client::UIInventoryContentsSounds, "Client.UIInventoryContentsSounds")
EMBER_TYPE_NAME(Client::UISquadFoundContents, "Client.UISquadFoundContents")
EMBER_TYPE_NAME(Client::UIRewardContents, "Client.UIRewardContents")
EMBER_TYPE_NAME(Client::BattleResultHintContentsEntry, "Client.BattleResultHintContentsEntry")
EMBER_TYPE_NAME(Client::BattleResultHintContents, "Client.BattleResultHintContents")
EMBER_TYPE_NAME(Client::MaterialsForSquadInfos, "Client.MaterialsForSquadInfos")
