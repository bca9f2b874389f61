/*
 * Turns a pasted match token into an arena battle and keeps a short list of earlier tokens. The
 * panel hands the edited token to its current element. A click on that element starts the battle
 * through the element's own subscription and also makes the panel record the token. History rows
 * are the same element type, so a click on one goes through the same battle call but records
 * nothing. The token list is loaded from the device preferences when the panel is enabled and
 * written back when it is disabled; in between it lives only in memory.
 */
#include "tools/dev/ArenaBattleEditor.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <utility>

#include <boost/json.hpp>

#include "client/features/arena/PvpServerLeaderboards.h"
#include "client/features/arena/PvpPlayerManager.h"
#include "client/features/arena/PvpRegionManager.h"
#include "client/features/arena/PvpRoomManager.h"
#include "client/startup/modes/ArenaManager.h"
#include "client/ui/modes/arena/CombinedLeaderboard.h"
#include "platform/DevicePreferences.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "records/modes/BattleMode.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

namespace {

// A press's battle that nobody awaits: its failure goes to the engine's log.
Client::Tasks::Task<void> Observe(Client::Tasks::Task<void> task) {
    // The await must stay inside the try, because a failure of the task surfaces at the co_await
    // and not where the task was created.
    try {
        co_await task;
    } catch (const std::exception& error) {
        DevPanelKit::LogError(error.what());
    }
}

// A missing, empty or unreadable value is an empty history; entries that are not strings are
// skipped.
std::deque<std::string> ReadHistory(const std::string& stored) {
    std::deque<std::string> tokens;
    if (stored.empty()) return tokens;
    boost::system::error_code error;
    // The overload with an error code reports bad text through it instead of throwing, so a
    // damaged preference can't stop the panel from being enabled.
    const boost::json::value parsed = boost::json::parse(stored, error);
    if (error || !parsed.is_array()) return tokens;
    for (const auto& item : parsed.as_array()) {
        if (item.is_string()) tokens.emplace_back(item.as_string());
    }
    return tokens;
}

// Writes a flat array of strings, oldest token first, which is the shape and order ReadHistory
// expects.
std::string WriteHistory(const std::deque<std::string>& tokens) {
    boost::json::array array;
    for (const auto& token : tokens) array.emplace_back(token);
    return boost::json::serialize(array);
}

}  // namespace

// ---- Element ---------------------------------------------------------------------------------

UICheatsEditorArenaElement::UICheatsEditorArenaElement() = default;
UICheatsEditorArenaElement::~UICheatsEditorArenaElement() = default;

void UICheatsEditorArenaElement::Initialize() {
    UIButton::Initialize();
    // The click can't await the battle, so the task is wrapped in Observe and the result dropped.
    OnClick.Subscribe([this] { static_cast<void>(Observe(CallToBattle())); });
}

// The token is stored even when the caption label is gone. The caption is more than decoration:
// CallToBattle builds the enemy's nickname from it.
void UICheatsEditorArenaElement::SetContent(const std::string& battleName, const std::string& matchToken) {
    if (auto label = caption_.lock()) label->SetText(battleName);
    matchToken_ = matchToken;
}

std::string UICheatsEditorArenaElement::Caption() const {
    auto label = caption_.lock();
    return label ? label->Text() : std::string();
}

Client::Tasks::Task<void> UICheatsEditorArenaElement::CallToBattle() {
    // Everything the battle needs is copied before the first wait: the row may be reused.
    const std::string matchToken = matchToken_;
    const std::string caption = Caption();
    Client::Arena::CombinedLeaderboard leaderboard(DevPanelKit::Service<Client::Arena::PvpRoomManager>(),
                                                   DevPanelKit::Service<Client::Arena::PvpPlayerManager>(),
                                                   DevPanelKit::Service<Client::Arena::PvpGlobalLeaderboardManager>(),
                                                   DevPanelKit::Service<Client::Arena::PvpRegionManager>());
    // The coroutine waits here for the leaderboard, which is needed only for the player's own
    // entry; the opponent is made up below.
    const Client::Arena::CombinedDatasourcePtr board = co_await leaderboard.Init();
    // The entry is held as a local object, so it is still there for SetupArmies after the board is
    // disposed on the next line.
    const Client::PvpLeaderBoardItemDto player = board->Player().Item();
    board->Dispose();
    Client::Managers::ArenaOpponent opponent;
    opponent.MatchToken = matchToken;
    opponent.Power = -1;
    opponent.Points = -1;
    // A history row captioned 2 gives "Enemy_2"; the current element gives "Enemy_New Battle".
    opponent.Nickname = "Enemy_" + caption;
    opponent.Avatar = "Infantry";
    // Reads the enemy id from the token: a token that is not a JWT fails here, before any request.
    Client::Managers::ArenaManagerOpponent content(std::move(opponent));
    co_await Client::Managers::ArenaManager::Instance()->SetupArmies(player, std::move(content),
                                                                     Meta::Modes::ArenaBattleType::Cheat, -1);
}

const Platform::SerializedMembers<UICheatsEditorArenaElement>& UICheatsEditorArenaElement::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorArenaElement>;
    static const M members{M::Member<&UICheatsEditorArenaElement::receiveClicks_>("ReceiveClicks"),
                           M::Member<&UICheatsEditorArenaElement::caption_>("_caption")};
    return members;
}

// ---- Panel -----------------------------------------------------------------------------------

UICheatsEditorArena::UICheatsEditorArena() : Platform::Component(Platform::ComponentUpdates::None) {}
UICheatsEditorArena::~UICheatsEditorArena() = default;

void UICheatsEditorArena::OnCreate() {
    if (auto field = inputFieldBattleToken_.lock()) {
        field->AddOnEndEdit([this](const std::string& text) { OnTokenEditEnded(text); });
    }
    if (auto current = elementCurrent_.lock()) current->OnClick.Subscribe([this] { RecordCurrentToken(); });
    // Without a template there is no pool and RedrawHistory does nothing, yet tokens are still
    // recorded and stored.
    if (templateElementHistory_) {
        poolHistory_ = std::make_unique<Client::ComponentObjectPoolSceneNodeUI<UICheatsEditorArenaElement>>(
            templateElementHistory_, prevBattles_.Get());
    }
}

void UICheatsEditorArena::OnEnable() {
    prevBattleTokens_ = ReadHistory(Platform::Preferences::Current()->GetString(HistoryPrefsKey));
    RedrawHistory();
}

void UICheatsEditorArena::OnDisable() {
    Platform::Preferences::Current()->SetString(HistoryPrefsKey, WriteHistory(prevBattleTokens_));
}

void UICheatsEditorArena::OnTokenEditEnded(const std::string& text) {
    if (auto current = elementCurrent_.lock()) current->SetContent("New Battle", text);
}

void UICheatsEditorArena::RecordCurrentToken() {
    auto current = elementCurrent_.lock();
    if (!current) return;
    const std::string& token = current->MatchToken();
    // A token already in the list keeps its place; using it again doesn't make it newer.
    if (std::find(prevBattleTokens_.begin(), prevBattleTokens_.end(), token) != prevBattleTokens_.end()) return;
    // The newest token goes to the back and the loop drops from the front. With five tokens A to
    // E, recording F drops A and leaves B to F. The loop also cuts down a longer list read from
    // the preferences, which OnEnable leaves at its stored length.
    prevBattleTokens_.push_back(token);
    while (prevBattleTokens_.size() > static_cast<size_t>(HistoryLenght)) prevBattleTokens_.pop_front();
    RedrawHistory();
}

void UICheatsEditorArena::RedrawHistory() {
    if (!poolHistory_) return;
    // All rows go back to the pool before any is taken, so a redraw reuses them instead of adding
    // to them.
    for (const auto& row : historyRows_) poolHistory_->Release(row);
    historyRows_.clear();
    int32_t number = 1;
    for (const auto& token : prevBattleTokens_) {
        auto row = poolHistory_->Get();
        if (!row) continue;
        // The number is the row's position, not a lasting name: once A is dropped, B moves from 2
        // to 1. It advances only for rows the pool delivered, so the captions have no gaps.
        row->SetContent(std::to_string(number++), token);
        historyRows_.push_back(std::move(row));
    }
}

const Platform::SerializedMembers<UICheatsEditorArena>& UICheatsEditorArena::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorArena>;
    using T = UICheatsEditorArena;
    // The strings are the names the members are serialized under, and they differ from the C++
    // names. Renaming a field here is harmless, changing its string is not.
    static const M members{M::Member<&T::inputFieldBattleToken_>("_inputFieldBattleToken"),
                           M::Member<&T::elementCurrent_>("_elementCurrent"),
                           M::Member<&T::prevBattles_>("_prevBattles"),
                           M::Member<&T::templateElementHistory_>("_templateElementHistory")};
    return members;
}

void RegisterArenaBattleEditorTypes() {
    static std::once_flag once;
    // Repeated calls register the two types once.
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UICheatsEditorArenaElement>();
        Platform::ResourceTypes::Register<UICheatsEditorArena>();
    });
}

}  // namespace DevTools
