/*
 * Resolves which camera set a battle uses and what that set allows. A provider yields a key,
 * either a fixed one or one found from the player's level, and CameraSettings holds the tables
 * from battle mode to provider and from key to set. A set reads move times straight from its
 * loaded dictionary, but its pan rectangles come from tables that AfterRead fills, so GetBounds
 * depends on that having run. Create instantiates the template that carries the settings and
 * returns its component.
 */
#include "client/config/settings/CameraSettings.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/SingletonMandatory.h"
#include "meta/progression/LevelService.h"
#include "platform/Engine.h"
#include "services/ServiceLocatorCore.h"

namespace Client {

CameraSettingsProvider::~CameraSettingsProvider() = default;
CameraSettingsItem::~CameraSettingsItem() = default;
ICameraSettings::~ICameraSettings() = default;
CameraSettings::~CameraSettings() = default;

const Platform::SerializedMembers<CameraSettingsKey>& CameraSettingsKey::Serialized() {
    // The key stores no fields; the camera table is keyed by the shared pointer to it.
    static const Platform::SerializedMembers<CameraSettingsKey> members{};
    return members;
}

const Platform::SerializedMembers<FixedCameraSettingsProvider>& FixedCameraSettingsProvider::Serialized() {
    using M = Platform::SerializedMembers<FixedCameraSettingsProvider>;
    static const M members{M::Member<&FixedCameraSettingsProvider::key_>("_key")};
    return members;
}

// Goes from the level service to the current level and on to the entry covering it. A missing
// service or a level below every entry throws, while an entry with no CameraKey set returns a null
// key without an exception.
CameraKeyPtr CampaignCameraSettingsProvider::GetCameraSettings() const {
    auto levels = SingletonMandatory<Meta::Core::ServiceLocation::ServiceLocatorCore>::Instance()
                      .GetInstance<Meta::Managers::LevelService>();
    if (!levels) throw Ember::NullReferenceException("LevelService is not registered");
    const auto* entry = ConfigArmyFieldTutorial::Instance()->GetEntry(levels->CurrentLevel());
    if (entry == nullptr) {
        throw Ember::NullReferenceException(
            Ember::Format("No army field tutorial entry for level {0}", levels->CurrentLevel()));
    }
    return entry->CameraKey;
}

const Platform::SerializedMembers<CampaignCameraSettingsProvider>& CampaignCameraSettingsProvider::Serialized() {
    static const Platform::SerializedMembers<CampaignCameraSettingsProvider> members{};
    return members;
}

const Platform::SerializedMembers<Vector2Int>& Vector2Int::Serialized() {
    using M = Platform::SerializedMembers<Vector2Int>;
    static const M members{M::Member<&Vector2Int::x>("x"), M::Member<&Vector2Int::y>("y")};
    return members;
}

const ConfigArmyFieldTutorial::LevelEntry* ConfigArmyFieldTutorial::GetEntry(int32_t level) const {
    // Walking back finds the highest start reached only if Entries is sorted by ascending
    // FromLevel. With starts 1, 5 and 10, level 7 passes over 10 and takes 5, and level 0 gets
    // null. Of two entries with the same start, the later one wins.
    for (auto it = Entries.rbegin(); it != Entries.rend(); ++it) {
        // The pointer leads into Entries, so it must not be kept across a change to that vector.
        if (it->FromLevel <= level) return &*it;
    }
    return nullptr;
}

const Platform::SerializedMembers<ConfigArmyFieldTutorial::LevelEntry>& ConfigArmyFieldTutorial::LevelEntry::Serialized() {
    using M = Platform::SerializedMembers<LevelEntry>;
    static const M members{
        M::Member<&LevelEntry::FromLevel>("FromLevel"),
        M::Member<&LevelEntry::Size>("Size"),
        M::Member<&LevelEntry::CameraKey>("CameraKey"),
    };
    return members;
}

const Platform::SerializedMembers<ConfigArmyFieldTutorial>& ConfigArmyFieldTutorial::Serialized() {
    using M = Platform::SerializedMembers<ConfigArmyFieldTutorial>;
    static const M members{M::Member<&ConfigArmyFieldTutorial::Entries>("Entries")};
    return members;
}

Platform::Rect CameraSettingsItem::MinMaxVector2::ToRect() const {
    // The rectangle is built from a corner and a size: Min (-10, -5) and Max (20, 15) give a width
    // of 30 and a height of 20.
    return Platform::Rect(Min.x, Min.y, Max.x - Min.x, Max.y - Min.y);
}

const Platform::SerializedMembers<CameraSettingsItem::MinMaxVector2>& CameraSettingsItem::MinMaxVector2::Serialized() {
    using M = Platform::SerializedMembers<MinMaxVector2>;
    static const M members{M::Member<&MinMaxVector2::Min>("Min"), M::Member<&MinMaxVector2::Max>("Max")};
    return members;
}

float CameraSettingsItem::GetLerpTime(CameraTarget target) const {
    float time = 0.0f;
    // The negative result keeps a missing entry apart from a configured time of 0.
    return cameraLerpTimes_.Dictionary()->TryGetValue(target, time) ? time : -1.0f;
}

Platform::Rect CameraSettingsItem::GetBounds(Meta::Modes::BattleMode mode, bool isZoom) const {
    // The zoom flag selects both the table and the fallback, so a zoomed mode without a zoom
    // rectangle gets the default zoom one, not its own normal one.
    const Bounds& bounds = isZoom ? cameraBoundsZoom_ : cameraBounds_;
    Platform::Rect rect;
    if (bounds.TryGetValue(mode, rect)) return rect;
    return isZoom ? defaultBoundsRectZoom_ : defaultBoundsRect_;
}

void CameraSettingsItem::AfterRead() {
    const auto build = [](const SerializableDictionary<Meta::Modes::BattleMode, MinMaxVector2>& byMode, Bounds& into) {
        // Emptying the table first lets the build run again without each mode clashing with its
        // earlier entry.
        into.Clear();
        for (const auto& pair : byMode.KeyValuePairs) {
            try {
                into.Add(pair.Key(), pair.Value().ToRect());
            } catch (const Ember::ArgumentException& e) {
                // A repeated mode is reported as malformed data, with the original message kept.
                throw Ember::FormatException(e.what());
            }
        }
    };
    // The tables are built before the defaults, so a throw here leaves the default rectangles
    // untouched.
    build(cameraBoundsByMode_, cameraBounds_);
    build(cameraBoundsByModeZoom_, cameraBoundsZoom_);
    defaultBoundsRect_ = defaultCameraBounds_.ToRect();
    defaultBoundsRectZoom_ = defaultCameraBoundsZoom_.ToRect();
}

const Platform::SerializedMembers<CameraSettingsItem>& CameraSettingsItem::Serialized() {
    using M = Platform::SerializedMembers<CameraSettingsItem>;
    // Only the authored data is listed; the four rectangle members are derived from it in
    // AfterRead.
    static const M members{
        M::Member<&CameraSettingsItem::cameraTargets_>("_cameraTargets"),
        M::Member<&CameraSettingsItem::cameraLerpTimes_>("_cameraLerpTimes"),
        M::Member<&CameraSettingsItem::defaultCameraBounds_>("_defaultCameraBounds"),
        M::Member<&CameraSettingsItem::defaultCameraBoundsZoom_>("_defaultCameraBoundsZoom"),
        M::Member<&CameraSettingsItem::cameraBoundsByMode_>("_cameraBoundsByMode"),
        M::Member<&CameraSettingsItem::cameraBoundsByModeZoom_>("_cameraBoundsByModeZoom"),
    };
    return members;
}

std::shared_ptr<ICameraSettings> CameraSettings::Create() {
    auto* engine = Platform::Engine::Current().get();
    // The cast gives null for a null resource and for one that is not a node template, so both end
    // in the same exception.
    const auto original = std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine->LoadResource(ResourcePath));
    if (!original) {
        throw Ember::NullReferenceException(Ember::Format("No camera settings template at `{0}`", ResourcePath));
    }
    auto& node = engine->Instantiate(*original);
    engine->DontDestroyOnLoad(node);
    // The first matching component wins, and the returned pointer shares its ownership.
    for (const auto& component : node.Components()) {
        if (auto settings = std::dynamic_pointer_cast<CameraSettings>(component)) return settings;
    }
    throw Ember::NullReferenceException(Ember::Format("The template `{0}` has no CameraSettings", ResourcePath));
}

const Platform::SerializedMembers<CameraSettings>& CameraSettings::Serialized() {
    using M = Platform::SerializedMembers<CameraSettings>;
    // The camera table holds weak pointers: it does not keep the sets alive, and a reader has to
    // lock each one before use.
    static const M members{
        M::Member<&CameraSettings::battleTypeCameraSettings_>("_battleTypeCameraSettings"),
        M::Member<&CameraSettings::cameraSettings_>("_cameraSettings"),
    };
    return members;
}

}  // namespace Client
