/*
 * Lets a developer replace the current save with a stored dump or pasted text, or upload a save
 * file as a chosen type. The editor filters dump names into content_, and the list's callbacks
 * copy entries from it into reusable rows. Row clicks and the raw text button ask for confirmation
 * before CheatSaveUtils does the loading. The sender works apart from them, mapping a dropdown
 * index to a save type and starting an upload whose failure ends in the log.
 */
#include "tools/dev/SavePanels.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "client/core/LogManager.h"
#include "client/core/Task.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/UIButton.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "records/MetaSaveDataList.h"
#include "tools/dev/CheatSaveUtils.h"
#include "tools/dev/CommandsReplayPanels.h"
#include "tools/dev/DevPanelKit.h"
#include "tools/dev/UICheatsSaveToFiles.h"
#include "tools/dev/UserOverridePanel.h"

namespace DevTools {

namespace {

// The dialog title, Russian for "Confirmation".
constexpr const char* ConfirmationCaption = "Подтверждение";
// Russian for "The save will be replaced with {0}. The game will be closed."; {0} takes the dump
// name or the name used for pasted text.
constexpr const char* ReplaceMessage = "Сохранение будет заменено на {0}. Игра будет закрыта.";

std::shared_ptr<Client::ILog> SenderLogger() {
    static const auto logger = Client::LogManager::GetLogger<UICheatsSaveSender>();
    return logger;
}

// The parameters are taken by value because a coroutine can outlive the caller's statement, and
// references to the caller's temporaries would then dangle. The exception is caught here because
// the click handler does not await the task and would not see it.
Client::Tasks::Task<void> SendAndLog(std::string path, std::type_index type) {
    try {
        co_await UICheatsSaveToFiles::UploadSave(std::move(path), type);
    } catch (...) {
        SenderLogger()->Error(std::current_exception(), "The save upload failed");
    }
}

}  // namespace

// ---- Save editor row -------------------------------------------------------------------------

UICheatsEditorSaveElement::UICheatsEditorSaveElement() : Client::UIBase(Platform::ComponentUpdates::None) {}

UICheatsEditorSaveElement::~UICheatsEditorSaveElement() = default;

void UICheatsEditorSaveElement::Initialize() {
    if (auto button = button_.lock()) button->OnClick.Subscribe([this] { ButtonClicked(); });
}

// Rows are reused for different dumps, so the name and the colours for either parity are set on
// each call, leaving nothing from the entry shown before.
void UICheatsEditorSaveElement::SetContent(const std::string& dumpName, bool isEven) {
    dumpName_ = dumpName;
    if (auto caption = captionTitle_.lock()) {
        caption->SetText(dumpName);
        caption->SetColor(isEven ? evenColor_ : oddColor_);
    }
    if (auto sprite = buttonSprite_.lock()) sprite->SetColor(isEven ? evenSpriteColor_ : oddSpriteColor_);
}

void UICheatsEditorSaveElement::ButtonClicked() {
    // Copied so that the dialog loads the dump it named, even if the list gives this row another
    // entry before the answer comes.
    const std::string name = dumpName_;
    DevPanelKit::AskConfirmation(ConfirmationCaption, Ember::Format(ReplaceMessage, name),
                                 [name] { CheatSaveUtils::LoadFromDump(name); });
}

const Platform::SerializedMembers<UICheatsEditorSaveElement>& UICheatsEditorSaveElement::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorSaveElement>;
    static const M members{M::Member<&UICheatsEditorSaveElement::captionTitle_>("_captionTitle"),
                           M::Member<&UICheatsEditorSaveElement::button_>("_button"),
                           M::Member<&UICheatsEditorSaveElement::buttonSprite_>("_buttonSprite"),
                           M::Member<&UICheatsEditorSaveElement::oddSpriteColor_>("_oddSpriteColor"),
                           M::Member<&UICheatsEditorSaveElement::oddColor_>("_oddColor"),
                           M::Member<&UICheatsEditorSaveElement::evenSpriteColor_>("_evenSpriteColor"),
                           M::Member<&UICheatsEditorSaveElement::evenColor_>("_evenColor")};
    return members;
}

// ---- Save editor -----------------------------------------------------------------------------

UICheatsEditorSave::UICheatsEditorSave() : Platform::Component(Platform::ComponentUpdates::None) {}

UICheatsEditorSave::~UICheatsEditorSave() = default;

// The handlers are attached once and stay attached while the panel is hidden, so each one checks
// shown_ before acting.
void UICheatsEditorSave::OnCreate() {
    if (auto raw = rawTextButton_.lock()) raw->OnClick.Subscribe([this] {
            if (shown_) RawTextButtonClicked();
        });
    if (auto expand = buttonExpand_.lock()) expand->OnClick.Subscribe([this] {
            if (shown_) ExpandButtonClicked();
        });
    if (auto input = inputField_.lock()) input->AddOnValueChanged([this](const std::string& text) {
            if (shown_) UpdateContent(text);
        });
}

// Refills the list on each showing, so dumps added since the last one appear. The filter text left
// in the field still applies.
void UICheatsEditorSave::OnEnable() {
    shown_ = true;
    auto input = inputField_.lock();
    UpdateContent(input ? input->Text() : std::string());
}

void UICheatsEditorSave::OnDisable() { shown_ = false; }

// Keeps the names that contain the filter, comparing both in lower case: "Boss" finds
// "old_boss_2". An empty filter is found in any name, so the whole list stays.
void UICheatsEditorSave::UpdateContent(const std::string& inputText) {
    const std::string filter = DevPanelKit::ToLower(inputText);
    content_.clear();
    for (auto& entry : CheatSaveUtils::GetDumpEntries()) {
        if (DevPanelKit::ToLower(entry).find(filter) != std::string::npos) content_.push_back(std::move(entry));
    }
    std::sort(content_.begin(), content_.end());
    // content_ has to be filtered and sorted by now, since the callbacks read it by data index and
    // its size sets the number of entries.
    DevPanelKit::FillList(
        infinityScroll_, DevPanelKit::Rows(infinityElements_), content_.size(),
        [this](int32_t index, int32_t dataIndex) { OnElementEnabled(index, dataIndex); },
        [this](int32_t index) { OnElementDisabled(index); });
}

// The two indexes differ: index picks the row widget and dataIndex the entry. With index 2 and
// dataIndex 7, row 2 shows content_[7] in the odd colours. Taking the parity from dataIndex keeps
// an entry's shade the same whichever row displays it.
void UICheatsEditorSave::OnElementEnabled(int32_t index, int32_t dataIndex) {
    auto element = DevPanelKit::RowAt(infinityElements_, index);
    // A data index outside the current list leaves the row as it is, which protects the access
    // below.
    if (!element || dataIndex < 0 || static_cast<size_t>(dataIndex) >= content_.size()) return;
    element->SetContent(content_[static_cast<size_t>(dataIndex)], dataIndex % 2 == 0);
    element->SetVisibility(true);
}

void UICheatsEditorSave::OnElementDisabled(int32_t index) {
    if (auto element = DevPanelKit::RowAt(infinityElements_, index)) element->SetVisibility(false);
}

void UICheatsEditorSave::RawTextButtonClicked() {
    auto input = rawTextInputField_.lock();
    // The text is read at the click and captured by value, so later edits to the field do not
    // change what is loaded on confirmation.
    const std::string raw = input ? input->Text() : std::string();
    DevPanelKit::AskConfirmation(ConfirmationCaption, Ember::Format(ReplaceMessage, PastedDocumentName),
                                 [raw] { CheatSaveUtils::LoadFromJsomStringAsync(raw); });
}

void UICheatsEditorSave::ExpandButtonClicked() {
    if (Platform::SceneNode* panel = expandedPanel_.Get()) {
        // The new state comes from the node itself, so there is no separate flag to keep in step
        // if something else shows or hides the panel.
        Platform::Engine::Current()->SetActive(*panel, !panel->ActiveSelf());
    }
}

const Platform::SerializedMembers<UICheatsEditorSave>& UICheatsEditorSave::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorSave>;
    static const M members{M::Member<&UICheatsEditorSave::infinityScroll_>("_infinityScroll"),
                           M::Member<&UICheatsEditorSave::infinityElements_>("_infinityElements"),
                           M::Member<&UICheatsEditorSave::rawTextButton_>("_rawTextButton"),
                           M::Member<&UICheatsEditorSave::buttonExpand_>("_buttonExpand"),
                           M::Member<&UICheatsEditorSave::expandedPanel_>("_expandedPanel"),
                           M::Member<&UICheatsEditorSave::rawTextInputField_>("_rawTextInputField"),
                           M::Member<&UICheatsEditorSave::inputField_>("_inputField")};
    return members;
}

// ---- Save sender -----------------------------------------------------------------------------

UICheatsSaveSender::UICheatsSaveSender() : Platform::Component(Platform::ComponentUpdates::None) {}

UICheatsSaveSender::~UICheatsSaveSender() = default;

// Lists the registered save types by short name and remembers which type stands behind each
// dropdown position, so that ButtonSendClicked can go from index to type.
void UICheatsSaveSender::OnCreate() {
    std::vector<std::pair<std::string, std::type_index>> types;
    for (const auto& type : Meta::Managers::SaveData::MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        types.emplace_back(std::string(Ember::ShortTypeName(type.FullName)), type.Type);
    }
    // Sorted before the indexes are given out, because the map and the options must share one
    // order. Types with equal short names keep their registration order.
    std::stable_sort(types.begin(), types.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> options;
    for (const auto& [name, type] : types) {
        // The size before the push is the position this name is about to take: 0 for the first
        // type, 1 for the second. Pushing the name first would shift every key by one.
        contents_.emplace(static_cast<int32_t>(options.size()), type);
        options.push_back(name);
    }
    if (auto dropdown = dropdownSaveType_.lock()) dropdown->SetOptions(std::move(options));
    if (auto send = buttonSend_.lock()) send->OnClick.Subscribe([this] { ButtonSendClicked(); });
}

void UICheatsSaveSender::ButtonSendClicked() {
    auto dropdown = dropdownSaveType_.lock();
    // A missing dropdown counts as index 0, the first type by name; an index without a type, as
    // when none is registered, sends nothing.
    const auto found = contents_.find(dropdown ? dropdown->Value() : 0);
    if (found == contents_.end()) return;
    auto input = inputFieldFilePath_.lock();
    // The click does not wait for the upload, and the cast marks the task as deliberately unused.
    static_cast<void>(SendAndLog(input ? input->Text() : std::string(), found->second));
}

const Platform::SerializedMembers<UICheatsSaveSender>& UICheatsSaveSender::Serialized() {
    using M = Platform::SerializedMembers<UICheatsSaveSender>;
    static const M members{M::Member<&UICheatsSaveSender::inputFieldFilePath_>("_inputFieldFilePath"),
                           M::Member<&UICheatsSaveSender::dropdownSaveType_>("_dropdownSaveType"),
                           M::Member<&UICheatsSaveSender::buttonSend_>("_buttonSend")};
    return members;
}

void RegisterSaveToolTypes() {
    static std::once_flag once;
    // Repeated or concurrent calls register the types a single time. If a registration throws, the
    // flag stays unset and the next call runs the whole list again. Panels from other headers are
    // registered here too, so a new one in this group needs its own line.
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UICheatsSaveToFiles>();
        Platform::ResourceTypes::Register<UICheatsEditorSave>();
        Platform::ResourceTypes::Register<UICheatsEditorSaveElement>();
        Platform::ResourceTypes::Register<UICheatsSaveSender>();
        Platform::ResourceTypes::Register<UICheatsEditorUserOverride>();
        Platform::ResourceTypes::Register<UICheatsEditorUserOverrideElement>();
        Platform::ResourceTypes::Register<UICheatsCommandsReplay>();
        Platform::ResourceTypes::Register<UICheatsCommandsReplayItem>();
        Platform::ResourceTypes::Register<UICheatsCommandsReplayRecorder>();
    });
}

}  // namespace DevTools
