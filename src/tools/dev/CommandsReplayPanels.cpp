/*
 * Records developer commands, keeps them as named replays and plays them back. The recorder
 * filters commands by type and, on save, raises an event with the name and JSON text; the list
 * subscribes to it through the recorder and stores the text with the replay service. The list
 * builds one row per stored replay and rebuilds them all after each save or delete. A row plays
 * its replay through a coroutine that runs one record per frame. Recording and playback consult
 * the same table of developer commands, built from the command catalogue at first use.
 */
#include "tools/dev/CommandsReplayPanels.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceLocator.h"
#include "client/core/Task.h"
#include "client/persistence/replay/CommandReplayService.h"
#include "client/persistence/replay/CommandsReplayer.h"
#include "client/ui/framework/UIButton.h"
#include "client/util/ScenePools.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/app/DeviceServices.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "records/CommandCatalogue.h"
#include "records/cheats/CheatCommandAttribute.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

namespace {

using Client::Tasks::Task;

// All the panels here log under the list's type, so messages from playback and from the recorder
// appear under that name too.
std::shared_ptr<Client::ILog> Logger() {
    static const auto logger = Client::LogManager::GetLogger<UICheatsCommandsReplay>();
    return logger;
}

// Two views of one catalogue: the recorder asks by C++ type, playback by journal name. The map's
// keys are views, so the CommandName strings must outlive the table.
struct CatalogueMarks {
    std::unordered_set<std::type_index> cheatTypes;
    // Journal name -> whether its type is a developer command.
    std::unordered_map<std::string_view, bool> names;
};

// The argument serves only to deduce the command types; its value is never read.
template <class... Commands>
CatalogueMarks MarksOf(const Meta::CommandProcessor::CommandList<Commands...>&) {
    using Meta::CommandProcessor::Commands::Cheats::HasCheatCommandAttribute;
    // Both folds run in catalogue order. If two types shared a name and only the first were a
    // developer command, the name would map to true, while cheatTypes would still tell the two
    // types apart.
    CatalogueMarks marks;
    ((HasCheatCommandAttribute<Commands> ? static_cast<void>(marks.cheatTypes.insert(typeid(Commands)))
                                         : static_cast<void>(0)),
     ...);
    // emplace keeps the first, as the replayer's table does.
    (marks.names.emplace(std::string_view(Commands::CommandName), HasCheatCommandAttribute<Commands>), ...);
    return marks;
}

// Built once, read only afterwards.
const CatalogueMarks& Marks() {
    static const CatalogueMarks marks = MarksOf(Meta::CommandProcessor::CommandCatalogue{});
    return marks;
}

// A name refused before a file is touched; true when it may name a replay file.
bool CheckReplayName(const std::string& name) {
    if (DevPanelKit::IsPlainName(name)) return true;
    Logger()->Error("A replay name is a plain file name: '" + name + "'");
    DevPanelKit::ShowHint("Invalid name");
    return false;
}

// Owns what it needs: the row may be gone before the playback ends.
Task<void> PlayBack(std::vector<Client::CommandsReplay::CommandRecord> records) {
    // Gives up the current frame before the first command runs, so playback does not start inside
    // the click handler.
    co_await Client::Tasks::NextFrame();
    Client::CommandsReplayRoutine routine(records, Client::ServiceLocator::Instance());
    // The counter has to stay in step with the routine, one MoveNext per record. With three
    // records, passes 0 to 2 play them and the false on pass 3 shows "Done"; a false on pass 1
    // shows "Failed". An empty replay gets its false on pass 0 and counts as done.
    for (size_t next = 0;; ++next) {
        if (next < records.size()) {
            // Names outside the catalogue pass this check on purpose of the condition: they are
            // left to the routine, which ends early on them. Only a known command that is no
            // developer command stops the replay here, before it runs; commands played in earlier
            // frames stay applied.
            const std::string& name = records[next].CommandName;
            // Playback runs developer commands only, as the recorder keeps only those.
            if (IsCataloguedCommandName(name) && !IsCheatCommandName(name)) {
                Logger()->Error("Not a developer command, the replay ends: " + name);
                DevPanelKit::ShowHint("Failed");
                co_return;
            }
        }
        bool more = false;
        try {
            more = routine.MoveNext();
        } catch (...) {
            Logger()->Error(std::current_exception(), "The replay's command failed");
            co_return;
        }
        if (!more) {
            // Ended before its last record: a name that matched no command.
            DevPanelKit::ShowHint(next < records.size() ? "Failed" : "Done");
            co_return;
        }
        co_await Client::Tasks::NextFrame();
    }
}

}  // namespace

// Matches the exact type: a class derived from a developer command counts only if it is in the
// catalogue with the attribute itself.
bool IsCheatCommandType(std::type_index commandType) { return Marks().cheatTypes.contains(commandType); }

// False both for an ordinary command and for an unknown name; IsCataloguedCommandName tells these
// two cases apart.
bool IsCheatCommandName(std::string_view commandName) {
    const auto found = Marks().names.find(commandName);
    return found != Marks().names.end() && found->second;
}

bool IsCataloguedCommandName(std::string_view commandName) { return Marks().names.contains(commandName); }

// ---- Row -------------------------------------------------------------------------------------

UICheatsCommandsReplayItem::UICheatsCommandsReplayItem() : Platform::Component(Platform::ComponentUpdates::None) {}

UICheatsCommandsReplayItem::~UICheatsCommandsReplayItem() = default;

void UICheatsCommandsReplayItem::OnCreate() {
    if (auto apply = applyButton_.lock()) apply->OnClick.Subscribe([this] { Apply(); });
    if (auto copy = copyButton_.lock()) copy->OnClick.Subscribe([this] { Copy(); });
    if (auto remove = deleteButton_.lock()) remove->OnClick.Subscribe([this] { Delete(); });
}

// Takes ownership of the replay. Null is allowed: it empties the label and turns Apply, Copy and
// Delete into no-ops.
void UICheatsCommandsReplayItem::SetContent(std::unique_ptr<Client::CommandsReplay> replay) {
    replay_ = std::move(replay);
    const std::string name = replay_ ? replay_->Name : std::string();
    if (auto label = name_.lock()) label->SetText(name);
    // Names the node after the replay, so a replay called "boss" appears in the scene as "item:
    // boss".
    if (Platform::SceneNode* node = Node()) node->SetName("item: " + name);
}

void UICheatsCommandsReplayItem::Apply() {
    if (!replay_) return;
    DevPanelKit::ShowHint("Working");
    // The records are passed by value and the task is dropped, so playback continues without the
    // row.
    static_cast<void>(PlayBack(replay_->Records()));
}

void UICheatsCommandsReplayItem::Copy() {
    if (replay_) Platform::DeviceServices::Current()->SetClipboard(replay_->ToJson());
}

// Only reports the name. The list removes the stored replay and rebuilds its rows, this one
// included.
void UICheatsCommandsReplayItem::Delete() {
    if (replay_) OnDelete.Raise(replay_->Name);
}

const Platform::SerializedMembers<UICheatsCommandsReplayItem>& UICheatsCommandsReplayItem::Serialized() {
    using M = Platform::SerializedMembers<UICheatsCommandsReplayItem>;
    static const M members{M::Member<&UICheatsCommandsReplayItem::name_>("_name"),
                           M::Member<&UICheatsCommandsReplayItem::applyButton_>("_applyButton"),
                           M::Member<&UICheatsCommandsReplayItem::copyButton_>("_copyButton"),
                           M::Member<&UICheatsCommandsReplayItem::deleteButton_>("_deleteButton")};
    return members;
}

// ---- List ------------------------------------------------------------------------------------

UICheatsCommandsReplay::UICheatsCommandsReplay() : Platform::Component(Platform::ComponentUpdates::None) {}

UICheatsCommandsReplay::~UICheatsCommandsReplay() = default;

void UICheatsCommandsReplay::OnCreate() {
    // Fetches the service early; the result is not needed here, as later users call Service again.
    Service();
    if (auto paste = pasteButton_.lock()) paste->OnClick.Subscribe([this] { Paste(); });
    if (auto up = scrollUpButton_.lock()) up->OnClick.Subscribe([this] { Scroll(true); });
    if (auto down = scrollDownButton_.lock()) down->OnClick.Subscribe([this] { Scroll(false); });
    if (auto close = closeButton_.lock()) close->OnClick.Subscribe([this] { Close(); });
}

// Looks the service up on first need and keeps it. A failed lookup is not remembered, so the next
// call tries again; callers must handle null.
Client::CommandReplayService* UICheatsCommandsReplay::Service() {
    // The recorder may store a replay before the list was ever shown.
    if (!commandReplayService_) {
        commandReplayService_ = Client::ServiceLocator::Instance().GetInstance<Client::CommandReplayService>();
    }
    return commandReplayService_.get();
}

void UICheatsCommandsReplay::OnEnable() {
    // Has to run before Reload, which reads the stored replays.
    if (Service() != nullptr) commandReplayService_->InitReplays();
    Reload();
    // Set after the rows are rebuilt, so the starting position applies to the new content.
    if (auto scroll = scroll_.lock()) scroll->SetVerticalNormalizedPosition(defaultScrollVertPosition_);
}

// Throws all rows away and builds them anew, so the list always mirrors the service. Without a
// service or a row template it stays empty.
void UICheatsCommandsReplay::Reload() {
    Clear();
    if (Service() == nullptr || !itemTemplate_) return;
    for (auto& replay : commandReplayService_->GetAllReplays()) {
        // Rows are keyed by name: of two replays with the same name, the first one returned gets
        // the row and the other is skipped.
        if (replays_.contains(replay->Name)) continue;
        auto item = Client::Detail::FirstComponent<UICheatsCommandsReplayItem>(
            Platform::Engine::Current()->Instantiate(*itemTemplate_, listRoot_.Get()));
        if (!item) continue;
        const std::string name = replay->Name;
        replays_.emplace(name, item);
        // The replay moves into the row here and must not be used afterwards in this pass.
        item->SetContent(std::move(replay));
        item->OnDelete.Subscribe([this](const std::string& itemName) { Delete(itemName); });
    }
}

void UICheatsCommandsReplay::Clear() {
    // The map holds weak pointers, so rows already destroyed elsewhere are skipped. The map is
    // emptied only after the loop, as the loop walks it.
    for (const auto& [name, row] : replays_) {
        if (auto item = row.lock(); item && item->Node() != nullptr) Platform::Engine::Current()->Destroy(*item->Node());
    }
    replays_.clear();
}

// Reached from Paste and from the recorder's event, possibly before the list was ever enabled, so
// it cannot rely on OnEnable having prepared the service.
void UICheatsCommandsReplay::SaveReplay(const std::string& itemName, const std::string& data) {
    if (!CheckReplayName(itemName) || Service() == nullptr) return;
    // Once per service: the folder exists from here on.
    commandReplayService_->InitReplays();
    commandReplayService_->SaveReplay(itemName, data);
    Reload();
}

// The name is checked here as well, since it comes from a stored replay's content and not from
// code.
void UICheatsCommandsReplay::Delete(const std::string& itemName) {
    if (!CheckReplayName(itemName) || Service() == nullptr) return;
    commandReplayService_->Delete(itemName);
    Reload();
}

void UICheatsCommandsReplay::Paste() {
    const std::string text = Platform::DeviceServices::Current()->Clipboard();
    Client::CommandsReplay replay;
    try {
        // Parsing serves as a check and supplies the name. What gets stored is the clipboard text
        // itself, not a rewritten form of it.
        replay.FromJson(text);
    } catch (...) {
        Logger()->Error(std::current_exception(), "The clipboard holds no replay");
        return;
    }
    SaveReplay(replay.Name, text);
}

void UICheatsCommandsReplay::Scroll(bool up) {
    // Also keeps the division below from dividing by zero.
    if (replays_.empty()) return;
    auto scroll = scroll_.lock();
    if (!scroll) return;
    // One click moves by one row's share of the normalized range: with 4 rows the step is 0.25, so
    // scrolling up from 0.5 asks for 0.75.
    const float step = 1.0f / static_cast<float>(replays_.size());
    scroll->SetVerticalNormalizedPosition(scroll->VerticalNormalizedPosition() + (up ? step : -step));
}

void UICheatsCommandsReplay::Close() {
    if (Platform::SceneNode* node = Node()) Platform::Engine::Current()->SetActive(*node, false);
}

const Platform::SerializedMembers<UICheatsCommandsReplay>& UICheatsCommandsReplay::Serialized() {
    using M = Platform::SerializedMembers<UICheatsCommandsReplay>;
    static const M members{M::Member<&UICheatsCommandsReplay::itemTemplate_>("_itemTemplate"),
                           M::Member<&UICheatsCommandsReplay::listRoot_>("_listRoot"),
                           M::Member<&UICheatsCommandsReplay::scroll_>("_scroll"),
                           M::Member<&UICheatsCommandsReplay::defaultScrollVertPosition_>("_defaultScrollVertPosition"),
                           M::Member<&UICheatsCommandsReplay::pasteButton_>("_pasteButton"),
                           M::Member<&UICheatsCommandsReplay::scrollUpButton_>("_scrollUpButton"),
                           M::Member<&UICheatsCommandsReplay::scrollDownButton_>("_scrollDownButton"),
                           M::Member<&UICheatsCommandsReplay::closeButton_>("_closeButton")};
    return members;
}

// ---- Recorder --------------------------------------------------------------------------------

UICheatsCommandsReplayRecorder::UICheatsCommandsReplayRecorder()
    : Platform::Component(Platform::ComponentUpdates::None) {}

UICheatsCommandsReplayRecorder::~UICheatsCommandsReplayRecorder() = default;

void UICheatsCommandsReplayRecorder::OnCreate() {
    // Start and save are held as nodes, because UpdateState shows and hides them whole; their
    // button component is looked up here. A handle without a node or button is skipped.
    const auto bind = [](const Platform::NodeHandle& handle, std::function<void()> action) {
        if (Platform::SceneNode* node = handle.Get()) {
            if (auto button = node->GetComponent<Client::UIButton>()) button->OnClick.Subscribe(std::move(action));
        }
    };
    bind(startButton_, [this] { StartRecording(); });
    bind(saveButton_, [this] { StopAndSave(); });
    if (auto cancel = cancelButton_.lock()) cancel->OnClick.Subscribe([this] { Cancel(); });
    if (!replayList_.expired()) {
        // Captures a weak pointer so that the event does not keep the list alive. The subscription
        // is made once, so a list assigned to the field later would receive nothing.
        RecordingFinished.Subscribe([weak = replayList_](const std::string& name, const std::string& data) {
            if (auto target = weak.lock()) target->SaveReplay(name, data);
        });
    }
}

void UICheatsCommandsReplayRecorder::OnEnable() { UpdateState(); }

// Shows exactly one of the two buttons, save while recording and start otherwise. Each method that
// starts or stops a recording has to call it afterwards.
void UICheatsCommandsReplayRecorder::UpdateState() {
    const bool recording = replay_.IsRecording();
    if (Platform::SceneNode* save = saveButton_.Get()) Platform::Engine::Current()->SetActive(*save, recording);
    if (Platform::SceneNode* start = startButton_.Get()) Platform::Engine::Current()->SetActive(*start, !recording);
}

// Decides by type alone and ignores the second argument.
bool UICheatsCommandsReplayRecorder::CheatCommandFilter(std::type_index commandType, const std::string&) {
    return IsCheatCommandType(commandType);
}

void UICheatsCommandsReplayRecorder::StartRecording() {
    // A second start must not disturb the recording in progress.
    if (replay_.IsRecording()) return;
    replay_.StartRecording(&CheatCommandFilter);
    UpdateState();
}

// Stops first and then drops what was collected, so no command can be recorded after the reset.
// The typed name stays in the field.
void UICheatsCommandsReplayRecorder::Cancel() {
    replay_.StopRecording();
    replay_.Reset();
    DevPanelKit::ShowHint("Cancelled");
    UpdateState();
}

void UICheatsCommandsReplayRecorder::StopAndSave() {
    auto input = nameInput_.lock();
    const std::string name = input ? input->Text() : std::string();
    // An empty name is refused with its own hint, and the recording goes on.
    if (name.empty()) {
        DevPanelKit::ShowHint("Name");
        return;
    }
    // Refused before the recording stops, so it goes on.
    if (!CheckReplayName(name)) return;
    replay_.StopRecording();
    // Set before ToJson so that the exported text can carry the name; Paste takes the name from
    // such text.
    replay_.Name = name;
    if (replay_.HasData()) {
        // The text is made and handed out before Reset clears the recorded data; the other order
        // would export nothing.
        RecordingFinished.Raise(name, replay_.ToJson());
        replay_.Reset();
        if (input) input->SetText("");
        DevPanelKit::ShowHint("Done");
    } else {
        // Nothing was recorded, so no event is raised and the name stays in the field for another
        // try.
        DevPanelKit::ShowHint("Empty");
    }
    UpdateState();
}

const Platform::SerializedMembers<UICheatsCommandsReplayRecorder>& UICheatsCommandsReplayRecorder::Serialized() {
    using M = Platform::SerializedMembers<UICheatsCommandsReplayRecorder>;
    // The strings are the names given to the serializer and are independent of the C++ field
    // names, so renaming a field does not require changing its string.
    static const M members{M::Member<&UICheatsCommandsReplayRecorder::nameInput_>("_nameInput"),
                           M::Member<&UICheatsCommandsReplayRecorder::startButton_>("_startButton"),
                           M::Member<&UICheatsCommandsReplayRecorder::saveButton_>("_saveButton"),
                           M::Member<&UICheatsCommandsReplayRecorder::cancelButton_>("_cancelButton"),
                           M::Member<&UICheatsCommandsReplayRecorder::replayList_>("_replayList")};
    return members;
}

}  // namespace DevTools
