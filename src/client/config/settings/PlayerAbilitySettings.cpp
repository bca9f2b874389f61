/*
 * Turns taps on the battlefield into flag placements and answers the level and subscription
 * questions about the abilities. A press and a quick release lead to a ray hit, which is fitted to
 * the flag bounds and then goes to the flag's node, the shared position, the event bus and the
 * battle commands. The shared position belongs to the process rather than to an asset, and a
 * change waits there until EnsureFlagCommandScheduled turns it into a meta command.
 */
#include "client/config/settings/PlayerAbilitySettings.h"

#include "battle/input/CommandsSystem.h"
#include "battle/input/PlaceFlagCommand.h"
#include "battle/input/UseAbilityCommand.h"
#include "battle/world/BusEvents.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "math/F64Vec3.h"
#include "meta/army/PlayerManager.h"
#include "meta/economy/VipService.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/input/Input.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/time/Time.h"
#include "records/army/ArmyCommands.h"

namespace Client {

namespace {

Meta::Core::ServiceLocation::ServiceLocatorCore& Locator() { return ServiceLocator::Instance(); }

}  // namespace

IFlagPlacementWorld::~IFlagPlacementWorld() = default;
AbstractPlayerAbilitySettings::~AbstractPlayerAbilitySettings() = default;
PlayerAbilityUseHeroSettings::~PlayerAbilityUseHeroSettings() = default;
PlayerAbilityFlagSettings::~PlayerAbilityFlagSettings() = default;
PlayerAbilityAutoUse::~PlayerAbilityAutoUse() = default;

const Platform::SerializedMembers<PlayerAbilityUseHeroSettings>& PlayerAbilityUseHeroSettings::Serialized() {
    using M = Platform::SerializedMembers<PlayerAbilityUseHeroSettings>;
    static const M members{M::Member<&PlayerAbilityUseHeroSettings::reloadTime_>("_reloadTime")};
    return members;
}

const Platform::SerializedMembers<PlayerAbilityFlagSettings>& PlayerAbilityFlagSettings::Serialized() {
    using M = Platform::SerializedMembers<PlayerAbilityFlagSettings>;
    static const M members{
        M::Member<&PlayerAbilityFlagSettings::reloadTime_>("_reloadTime"),
        M::Member<&PlayerAbilityFlagSettings::templateFlag_>("_templateFlag"),
        M::Member<&PlayerAbilityFlagSettings::spriteDefault_>("_spriteDefault"),
        M::Member<&PlayerAbilityFlagSettings::spriteVip_>("_spriteVip"),
        M::Member<&PlayerAbilityFlagSettings::targetLayer_>("_targetLayer"),
        M::Member<&PlayerAbilityFlagSettings::enableLevel_>("_enableLevel"),
        M::Member<&PlayerAbilityFlagSettings::clickDelay_>("_clickDelay"),
    };
    return members;
}

const Platform::SerializedMembers<PlayerAbilityAutoUse>& PlayerAbilityAutoUse::Serialized() {
    using M = Platform::SerializedMembers<PlayerAbilityAutoUse>;
    static const M members{M::Member<&PlayerAbilityAutoUse::enableLevel_>("_enableLevel")};
    return members;
}

PlayerAbilityFlagSettings::Statics& PlayerAbilityFlagSettings::Shared() {
    static Statics statics;
    return statics;
}

// Assigning fresh statics also drops a position change that has not been journalled yet.
// isFlagPlacedOnce_ lives in the asset and is not affected.
void PlayerAbilityFlagSettings::Reset() { Shared() = Statics(); }

void PlayerAbilityFlagSettings::Load() {
    auto& shared = Shared();
    if (shared.loaded) {
        return;
    }
    shared.loaded = true;
    const Meta::Vector3 saved = Locator().GetInstance<Meta::Managers::PlayerManager>()->FlagPosition();
    shared.flagPosition = {saved.X, saved.Y, saved.Z};
}

Platform::Vector3 PlayerAbilityFlagSettings::FlagPosition() {
    Load();
    return Shared().flagPosition;
}

void PlayerAbilityFlagSettings::SetFlagPosition(Platform::Vector3 position) {
    auto& shared = Shared();
    // Marking the position as loaded keeps a later Load from overwriting it with the record's
    // older value.
    shared.loaded = true;
    shared.flagPosition = position;
    shared.flagPositionChanged = true;
}

// Three taps between two calls give one command with the last position, because only a changed
// mark and the latest value are kept. Without a change nothing is sent.
void PlayerAbilityFlagSettings::EnsureFlagCommandScheduled(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    auto& shared = Shared();
    if (!shared.flagPositionChanged) {
        return;
    }
    // Cleared first: the command processor calls back here before it runs this command.
    shared.flagPositionChanged = false;
    const Platform::Vector3 p = shared.flagPosition;
    ServiceLocatorExtensions::ProcessCommand(
        locator, Meta::CommandProcessor::Commands::Player::SetFlagPositionCommand(Meta::Vector3{p.x, p.y, p.z}));
}

void PlayerAbilityFlagSettings::Initialize() {
    playerData_ = Locator().GetInstance<Meta::Managers::PlayerManager>();
    // Without a template there is no node, yet the position is still loaded and taps still work;
    // the handle checks here and in PlaceFlag cover that.
    if (templateFlag_) {
        flagNode_ = Platform::Engine::Current()->Instantiate(*templateFlag_).Handle();
    }
    Load();
    if (auto* flag = flagNode_.Get()) {
        flag->GetTransform().SetPosition(Shared().flagPosition);
    }
}

// Clearing the handle lets Initialize start again with a new node. The shared position is kept, so
// the new flag appears where the old one stood.
void PlayerAbilityFlagSettings::TearDown() {
    if (auto* flag = flagNode_.Get()) {
        Platform::Engine::Current()->Destroy(*flag);
    }
    flagNode_ = Platform::NodeHandle();
}

void PlayerAbilityFlagSettings::Update() {
    auto world = Locator().GetInstance<IFlagPlacementWorld>();
    if (!world->IsBattleState() || IsBlocked) {
        return;
    }
    const auto input = Platform::Input::Current();
    // With clickDelay_ at 0.175, a press at 10.0 sets the limit to 10.175: a release at 10.1
    // places the flag, one at 10.3 does not. A press over the UI does not set isDown_, so its
    // release is ignored.
    if (input->PointerDown() && !world->IsPointerOverUIObject()) {
        isDown_ = true;
        tapDelayCheck_ = Platform::Time::RealtimeSinceStartupAsDouble() + clickDelay_;
    }
    // Checked after the press in the same call, so a press and release reported in one frame still
    // count as a tap.
    if (input->PointerUp() && isDown_) {
        isDown_ = false;
        // A longer press is a camera drag.
        if (Platform::Time::RealtimeSinceStartupAsDouble() <= tapDelayCheck_ && !world->IsPointerOverUIObject() &&
            !IsBlocked) {
            PlaceFlag();
        }
    }
}

void PlayerAbilityFlagSettings::PlaceFlag() {
    auto& locator = Locator();
    auto world = locator.GetInstance<IFlagPlacementWorld>();
    const std::optional<Platform::Vector3> hit = world->RaycastPointer(targetLayer_);
    if (!hit) {
        return;
    }
    const Platform::Vector3 point = world->GetClosestPointToFlagBounds(*hit);
    if (auto* flag = flagNode_.Get()) {
        flag->GetTransform().SetPosition(point);
    }
    // Stored before the event goes out, so a subscriber that asks for FlagPosition gets the new
    // point.
    SetFlagPosition(point);
    ServiceBus::Instance().Publish(BusEvents::Abilities::EventAbilityFlagPlaced{});
    auto commands = locator.GetInstance<Battle::CommandsSystem>();
    commands->ScheduleCommand(std::make_shared<Battle::PlaceFlagCommand>(FixMath::F64Vec3::FromFloat(point.x, point.y, point.z)),
                              -1);
    commands->ScheduleCommand(std::make_shared<Battle::UseAbilityCommand>("flag"), -1);
    isFlagPlacedOnce_ = true;
}

// The comparison is strict: with enableLevel_ at 2 the level must be 3, and at level 2 the
// condition holds only after a flag was placed through this asset.
bool PlayerAbilityFlagSettings::IsUICondition() const {
    const int32_t level = Locator().GetInstance<Meta::Managers::PlayerManager>()->CurrentLevel();
    return level > enableLevel_ || isFlagPlacedOnce_;
}

std::shared_ptr<const Platform::Sprite> PlayerAbilityFlagSettings::GetUnitImage() const {
    auto& locator = Locator();
    auto vip = locator.GetInstance<Meta::Managers::VipService>();
    auto clock = locator.GetInstance<CloudTimeManager>();
    // The subscription is tested against the clock on each call, so the picture can change between
    // calls.
    return vip->IsSubscription(clock->Timestamp()) ? spriteVip_ : spriteDefault_;
}

bool PlayerAbilityAutoUse::IsEnabled() const {
    // Inclusive, unlike the flag's test: an enableLevel_ of 5 is met at level 5.
    return Locator().GetInstance<Meta::Managers::PlayerManager>()->CurrentLevel() >= enableLevel_;
}

}  // namespace Client
