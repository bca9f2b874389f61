/*
 * Resolves how units are presented: squad formations, hero sounds, icons and templates, showcase
 * objects and value curves. Formation and sound storages hold parallel lists of ids and values,
 * which Init checks and turns into lookup tables; Init must run before the lookups. The hero and
 * troop resolvers follow a config row to its bundle name and path and load the asset through the
 * delivery service. Formation positions exist in floating point on SquadBuild and in fixed point
 * in the storage, both derived from the same nine flags.
 */
#include "client/config/settings/UnitPresentationSettings.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/config/Globals.h"
#include "client/core/IAssetDeliveryApi.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroLevelConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/LocalizationConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/battle/TroopsSquadCellPatternConfig.h"
#include "config/economy/BundleConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "math/F64.h"
#include "platform/Engine.h"
#include "records/army/SquadData.h"
#include "services/ServiceLocatorCore.h"

namespace Client {

namespace {

// Accepts only an array of exactly nine JSON booleans; numbers such as 0 and 1 are refused. The
// flags are written one by one, so an error at the fifth leaves the first four already replaced.
void ReadSquadBuilding(std::array<bool, 9>& flags, const boost::json::value& json) {
    const auto* list = json.if_array();
    if (!list || list->size() != flags.size()) {
        throw Ember::FormatException("SquadBuilding holds 9 flags");
    }
    for (size_t i = 0; i < flags.size(); ++i) {
        if (!(*list)[i].is_bool()) throw Ember::FormatException("SquadBuilding holds 9 flags");
        flags[i] = (*list)[i].get_bool();
    }
}

// Asks the service locator on every call and keeps no copy, so the service must be registered by
// the time an asset is first requested.
std::shared_ptr<IAssetDeliveryApi> AssetDelivery() {
    auto delivery = SingletonMandatory<Meta::Core::ServiceLocation::ServiceLocatorCore>::Instance()
                        .GetInstance<IAssetDeliveryApi>();
    if (!delivery) throw Ember::NullReferenceException("AssetDeliveryService is not registered");
    return delivery;
}

// Row can be any config row with BundleRef, Path and Key. The two strings are returned by value,
// so the caller no longer depends on the row. The text in what serves only the error messages.
template <typename Row>
std::pair<std::string, std::string> BundleAndPath(const Row* row, const char* what) {
    // A missing row or bundle is an error, whereas a missing bundle name or path is passed on as
    // empty text.
    if (row == nullptr) throw Ember::NullReferenceException(Ember::Format("No {0} row", what));
    const auto* bundle = row->BundleRef();
    if (bundle == nullptr) throw Ember::NullReferenceException(Ember::Format("No bundle row for {0} {1}", what, row->Key()));
    return {bundle->Name().value_or(""), row->Path().value_or("")};
}

template <typename T, typename Row>
Tasks::Task<std::shared_ptr<const T>> LoadAsync(const Row* row, const char* what) {
    // Read before the first suspension, so the row is not touched again once loading has begun.
    // The strings live in the coroutine's frame until the load ends.
    const auto [bundle, path] = BundleAndPath(row, what);
    auto asset = co_await AssetDelivery()->LoadAssetAsync<T>(bundle, path);
    co_return asset;
}

// Shared by heroes and troops; a row without a text reference is an error, not an empty name.
std::string LocalizedName(const Model::Configs::LocalizationConfig* name) {
    if (name == nullptr) throw Ember::NullReferenceException("The unit row names no text");
    return name->Value();
}

const Rarity* RarityOf(const Model::Configs::RarityConfig* rarity) { return RarityInfo::Instance()->GetRarity(rarity); }

}  // namespace

// Computes the positions on the first call and then returns the same vector, so later changes to
// SquadBuilding are not seen.
const std::vector<Platform::Vector3>& SquadBuild::GetLocalUnitPositions() const {
    // An empty vector stands for not computed yet. A pattern without any flag set stays empty and
    // walks the grid again on each call, with the same result.
    if (localPositions_.empty()) {
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                if (SquadBuilding[static_cast<size_t>(r * 3 + c)]) {
                    // The flags are stored row by row, and subtracting 1 centres the 3 by 3 grid
                    // on the origin. Flag 5 is row 1, column 2 and gives (1, 0, 0); flag 0 gives
                    // (-1, 0, -1).
                    localPositions_.push_back({static_cast<float>(c - 1), 0.0f, static_cast<float>(r - 1)});
                }
            }
        }
    }
    return localPositions_;
}

const Platform::SerializedMembers<SquadBuild>& SquadBuild::Serialized() {
    using M = Platform::SerializedMembers<SquadBuild>;
    // Uses a custom reader so that the number and type of the flags are checked while loading.
    static const M members{M::Custom<&SquadBuild::SquadBuilding, &ReadSquadBuilding>("SquadBuilding")};
    return members;
}

// The fixed-point twin of SquadBuild::GetLocalUnitPositions. It walks the grid in the same order,
// so a given index means the same unit in both; change them together.
TroopSquadCellPatternStorage::Positions TroopSquadCellPatternStorage::LocalUnitPositions(const SquadBuild& build) {
    Positions positions;
    for (int32_t r = 0; r < 3; ++r) {
        for (int32_t c = 0; c < 3; ++c) {
            if (build.SquadBuilding[static_cast<size_t>(r * 3 + c)]) {
                // Starts at -1 and adds the column or row, all in fixed point. Flag 7 is row 2,
                // column 1 and gives (0, 0, 1).
                positions.emplace_back(FixMath::F64::Neg1 + FixMath::F64(c), FixMath::F64::Zero,
                                       FixMath::F64::Neg1 + FixMath::F64(r));
            }
        }
    }
    return positions;
}

void TroopSquadCellPatternStorage::Init() {
    // The two lists belong together by index. The check comes before the clearing, so a mismatch
    // leaves the earlier tables as they were.
    if (builds_.size() != ids_.size()) {
        throw Ember::Exception(Ember::Format("Invalid serialization, Builds: {0}, Ids: {1}", builds_.size(), ids_.size()));
    }
    // Clearing both tables lets Init run again on the same object, but spans handed out earlier
    // must not be used after that.
    storage_.Clear();
    storageOfLocalUnitPositions_.Clear();
    for (size_t i = 0; i < ids_.size(); ++i) {
        storage_.Add(ids_[i], builds_[i]);
        // Reads the build back from storage_, so it has to follow the Add above.
        storageOfLocalUnitPositions_.Add(ids_[i], GetLocalUnitPositions(ids_[i]));
    }
}

// Null for an unknown pattern; otherwise a pointer into storage_, good until the next Init.
const SquadBuild* TroopSquadCellPatternStorage::GetBuild(const std::string& patternId) const {
    return storage_.ContainsKey(patternId) ? &storage_[patternId] : nullptr;
}

// Works the positions out anew and returns them by value, unlike the overloads below, which return
// a view of the stored ones. The pattern must be known; GetBuild can be used to test that.
TroopSquadCellPatternStorage::Positions TroopSquadCellPatternStorage::GetLocalUnitPositions(
    const std::string& patternId) const {
    return LocalUnitPositions(storage_[patternId]);
}

std::span<const FixMath::F64Vec3> TroopSquadCellPatternStorage::GetLocalUnitPositions(
    const Meta::Army::SquadData& squad) const {
    // The manager is needed only to find the level row. The span returned points into this
    // storage, not into the configs.
    auto configs = Globals::Instance().ConfigManager();
    if (!configs) throw Ember::NullReferenceException("No committed config manager");
    return GetLocalUnitPositions(squad, *configs);
}

std::span<const FixMath::F64Vec3> TroopSquadCellPatternStorage::GetLocalUnitPositions(
    const Meta::Army::SquadData& squad, Model::Configs::IConfigManager& configs) const {
    // Goes through the whole table, since a row is found by troop and level together and not by
    // its key. A squad without a matching row gets an empty span.
    for (auto&& [key, level] : *configs.TroopsLevelTable()) {
        if (level->TroopId() == squad.Name && level->Level() == squad.Level) return GetLocalUnitPositions(*level);
    }
    return {};
}

std::span<const FixMath::F64Vec3> TroopSquadCellPatternStorage::GetLocalUnitPositions(
    const Model::Configs::TroopsLevelConfig& level) const {
    // A level without a pattern gives an empty span. One that names a pattern needs that pattern
    // to have been loaded by Init.
    const auto* pattern = level.CellPatternIdRef();
    if (pattern == nullptr) return {};
    return storageOfLocalUnitPositions_[pattern->PatternId().value_or("")];
}

const Platform::SerializedMembers<TroopSquadCellPatternStorage>& TroopSquadCellPatternStorage::Serialized() {
    using M = Platform::SerializedMembers<TroopSquadCellPatternStorage>;
    static const M members{
        M::Member<&TroopSquadCellPatternStorage::builds_>("_builds"),
        M::Member<&TroopSquadCellPatternStorage::ids_>("_ids"),
    };
    return members;
}

// Pairs showcases with hero ids by index.
void HeroSFXStorage::Init() {
    // Clears before the check, so a mismatch in length leaves the storage empty, unlike the cell
    // pattern storage, which keeps its old content.
    storage_.Clear();
    if (showcases_.size() != ids_.size()) {
        throw Ember::Exception(
            Ember::Format("Invalid serialization, Showcases: {0}, Ids: {1}", showcases_.size(), ids_.size()));
    }
    for (size_t i = 0; i < ids_.size(); ++i) storage_.Add(ids_[i], showcases_[i]);
}

std::shared_ptr<const AudioHeroesShowcase> HeroSFXStorage::GetShowcase(const std::string& heroId) const {
    // Stays null when the hero has no showcase.
    std::shared_ptr<const AudioHeroesShowcase> showcase;
    storage_.TryGetValue(heroId, showcase);
    return showcase;
}

const Platform::SerializedMembers<HeroSFXStorage>& HeroSFXStorage::Serialized() {
    using M = Platform::SerializedMembers<HeroSFXStorage>;
    static const M members{
        M::Member<&HeroSFXStorage::showcases_>("_showcases"),
        M::Member<&HeroSFXStorage::ids_>("_ids"),
    };
    return members;
}

// A skin that is passed in takes precedence and the hero is then not looked at, so the hero may be
// null in that case. Without a skin the hero is required and its primary skin is used.
Tasks::Task<std::shared_ptr<const Platform::NodeTemplate>> HeroInfoResolver::GetHeroTemplateAsync(
    const Model::Configs::HeroConfig* hero, const Model::Configs::HeroSkinConfig* skin) {
    if (skin == nullptr) {
        if (hero == nullptr) throw Ember::ArgumentNullException("hero");
        skin = hero->PrimarySkinIdRef();
        if (skin == nullptr) throw Ember::NullReferenceException(Ember::Format("No skin for hero {0}", hero->Key()));
    }
    const auto* templateRow = skin->GachaTemplateRef();
    const char* what = "template";
    co_return co_await LoadAsync<Platform::NodeTemplate>(templateRow, what);
}

Tasks::Task<std::shared_ptr<const Platform::Sprite>> HeroInfoResolver::GetIconAsync(const Model::Configs::HeroConfig* hero) {
    if (hero == nullptr) throw Ember::ArgumentNullException("hero");
    const auto* icon = hero->IconRef();
    const char* what = "icon";
    co_return co_await LoadAsync<Platform::Sprite>(icon, what);
}

std::string HeroInfoResolver::GetLocalizedName(const Model::Configs::HeroConfig& hero) {
    return LocalizedName(hero.NameRef());
}

const Rarity* HeroInfoResolver::GetRarity(const Model::Configs::HeroConfig& hero) { return RarityOf(hero.RarityIdRef()); }

// Gives the shards required by exactly this level. There is no fallback to a neighbouring level:
// one without a row throws.
int32_t HeroInfoResolver::BoundsForLevel(const Model::Configs::HeroConfig& hero, int32_t level) {
    // Compares the row's own Level and not the map key, so the two need not agree.
    for (auto&& [number, row] : hero.Levels()) {
        if (row->Level() == level) return row->ShardsRequired();
    }
    throw Ember::Exception(Ember::Format("No level ({0}), hero {1}", level, hero.Key()));
}

Tasks::Task<std::shared_ptr<const Platform::Sprite>> TroopsInfoResolver::GetIconAsync(
    const Model::Configs::TroopsConfig* troop) {
    if (troop == nullptr) throw Ember::ArgumentNullException("troop");
    const auto* icon = troop->IconRef();
    const char* what = "icon";
    co_return co_await LoadAsync<Platform::Sprite>(icon, what);
}

std::string TroopsInfoResolver::GetLocalizedName(const Model::Configs::TroopsConfig& troop) {
    return LocalizedName(troop.NameRef());
}

const Rarity* TroopsInfoResolver::GetRarity(const Model::Configs::TroopsConfig& troop) {
    return RarityOf(troop.RarityIdRef());
}

// The direct counterpart of GetIconAsync: it uses the same row and the same service but returns
// the sprite itself instead of a task.
std::shared_ptr<const Platform::Sprite> TroopsInfoResolver::GetIcon(const Model::Configs::TroopsConfig& troop) {
    const auto [bundle, path] = BundleAndPath(troop.IconRef(), "icon");
    return AssetDelivery()->LoadAsset<Platform::Sprite>(bundle, path);
}

ShowcaseObject::~ShowcaseObject() = default;

// Turns each object further from where it stands, so calls add up: from no rotation, Rotate(0, 10,
// 0) twice ends at 20 about y, while SetRotation(0, 10, 0) twice ends at 10.
void ShowcaseObject::Rotate(float x, float y, float z) {
    for (const auto& handle : rotatedObjects_) {
        // A handle that no longer leads to a node is skipped and the others are still turned.
        if (auto* node = handle.Get()) {
            auto& transform = node->GetTransform();
            transform.SetLocalRotation(transform.LocalRotation() * Platform::Quaternion::Euler(x, y, z));
        }
    }
}

void ShowcaseObject::SetRotation(float x, float y, float z) {
    for (const auto& handle : rotatedObjects_) {
        if (auto* node = handle.Get()) node->GetTransform().SetLocalRotation(Platform::Quaternion::Euler(x, y, z));
    }
}

// Does nothing when the object has no node.
void ShowcaseObject::SetVisibility(bool visible) {
    if (auto* node = Node()) Platform::Engine::Current()->SetActive(*node, visible);
}

void ShowcaseObject::DisableAudioPlayer() {
    // The player is held weakly, so the showcase does not keep it alive; if it is gone there is
    // nothing to switch off.
    if (auto player = showcaseAudioPlayer_.lock()) player->SetAudioEnabled(false);
}

// Replaces the scale, so repeated calls do not multiply.
void ShowcaseObject::SetPivotScale(float x, float y, float z) {
    if (auto* node = pivotTransform_.Get()) node->GetTransform().SetLocalScale({x, y, z});
}

// Refreshes a member vector and returns a reference to it, so the next call overwrites what an
// earlier caller still refers to. Copy it to compare angles over time.
const std::vector<Platform::Vector3>& ShowcaseObject::LocalEulerAngles() {
    if (!anglesMade_) {
        // Sized once, on the first call, with one slot per rotated object.
        localEulerAngles_.resize(rotatedObjects_.size());
        anglesMade_ = true;
    }
    // Slots line up with rotatedObjects_ by index. An object whose node is gone keeps the angles
    // last read, and the second bound keeps the loop inside the slots made on the first call.
    for (size_t i = 0; i < rotatedObjects_.size() && i < localEulerAngles_.size(); ++i) {
        if (auto* node = rotatedObjects_[i].Get()) localEulerAngles_[i] = node->GetTransform().LocalEulerAngles();
    }
    return localEulerAngles_;
}

const Platform::SerializedMembers<ShowcaseObject>& ShowcaseObject::Serialized() {
    using M = Platform::SerializedMembers<ShowcaseObject>;
    static const M members{
        M::Member<&ShowcaseObject::rotatedObjects_>("_rotatedObjects"),
        M::Member<&ShowcaseObject::showcaseAudioPlayer_>("_showcaseAudioPlayer"),
        M::Member<&ShowcaseObject::pivotTransform_>("_pivotTransform"),
    };
    return members;
}

// Time matters only to the curve modes and lerpFactor only to the two modes with a lower and an
// upper value. The single-value modes read the Max field and ignore the Min one.
float MinMaxCurve::Evaluate(float time, float lerpFactor) const {
    switch (CurveMode) {
        case Mode::Constant:
            return ConstantMax;
        case Mode::Curve:
            return CurveMax.Evaluate(time);
        case Mode::TwoCurves: {
            const float low = CurveMin.Evaluate(time);
            // Both curves are sampled at the same time and then blended: 1 and 3 with a factor of
            // 0.5 give 2.
            return low + (CurveMax.Evaluate(time) - low) * lerpFactor;
        }
        case Mode::TwoConstants:
            // With 2 and 6, a factor of 0.25 gives 3. The factor is not clamped, so 1.5 goes past
            // the maximum to 8.
            return ConstantMin + (ConstantMax - ConstantMin) * lerpFactor;
    }
    // Reached only if CurveMode holds a number outside the four modes.
    return 0.0f;
}

std::span<const std::pair<std::string_view, MinMaxCurve::Mode>> SerializedEnumNames(MinMaxCurve::Mode) {
    using E = MinMaxCurve::Mode;
    static constexpr std::pair<std::string_view, E> names[] = {
        {"Constant", E::Constant}, {"Curve", E::Curve}, {"TwoCurves", E::TwoCurves}, {"TwoConstants", E::TwoConstants}};
    return names;
}

// All four value fields are described whatever the mode, so those the mode does not use are
// carried along without effect on Evaluate.
const Platform::SerializedMembers<MinMaxCurve>& MinMaxCurve::Serialized() {
    using M = Platform::SerializedMembers<MinMaxCurve>;
    static const M members{
        M::Member<&MinMaxCurve::CurveMode>("mode"),
        M::Member<&MinMaxCurve::ConstantMin>("constantMin"),
        M::Member<&MinMaxCurve::ConstantMax>("constantMax"),
        M::Member<&MinMaxCurve::CurveMin>("curveMin"),
        M::Member<&MinMaxCurve::CurveMax>("curveMax"),
    };
    return members;
}

// X and Y have matching sets of fields: a curve, a random flexibility and two flags. A field added
// for one axis usually needs its twin.
const Platform::SerializedMembers<VFXProjectileConfig>& VFXProjectileConfig::Serialized() {
    using M = Platform::SerializedMembers<VFXProjectileConfig>;
    static const M members{
        M::Member<&VFXProjectileConfig::coreLifetime_>("_coreLifetime"),
        M::Member<&VFXProjectileConfig::trailLifetime_>("_trailLifetime"),
        M::Member<&VFXProjectileConfig::curveX_>("_curveX"),
        M::Member<&VFXProjectileConfig::randomFlexibilityX_>("_randomFlexibilityX"),
        M::Member<&VFXProjectileConfig::curveY_>("_curveY"),
        M::Member<&VFXProjectileConfig::randomFlexibilityY_>("_randomFlexibilityY"),
        M::Member<&VFXProjectileConfig::speedCurve_>("_speedCurve"),
        M::Member<&VFXProjectileConfig::isFullyRandomFlexibilityX_>("_isFullyRandomFlexibilityX"),
        M::Member<&VFXProjectileConfig::isFullyRandomFlexibilityY_>("_isFullyRandomFlexibilityY"),
        M::Member<&VFXProjectileConfig::isUseX_>("_isUseX"),
        M::Member<&VFXProjectileConfig::isUseY_>("_isUseY"),
    };
    return members;
}

const Platform::SerializedMembers<SpellInfo>& SpellInfo::Serialized() {
    using M = Platform::SerializedMembers<SpellInfo>;
    static const M members{
        M::Member<&SpellInfo::Id>("Id"),
        M::Member<&SpellInfo::Icon>("Icon"),
        M::Member<&SpellInfo::NameKey>("NameKey"),
        M::Member<&SpellInfo::DescriptionKey>("DescriptionKey"),
    };
    return members;
}

const Platform::SerializedMembers<EffectAbilityType>& EffectAbilityType::Serialized() {
    // Deliberately empty table: the type has the Serialized function like its neighbours but
    // describes no fields.
    static const Platform::SerializedMembers<EffectAbilityType> members{};
    return members;
}

}  // namespace Client
