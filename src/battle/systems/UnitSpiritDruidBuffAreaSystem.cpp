/*
 * Puts a timed attack bonus on the units a druid's areas reach and takes it off again. AddAoe
 * lists an area under the id the base class gives it. Each unit the area reaches then comes to
 * ProcessAreaEffect, which either prolongs the unit's buff or applies it and makes this area its
 * owner. The timer set there ends in RemoveEffect. aoes_ and buffs_ are tied together by area id,
 * and areas leave the list only when the war ends, so a pending timer can still look its area up.
 */
#include "battle/systems/UnitSpiritDruidBuffAreaSystem.h"

#include <algorithm>
#include <limits>

#include "base/FixedText.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilitySpiritDruidConfig.h"

namespace Battle {

using FixMath::F64;

namespace {

// Null when the config has no ability info row; the callers hand that null on to the effect
// service.
const ::Model::Configs::EffectConfig* TargetEffect(const ::Model::Configs::AbilitySpiritDruidConfig& config) {
    const auto* info = config.AbilityInfoIdRef();
    return info != nullptr ? info->TargetEffectIdRef() : nullptr;
}

}  // namespace

// Only bus_ is held by shared ownership; timers_ and effectService_ are plain pointers that
// something else must keep alive.
void UnitSpiritDruidBuffAreaSystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    timers_ = locator.GetInstance<BattleTimerService>().get();
    effectService_ = locator.GetInstance<EffectService>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventWarManagerWarEnded>(this, &UnitSpiritDruidBuffAreaSystem::OnWarEnded);
    // Room for a war of several druids' forms over a full side, so the lists grow rarely.
    aoes_.entries_.reserve(AreaRoom);
    buffs_.reserve(BuffRoom);
}

void UnitSpiritDruidBuffAreaSystem::Dispose() {
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &UnitSpiritDruidBuffAreaSystem::OnWarEnded);
    }
    UnitAreaSystemBase::Dispose();
}

int32_t UnitSpiritDruidBuffAreaSystem::GetSystemHashCode() {
    return UnitAreaSystemBase::GetSystemHashCode() + aoes_.Count();
}

// Unit 17 gives "spiritDruidBuff17". RestartTimer and OnWarEnded build the same text by hand, so a
// change of format has to be made in all three places.
std::string UnitSpiritDruidBuffAreaSystem::TimerIdOf(const Unit& unit) {
    return std::string(AppliedEffectId) + std::to_string(unit.Id());
}

// Membership is read from the unit's current buff, not stored, so a takeover moves the unit from
// one area's set to the other's without touching either.
bool UnitSpiritDruidBuffAreaSystem::AreaUnits::Contains(const Unit* unit) const {
    const Buff* buff = owner_ != nullptr ? owner_->BuffOf(unit) : nullptr;
    return buff != nullptr && buff->AreaId == areaId_;
}

int32_t UnitSpiritDruidBuffAreaSystem::AoeInfos::IndexOf(int32_t areaId) const {
    // From the newest: the areas still hitting are the last ones.
    for (auto i = static_cast<int32_t>(entries_.size()) - 1; i >= 0; --i) {
        if (entries_[static_cast<size_t>(i)].first == areaId) {
            return i;
        }
    }
    return -1;
}

// The pointer goes into buffs_: adding or removing an entry can leave it dangling or on another
// unit's buff.
UnitSpiritDruidBuffAreaSystem::Buff* UnitSpiritDruidBuffAreaSystem::BuffOf(const Unit* unit) {
    for (Buff& buff : buffs_) {
        if (buff.Target == unit) {
            return &buff;
        }
    }
    return nullptr;
}

const UnitSpiritDruidBuffAreaSystem::Buff* UnitSpiritDruidBuffAreaSystem::BuffOf(const Unit* unit) const {
    return const_cast<UnitSpiritDruidBuffAreaSystem*>(this)->BuffOf(unit);
}

void UnitSpiritDruidBuffAreaSystem::AddAoe(Unit& source, const ::Model::Configs::AbilitySpiritDruidConfig& config,
                                           FixMath::F64Vec3 position, CharacterGroup targetGroup, int32_t aoeAngle) {
    const F64 radius = config.RadiusF64();
    const AreaEffect area =
        UnitAreaSystemBase::AddAoe(source, radius, radius, F64::Zero, position, targetGroup, false, aoeAngle, true,
                                   std::numeric_limits<int32_t>::max(), true, false, F64::Zero, F64::Zero);
    AoeInfo info;
    // Config and source are kept as pointers until the war ends, so both must live that long.
    info.Config = &config;
    info.Source = &source;
    info.AffectedUnits.owner_ = this;
    info.AffectedUnits.areaId_ = area.id;
    aoes_.entries_.emplace_back(area.id, info);
    // The form change that lays the area makes the buff's shared modifier, so the units it
    // buffs make none.
    (void)attacks_.Get(config.AdditionalAttackF64());
}

void UnitSpiritDruidBuffAreaSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    const int32_t index = aoes_.IndexOf(areaEffect.id);
    if (index < 0) {
        return;
    }
    const Buff* buff = BuffOf(&destCharacter);
    if (buff != nullptr && buff->AreaId == areaEffect.id) {
        // A repeated hit by the same area only prolongs the buff; the effect and the buff's Order
        // stay as they were.
        RestartTimer(areaEffect.id, destCharacter);
        return;
    }
    // The unit still carries another area's buff: that area lets it go, this one buffs it anew.
    if (buff != nullptr) {
        // This must come before ApplyEffect, which overwrites AreaId and with it the only link to
        // the old area. If area 1 buffed the unit and area 2 now reaches it, area 1's effect goes
        // first, then the entry is rewritten to 2.
        const int32_t previous = aoes_.IndexOf(buff->AreaId);
        if (previous >= 0) {
            const AoeInfo& old = aoes_.entries_[static_cast<size_t>(previous)].second;
            effectService_->RemoveEffect(&destCharacter, old.Source, TargetEffect(*old.Config));
        }
    }
    ApplyEffect(areaEffect.id, destCharacter);
}

void UnitSpiritDruidBuffAreaSystem::ApplyEffect(int32_t areaId, Unit& unit) {
    // The area must be listed: an index of -1 is not caught here, but ProcessAreaEffect has
    // already checked it.
    const AoeInfo& info = aoes_.entries_[static_cast<size_t>(aoes_.IndexOf(areaId))].second;
    // A boss gets the effect and the timer but no attack modifier; RemoveEffect makes the same
    // test.
    if (!unit.IsBoss()) {
        // Set: a unit taken over from another area keeps one modifier.
        unit.AttackModifiers.SetItem(AppliedEffectId, attacks_.Get(info.Config->AdditionalAttackF64()));
    }
    effectService_->ApplyEffect(&unit, info.Source, TargetEffect(*info.Config));
    Buff* buff = BuffOf(&unit);
    if (buff == nullptr) {
        buffs_.push_back({&unit, areaId, 0});
        buff = &buffs_.back();
    }
    buff->AreaId = areaId;
    // A takeover draws a new number, so the unit ranks last among its new area's buffs.
    buff->Order = nextOrder_++;
    RestartTimer(areaId, unit);
}

void UnitSpiritDruidBuffAreaSystem::RestartTimer(int32_t areaId, Unit& unit) {
    // TimerIdOf's text, written in place: the timer restarts on every pass of the area.
    Ember::FixedText<40> text;
    const std::string_view id = text.Assign(AppliedEffectId).AppendNumber(unit.Id()).View();
    // The id names the unit and not the area, so on a takeover this also cancels the removal the
    // old area had pending.
    timers_->Kill(id, false);
    Unit* target = &unit;
    const AoeInfo& info = aoes_.entries_[static_cast<size_t>(aoes_.IndexOf(areaId))].second;
    // The callback keeps the area's id and looks it up again when it fires, because a reference
    // into aoes_ may not survive the next area added.
    timers_->RegisterDelayed(
        info.Config->BuffDurationF64(), [this, areaId, target] { RemoveEffect(areaId, *target); }, id);
}

void UnitSpiritDruidBuffAreaSystem::RemoveEffect(int32_t areaId, Unit& unit) {
    const int32_t index = aoes_.IndexOf(areaId);
    if (index < 0) {
        return;
    }
    const AoeInfo& info = aoes_.entries_[static_cast<size_t>(index)].second;
    if (!unit.IsBoss()) {
        unit.AttackModifiers.Remove(AppliedEffectId);
    }
    effectService_->RemoveEffect(&unit, info.Source, TargetEffect(*info.Config));
    for (size_t i = 0; i < buffs_.size(); ++i) {
        if (buffs_[i].Target == &unit && buffs_[i].AreaId == areaId) {
            // The last entry fills the gap, which breaks the list's order; the Order field lets
            // OnWarEnded restore it.
            buffs_[i] = buffs_.back();
            buffs_.pop_back();
            break;
        }
    }
}

void UnitSpiritDruidBuffAreaSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) {
    // The buff's attack modifiers stay on the units. Area by area, each in the order it buffed them.
    std::sort(buffs_.begin(), buffs_.end(), [this](const Buff& a, const Buff& b) {
        // Areas compare by their place in the list, not by id: if area 7 was added before area 4,
        // the units of 7 come first.
        const int32_t areaA = aoes_.IndexOf(a.AreaId);
        const int32_t areaB = aoes_.IndexOf(b.AreaId);
        return areaA != areaB ? areaA < areaB : a.Order < b.Order;
    });
    for (const Buff& buff : buffs_) {
        const int32_t index = aoes_.IndexOf(buff.AreaId);
        if (index < 0) {
            continue;
        }
        const AoeInfo& info = aoes_.entries_[static_cast<size_t>(index)].second;
        Ember::FixedText<40> text;
        timers_->Kill(text.Assign(AppliedEffectId).AppendNumber(buff.Target->Id()).View(), false);
        effectService_->RemoveEffect(buff.Target, info.Source, TargetEffect(*info.Config));
    }
    aoes_.entries_.clear();
    buffs_.clear();
}

}  // namespace Battle
