/*
 * Lets a developer pick a unit, a level and a count and grants them through cheat commands. The
 * shared panel does the work: a click on a library or history row goes to ChooseUnit, which puts
 * the unit into the preview element and refills the level list, and Add then reads the unit back
 * from the preview, the level from the dropdown and the count from its field. Initialize must come
 * first, since it builds the row pools that Activate draws into. Activate loads the history from
 * the device preferences and TearDown stores it. The hero and troop panels supply the offered
 * units, their level range and the commands to send.
 */
#include "tools/dev/ArmyEditors.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <exception>
#include <limits>
#include <string_view>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/config/settings/GachaInfo.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/battle/HeroTalentConfig.h"
#include "config/battle/HeroTalentLevelConfig.h"
#include "config/battle/IUnitStats.h"
#include "config/battle/TroopsConfig.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/HeroTalentService.h"
#include "meta/army/HeroesManager.h"
#include "platform/DevicePreferences.h"
#include "platform/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "records/cheats/CheatCommands.h"
#include "services/IAnalyticsManager.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

namespace {

using Model::Configs::IUnit;
using namespace Meta::CommandProcessor::Commands::Cheats;

// Works byte by byte, so in the default C locale letters outside ASCII keep their case. The cast
// to unsigned char is required: std::tolower is undefined for negative values, which a plain char
// can hold.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Units without a name row show their key. The library filter and sort use this text too, so they
// agree with what the row displays.
std::string DisplayName(const IUnit& unit) {
    if (const auto* name = unit.NameRef()) return name->Value();
    return unit.Key();
}

std::shared_ptr<Model::Configs::IConfigManager> Configs() {
    return DevPanelKit::FindService<Model::Configs::IConfigManager>();
}

// The caption label of a button: the first label among its node's children.
std::shared_ptr<Platform::Label> CaptionOf(const Client::UIButton& button) {
    const Platform::SceneNode* node = button.Node();
    if (node == nullptr) return nullptr;
    // A label on the button's own node wins; after that only direct children are looked at, not
    // deeper ones.
    if (auto label = node->GetComponent<Platform::Label>()) return label;
    for (const auto& child : node->Children()) {
        if (auto label = child->GetComponent<Platform::Label>()) return label;
    }
    return nullptr;
}

}  // namespace

// ---- the row ----

UICheatsEditorSquadsElement::UICheatsEditorSquadsElement() = default;

UICheatsEditorSquadsElement::~UICheatsEditorSquadsElement() = default;

// Serves the preview and the rows of both lists. A null squad is stored and the visuals stay as
// they are, so a preview redraw before any choice leaves the "Not selected" state on screen. The
// pointer is not owned and must outlive the element's use of it.
void UICheatsEditorSquadsElement::SetContent(const IUnit* squad, ClickHandler onClick, int32_t count, int32_t level) {
    squad_ = squad;
    onClick_ = std::move(onClick);
    if (squad_ == nullptr) return;
    LoadSquadIcon(*squad_);
    if (auto background = background_.lock()) {
        const auto rarities = Client::RarityInfo::Instance();
        if (const Client::Rarity* rarity = rarities ? rarities->GetRarity(squad_->RarityIdRef()) : nullptr) {
            Client::SimpleGradient::SetGradientToImage(background.get(), rarity->GradientBackgroundColor);
        }
    }
    if (auto name = squadId_.lock()) name->SetText(DisplayName(*squad_));
    if (auto countText = count_.lock()) {
        // A count below 1 hides the label, which is how library rows, drawn with 0, show none. A
        // count of 3 shows "x3".
        if (Platform::SceneNode* node = countText->Node()) Platform::Engine::Current()->SetActive(*node, count >= 1);
        if (count >= 1) countText->SetText(Ember::Format("x{0}", count));
    }
    // Level 0 means no level display; library rows pass it to hide the container.
    if (Platform::SceneNode* container = levelContainer_.Get()) Platform::Engine::Current()->SetActive(*container, level > 0);
    if (auto levelText = level_.lock()) levelText->SetText(std::to_string(level));
}

// Clears the visuals only; the stored squad is left alone.
void UICheatsEditorSquadsElement::SetContentEmpty() {
    if (auto icon = icon_.lock()) icon->SetSprite(nullptr);
    if (auto countText = count_.lock()) {
        // An earlier SetContent with a count below 1 may have switched this node off, so it is
        // switched on again before the text is set.
        if (Platform::SceneNode* node = countText->Node()) Platform::Engine::Current()->SetActive(*node, true);
        countText->SetText("0");
    }
    if (auto name = squadId_.lock()) name->SetText("Not selected");
    if (Platform::SceneNode* container = levelContainer_.Get()) Platform::Engine::Current()->SetActive(*container, false);
}

void UICheatsEditorSquadsElement::LoadSquadIcon(const IUnit& unit) {
    const auto* iconRow = unit.IconRef();
    if (iconRow == nullptr) {
        DevPanelKit::LogError("No icon for unit " + unit.Key());
        return;
    }
    // A failed load costs only the icon: the error is logged and SetContent goes on to fill the
    // name, count and level.
    try {
        auto sprites = Client::IBundleSprites::Current();
        auto sprite = sprites ? sprites->LoadSprite(iconRow) : nullptr;
        if (auto icon = icon_.lock()) icon->SetSprite(std::move(sprite));
    } catch (const std::exception& error) {
        DevPanelKit::LogError(Ember::Format("Could not load icon for unit {0}: {1}", unit.Key(), error.what()));
    }
}

void UICheatsEditorSquadsElement::OnPointerClick(Platform::PointerEventData&) {
    // The preview is given an empty handler, so clicks on it do nothing; calling an empty
    // std::function would throw.
    if (onClick_) onClick_(*this);
}

const Platform::SerializedMembers<UICheatsEditorSquadsElement>& UICheatsEditorSquadsElement::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorSquadsElement>;
    static const M members{M::Member<&UICheatsEditorSquadsElement::icon_>("_icon"),
                           M::Member<&UICheatsEditorSquadsElement::background_>("_background"),
                           M::Member<&UICheatsEditorSquadsElement::count_>("_count"),
                           M::Member<&UICheatsEditorSquadsElement::squadId_>("_squadId"),
                           M::Member<&UICheatsEditorSquadsElement::levelContainer_>("_levelContainer"),
                           M::Member<&UICheatsEditorSquadsElement::level_>("_level")};
    return members;
}

// ---- the shared panel ----

AbstractUICheatEditorArmy::AbstractUICheatEditorArmy() = default;

AbstractUICheatEditorArmy::~AbstractUICheatEditorArmy() = default;

// The preview element is the only place the selection is kept. The key is returned as a copy, or
// nothing when there is no preview or no unit in it.
std::optional<std::string> AbstractUICheatEditorArmy::SelectedUnitId() const {
    auto selected = selected_.lock();
    if (!selected || selected->Squad() == nullptr) return std::nullopt;
    return selected->Squad()->Key();
}

// Derived from the position in the dropdown, not from the caption text: index 4 gives 5. Without a
// dropdown the index counts as 0 and the result is 1.
int32_t AbstractUICheatEditorArmy::Level() const {
    auto dropdown = dropdownLevel_.lock();
    return (dropdown ? dropdown->Value() : 0) + 1;
}

// An empty hook that ChooseUnit calls last; the hero panel overrides it to fill its talent list.
void AbstractUICheatEditorArmy::OnSquadSelected(const IUnit&, int32_t) {}

// Runs before the first Activate. A panel that overrides it must call this one, or it has no pools
// and no button handlers.
void AbstractUICheatEditorArmy::Initialize() {
    // Both pools clone the same row template. The history root is optional; without it DrawHistory
    // returns at once, while the history itself is still kept and stored.
    if (squadInfoTemplate_) {
        if (rootHistory_) {
            poolHistory_ = std::make_unique<Client::ComponentObjectPoolSceneNodeUI<UICheatsEditorSquadsElement>>(
                squadInfoTemplate_, rootHistory_.Get());
        }
        poolLibrary_ = std::make_unique<Client::ComponentObjectPoolSceneNodeUI<UICheatsEditorSquadsElement>>(
            squadInfoTemplate_, rootLibrary_.Get());
    }
    DevPanelKit::OnClick(buttonAdd_, [this] { Add(); });
    DevPanelKit::OnClick(buttonClearHistory_, [this] { ClearHistory(); });
    if (auto dropdown = dropdownLevel_.lock()) dropdown->AddOnValueChanged([this](int32_t) { RedrawPreview(); });
    if (auto filter = inputFilter_.lock()) filter->AddOnValueChanged([this](const std::string&) { DrawLibrary(); });
    // The table holds pointers to the members so that one loop can wire all five buttons. Each
    // writes its number into the count field, which ReadCount parses like typed text.
    const std::pair<std::weak_ptr<Client::UIButton>*, const char*> counts[] = {
        {&buttonCount1_, "1"}, {&buttonCount2_, "2"}, {&buttonCount5_, "5"}, {&buttonCount10_, "10"}, {&buttonCount25_, "25"}};
    for (const auto& [button, text] : counts) {
        DevPanelKit::OnClick(*button, [this, text = std::string(text)] {
            if (auto count = inputCount_.lock()) count->SetText(text);
        });
    }
    DevPanelKit::OnClick(buttonDropdownLevel10_, [this] { SelectQuickLevel(); });
    DevPanelKit::OnClick(buttonAddAll_, [this] { AddAll(); });
}

void AbstractUICheatEditorArmy::Activate() {
    if (auto selected = selected_.lock()) selected->SetContentEmpty();
    // The history must be in place before DrawHistory, which both shows the entries and removes
    // those it can't match to a unit.
    history_ = HistoryFromJson(Platform::Preferences::Current()->GetString(HistoryKey()));
    DrawHistory();
    DrawLibrary();
}

void AbstractUICheatEditorArmy::TearDown() {
    // The only place the history is stored, so entries added since Activate are lost if the panel
    // goes away without this call.
    Platform::Preferences::Current()->SetString(HistoryKey(), HistoryToJson(history_));
    if (poolHistory_) poolHistory_->DestroyAll();
    if (poolLibrary_) poolLibrary_->DestroyAll();
}

int32_t AbstractUICheatEditorArmy::ReadCount() const {
    auto count = inputCount_.lock();
    return DevPanelKit::ParseDecimal(count ? count->Text() : std::string());
}

void AbstractUICheatEditorArmy::RedrawPreview() {
    auto selected = selected_.lock();
    if (!selected) return;
    const int32_t count = ReadCount();
    // Puts the same squad back with the current count and level. The handler stays empty because
    // the preview isn't clickable.
    selected->SetContent(selected->Squad(), {}, count, Level());
}

// Called by row clicks: library rows pass level 1, history rows the level they were added with.
void AbstractUICheatEditorArmy::ChooseUnit(const IUnit& unit, int32_t level) {
    const int32_t count = ReadCount();
    // The preview gets the new unit before the dropdown is touched, so a redraw raised by a level
    // change finds this unit and not the previous one.
    if (auto selected = selected_.lock()) selected->SetContent(&unit, {}, count, level);
    const int32_t min = GetMinLevel(unit);
    // This is the number of levels, not the highest one. With min 1 and n 3 the captions are "1",
    // "2" and "3".
    const int32_t n = GetMaxLevel(unit);
    std::vector<std::string> captions;
    for (int32_t i = 0; i < n; ++i) captions.push_back(std::to_string(min + i));
    if (auto dropdown = dropdownLevel_.lock()) {
        dropdown->SetOptions(captions);
        // Levels are 1-based and options 0-based. With three options, level 2 selects index 1 and
        // level 9 is held at index 2. The inner max keeps the upper bound at 0 for a unit with no
        // levels, because std::clamp is undefined when its upper bound lies below the lower.
        dropdown->SetValue(std::clamp(level - 1, 0, std::max(0, n - 1)));
    }
    if (auto quick = buttonDropdownLevel10_.lock()) {
        // Shows the last caption, which is the level SelectQuickLevel picks, whatever number the
        // button's name carries.
        if (auto caption = CaptionOf(*quick)) caption->SetText(captions.empty() ? std::string() : captions.back());
    }
    OnSquadSelected(unit, level);
}

void AbstractUICheatEditorArmy::SelectQuickLevel() {
    // With no options the last index would be -1, so an empty list is left alone.
    if (auto dropdown = dropdownLevel_.lock(); dropdown && !dropdown->Options().empty()) {
        dropdown->SetValue(static_cast<int32_t>(dropdown->Options().size()) - 1);
    }
}

void AbstractUICheatEditorArmy::Add() {
    const int32_t count = ReadCount();
    const auto key = SelectedUnitId();
    if (!key) return;
    const int32_t level = Level();
    // The commands go first: if sending throws, no history entry is made for it.
    AddSquad(*key, level, count);
    history_.push_back({*key, level, count});
    // New entries go to the back, so the oldest sits at the front. One entry is added per call, so
    // removing one is enough to hold the limit.
    if (static_cast<int32_t>(history_.size()) > HistoryLength) history_.erase(history_.begin());
    DrawHistory();
    if (auto selected = selected_.lock(); selected && selected->Node() != nullptr) {
        // A pulse started mid-pulse would take the raised scale as its rest and keep it.
        pulse_.Kill(true);
        // Two yoyo loops grow the preview to 1.2 and bring it back to its starting scale. The
        // tween is linked to the node it scales.
        pulse_ = Platform::Tween::Scale(selected->Node()->GetTransform(), 1.2f, 0.25f)
                     .SetEase(Platform::Ease::OutQuad)
                     .SetLoops(2, Platform::LoopType::Yoyo)
                     .SetLink(*selected->Node());
    }
}

// Gives one of each offered unit, all at the level now in the dropdown. The library filter doesn't
// narrow this, and nothing is added to the history.
void AbstractUICheatEditorArmy::AddAll() {
    const int32_t level = Level();
    for (const IUnit* unit : AllSquads()) AddSquad(unit->Key(), level, 1);
}

void AbstractUICheatEditorArmy::ClearHistory() {
    history_.clear();
    DrawHistory();
}

void AbstractUICheatEditorArmy::DrawHistory() {
    if (!poolHistory_) return;
    poolHistory_->ReleaseAll();
    const auto offered = AllSquads();
    // Keys are matched against the units offered now, because a stored history can name units that
    // the configs no longer offer.
    const auto find = [&offered](const std::string& key) -> const IUnit* {
        for (const IUnit* unit : offered) {
            if (unit->Key() == key) return unit;
        }
        return nullptr;
    };
    int32_t index = 0;
    // Walks backwards so that the newest entry is on top: entries A, B, C are drawn as C, B, A.
    for (auto entry = history_.rbegin(); entry != history_.rend(); ++entry) {
        const IUnit* unit = find(entry->SquadKey);
        if (unit == nullptr) continue;
        auto row = poolHistory_->Get();
        const int32_t level = entry->Level;
        // The handler takes the level by value and the unit as a config pointer. It must not refer
        // to the entry, which may move or vanish when the history changes while the row is still
        // shown.
        row->SetContent(unit, [this, unit, level](UICheatsEditorSquadsElement&) { ChooseUnit(*unit, level); },
                        entry->Count, entry->Level);
        // Pooled rows can come back in any order under the root, so the position is set
        // explicitly. The index advances only for drawn entries.
        if (row->Node() != nullptr) Platform::Engine::Current()->SetSiblingIndex(*row->Node(), index++);
    }
    // Unmatched entries are removed after the loop, since erasing inside it would invalidate the
    // iterator. The next TearDown then stores the shortened list.
    std::erase_if(history_, [&find](const SquadWithCount& entry) {
        return entry.SquadKey.empty() || find(entry.SquadKey) == nullptr;
    });
}

void AbstractUICheatEditorArmy::DrawLibrary() {
    if (!poolLibrary_) return;
    poolLibrary_->ReleaseAll();
    auto filterField = inputFilter_.lock();
    const std::string filter = Lower(filterField ? filterField->Text() : std::string());
    std::vector<const IUnit*> kept;
    for (const IUnit* unit : AllSquads()) {
        // A plain substring match without regard to case, on the shown name or the key. The filter
        // "AR" becomes "ar" and keeps a unit whose key is "Archer"; an empty filter keeps
        // everything.
        if (filter.empty() || Lower(DisplayName(*unit)).find(filter) != std::string::npos ||
            Lower(unit->Key()).find(filter) != std::string::npos) {
            kept.push_back(unit);
        }
    }
    // Units with an icon come first, then names in byte order, so capitals sort before small
    // letters. The stable sort keeps table order for equal names.
    std::stable_sort(kept.begin(), kept.end(), [](const IUnit* a, const IUnit* b) {
        const bool aIcon = a->IconRef() != nullptr;
        const bool bIcon = b->IconRef() != nullptr;
        if (aIcon != bIcon) return aIcon;
        return DisplayName(*a) < DisplayName(*b);
    });
    int32_t index = 0;
    for (const IUnit* unit : kept) {
        auto row = poolLibrary_->Get();
        // Count 0 and level 0 hide both labels on the row, while the click chooses the unit at
        // level 1.
        row->SetContent(unit, [this, unit](UICheatsEditorSquadsElement&) { ChooseUnit(*unit, 1); }, 0, 0);
        if (row->Node() != nullptr) Platform::Engine::Current()->SetSiblingIndex(*row->Node(), index++);
    }
}

// The three member names are the stored format. HistoryFromJson looks for exactly these, so
// renaming one makes the stored values unreadable.
std::string AbstractUICheatEditorArmy::HistoryToJson(const std::vector<SquadWithCount>& history) {
    boost::json::array list;
    for (const auto& entry : history) {
        boost::json::object object;
        object["SquadKey"] = entry.SquadKey;
        object["Level"] = entry.Level;
        object["Count"] = entry.Count;
        list.push_back(std::move(object));
    }
    return boost::json::serialize(list);
}

// Empty text, as before the first store, gives an empty history. Any other text has to be an array
// of objects: parsing without an error code throws on malformed JSON, and the exception passes to
// Activate.
std::vector<AbstractUICheatEditorArmy::SquadWithCount> AbstractUICheatEditorArmy::HistoryFromJson(
    const std::string& text) {
    std::vector<SquadWithCount> history;
    if (text.empty()) return history;
    const boost::json::value parsed = boost::json::parse(text);
    for (const auto& item : parsed.as_array()) {
        const auto& object = item.as_object();
        SquadWithCount entry;
        // A missing or non-string key leaves SquadKey empty and the entry is still returned;
        // DrawHistory later removes it.
        if (const auto* key = object.if_contains("SquadKey"); key != nullptr && key->is_string()) {
            entry.SquadKey = std::string(key->as_string());
        }
        // An absent number keeps the default of SquadWithCount, while a value that can't be
        // converted to int32_t throws.
        if (const auto* level = object.if_contains("Level")) entry.Level = boost::json::value_to<int32_t>(*level);
        if (const auto* count = object.if_contains("Count")) entry.Count = boost::json::value_to<int32_t>(*count);
        history.push_back(std::move(entry));
    }
    return history;
}

int32_t AbstractUICheatEditorArmy::LowestLevel(const IUnit& unit) {
    // The largest int32_t marks that no level was seen and becomes 0 on return. Levels 3, 1 and 2
    // give 1.
    int32_t lowest = std::numeric_limits<int32_t>::max();
    for (auto&& [level, stats] : unit.LevelStats()) lowest = std::min(lowest, stats->Level());
    return lowest == std::numeric_limits<int32_t>::max() ? 0 : lowest;
}

// Counts the level rows. ChooseUnit adds this many steps to the lowest level, so its captions
// match the real levels only if these run without gaps.
int32_t AbstractUICheatEditorArmy::LevelCount(const IUnit& unit) {
    return static_cast<int32_t>(unit.LevelStats().Count());
}

// The returned pointers belong to the config table, in table order. Without configs or the table
// the list is empty and the panel simply shows no units.
std::vector<const IUnit*> AbstractUICheatEditorArmy::OfferedHeroes() {
    std::vector<const IUnit*> units;
    const auto configs = Configs();
    if (!configs || configs->HeroTable() == nullptr) return units;
    for (auto&& [key, hero] : *configs->HeroTable()) {
        const auto* skin = hero->PrimarySkinIdRef();
        // A hero is offered only if it is displayed and its primary skin has a battle template.
        if (skin != nullptr && skin->BattleTemplateRef() != nullptr && hero->IsDisplayed()) units.push_back(hero);
    }
    return units;
}

std::vector<const IUnit*> AbstractUICheatEditorArmy::OfferedTroops() {
    std::vector<const IUnit*> units;
    const auto configs = Configs();
    if (!configs || configs->TroopsTable() == nullptr) return units;
    for (auto&& [key, troop] : *configs->TroopsTable()) {
        // Troops carry the template themselves, so there is no skin to go through as with heroes.
        if (troop->PlayerTemplateRef() != nullptr && troop->IsDisplayed()) units.push_back(troop);
    }
    return units;
}

// Attaches the source "cheats" to the given owner's analytics payload. Both panels call it before
// each command that adds a unit, so the field is there when the command is sent.
void AbstractUICheatEditorArmy::TagCheatSource(const void* owner) {
    if (auto analytics = DevPanelKit::Service<Meta::Managers::IAnalyticsManager>()) {
        analytics->AddPayloadField(owner, Meta::Managers::PayloadProperty::source, std::any(std::string("cheats")));
    }
}

// ---- heroes ----

UICheatsEditorHeroes::UICheatsEditorHeroes() = default;

UICheatsEditorHeroes::~UICheatsEditorHeroes() = default;

std::vector<const IUnit*> UICheatsEditorHeroes::AllSquads() const { return OfferedHeroes(); }

int32_t UICheatsEditorHeroes::GetMinLevel(const IUnit& unit) const { return LowestLevel(unit); }

int32_t UICheatsEditorHeroes::GetMaxLevel(const IUnit& unit) const { return LevelCount(unit); }

// Cards and level are separate commands for heroes. Count 3 at level 5 sends three commands of one
// card each, then a single one that sets level 5.
void UICheatsEditorHeroes::AddSquad(const std::string& unitKey, int32_t level, int32_t count) {
    const auto* hero = DevPanelKit::Service<Meta::Managers::HeroesManager>()->GetHeroConfig(unitKey);
    for (int32_t i = 0; i < count; ++i) {
        TagCheatSource(Meta::Managers::IAnalyticsManager::OwnerOf(*hero));
        DevPanelKit::SendCheat(CheatHeroesAddCardCommand(unitKey, 1));
    }
    // Outside the loop, so a count of 0 adds no card but still sets the level.
    DevPanelKit::SendCheat(CheatHeroesSetLevelCommand(unitKey, level, false));
}

void UICheatsEditorHeroes::Initialize() {
    // The shared wiring comes first; the two talent buttons are extra.
    AbstractUICheatEditorArmy::Initialize();
    DevPanelKit::OnClick(setTalent_, [this] { SetTalent(); });
    DevPanelKit::OnClick(removeTalent_, [this] { RemoveTalents(); });
}

void UICheatsEditorHeroes::OnSquadSelected(const IUnit& squad, int32_t level) {
    auto talents = talents_.lock();
    if (!talents) return;
    std::vector<std::string> captions;
    for (const auto* talent : DevPanelKit::Service<Meta::Managers::HeroTalentService>()->GetHeroTalentsAvailable(squad.Key())) {
        // The levels of all the hero's talents go into one flat list, captioned with their config
        // keys. SetTalent uses the caption to find the row again, so it can't be replaced by a
        // display name.
        for (auto&& [talentLevel, row] : talent->Levels()) captions.push_back(row->Key());
    }
    talents->SetOptions(captions);
    // The hero's level serves as the starting position in the flat list. With three captions,
    // level 4 would be index 3 and is held at 2; an empty list gives 0.
    talents->SetValue(std::clamp(level - 1, 0, std::max(0, static_cast<int32_t>(captions.size()) - 1)));
}

void UICheatsEditorHeroes::SetTalent() {
    auto talents = talents_.lock();
    if (!talents || talents->Options().empty()) return;
    const auto configs = Configs();
    Model::Configs::HeroTalentLevelConfig* row = nullptr;
    // The lookup yields both the talent's id and the level, which the caption alone doesn't give.
    // A caption without a row throws instead of sending a command with made-up values.
    if (configs->HeroTalentLevelTable() == nullptr || !configs->HeroTalentLevelTable()->TryGetValue(talents->CaptionText(), row) ||
        row == nullptr) {
        throw Ember::KeyNotFoundException("No hero talent level: " + talents->CaptionText());
    }
    DevPanelKit::SendCheat(CheatHeroTalentSetLevelCommand(row->HeroTalentId(), row->Level()));
}

// Acts on the unit in the preview, not on the talent dropdown: every talent available to that hero
// is set to level 0, one command each.
void UICheatsEditorHeroes::RemoveTalents() {
    const auto key = SelectedUnitId();
    if (!key) return;
    for (const auto* talent : DevPanelKit::Service<Meta::Managers::HeroTalentService>()->GetHeroTalentsAvailable(*key)) {
        DevPanelKit::SendCheat(CheatHeroTalentSetLevelCommand(talent->Key(), 0));
    }
}

const Platform::SerializedMembers<UICheatsEditorHeroes>& UICheatsEditorHeroes::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorHeroes>;
    // The macro's members are shared with the troop panel; the three after it exist only for
    // heroes.
    static const M members{EMBER_ARMY_EDITOR_MEMBERS(UICheatsEditorHeroes),
                           M::Member<&UICheatsEditorHeroes::talents_>("_talents"),
                           M::Member<&UICheatsEditorHeroes::setTalent_>("_setTalent"),
                           M::Member<&UICheatsEditorHeroes::removeTalent_>("_removeTalent")};
    return members;
}

// ---- troops ----

UICheatsEditorSquads::UICheatsEditorSquads() = default;

UICheatsEditorSquads::~UICheatsEditorSquads() = default;

std::vector<const IUnit*> UICheatsEditorSquads::AllSquads() const { return OfferedTroops(); }

int32_t UICheatsEditorSquads::GetMinLevel(const IUnit& unit) const { return LowestLevel(unit); }

int32_t UICheatsEditorSquads::GetMaxLevel(const IUnit& unit) const { return LevelCount(unit); }

// The level travels in each add command, so no level command follows as it does for heroes. Count
// 3 sends three commands and count 0 sends none.
void UICheatsEditorSquads::AddSquad(const std::string& unitKey, int32_t level, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        const IUnit* unit = DevPanelKit::Service<Meta::Managers::CardsHelper>()->GetUnitConfig(unitKey);
        // A key without a config only skips the analytics field; the command is still sent.
        if (unit != nullptr) TagCheatSource(Meta::Managers::IAnalyticsManager::OwnerOf(*unit));
        DevPanelKit::SendCheat(CheatSquadAddNewCommand(unitKey, level, -1, false));
    }
}

const Platform::SerializedMembers<UICheatsEditorSquads>& UICheatsEditorSquads::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorSquads>;
    static const M members{EMBER_ARMY_EDITOR_MEMBERS(UICheatsEditorSquads)};
    return members;
}

}  // namespace DevTools
