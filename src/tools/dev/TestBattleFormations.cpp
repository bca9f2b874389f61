/*
 * Turns formations into JSON text and back, finds one by name, records the units now on the field
 * and drives the row that applies a saved formation. Writing and reading meet in the member names:
 * the reader looks up the names the writer emits, so a renamed member must change in both. Reading
 * throws on a wrong shape, and the load from preferences is where that error becomes a log entry
 * and an empty list. The row keeps its own copy of a formation and hands it to the test battle
 * service on a click.
 */
#include "tools/dev/TestBattleFormations.h"

#include <cstdint>

#include <boost/json.hpp>

#include "base/Exceptions.h"
#include "base/JsonText.h"
#include "base/Utf8.h"
#include "battle/world/Unit.h"
#include "client/ui/framework/UIButtons.h"
#include "client/util/F64Convert.h"
#include "config/battle/IUnit.h"
#include "config/battle/IUnitStats.h"
#include "math/JsonWriter.h"
#include "platform/DevicePreferences.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

using Client::TestBattleFormation;
using Client::TestBattleFormationUnit;

namespace {

// Produces an array even for no units, so an empty side is stored as [] and reads back as an empty
// list. Each position is a nested object, as ReadUnits expects.
void WriteUnits(JsonConverters::JsonWriter& writer, const std::vector<TestBattleFormationUnit>& units) {
    writer.WriteStartArray();
    for (const TestBattleFormationUnit& unit : units) {
        writer.WriteStartObject();
        writer.WritePropertyName("UnitKey");
        writer.WriteValue(std::string_view(unit.UnitKey));
        writer.WritePropertyName("UnitLevel");
        writer.WriteValue(unit.UnitLevel);
        writer.WritePropertyName("Position");
        writer.WriteStartObject();
        writer.WritePropertyName("x");
        writer.WriteValue(unit.Position.x);
        writer.WritePropertyName("y");
        writer.WriteValue(unit.Position.y);
        writer.WritePropertyName("z");
        writer.WriteValue(unit.Position.z);
        writer.WriteEndObject();
        writer.WriteEndObject();
    }
    writer.WriteEndArray();
}

// Folds just A to Z, which is enough for the fixed member names: "unitkey" equals "UnitKey", while
// bytes outside that range must match exactly. The size check comes first because the loop indexes
// both texts by the length of the first.
bool SameAsciiName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The member of that name in any letter case, or null when absent.
const boost::json::value* Member(const boost::json::object& object, std::string_view name) {
    // When two members differ merely in letter case, the first one in iteration order wins.
    for (const auto& entry : object) {
        if (SameAsciiName(entry.key(), name)) return &entry.value();
    }
    return nullptr;
}

// Marked as not returning, so the readers below may end in this call without a return value.
[[noreturn]] void Fail(const std::string& what) { throw Ember::FormatException(what); }

// The result refers into the parsed document and is valid only as long as that document lives.
const boost::json::object& AsObject(const boost::json::value& value, const char* what) {
    if (!value.is_object()) Fail(std::string(what) + " is not an object");
    return value.get_object();
}

std::string ReadString(const boost::json::value* value, const char* what) {
    if (value == nullptr || value->is_null()) return {};
    if (!value->is_string()) Fail(std::string(what) + " is not a string");
    return std::string(value->get_string());
}

double ReadNumber(const boost::json::value* value, const char* what) {
    // An absent member counts as 0, but an explicit null is none of the number kinds below and
    // throws, unlike in ReadString and ReadUnits.
    if (value == nullptr) return 0.0;
    // The parser keeps whole numbers and fractions as different kinds: 2 arrives as an integer and
    // 2.5 as a double, so a coordinate may come in either form.
    if (value->is_int64()) return static_cast<double>(value->get_int64());
    if (value->is_uint64()) return static_cast<double>(value->get_uint64());
    if (value->is_double()) return value->get_double();
    Fail(std::string(what) + " is not a number");
}

int32_t ReadInt(const boost::json::value* value, const char* what) {
    if (value == nullptr) return 0;
    // The range is checked before the cast, so 2147483648 throws instead of wrapping to a negative
    // level. A level written as 3.0 is a double to the parser and throws too.
    if (value->is_int64() && value->get_int64() >= INT32_MIN && value->get_int64() <= INT32_MAX) {
        return static_cast<int32_t>(value->get_int64());
    }
    Fail(std::string(what) + " is not a 32-bit integer");
}

std::vector<TestBattleFormationUnit> ReadUnits(const boost::json::value* value, const char* what) {
    std::vector<TestBattleFormationUnit> units;
    if (value == nullptr || value->is_null()) return units;
    if (!value->is_array()) Fail(std::string(what) + " is not an array");
    for (const boost::json::value& item : value->get_array()) {
        const auto& object = AsObject(item, "a unit");
        Platform::Vector3 position;
        const boost::json::value* at = Member(object, "Position");
        // A unit without a position, or with a null one, keeps the default-constructed vector; a
        // position of another kind throws.
        if (at != nullptr && !at->is_null()) {
            const auto& vector = AsObject(*at, "Position");
            position = {static_cast<float>(ReadNumber(Member(vector, "x"), "x")),
                        static_cast<float>(ReadNumber(Member(vector, "y"), "y")),
                        static_cast<float>(ReadNumber(Member(vector, "z"), "z"))};
        }
        units.push_back(TestBattleFormationUnit{ReadString(Member(object, "UnitKey"), "UnitKey"),
                                                ReadInt(Member(object, "UnitLevel"), "UnitLevel"), position});
    }
    return units;
}

// Simple case folding of one code point over the scripts the names are typed in.
char32_t Fold(char32_t c) {
    // Capitals here lie 0x20 below their small letters: A, 0x41, becomes 0x61. 0xD7 is the
    // multiplication sign in the middle of the letter range and must stay as it is.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    // The micro sign folds to the Greek small mu, so the two lookalikes compare equal.
    if (c == 0xB5) return 0x3BC;
    if (c >= 0x100 && c <= 0x17F) {
        // These four have no single-character partner under simple folding; the parity rule below
        // would wrongly join them to a neighbour.
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149) return c;
        // The small letter of this capital lies outside the block, so adding 1 would give a
        // different letter.
        if (c == 0x178) return 0xFF;
        if (c == 0x17F) return U's';
        // Capitals and small letters alternate, but two runs start on an odd number. 0x139 is odd
        // and goes to 0x13A, while elsewhere 0x100 is even and goes to 0x101; a small letter such
        // as 0x101 stays put.
        const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        return oddPairs ? ((c % 2 == 1) ? c + 1 : c) : ((c % 2 == 0) ? c + 1 : c);
    }
    if ((c >= 0x391 && c <= 0x3A9 && c != 0x3A2)) return c + 0x20;
    if (c == 0x386) return 0x3AC;
    // Accented Greek capitals do not share the 0x20 distance of the plain ones: 0x388 plus 0x25
    // gives 0x3AD.
    if (c >= 0x388 && c <= 0x38A) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 0x3F;
    // The sigma used at the end of a word folds to the ordinary one, so both spellings match.
    if (c == 0x3C2) return 0x3C3;
    // This Cyrillic row lies 0x50 from its small letters, the main alphabet after it 0x20: 0x401
    // gives 0x451 and 0x410 gives 0x430.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F)) {
        return (c % 2 == 0) ? c + 1 : c;
    }
    // This capital's partner is at the far end of the run, which shifts the pairs between them to
    // odd capitals: 0x4C1 goes to 0x4C2.
    if (c == 0x4C0) return 0x4CF;
    if (c >= 0x4C1 && c <= 0x4CE) return (c % 2 == 1) ? c + 1 : c;
    if (c >= 0x531 && c <= 0x556) return c + 0x30;
    return c;
}

}  // namespace

std::string WriteTestBattleFormations(const std::vector<TestBattleFormation>& formations) {
    JsonConverters::JsonWriter writer;
    writer.WriteStartArray();
    for (const TestBattleFormation& formation : formations) {
        writer.WriteStartObject();
        writer.WritePropertyName("FormationName");
        writer.WriteValue(std::string_view(formation.FormationName));
        writer.WritePropertyName("Player");
        WriteUnits(writer, formation.Player);
        writer.WritePropertyName("Enemy");
        WriteUnits(writer, formation.Enemy);
        writer.WriteEndObject();
    }
    writer.WriteEndArray();
    return writer.ToString();
}

// All or nothing: the list is local, so an error in a late formation discards those already read.
std::vector<TestBattleFormation> ReadTestBattleFormations(std::string_view text) {
    std::vector<TestBattleFormation> formations;
    // Must come before the parser, since empty text is not valid JSON.
    if (text.empty()) return formations;
    const boost::json::value root = Ember::ParseJson(text);
    if (root.is_null()) return formations;
    if (!root.is_array()) Fail("the formations are not an array");
    for (const boost::json::value& item : root.get_array()) {
        const auto& object = AsObject(item, "a formation");
        // Missing members are tolerated, so {} reads as a formation with an empty name and no
        // units.
        TestBattleFormation formation;
        formation.FormationName = ReadString(Member(object, "FormationName"), "FormationName");
        formation.Player = ReadUnits(Member(object, "Player"), "Player");
        formation.Enemy = ReadUnits(Member(object, "Enemy"), "Enemy");
        formations.push_back(std::move(formation));
    }
    return formations;
}

std::vector<TestBattleFormation> LoadTestBattleFormations(std::string_view prefsKey) {
    auto preferences = Platform::Preferences::Current();
    // Without a preferences store the text is empty, which gives an empty list and no log entry.
    const std::string text = preferences ? preferences->GetString(prefsKey) : std::string();
    try {
        return ReadTestBattleFormations(text);
    } catch (const Ember::Exception& error) {
        // The stored text is left untouched here; the caller gets an empty list and cannot tell
        // this case from nothing saved except through the log.
        DevPanelKit::LogError("The saved formations under \"" + std::string(prefsKey) +
                              "\" do not read: " + error.what());
        return {};
    }
}

std::string FoldCase(std::string_view text) {
    std::string folded;
    // A starting capacity rather than the final size, because folding can change the byte count:
    // 0x17F takes two bytes and becomes a one-byte s.
    folded.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        size_t length = 1;
        if (Ember::DecodeUtf8(text, i, cp, length)) {
            Ember::AppendUtf8(folded, Fold(cp));
        } else {
            // A byte that does not decode is copied as it stands instead of being dropped, so it
            // still counts in the comparison.
            folded.push_back(text[i]);
        }
        i += length;
    }
    return folded;
}

// The exact pass has to finish over the whole list before folding is tried. With "ALPHA" and
// "alpha" stored, "alpha" gives 1, where a single mixed pass would stop at 0; "Alpha" has no exact
// match and gives 0.
int32_t FindFormationToRemove(const std::vector<TestBattleFormation>& formations, std::string_view name) {
    for (size_t i = 0; i < formations.size(); ++i) {
        if (formations[i].FormationName == name) return static_cast<int32_t>(i);
    }
    const std::string folded = FoldCase(name);
    for (size_t i = 0; i < formations.size(); ++i) {
        if (FoldCase(formations[i].FormationName) == folded) return static_cast<int32_t>(i);
    }
    return -1;
}

TestBattleFormation SnapshotFormation(const Client::TestBattleService& service, std::string name) {
    TestBattleFormation formation;
    formation.FormationName = std::move(name);
    for (auto&& [group, units] : service.Spawned()) {
        // Any group other than Player is recorded on the enemy side.
        auto& records = group == Battle::CharacterGroup::Player ? formation.Player : formation.Enemy;
        for (const Battle::Unit* unit : units) {
            // Config and Stats are read without a check, so spawned units must carry both. The
            // position is converted from the battle's number type to the engine vector that
            // formations store.
            records.push_back(TestBattleFormationUnit{unit->Config->Key(), unit->Stats->Level(),
                                                      Client::F64Convert::ToEngine(unit->Position)});
        }
    }
    return formation;
}

UICheatsTestBattleFormationsElement::UICheatsTestBattleFormationsElement() = default;
UICheatsTestBattleFormationsElement::~UICheatsTestBattleFormationsElement() = default;

void UICheatsTestBattleFormationsElement::Initialize() {
    testBattleService_ = DevPanelKit::FindService<Client::TestBattleService>();
    // Subscribed here and not in SetContent, so refilling a row adds no second handler and one
    // click applies the formation once. The handler reads whichever formation the row holds at
    // that moment.
    if (auto button = buttonText_.lock()) button->OnClick.Subscribe([this] { OnApplyClicked(); });
}

void UICheatsTestBattleFormationsElement::SetContent(const TestBattleFormation& formation) {
    // A copy, so the row still applies what it shows after the caller's list changes.
    formation_ = formation;
    if (auto button = buttonText_.lock()) button->SetContent(formation_.FormationName);
}

void UICheatsTestBattleFormationsElement::OnApplyClicked() {
    // The service may not have been found when the row was initialized, so the lookup is repeated
    // on the first click that needs it.
    if (!testBattleService_) testBattleService_ = DevPanelKit::Service<Client::TestBattleService>();
    testBattleService_->SpawnFormation(formation_);
    DevPanelKit::ShowHint("Формация применена!");
}

const Platform::SerializedMembers<UICheatsTestBattleFormationsElement>&
UICheatsTestBattleFormationsElement::Serialized() {
    using T = UICheatsTestBattleFormationsElement;
    using M = Platform::SerializedMembers<T>;
    // Built on the first call and shared afterwards. The string is the name under which the button
    // reference is bound, independent of the C++ member name.
    static const M members{M::Member<&T::buttonText_>("_buttonText")};
    return members;
}

}  // namespace DevTools
