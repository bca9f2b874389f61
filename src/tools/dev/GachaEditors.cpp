/*
 * Two panels turn a unit key, level and count into a card-draw reveal, one for heroes and one for
 * troops. Each supplies its unit list and level range to the shared army editor base through
 * overrides, and its AddSquad looks the unit up in the configs, logs an error and stops if that
 * fails, and otherwise publishes one event on the service bus. Nothing is returned to the caller,
 * so the log is the only sign of a rejected request.
 */
#include "tools/dev/GachaEditors.h"

#include <algorithm>

#include "base/Format.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIButton.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/HeroesManager.h"
#include "meta/economy/GachaEvents.h"
#include "platform/Engine.h"
#include "tools/dev/DevPanelKit.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace DevTools {

namespace {

using Model::Configs::IUnit;

}  // namespace

UICheatsEditorGachaHeroes::UICheatsEditorGachaHeroes() = default;

UICheatsEditorGachaHeroes::~UICheatsEditorGachaHeroes() = default;

std::vector<const IUnit*> UICheatsEditorGachaHeroes::AllSquads() const { return OfferedHeroes(); }

int32_t UICheatsEditorGachaHeroes::GetMinLevel(const IUnit& unit) const { return LowestLevel(unit); }

int32_t UICheatsEditorGachaHeroes::GetMaxLevel(const IUnit& unit) const { return LevelCount(unit); }

// An unknown key can show up as an exception or as a null config; both end in a log line with
// nothing published.
void UICheatsEditorGachaHeroes::AddSquad(const std::string& unitKey, int32_t level, int32_t count) {
    auto heroes = DevPanelKit::Service<Meta::Managers::HeroesManager>();
    const Model::Configs::HeroConfig* hero = nullptr;
    try {
        hero = heroes->GetHeroConfig(unitKey);
    } catch (const std::exception& error) {
        DevPanelKit::LogError(error.what());
        return;
    }
    if (hero == nullptr) {
        DevPanelKit::LogError("No hero config for " + unitKey);
        return;
    }
    // Level 0 is passed on as level 1 with the last argument true. Level 5 stays 5 with that
    // argument false, and a negative level becomes 1, also with false.
    Meta::Managers::GachaHeroEntry entry(hero, hero->PrimarySkinIdRef(), std::max(level, 1),
                                         heroes->GetLevelProgress(unitKey), count, level == 0);
    Client::ServiceBus::Instance().Publish(Meta::Managers::GachaAddHeroEvent(std::move(entry)));
}

const Platform::SerializedMembers<UICheatsEditorGachaHeroes>& UICheatsEditorGachaHeroes::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorGachaHeroes>;
    static const M members{EMBER_ARMY_EDITOR_MEMBERS(UICheatsEditorGachaHeroes)};
    return members;
}

UICheatsEditorGachaTroops::UICheatsEditorGachaTroops() = default;

UICheatsEditorGachaTroops::~UICheatsEditorGachaTroops() = default;

std::vector<const IUnit*> UICheatsEditorGachaTroops::AllSquads() const { return OfferedTroops(); }

int32_t UICheatsEditorGachaTroops::GetMinLevel(const IUnit& unit) const { return LowestLevel(unit); }

// The offered range stops at 4 however many levels the troop has: a count of 6 gives 4, a count of
// 3 stays 3.
int32_t UICheatsEditorGachaTroops::GetMaxLevel(const IUnit& unit) const { return std::min(LevelCount(unit), 4); }

void UICheatsEditorGachaTroops::AddSquad(const std::string& unitKey, int32_t level, int32_t count) {
    const auto* troop = DevPanelKit::Service<Meta::Managers::CardsHelper>()->GetTroopConfig(unitKey);
    // The level must exist in the troop's own table before it is indexed below. The null test
    // comes first because the second half dereferences the troop; both failures share one message.
    if (troop == nullptr || !troop->Levels().ContainsKey(level)) {
        DevPanelKit::LogError(Ember::Format("No level {0} for troop {1}", level, unitKey));
        return;
    }
    Client::ServiceBus::Instance().Publish(Meta::Managers::GachaAddTroopsEvent(troop->Levels()[level], count));
}

const Platform::SerializedMembers<UICheatsEditorGachaTroops>& UICheatsEditorGachaTroops::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorGachaTroops>;
    static const M members{EMBER_ARMY_EDITOR_MEMBERS(UICheatsEditorGachaTroops)};
    return members;
}

}  // namespace DevTools
