/*
 * Sets up the developer menu over altered copies of the config tables and gives tests short calls
 * to drive its unit grant panels and read the results. SetUp builds the meta, allows cheats,
 * registers the payload recorder and opens the menu, then notes the journal and console lengths.
 * Later reads subtract those marks, so a test sees only what happened after opening. The row
 * helpers walk a list's children and skip hidden or destroyed ones, and the fixture's other
 * lookups start from the menu node, so they work only after SetUp.
 */
#include "ArmyEditorsFixture.h"

#include <boost/json.hpp>

#include <fstream>
#include <sstream>

#include "SquadCardMeta.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/journal/JournalContainer.h"
#include "client/ui/framework/UIButton.h"
#include "config/battle/IUnit.h"
#include "platform/SceneNode.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "tools/dev/ArmyEditors.h"

namespace DevTools::Tests {

namespace {

// A table with more levels for one unit: copies of its level-5 row up to level 30.
std::string WithThirtyLevels(const char* table, const char* unit) {
    // The path is fixed at compile time from the source directory, so the tests do not depend on
    // the working directory. A file that cannot be read leaves empty text, and the parse then
    // throws.
    std::ifstream in(std::string(EMBER_SOURCE_DIR "/data/configs/common/") + table + ".json");
    std::stringstream text;
    text << in.rdbuf();
    boost::json::object rows = boost::json::parse(text.str()).as_object();
    // A copy, not a reference: the loop inserts into the same object, which may move its rows in
    // memory.
    const boost::json::object last = rows.at(std::string(unit) + "_5").as_object();
    for (int level = 6; level <= 30; ++level) {
        boost::json::object row = last;
        const std::string key = std::string(unit) + "_" + std::to_string(level);
        // The key is stored inside the row as well as being its name in the table, so both must
        // change together, along with the level.
        row["Key"] = key;
        row["Level"] = level;
        rows[key] = row;
    }
    return boost::json::serialize(rows);
}

// The troop table with the wolf's icon row taken away.
// The footman up to level 30, and the dawn cleric at level 1 only, for the grants of a level
// without its row.
std::string TroopLevels() {
    boost::json::object rows = boost::json::parse(WithThirtyLevels("troopsLevel", "footman")).as_object();
    // Erasing a key that is absent does nothing, so the range may run past the levels the table
    // really has.
    for (int level = 2; level <= 10; ++level) rows.erase("dawn_cleric_" + std::to_string(level));
    return boost::json::serialize(rows);
}

// The wolf's row stays in the table and only its Icon is overwritten, so the unit itself can still
// be found. A table without a wolf makes at() throw.
std::string WolfWithoutIcon() {
    std::ifstream in(EMBER_SOURCE_DIR "/data/configs/common/troops.json");
    std::stringstream text;
    text << in.rdbuf();
    boost::json::object rows = boost::json::parse(text.str()).as_object();
    rows.at("wolf").as_object()["Icon"] = "";
    return boost::json::serialize(rows);
}

// A destroyed row can remain among its parent's children until the frame ends, so the active flag
// alone is not enough.
bool Shown(const Platform::SceneNode& node) { return node.ActiveSelf() && !node.IsDestroyed(); }

}  // namespace

PayloadRecorder::~PayloadRecorder() = default;

void PayloadRecorder::AddPayloadField(const void* owner, Meta::Managers::PayloadProperty property, std::any value) {
    // The value must hold exactly a std::string; a string literal in the std::any would make the
    // cast throw. The journal length is read at this moment, which shows whether a field was filed
    // before or after the command it belongs to.
    Calls.push_back({owner, property, std::any_cast<std::string>(value), journalLength()});
}

// Constructor and destructor are defined here because the header only forward-declares
// SquadCardMeta, and destroying the unique_ptr to it needs the complete type.
ArmyEditorsFixture::ArmyEditorsFixture() = default;
ArmyEditorsFixture::~ArmyEditorsFixture() = default;

void ArmyEditorsFixture::SetUp() {
    DevMenuFixture::SetUp();
    meta_ = std::make_unique<UiTests::SquadCardMeta>(
        // An id past those that granting every displayed troop hands out.
        Meta::Army::SquadData(941, "footman", 1, -1),
        std::vector<std::pair<std::string, std::string>>{{"heroLevel", WithThirtyLevels("heroLevel", "ember_knight")},
                                                         {"troopsLevel", TroopLevels()},
                                                         {"troops", WolfWithoutIcon()}});
    // Cheats and the recorder are in place before the menu opens, so the panels meet both from
    // their first showing.
    SetCheats(true);
    payloads_ = std::make_shared<PayloadRecorder>();
    payloads_->journalLength = [this] { return Journal().size(); };
    Client::ServiceLocator::Instance().Register<Meta::Managers::IAnalyticsManager>(payloads_);
    menu_ = &OpenMenu(8);
    // Taken after the menu has opened, so commands and console lines caused by opening it do not
    // count as the test's own.
    start_ = Journal().size();
    consoleStart_ = Engine().ConsoleLines().size();
}

std::vector<std::string> ArmyEditorsFixture::Logged() const {
    std::vector<std::string> lines;
    const auto all = engine_->ConsoleLines();
    for (size_t i = consoleStart_; i < all.size(); ++i) lines.push_back(all[i].Text);
    return lines;
}

void ArmyEditorsFixture::TearDown() {
    // Taken down in the reverse order of SetUp: the meta first, then what the base fixture built.
    meta_.reset();
    DevMenuFixture::TearDown();
}

void ArmyEditorsFixture::SetCheats(bool allowed) {
    meta_->Locator().GetInstance<Client::AuthFlagsService>()->SetFlags(allowed ? 8 : 0);
}

std::vector<std::pair<std::string, std::string>> ArmyEditorsFixture::Journal() const {
    std::vector<std::pair<std::string, std::string>> records;
    for (const auto& record : meta_->Locator().GetInstance<Client::JournalContainer>()->GetJournal()) {
        records.emplace_back(record->CommandType, record->CommandData);
    }
    return records;
}

std::vector<std::pair<std::string, std::string>> ArmyEditorsFixture::Sent() const {
    // Both iterators must come from one named copy, as Journal() returns a new vector on each
    // call. With three records at opening and five now, the last two are returned.
    auto all = Journal();
    return {all.begin() + static_cast<std::ptrdiff_t>(start_), all.end()};
}

Platform::SceneNode& ArmyEditorsFixture::Panel(const char* name) {
    return At(*menu_, std::string("Content/Panels/") + name);
}

void ArmyEditorsFixture::ShowPanel(const char* name) {
    Engine().SetActive(Panel(name), true);
    RunFrames(1);  // rows of an earlier showing leave at the end of the frame
}

void ArmyEditorsFixture::Hide(const char* name) { Engine().SetActive(Panel(name), false); }

void ArmyEditorsFixture::Click(const char* panel, const char* button) {
    At(Panel(panel), button).GetComponent<Client::UIButton>()->PerformNormalClick();
}

void ArmyEditorsFixture::Type(const char* panel, const char* field, const std::string& text) {
    At(Panel(panel), field).GetComponent<Platform::InputField>()->SetText(text);
}

Platform::Dropdown& ArmyEditorsFixture::Drop(const char* panel, const char* name) {
    return *At(Panel(panel), name).GetComponent<Platform::Dropdown>();
}

// Hidden parts are left out rather than read as blank: a row named A with count 10 and level 3
// reads `A 10 L3`, and with its count hidden `A L3`.
std::string ArmyEditorsFixture::Describe(Platform::SceneNode& row) {
    std::string text = At(row, "Name").GetComponent<Platform::Label>()->Text();
    if (At(row, "Count").ActiveSelf()) text += " " + At(row, "Count").GetComponent<Platform::Label>()->Text();
    if (At(row, "LevelContainer").ActiveSelf()) {
        text += " L" + At(row, "LevelContainer/Level").GetComponent<Platform::Label>()->Text();
    }
    return text;
}

std::vector<std::string> ArmyEditorsFixture::Rows(const char* panel, const char* list) {
    std::vector<std::string> rows;
    for (const auto& child : At(Panel(panel), list).Children()) {
        if (Shown(*child)) rows.push_back(Describe(*child));
    }
    return rows;
}

std::vector<std::string> ArmyEditorsFixture::Keys(const char* panel, const char* list) {
    std::vector<std::string> keys;
    for (const auto& child : At(Panel(panel), list).Children()) {
        if (Shown(*child)) keys.push_back(child->GetComponent<UICheatsEditorSquadsElement>()->Squad()->Key());
    }
    return keys;
}

// Clicks the first shown row with the key and returns at once, so the children are not walked
// further after the handler has run. A missing row is recorded as a failure, but the test carries
// on.
void ArmyEditorsFixture::ClickRow(const char* panel, const char* list, const std::string& key) {
    for (const auto& child : At(Panel(panel), list).Children()) {
        auto row = child->GetComponent<UICheatsEditorSquadsElement>();
        if (Shown(*child) && row->Squad()->Key() == key) {
            Platform::PointerEventData data;
            row->OnPointerClick(data);
            return;
        }
    }
    ADD_FAILURE() << "no row for " << key;
}

void ArmyEditorsFixture::ClickRowAt(const char* panel, const char* list, size_t index) {
    size_t shown = 0;
    for (const auto& child : At(Panel(panel), list).Children()) {
        if (!Shown(*child)) continue;
        // The index counts shown rows only: if the first child is hidden, index 0 means the second
        // child. This keeps it in step with the positions in Rows and Keys.
        if (shown++ == index) {
            Platform::PointerEventData data;
            child->GetComponent<UICheatsEditorSquadsElement>()->OnPointerClick(data);
            return;
        }
    }
    ADD_FAILURE() << "no row " << index;
}

}  // namespace DevTools::Tests
