/*
 * Reads auto-test assets from JSON into float-based objects, converts them to the battle's
 * fixed-point data and steps through lists of them. Parsing goes through the small typed readers
 * at the top, which decide whether an absent or ill-typed field falls back or throws. Conversion
 * runs in two virtual steps: ToData lets the dynamic type create its data object and then fill it,
 * so the boss test overrides both. Fixtures flatten nested lists into one, and a run walks such a
 * list with an index. Lists share tests through const pointers, so copying a list does not copy
 * its units.
 */
#include "client/battle/autotests/BattleAutoTest.h"

#include <algorithm>
#include <boost/json.hpp>
#include <fstream>
#include <sstream>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"
#include "client/util/F64Convert.h"
#include "config/IConfigManager.h"
#include "config/battle/BossConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Client {

namespace {

namespace json = boost::json;

// Missing and null both give the fallback, but a value of another kind, such as a string, makes
// to_number throw. The number is read as a double and then narrowed to float.
float Number(const json::object& o, std::string_view key, float fallback = 0.0F) {
    const json::value* v = o.if_contains(key);
    return v != nullptr && !v->is_null() ? static_cast<float>(v->to_number<double>()) : fallback;
}

// The conversion must be exact: 3 and 3.0 both read as 3, while 2.5 or a value outside 32 bits
// throws.
int32_t Integer(const json::object& o, std::string_view key, int32_t fallback = 0) {
    const json::value* v = o.if_contains(key);
    return v != nullptr && !v->is_null() ? v->to_number<int32_t>() : fallback;
}

// Lenient where Number is strict: a value that is not a JSON true or false, such as 1 or "true",
// silently gives the fallback.
bool Flag(const json::object& o, std::string_view key, bool fallback = false) {
    const json::value* v = o.if_contains(key);
    return v != nullptr && v->is_bool() ? v->as_bool() : fallback;
}

// Keeps absent apart from empty: a missing or null field gives nullopt, an empty string gives a
// present but empty value, and another kind throws from as_string.
std::optional<std::string> Text(const json::object& o, std::string_view key) {
    const json::value* v = o.if_contains(key);
    if (v == nullptr || v->is_null()) return std::nullopt;
    return std::string(v->as_string());
}

// A field that is not an array reads as missing, so callers skip it instead of failing. The
// pointer reaches into the parsed document and is valid only while that lives.
const json::array* List(const json::object& o, std::string_view key) {
    const json::value* v = o.if_contains(key);
    return v != nullptr && v->is_array() ? &v->as_array() : nullptr;
}

Platform::Vector3 Vector(const json::object& o, std::string_view key) {
    const json::array* a = List(o, key);
    if (a == nullptr) return {};
    // An absent vector keeps its default, but a present one of the wrong length is an error: [1,
    // 2] throws instead of leaving z unset.
    if (a->size() != 3) throw Ember::FormatException(Ember::Format("'{0}' needs three numbers.", key));
    return {static_cast<float>((*a)[0].to_number<double>()), static_cast<float>((*a)[1].to_number<double>()),
            static_cast<float>((*a)[2].to_number<double>())};
}

BattleAutoTestUnitAbilitySettings ReadAbility(const json::object& o) {
    BattleAutoTestUnitAbilitySettings s;
    s.Cooldown = Number(o, "Cooldown");
    s.TargetId = Text(o, "TargetId");
    return s;
}

std::vector<HeroCollectionLevel> ReadCollections(const json::object& o, std::string_view key) {
    std::vector<HeroCollectionLevel> list;
    if (const json::array* a = List(o, key)) {
        for (const json::value& v : *a) {
            // An entry that is not an object throws here, although a whole field of the wrong kind
            // was skipped above.
            const json::object& e = v.as_object();
            HeroCollectionLevel level;
            level.HeroCollectionId = Text(e, "HeroCollectionId");
            level.Level = Integer(e, "Level");
            level.HealthBonus = Number(e, "HealthBonus");
            level.AttackBonus = Number(e, "AttackBonus");
            list.push_back(std::move(level));
        }
    }
    return list;
}

BattleAutoTestUnit ReadUnit(const json::object& o) {
    BattleAutoTestUnit unit;
    unit.Id = Text(o, "Id");
    unit.UnitKey = Text(o, "UnitKey");
    unit.Level = Integer(o, "Level");
    // A missing Group reads as 0, which is the player's side.
    unit.Group = static_cast<Battle::CharacterGroup>(Integer(o, "Group"));
    unit.Position = Vector(o, "Position");
    unit.CreationDelay = Number(o, "CreationDelay");
    // Only an object replaces the default ability; otherwise the unit keeps a cooldown of 0 and no
    // target.
    if (const json::value* v = o.if_contains("DefaultAbility"); v != nullptr && v->is_object()) {
        unit.DefaultAbility = ReadAbility(v->as_object());
    }
    if (const json::value* v = o.if_contains("SpecialAbilities"); v != nullptr && v->is_object()) {
        // The ordered dictionary takes the entries in file order. A JSON object holds each key
        // once, so Add meets no duplicates; an entry that is not itself an object throws.
        for (const auto& entry : v->as_object()) {
            unit.SpecialAbilities.Add(std::string(entry.key()), ReadAbility(entry.value().as_object()));
        }
    }
    if (const json::array* a = List(o, "Modifiers")) {
        for (const json::value& v : *a) {
            const json::object& m = v.as_object();
            BattleAutoTestUnitModifiers modifiers;
            modifiers.DelayFromStart = Number(m, "DelayFromStart");
            modifiers.GodMode = Flag(m, "GodMode");
            modifiers.OneShot = Flag(m, "OneShot");
            modifiers.NoDamageDefaultAbility = Flag(m, "NoDamageDefaultAbility");
            modifiers.DontMove = Flag(m, "DontMove");
            unit.Modifiers.push_back(modifiers);
        }
    }
    unit.Talent = Text(o, "Talent");
    return unit;
}

}  // namespace

Battle::BattleAutoTestUnitAbilitySettingsData BattleAutoTestUnitAbilitySettings::ToData() const {
    return {F64Convert::ToFixed(Cooldown), TargetId};
}

Battle::BattleAutoTestUnitModifiersData BattleAutoTestUnitModifiers::ToData() const {
    Battle::BattleAutoTestUnitModifiersData data;
    data.DelayFromStart = F64Convert::ToFixed(DelayFromStart);
    data.GodMode = GodMode;
    data.OneShot = OneShot;
    data.NoDamageDefaultAbility = NoDamageDefaultAbility;
    data.DontMove = DontMove;
    return data;
}

// A missing collection id prints as nothing, so the text then starts with the space before the
// level.
std::string HeroCollectionLevel::ToString() const {
    return Ember::Format("{0} {1}lvl ({2}% hp, {3}% atk)", HeroCollectionId.value_or(""), Level, HealthBonus,
                         AttackBonus);
}

Battle::HeroCollectionLevelData HeroCollectionLevel::ToData() const {
    Battle::HeroCollectionLevelData data;
    data.HeroCollectionId = HeroCollectionId;
    data.Level = Level;
    data.HealthBonus = F64Convert::ToFixed(HealthBonus);
    data.AttackBonus = F64Convert::ToFixed(AttackBonus);
    return data;
}

// DuplicateCount and DuplicatePositionOffset are not copied: a unit with a count of 5 yields a
// copy with 1 and an offset of 1.0. Moves do keep them. A new field has to be added to this list
// by hand, or copies silently lose it.
BattleAutoTestUnit::BattleAutoTestUnit(const BattleAutoTestUnit& other)
    : Id(other.Id),
      UnitKey(other.UnitKey),
      Level(other.Level),
      Group(other.Group),
      Position(other.Position),
      CreationDelay(other.CreationDelay),
      DefaultAbility(other.DefaultAbility),
      SpecialAbilities(other.SpecialAbilities),
      Modifiers(other.Modifiers),
      Talent(other.Talent),
      Foldout(other.Foldout) {}

BattleAutoTestUnit& BattleAutoTestUnit::operator=(const BattleAutoTestUnit& other) {
    // Without this guard, assigning a unit to itself would reset its own duplicate settings.
    if (this != &other) {
        // Going through the copy constructor gives assignment the same reset. The defaulted move
        // then takes over the finished copy, so an exception while copying leaves this unit as it
        // was.
        BattleAutoTestUnit copy(other);
        *this = std::move(copy);
    }
    return *this;
}

BattleAutoTestUnit::~BattleAutoTestUnit() = default;

const Model::Configs::IUnit* BattleAutoTestUnit::Config(Model::Configs::IConfigManager& configManager) const {
    if (!UnitKey) return nullptr;
    Model::Configs::TroopsConfig* troop = nullptr;
    // The first match wins, so a key found among both troops and heroes resolves to the troop. A
    // null table is passed over like one without the key.
    if (auto* troops = configManager.TroopsTable(); troops != nullptr && troops->TryGetValue(*UnitKey, troop)) {
        return troop;
    }
    Model::Configs::HeroConfig* hero = nullptr;
    if (auto* heroes = configManager.HeroTable(); heroes != nullptr && heroes->TryGetValue(*UnitKey, hero)) {
        return hero;
    }
    Model::Configs::BossConfig* boss = nullptr;
    if (auto* bosses = configManager.BossTable(); bosses != nullptr && bosses->TryGetValue(*UnitKey, boss)) {
        return boss;
    }
    return nullptr;
}

const Model::Configs::IUnitStats* BattleAutoTestUnit::Stats(Model::Configs::IConfigManager& configManager) const {
    const Model::Configs::IUnit* config = Config(configManager);
    if (config == nullptr) return nullptr;
    // Starts as null because the lookup's result is not checked: a level for which the table sets
    // nothing returns none.
    Model::Configs::IUnitStats* stats = nullptr;
    config->LevelStats().TryGetValue(Level, stats);
    return stats;
}

Battle::BattleAutoTestUnitData BattleAutoTestUnit::ToData() const {
    Battle::BattleAutoTestUnitData data;
    data.Id = Id;
    data.UnitKey = UnitKey;
    data.Level = Level;
    data.Group = Group;
    data.Position = F64Convert::ToFixed(Position);
    data.CreationDelay = F64Convert::ToFixed(CreationDelay);
    data.DefaultAbility = DefaultAbility.ToData();
    // Creates the dictionary even when there are no abilities, so the battle data holds an empty
    // one and not an absent one.
    data.SpecialAbilities.emplace();
    for (const auto& [key, settings] : SpecialAbilities) {
        data.SpecialAbilities->Add(key, settings.ToData());
    }
    for (const BattleAutoTestUnitModifiers& modifiers : Modifiers) {
        data.Modifiers.push_back(modifiers.ToData());
    }
    data.Talent = Talent;
    return data;
}

BattleAutoTest::~BattleAutoTest() = default;

std::unique_ptr<Battle::BattleAutoTestData> BattleAutoTest::ToData() const {
    // CreateData picks the concrete type and FillData fills that same object, so a subclass that
    // expects its own data type must override the two as a pair.
    std::unique_ptr<Battle::BattleAutoTestData> data = CreateData();
    FillData(*data);
    return data;
}

std::pair<float, float> BattleAutoTest::GetTotalBonus(Battle::CharacterGroup group) const {
    // A group other than Player counts as the enemy. Bonuses add up and do not compound: two
    // levels with 5 and 10 percent health give 15.
    const auto& levels = group == Battle::CharacterGroup::Player ? PlayerHeroCollections : EnemyHeroCollections;
    std::pair<float, float> total{0.0F, 0.0F};
    for (const HeroCollectionLevel& level : levels) {
        total.first += level.HealthBonus;
        total.second += level.AttackBonus;
    }
    return total;
}

std::unique_ptr<Battle::BattleAutoTestData> BattleAutoTest::CreateData() const {
    return std::make_unique<Battle::BattleAutoTestData>();
}

void BattleAutoTest::FillData(Battle::BattleAutoTestData& data) const {
    // Re-creating the unit list here and clearing the collections below makes a second fill
    // replace the earlier contents instead of appending to them.
    data.Units.emplace();
    for (const BattleAutoTestUnit& unit : Units) {
        data.Units->push_back(unit.ToData());
    }
    data.PlayerHeroCollections.clear();
    for (const HeroCollectionLevel& level : PlayerHeroCollections) data.PlayerHeroCollections.push_back(level.ToData());
    data.EnemyHeroCollections.clear();
    for (const HeroCollectionLevel& level : EnemyHeroCollections) data.EnemyHeroCollections.push_back(level.ToData());
    // The camera, zoom and time scale are handed over without the ToFixed conversion that the unit
    // values go through.
    data.IsCameraSet = IsCameraSet;
    data.ZoomValue = ZoomValue;
    data.CameraPosition = {CameraPosition.x, CameraPosition.y, CameraPosition.z};
    data.TimeScale = TimeScale;
}

BattleAutoTestBoss::~BattleAutoTestBoss() = default;

std::optional<std::string> BattleAutoTestBoss::BossId(Model::Configs::IConfigManager& configManager) const {
    // Units are tried in list order, and those of other groups are skipped before the config
    // tables are searched. Config returns null for a unit without a key, so a match always carries
    // one.
    for (const BattleAutoTestUnit& unit : Units) {
        if (unit.Group != Battle::CharacterGroup::Enemy) continue;
        const Model::Configs::IUnit* config = unit.Config(configManager);
        if (config != nullptr && config->SquadType() == Meta::Army::SquadType::BOSS) return unit.UnitKey;
    }
    return std::nullopt;
}

std::unique_ptr<Battle::BattleAutoTestData> BattleAutoTestBoss::CreateData() const {
    return std::make_unique<Battle::BattleAutoTestDataBoss>();
}

void BattleAutoTestBoss::FillData(Battle::BattleAutoTestData& data) const {
    // The type is checked before the base class writes anything, so data of the wrong type is
    // rejected unchanged.
    auto* boss = dynamic_cast<Battle::BattleAutoTestDataBoss*>(&data);
    if (boss == nullptr) {
        throw Ember::ArgumentException("Invalid data, not a BattleAutoTestDataBoss", "data");
    }
    BattleAutoTest::FillData(data);
    boss->PlayerAbilityCooldown = F64Convert::ToFixed(PlayerAbilityCooldown);
    boss->AutoUsePlayerAbility = AutoUsePlayerAbility;
}

BattleAutoTestList BattleAutoTestFixture::Tests() const {
    BattleAutoTestList list;
    // An absent own list hides the nested fixtures too, while a present but empty one still lets
    // them through.
    if (!tests_) return list;
    list = *tests_;
    // With own tests A and B, and nested fixtures holding C and D, the result is A, B, C, D.
    // Duplicates stay: a test listed by two fixtures appears twice.
    for (const auto& fixture : fixtures_) {
        if (!fixture) continue;
        BattleAutoTestList nested = fixture->Tests();
        list.insert(list.end(), nested.begin(), nested.end());
    }
    return list;
}

// The braces make a list of exactly one entry.
BattleAutoTestRun::BattleAutoTestRun(std::shared_ptr<const BattleAutoTest> test) : tests_{std::move(test)} {}

BattleAutoTestRun::BattleAutoTestRun(BattleAutoTestList tests) : tests_(std::move(tests)) {}

BattleAutoTestRun::BattleAutoTestRun(const BattleAutoTestFixture& fixture) : tests_(fixture.Tests()) {}

bool BattleAutoTestRun::NextTest() {
    // The index starts at -1, so the first call lands on test 0 and has to come before CurrentTest
    // is of use.
    ++currentTestIndex_;
    if (currentTestIndex_ >= 0 && static_cast<size_t>(currentTestIndex_) < tests_.size()) {
        currentTest_ = tests_[static_cast<size_t>(currentTestIndex_)];
        return true;
    }
    // Holding the index at the list size stops repeated calls from pushing it further: with two
    // tests it goes 0, 1, 2 and then stays at 2. The current test is not cleared, so CurrentTest
    // still gives the last one after false.
    currentTestIndex_ = static_cast<int32_t>(tests_.size());
    return false;
}

std::shared_ptr<BattleAutoTest> ReadBattleAutoTest(const std::string& name, std::string_view text) {
    const json::value root = Ember::ParseJson(text);
    if (!root.is_object()) throw Ember::FormatException("An auto-test is a JSON object.");
    const json::object& o = root.as_object();
    // No kind means a plain test, while an unknown kind throws, so a misspelt boss test is not
    // quietly loaded as a plain one.
    const std::optional<std::string> kind = Text(o, "Kind");
    std::shared_ptr<BattleAutoTest> test;
    if (kind && *kind == "BattleAutoTestBoss") {
        auto boss = std::make_shared<BattleAutoTestBoss>();
        boss->PlayerAbilityCooldown = Number(o, "PlayerAbilityCooldown");
        boss->AutoUsePlayerAbility = Flag(o, "AutoUsePlayerAbility");
        test = boss;
    } else if (!kind || *kind == "BattleAutoTest") {
        test = std::make_shared<BattleAutoTest>();
    } else {
        throw Ember::FormatException(Ember::Format("Unknown auto test kind '{0}'.", *kind));
    }
    // The name comes from the caller and not from the JSON; the folder loader passes the file's
    // stem.
    test->Name = name;
    test->Comment = Text(o, "Comment");
    if (const json::array* units = List(o, "Units")) {
        for (const json::value& unit : *units) test->Units.push_back(ReadUnit(unit.as_object()));
    }
    test->IsCameraSet = Flag(o, "IsCameraSet");
    test->ZoomValue = Number(o, "ZoomValue");
    test->CameraPosition = Vector(o, "CameraPosition");
    // The one number here with a fallback other than 0: a test that leaves out TimeScale runs at
    // 1.
    test->TimeScale = Number(o, "TimeScale", 1.0F);
    test->PlayerHeroCollections = ReadCollections(o, "PlayerHeroCollections");
    test->EnemyHeroCollections = ReadCollections(o, "EnemyHeroCollections");
    test->ExcludeFromValidation = Flag(o, "ExcludeFromValidation");
    return test;
}

BattleAutoTestList LoadBattleAutoTests(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Subfolders are not entered, and the extension has to match exactly in lower case.
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration has no specified order, so sorting is what makes the list the same from
    // one load to the next.
    std::sort(files.begin(), files.end());
    BattleAutoTestList tests;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        try {
            tests.push_back(ReadBattleAutoTest(file.stem().string(), text.str()));
        } catch (const std::exception& e) {
            // The first bad asset ends the whole load. The rethrow puts the path in front, since
            // the parser's own message does not know which file it came from.
            throw Ember::FormatException(Ember::Format("{0}: {1}", file.string(), e.what()));
        }
    }
    return tests;
}

}  // namespace Client
