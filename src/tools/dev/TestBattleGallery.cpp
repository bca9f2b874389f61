/*
 * Builds the gallery's data from the config tables and shows it as lines of cards. Each line
 * receives one group and deals its entries to a fixed set of cards, hiding the spare ones. A
 * touched card moves the selection marker to itself and passes its unit and stats to the test
 * battle service. Groups and cards hold plain pointers into the config tables, so those tables
 * must outlive them. The marked card is remembered in one static pointer shared by all lines.
 */
#include "tools/dev/TestBattleGallery.h"

#include <algorithm>

#include "client/battle/testbattle/TestBattleService.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/battle/IUnitStats.h"
#include "config/battle/TroopsConfig.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

namespace {

using Model::Configs::IUnit;

// Falls back to the unit's key both when it has no name reference and when the name's text is
// empty, so a missing translation still leaves a line that can be recognised.
std::string LineTitle(const IUnit& unit) {
    const auto* name = unit.NameRef();
    if (name == nullptr) return unit.Key();
    std::string text = name->Value();
    return text.empty() ? unit.Key() : text;
}

void SortByOrder(std::vector<const IUnit*>& units) {
    std::stable_sort(units.begin(), units.end(),
                     [](const IUnit* a, const IUnit* b) { return a->Order() < b->Order(); });
}

}  // namespace

std::vector<UICheatsTestBattleLineElementDataGroup> BuildTestBattleGallery(Model::Configs::IConfigManager& configs,
                                                                           bool showTroops) {
    std::vector<const IUnit*> units;
    if (showTroops && configs.TroopsTable() != nullptr) {
        for (auto&& [key, troop] : *configs.TroopsTable()) {
            // Both templates are required because a troop can be placed on either side.
            if (troop->PlayerTemplateRef() != nullptr && troop->EnemyTemplateRef() != nullptr) units.push_back(troop);
        }
        SortByOrder(units);
    }
    std::vector<const IUnit*> heroes;
    if (configs.HeroTable() != nullptr) {
        for (auto&& [key, hero] : *configs.HeroTable()) {
            const auto* skin = hero->PrimarySkinIdRef();
            // A negative Order keeps a hero out of the gallery; the troops above have no such
            // test.
            if (skin != nullptr && skin->BattleTemplateRef() != nullptr && hero->Order() >= 0) heroes.push_back(hero);
        }
        SortByOrder(heroes);
    }
    // Joined after the separate sorts, so a hero with Order 0 still follows a troop with Order 50.
    units.insert(units.end(), heroes.begin(), heroes.end());

    std::vector<UICheatsTestBattleLineElementDataGroup> content;
    for (const IUnit* unit : units) {
        UICheatsTestBattleLineElementDataGroup group;
        group.Title = LineTitle(*unit);
        // Entries follow the iteration order of the level table. A unit without levels still
        // yields a group with a title and no cards.
        for (auto&& [level, stats] : unit->LevelStats()) group.Data.push_back({unit, stats});
        content.push_back(std::move(group));
    }
    return content;
}

UICheatsTestBattleLineElement::UICheatsTestBattleLineElement() = default;

UICheatsTestBattleLineElement::~UICheatsTestBattleLineElement() {
    // Without this the next touch would reach for the marker of a destroyed card. The comparison
    // matters because another card may hold the selection by now.
    if (selectedView_ == this) selectedView_ = nullptr;
}

void UICheatsTestBattleLineElement::Initialize() {
    testBattleService_ = DevPanelKit::FindService<Client::TestBattleService>();
}

void UICheatsTestBattleLineElement::SetContent(const Model::Configs::IUnit* unit,
                                               const Model::Configs::IUnitStats* stats) {
    // Stored before the null check, so passing null also clears what a touch would select, while
    // the picture and caption keep their last content.
    unit_ = unit;
    stats_ = stats;
    if (unit == nullptr || stats == nullptr) return;
    UISquadInfoBase::SetContent(Meta::Army::SquadData(0, unit->Key(), stats->Level(), 0));
}

bool UICheatsTestBattleLineElement::IsMarked() const {
    const Platform::SceneNode* marker = selected_.Get();
    // A card with no marker node reports false even when it is the one touched last.
    return marker != nullptr && marker->ActiveSelf();
}

void UICheatsTestBattleLineElement::OnPointerDown(Platform::PointerEventData& data) {
    UISquadInfoBase::OnPointerDown(data);
    auto engine = Platform::Engine::Current();
    // The old marker goes off before the new one goes on. Touching the same card twice therefore
    // leaves it marked; in the opposite order the second touch would switch its own marker off.
    if (selectedView_ != nullptr) {
        if (Platform::SceneNode* marker = selectedView_->selected_.Get()) engine->SetActive(*marker, false);
    }
    if (Platform::SceneNode* marker = selected_.Get()) engine->SetActive(*marker, true);
    selectedView_ = this;
    if (!testBattleService_) testBattleService_ = DevPanelKit::Service<Client::TestBattleService>();
    testBattleService_->SelectDrawUnit(unit_, stats_);
}

const Platform::SerializedMembers<UICheatsTestBattleLineElement>& UICheatsTestBattleLineElement::Serialized() {
    using T = UICheatsTestBattleLineElement;
    using M = Platform::SerializedMembers<T>;
    // The first four members come from the base class and are listed here with the card's own
    // marker, so one table binds them all.
    static const M members{M::Member<&T::imageIcon_>("_imageIcon"), M::Member<&T::captionLevel_>("_captionLevel"),
                           M::Member<&T::rarityImage_>("_rarityImage"), M::Member<&T::rarityStar_>("_rarityStar"),
                           M::Member<&T::selected_>("_selected")};
    return members;
}

UICheatsTestBattleLine::UICheatsTestBattleLine() = default;
UICheatsTestBattleLine::~UICheatsTestBattleLine() = default;

void UICheatsTestBattleLine::SetContent(const UICheatsTestBattleLineElementDataGroup& group) {
    if (auto title = title_.lock()) title->SetText(group.Title);
    // Runs over the cards, not the data. With 10 cards and 7 levels, cards 0 to 6 are filled and 7
    // to 9 hidden; with 12 levels the last two have no card and are not shown.
    for (size_t i = 0; i < items_.size(); ++i) {
        auto item = items_[i].lock();
        if (!item) continue;
        const bool shown = i < group.Data.size() && group.Data[i].Unit != nullptr;
        item->SetVisibility(shown);
        // Hidden cards are not refilled, so they keep their earlier unit until a later group
        // reaches them.
        if (shown) item->SetContent(group.Data[i].Unit, group.Data[i].Stats);
    }
}

const Platform::SerializedMembers<UICheatsTestBattleLine>& UICheatsTestBattleLine::Serialized() {
    using T = UICheatsTestBattleLine;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::title_>("_title"), M::Member<&T::items_>("_items")};
    return members;
}

}  // namespace DevTools
