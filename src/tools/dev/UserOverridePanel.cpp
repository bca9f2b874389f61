/*
 * Keeps a list of user names as JSON in the device preferences and switches the game to one of
 * them. Showing the panel loads the record and draws the dropdown and history rows from it; adding
 * or removing a name changes the record in memory and draws again; hiding the panel or quitting
 * writes it back. To switch users, the panel and a history row both ask first and then go through
 * WriteOverride, but only the panel's path adds to the history and quits. SelectedUser is the
 * shared check that every action on the chosen name passes first.
 */
#include "tools/dev/UserOverridePanel.h"

#include <algorithm>
#include <utility>

#include "base/Exceptions.h"
#include "client/core/LogManager.h"
#include "client/net/AuthManager.h"
#include "client/ui/framework/UIButton.h"
#include "platform/Application.h"
#include "platform/DevicePreferences.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

namespace {

constexpr const char* ConfirmationCaption = "Подтверждение";

std::shared_ptr<Client::ILog> Logger() {
    static const auto logger = Client::LogManager::GetLogger<UICheatsEditorUserOverride>();
    return logger;
}

std::string ChangeMessage(const std::string& user) {
    return "Игрок будет изменен на " + user + ". Игра должна быть перезапущена.";
}

}  // namespace

// Only writes the two values: it neither quits nor touches the history, so a caller that needs
// either does it itself, as the panel's WriteUserOverride does.
void WriteOverride(const std::string& user) {
    Client::Net::AuthManager::WriteAccessToken("");
    Platform::Preferences::Current()->SetString(Client::Net::AuthManager::AuthManagerOverrideKey, user);
}

std::string UICheatsEditorUserOverrideContents::ToJson() const { return Meta::Records::Json::Write(*this); }

// Only Ember exceptions from the reader become an empty result; anything else, such as a failed
// allocation, still reaches the caller.
std::optional<UICheatsEditorUserOverrideContents> UICheatsEditorUserOverrideContents::FromJson(std::string_view text) {
    try {
        return Meta::Records::Json::Read<UICheatsEditorUserOverrideContents>(text);
    } catch (const Ember::Exception&) {
        return std::nullopt;
    }
}

// ---- History row -----------------------------------------------------------------------------

UICheatsEditorUserOverrideElement::UICheatsEditorUserOverrideElement()
    : Client::UIComponentBase(Platform::ComponentUpdates::None) {}

UICheatsEditorUserOverrideElement::~UICheatsEditorUserOverrideElement() = default;

void UICheatsEditorUserOverrideElement::Initialize() {
    UIComponentBase::Initialize();
    OnClick.Subscribe([this] { ShowConfirmation(); });
}

// The caption is only shown, while userContent is what a click will write. The panel passes the
// same name for both.
void UICheatsEditorUserOverrideElement::SetContent(const std::string& caption, const std::string& userContent) {
    if (auto label = caption_.lock()) label->SetText(caption);
    userContent_ = userContent;
}

void UICheatsEditorUserOverrideElement::ShowConfirmation() {
    // The callback holds its own copy of the name, so the name in the message is the one written
    // even if the row is released to the pool or given other content while the question is open.
    DevPanelKit::AskConfirmation(ConfirmationCaption, ChangeMessage(userContent_),
                                 [user = userContent_] { WriteOverride(user); });
}

// Writes the name the row holds now, without asking; the click path goes through ShowConfirmation
// instead.
void UICheatsEditorUserOverrideElement::WriteUserOverride() { WriteOverride(userContent_); }

const Platform::SerializedMembers<UICheatsEditorUserOverrideElement>& UICheatsEditorUserOverrideElement::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorUserOverrideElement>;
    // receiveClicks_ is inherited, so it has to be listed here beside the row's own caption.
    static const M members{M::Member<&UICheatsEditorUserOverrideElement::receiveClicks_>("ReceiveClicks"),
                           M::Member<&UICheatsEditorUserOverrideElement::caption_>("_caption")};
    return members;
}

// ---- Panel -----------------------------------------------------------------------------------

UICheatsEditorUserOverride::UICheatsEditorUserOverride() : Platform::Component(Platform::ComponentUpdates::None) {}

UICheatsEditorUserOverride::~UICheatsEditorUserOverride() = default;

void UICheatsEditorUserOverride::OnCreate() {
    // Without a template there is no pool, and RefreshContent then stops before the history while
    // the rest of the panel still works.
    if (elementHistoryTemplate_) {
        poolHistory_ = std::make_unique<Client::ComponentObjectPoolSceneNodeUI<UICheatsEditorUserOverrideElement>>(
            elementHistoryTemplate_, rootHistory_.Get());
    }
    if (auto add = buttonAddUser_.lock()) add->OnClick.Subscribe([this] { ButtonAddUserClicked(); });
    if (auto remove = buttonRemoveUser_.lock()) remove->OnClick.Subscribe([this] { ButtonRemoveUserClicked(); });
    if (auto change = buttonChangeUser_.lock()) change->OnClick.Subscribe([this] { ButtonChangeUserClicked(); });
    if (auto clear = buttonClearOverride_.lock()) clear->OnClick.Subscribe([this] { ButtonClearOverrideClicked(); });
}

void UICheatsEditorUserOverride::OnEnable() {
    const std::string stored = Platform::Preferences::Current()->GetString(PlayerPrefsKey);
    // Nothing stored and unreadable text end the same way: the panel starts with an empty record,
    // which the next Store writes over the old text.
    const auto read = stored.empty() ? std::nullopt : UICheatsEditorUserOverrideContents::FromJson(stored);
    content_ = read.value_or(UICheatsEditorUserOverrideContents{});
    RefreshContent();
}

void UICheatsEditorUserOverride::OnDisable() { Store(); }

void UICheatsEditorUserOverride::Store() const {
    Platform::Preferences::Current()->SetString(PlayerPrefsKey, content_.ToJson());
}

void UICheatsEditorUserOverride::RefreshContent() {
    const auto& preferences = *Platform::Preferences::Current();
    // HasKey tells a missing override from a stored one, so "None" is shown only when the key is
    // absent.
    const std::string current = preferences.HasKey(Client::Net::AuthManager::AuthManagerOverrideKey)
                                    ? preferences.GetString(Client::Net::AuthManager::AuthManagerOverrideKey)
                                    : std::string("None");
    if (auto caption = captionCurrentUser_.lock()) caption->SetText("Current: [ " + current + " ]");
    if (auto dropdown = dropdownUsers_.lock()) {
        dropdown->ClearOptions();
        dropdown->SetOptions(content_.Users);
        // Set after the options, because the value is an index into the new list, and without
        // notifying, so a redraw does not look like a choice by the user.
        dropdown->SetValueWithoutNotify(content_.SelectedValue);
    }
    if (!poolHistory_) return;
    // Old rows go back before new ones are taken, so the pool can hand the same rows out again;
    // keeping them in historyRows_ is what makes this return possible.
    for (const auto& row : historyRows_) poolHistory_->Release(row);
    historyRows_.clear();
    for (const auto& entry : content_.History) {
        auto row = poolHistory_->Get();
        if (!row) continue;
        row->SetContent(entry, entry);
        historyRows_.push_back(std::move(row));
    }
}

// The returned pointer leads into content_.Users and is valid only until that list changes, so
// callers must copy the name or finish with it before they edit the list.
const std::string* UICheatsEditorUserOverride::SelectedUser() const {
    auto dropdown = dropdownUsers_.lock();
    // The dropdown's live value wins over the recorded one, which serves only when the dropdown is
    // gone.
    const int32_t index = dropdown ? dropdown->Value() : content_.SelectedValue;
    // The sign is tested before the cast, since -1 as size_t would be a huge number. With an empty
    // list even index 0 fails, as 0 >= 0.
    if (index < 0 || static_cast<size_t>(index) >= content_.Users.size()) {
        Logger()->Error(
            "Index was out of range. Must be non-negative and less than the size of the collection. (Parameter "
            "'index')");
        return nullptr;
    }
    return &content_.Users[static_cast<size_t>(index)];
}

// The name is checked before anything is changed, so a refused one leaves the list, the selection
// and the typed text as they were.
void UICheatsEditorUserOverride::ButtonAddUserClicked() {
    auto input = inputFieldNewUserName_.lock();
    const std::string name = input ? input->Text() : std::string();
    // The name becomes a save folder at the next start.
    if (!DevPanelKit::IsPlainName(name)) {
        Logger()->Error("A user override is a plain folder name: '" + name + "'");
        DevPanelKit::ShowHint("Invalid name");
        return;
    }
    if (std::find(content_.Users.begin(), content_.Users.end(), name) == content_.Users.end()) {
        content_.Users.push_back(name);
    }
    content_.SelectedValue = static_cast<int32_t>(content_.Users.size()) - 1;
    RefreshContent();
}

void UICheatsEditorUserOverride::ButtonRemoveUserClicked() {
    const std::string* user = SelectedUser();
    if (user == nullptr) return;
    // The position comes from the pointer's distance to the start of the list, so it must be taken
    // before erase moves the elements.
    const auto index = user - content_.Users.data();
    content_.Users.erase(content_.Users.begin() + index);
    // The selection moves to the name before the removed one: removing index 2 selects 1, and
    // removing index 0 gives max(-1, 0) = 0. An emptied list also keeps 0, which SelectedUser then
    // rejects.
    content_.SelectedValue = std::max<int32_t>(static_cast<int32_t>(index) - 1, 0);
    RefreshContent();
}

void UICheatsEditorUserOverride::ButtonChangeUserClicked() { ShowConfirmationToOverride(); }

void UICheatsEditorUserOverride::ShowConfirmationToOverride() {
    const std::string* user = SelectedUser();
    if (user == nullptr) return;
    DevPanelKit::AskConfirmation(ConfirmationCaption, ChangeMessage(*user), [this] { WriteUserOverride(); });
}

void UICheatsEditorUserOverride::WriteUserOverride() {
    const std::string* selected = SelectedUser();
    if (selected == nullptr) return;
    // A copy, so the name no longer depends on the list that the pointer leads into.
    const std::string user = *selected;
    WriteOverride(user);
    content_.History.push_back(user);
    // One name is added at a time, so dropping the oldest once is enough: an eleventh entry makes
    // the size 11 > 10 and the first goes. Repeated names are kept as separate entries.
    if (content_.History.size() > static_cast<size_t>(HistoryLength)) content_.History.erase(content_.History.begin());
    // Comes last, because Exit stores the record and the new history entry must already be in it.
    Exit();
}

void UICheatsEditorUserOverride::ButtonClearOverrideClicked() { ShowConfirmationToClear(); }

void UICheatsEditorUserOverride::ShowConfirmationToClear() {
    DevPanelKit::AskConfirmation(ConfirmationCaption, "Игрок будет изменен на Оригинал. Игра должна быть перезапущена.",
                                 [this] { ClearUserOverride(); });
}

void UICheatsEditorUserOverride::ClearUserOverride() {
    // The key is deleted rather than set to an empty string, since RefreshContent goes by the
    // key's presence. The user list and the history stay.
    Platform::Preferences::Current()->DeleteKey(Client::Net::AuthManager::AuthManagerOverrideKey);
    Client::Net::AuthManager::WriteAccessToken("");
    Exit();
}

void UICheatsEditorUserOverride::Exit() {
    // Stored now as well: the quit may end the process before the panel is hidden.
    Store();
    Platform::Application::Quit();
}

const Platform::SerializedMembers<UICheatsEditorUserOverride>& UICheatsEditorUserOverride::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorUserOverride>;
    static const M members{
        M::Member<&UICheatsEditorUserOverride::inputFieldNewUserName_>("_inputFieldNewUserName"),
        M::Member<&UICheatsEditorUserOverride::dropdownUsers_>("_dropdownUsers"),
        M::Member<&UICheatsEditorUserOverride::buttonAddUser_>("_buttonAddUser"),
        M::Member<&UICheatsEditorUserOverride::buttonRemoveUser_>("_buttonRemoveUser"),
        M::Member<&UICheatsEditorUserOverride::buttonChangeUser_>("_buttonChangeUser"),
        M::Member<&UICheatsEditorUserOverride::buttonClearOverride_>("_buttonClearOverride"),
        M::Member<&UICheatsEditorUserOverride::captionCurrentUser_>("_captionCurrentUser"),
        M::Member<&UICheatsEditorUserOverride::rootHistory_>("_rootHistory"),
        M::Member<&UICheatsEditorUserOverride::elementHistoryTemplate_>("_elementHistoryTemplate")};
    return members;
}

}  // namespace DevTools
