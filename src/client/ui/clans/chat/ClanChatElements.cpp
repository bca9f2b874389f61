/*
 * Fills the parts of a clan chat row from the message bound to it. Formation and mail parts first
 * pick their background and insets by side, then fill captions of their own. Mail text is produced
 * by the mail client through small adapters around the shared message, while a formation is kept
 * as text and parsed only when its button is clicked. Notifications choose a panel by the
 * message's exact class and fall back to a default caption. Emoji, formation and notification
 * parts keep state between binds, so binding again replaces or reuses what the previous message
 * left.
 */
#include "client/ui/clans/chat/ClanChatElements.h"

#include <utility>

#include "base/Format.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/core/ServiceLocator.h"
#include "client/features/clans/NetClanChatPvpFormationSquadParser.h"
#include "client/features/mail/MailClientWrappers.h"
#include "client/net/ClanChatMailShare.h"
#include "client/ui/clans/chat/ClanChatCompositeDto.h"
#include "client/ui/clans/chat/ClanChatUtilities.h"
#include "client/ui/clans/mail/UIMailTypeIcon.h"
#include "client/ui/framework/FormationSharingViewer.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/ViewHelpers.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "records/modes/MailDataType.h"

namespace Client {
namespace {

// The shared letters read through the mail client's chat texts.
class ArenaContent final : public Net::IClanChatShareMailArenaContent {
public:
    // Stores a reference, not a copy, so the adapter must not outlive the message. SetDefault
    // builds it on the stack for one GetBody call.
    explicit ArenaContent(const ClanChatMailShareSeasonArenaMessage& message) : message_(message) {}
    std::string_view ShareMessageType() const override { return "SeasonArena"; }
    int32_t SharePlace() const override { return message_.Place; }
    int32_t ShareSeasonNumber() const override { return message_.SeasonNumber; }
    // A message without a league yields an empty string, so the mail texts get a value in either
    // case.
    std::string ShareLeagueId() const override { return message_.LeagueId.value_or(""); }

private:
    const ClanChatMailShareSeasonArenaMessage& message_;
};

// Borrows the message just as the arena adapter does. The boss id is not offered here; it reaches
// the part through the icon in SetContentBoss.
class BossContent final : public Net::IClanChatShareMailBossContent {
public:
    explicit BossContent(const ClanChatMailShareSeasonBossMessage& message) : message_(message) {}
    std::string_view ShareMessageType() const override { return "SeasonBoss"; }
    int32_t SharePlace() const override { return message_.Place; }
    int32_t ShareSeasonNumber() const override { return message_.SeasonNumber; }

private:
    const ClanChatMailShareSeasonBossMessage& message_;
};

// Reports a global place and a race config id, and no season number, unlike the other two
// adapters.
class RaceContent final : public Net::IClanChatShareMailRaceContent {
public:
    explicit RaceContent(const ClanChatMailShareSeasonRaceMessage& message) : message_(message) {}
    std::string_view ShareMessageType() const override { return "SeasonRace"; }
    int32_t SharePlaceGlobal() const override { return message_.PlaceGlobal; }
    std::string ShareRaceConfigId() const override { return message_.RaceConfigId.value_or(""); }

private:
    const ClanChatMailShareSeasonRaceMessage& message_;
};

// The pair is two horizontal offsets, not a point: {20, -60} becomes offset min (20, 0) and offset
// max (-60, 0). Both vertical offsets are set to 0 on each call, so a vertical offset set
// elsewhere does not survive. An expired part is skipped.
void SetInsets(const std::weak_ptr<Platform::RectTransform>& part, Platform::Vector2 insets) {
    if (auto rect = part.lock()) {
        rect->SetOffsetMin({insets.x, 0.0f});
        rect->SetOffsetMax({insets.y, 0.0f});
    }
}

}  // namespace

// ---- the parts' base

AbstractPageClanChatElement::AbstractPageClanChatElement() = default;
AbstractPageClanChatElement::~AbstractPageClanChatElement() = default;

// A bound target is switched instead of the base's own state, not in addition to it. IsVisible
// makes the same choice, and the two must stay in step or a part would report a state that nobody
// set.
void AbstractPageClanChatElement::SetVisibility(bool isVisible) {
    if (target_) {
        NodeActivation::SetActive(target_, isVisible);
        return;
    }
    UIBase::SetVisibility(isVisible);
}

bool AbstractPageClanChatElement::IsVisible() const {
    if (const auto* target = target_.Get())
        return target->ActiveSelf();
    return UIBase::IsVisible();
}

// ---- emoji

ClanChatElementEmoji::ClanChatElementEmoji() = default;
ClanChatElementEmoji::~ClanChatElementEmoji() = default;

// The name is written on each bind, even when SetEmoji returns early because the picture has not
// changed: two players may send the same emoji one after the other.
void ClanChatElementEmoji::SetContent(const ClanChatEmojiMessage& message, const std::string& username) {
    ViewHelpers::SetText(captionEmojiPlayerName_, username);
    SetEmoji(message.EmojiId);
}

// Swaps the picture only once a usable template is found. With emoji 4 shown, asking for 4 again
// returns at once. Asking for 9, when the asset has no such entry, leaves picture 4 and key 4 in
// place, so a later request for 4 still costs nothing.
void ClanChatElementEmoji::SetEmoji(int32_t id) {
    if (id == emojiKey_)
        return;
    const auto emojis = ClanChatEmojis::Instance();
    const ClanChatEmoji* emoji = emojis != nullptr ? emojis->GetEmoji(id) : nullptr;
    if (emoji == nullptr || emoji->Template == nullptr)
        return;
    const auto engine = Platform::Engine::Current();
    // The old instance goes only after the checks above have passed. Moving this up would leave
    // the row empty after an unknown id.
    if (auto* previous = emojiInstance_.Get())
        engine->Destroy(*previous);
    emojiInstance_ = {};
    // Without a live root the picture is parented to this part's own node.
    const auto root = rootEmoji_.lock();
    Platform::SceneNode& instance =
        engine->Instantiate(*emoji->Template, root != nullptr ? root->Node() : Node());
    emojiInstance_ = instance.Handle();
    if (auto rect = Platform::RectTransform::Of(instance)) {
        // A pivot of (0.5, 0) is the bottom centre, so at position zero the picture stands on its
        // anchor point and extends upwards, whatever its height.
        rect->SetPivot({0.5f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        // The next SetEmoji compares the requested id with this one.
        emojiKey_ = emoji->Id;
    }
}

// The table is built on the first call and then shared by all instances. target_ is declared in
// the base but listed here, since each part's table names the inherited fields itself. The spawned
// instance and its key are run-time state and stay out.
const Platform::SerializedMembers<ClanChatElementEmoji>& ClanChatElementEmoji::Serialized() {
    using T = ClanChatElementEmoji;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::target_>("_target"),
                           M::Member<&T::rootEmoji_>("_rootEmoji"),
                           M::Member<&T::captionEmojiPlayerName_>("_captionEmojiPlayerName"),
                           M::Member<&T::colorEmojiPlayerName_>("_colorEmojiPlayerName"),
                           M::Member<&T::colorEmojiOtherName_>("_colorEmojiOtherName"),
                           M::Member<&T::modeEmojiImagePositionLeft_>("_modeEmojiImagePositionLeft"),
                           M::Member<&T::modeEmojiImagePositionRight_>("_modeEmojiImagePositionRight"),
                           M::Member<&T::modeEmojiImageNameLeft_>("_modeEmojiImageNameLeft"),
                           M::Member<&T::modeEmojiImageNameRight_>("_modeEmojiImageNameRight")};
    return members;
}

// ---- shares

ClanChatElementShare::ClanChatElementShare() = default;
ClanChatElementShare::~ClanChatElementShare() = default;

// Both nodes are written each time, so a part last used for the other side does not keep both
// backgrounds on.
void ClanChatElementShare::SetBackground(bool isPlayer) {
    NodeActivation::SetActive(backgroundPlayer_, isPlayer);
    NodeActivation::SetActive(backgroundOther_, !isPlayer);
}

// Header and content take their insets from the same side. Callers pass the same flag to
// SetBackground; with different flags the background and the insets would disagree.
void ClanChatElementShare::SetLayout(bool isPlayer) {
    SetInsets(backgroundHeader_, isPlayer ? backgroundPositionPlayer_ : backgroundPositionOther_);
    SetInsets(content_, isPlayer ? contentPositionPlayer_ : contentPositionOther_);
}

// ---- formation

ClanChatElementFormation::ClanChatElementFormation() = default;
ClanChatElementFormation::~ClanChatElementFormation() = default;

// The click is hooked here and not in SetContent, which runs on each bind and would add one more
// handler every time.
void ClanChatElementFormation::Initialize() {
    if (auto button = buttonShowFormation_.lock()) {
        ViewHelpers::CallWhileAlive(button->OnClick, *this, &ClanChatElementFormation::ShowFormation);
    }
}

// The message and the name are copied because ShowFormation needs them later, on a click, when the
// caller's references may be gone. A missing description is written as empty text, which clears
// what an earlier message left in the label.
void ClanChatElementFormation::SetContent(const ClanChatFormationMessage& message,
                                          const std::string& username, bool isPlayer) {
    formationMessage_ = message;
    username_ = username;
    SetBackground(isPlayer);
    SetLayout(isPlayer);
    SetMessage(message.Description.value_or(""));
}

void ClanChatElementFormation::SetMessage(const std::string& text) {
    ViewHelpers::SetText(captionFormationDescription_, text);
}

// Parses the stored text at click time. A click before the first SetContent does nothing.
void ClanChatElementFormation::ShowFormation() {
    if (!formationMessage_)
        return;
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    std::optional<Meta::Modes::PvpFormationSquad> formation;
    // Three cases lead to the same hint: no config service, a failed parse, and a parse that
    // succeeds without producing a formation. The null test has to come first because the parser
    // is built from *configs.
    if (configs == nullptr ||
        !NetClanChatPvpFormationSquadParser(*configs).TryParse(formationMessage_->Formation.value_or(""),
                                                               formation) ||
        !formation) {
        UIManager::Instance()->ShowHint(Localization::Get(MissingUnitsKey));
        return;
    }
    // The parsed squad is local and can be moved away. The stored message keeps its text, so a
    // second click parses again and opens the same formation.
    FormationSharingViewer::Open(std::move(*formation), username_,
                                 formationMessage_->Description.value_or(""));
}

// The background and inset fields come from the shared base and are repeated in the mail part's
// table. A new serialized field in that base has to be added to both.
const Platform::SerializedMembers<ClanChatElementFormation>& ClanChatElementFormation::Serialized() {
    using T = ClanChatElementFormation;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::target_>("_target"),
                           M::Member<&T::backgroundPlayer_>("_backgroundPlayer"),
                           M::Member<&T::backgroundOther_>("_backgroundOther"),
                           M::Member<&T::backgroundHeader_>("_backgroundHeader"),
                           M::Member<&T::backgroundPositionPlayer_>("_backgroundPositionPlayer"),
                           M::Member<&T::backgroundPositionOther_>("_backgroundPositionOther"),
                           M::Member<&T::content_>("_content"),
                           M::Member<&T::contentPositionPlayer_>("_contentPositionPlayer"),
                           M::Member<&T::contentPositionOther_>("_contentPositionOther"),
                           M::Member<&T::captionFormationDescription_>("_captionFormationDescription"),
                           M::Member<&T::buttonShowFormation_>("_buttonShowFormation")};
    return members;
}

// ---- mail

ClanChatElementMail::ClanChatElementMail() = default;
ClanChatElementMail::~ClanChatElementMail() = default;

// Common first step of the three SetContent methods: side, body text and the line naming who
// shared. The icon is left to the callers, as its arguments differ by kind.
void ClanChatElementMail::SetDefault(const IClanChatMessage& message, const std::string& username,
                                     bool isPlayer) {
    SetBackground(isPlayer);
    SetLayout(isPlayer);
    // The service is looked up on first use and then kept. If the lookup gives null, the next bind
    // tries again.
    if (mailClientWrapper_ == nullptr) {
        mailClientWrapper_ = ServiceLocator::Instance().GetInstance<MailClientWrapperService>();
    }
    if (mailClientWrapper_ != nullptr) {
        // Stays empty when the message is none of the three kinds below, and the label is then
        // cleared.
        std::string body;
        // The kind is recovered from the base reference. Each branch declares its own adapter so
        // that GetChatWrapper receives the concrete content type. A new kind of shared result
        // needs an adapter and a branch here.
        if (const auto* arena = dynamic_cast<const ClanChatMailShareSeasonArenaMessage*>(&message)) {
            const ArenaContent content(*arena);
            body = mailClientWrapper_->GetChatWrapper(content).GetBody(content, username);
        } else if (const auto* boss = dynamic_cast<const ClanChatMailShareSeasonBossMessage*>(&message)) {
            const BossContent content(*boss);
            body = mailClientWrapper_->GetChatWrapper(content).GetBody(content, username);
        } else if (const auto* race = dynamic_cast<const ClanChatMailShareSeasonRaceMessage*>(&message)) {
            const RaceContent content(*race);
            body = mailClientWrapper_->GetChatWrapper(content).GetBody(content, username);
        }
        ViewHelpers::SetText(captionDescription_, body);
    }
    // The player's own share keeps what the label says.
    if (!isPlayer) {
        // With the fallback text "{0} shared result" and the name Player1 the label reads "Player1
        // shared result". A translation must keep the {0} slot or the name is lost.
        const std::string format = Localization::GetTranslation(SharedResultKey, SharedResultFallback);
        ViewHelpers::SetText(captionSharedTheir_, Ember::Format(format, username));
    }
}

void ClanChatElementMail::SetContentArena(const ClanChatMailShareSeasonArenaMessage& message,
                                          const std::string& username, bool isPlayer) {
    SetDefault(message, username, isPlayer);
    if (auto icon = uiMailTypeIcon_.lock()) {
        // The league id is the third argument, while the boss variant leaves that one empty and
        // passes its id last. Both are strings, so swapping them would still compile.
        icon->SetContent(Meta::Modes::MailDataType::Arena, "", message.LeagueId.value_or(""), -1, "");
    }
}

void ClanChatElementMail::SetContentBoss(const ClanChatMailShareSeasonBossMessage& message,
                                         const std::string& username, bool isPlayer) {
    SetDefault(message, username, isPlayer);
    if (auto icon = uiMailTypeIcon_.lock()) {
        icon->SetContent(Meta::Modes::MailDataType::Boss, "", "", -1, message.BossId.value_or(""));
    }
}

void ClanChatElementMail::SetContentRace(const ClanChatMailShareSeasonRaceMessage& message,
                                         const std::string& username, bool isPlayer) {
    SetDefault(message, username, isPlayer);
    // The icon gets no race id; the config id goes only into the body text, through RaceContent.
    if (auto icon = uiMailTypeIcon_.lock())
        icon->SetContent(Meta::Modes::MailDataType::Race, "", "", -1, "");
}

// mailClientWrapper_ is left out because it is fetched from the service locator at run time, not
// loaded with the part.
const Platform::SerializedMembers<ClanChatElementMail>& ClanChatElementMail::Serialized() {
    using T = ClanChatElementMail;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::target_>("_target"),
                           M::Member<&T::backgroundPlayer_>("_backgroundPlayer"),
                           M::Member<&T::backgroundOther_>("_backgroundOther"),
                           M::Member<&T::backgroundHeader_>("_backgroundHeader"),
                           M::Member<&T::backgroundPositionPlayer_>("_backgroundPositionPlayer"),
                           M::Member<&T::backgroundPositionOther_>("_backgroundPositionOther"),
                           M::Member<&T::content_>("_content"),
                           M::Member<&T::contentPositionPlayer_>("_contentPositionPlayer"),
                           M::Member<&T::contentPositionOther_>("_contentPositionOther"),
                           M::Member<&T::captionDescription_>("_captionDescription"),
                           M::Member<&T::captionSharedTheir_>("_captionSharedTheir"),
                           M::Member<&T::uiMailTypeIcon_>("_uiMailTypeIcon")};
    return members;
}

// ---- notifications

ClanChatElementNotifications::ClanChatElementNotifications() = default;
ClanChatElementNotifications::~ClanChatElementNotifications() = default;

// Built on first use and not in the constructor: each mode copies its node handle, and the
// serialized handles are not filled yet during construction. A handle changed after the first
// build is not picked up.
void ClanChatElementNotifications::BuildModes() {
    if (!modes_.empty())
        return;
    modes_.push_back({typeid(ClanChatSystemCreateMessage), notificationClanCreated_,
                      [](ClanChatElementNotifications& self, const ClanChatCompositeDto& row) {
                          self.FillClanCreated(row);
                      }});
    modes_.push_back({typeid(ClanChatRevengeSuccessMessage), notificationVengeance_,
                      [](ClanChatElementNotifications& self, const ClanChatCompositeDto& row) {
                          self.FillVengeance(row);
                      }});
}

// The row must carry a message, as the pointer is dereferenced without a test. For a revenge
// success message the created panel goes off, the vengeance panel goes on and is filled, and the
// default panel goes off.
void ClanChatElementNotifications::SetContent(const ClanChatCompositeDto& row) {
    BuildModes();
    const auto& message = *row.ClanChatMessage;
    // typeid on a reference to a polymorphic object gives the run-time class. The comparison is
    // exact, so a class derived from a listed message would get the default panel.
    const std::type_index type(typeid(message));
    bool matched = false;
    // The loop has no early exit, because the modes that do not match must also be switched off
    // when the part is bound to a new message.
    for (const auto& mode : modes_) {
        const bool isMode = mode.Type == type;
        NodeActivation::SetActive(mode.Target, isMode);
        if (isMode) {
            matched = true;
            mode.FillAction(*this, row);
        }
    }
    NodeActivation::SetActive(notificationDefault_, !matched);
    if (!matched)
        ViewHelpers::SetText(captionDefault_, row.ComposeMessage());
}

// The date label is hidden when GetAgoString returns nothing, so no stale time from an earlier
// message stays on screen.
void ClanChatElementNotifications::FillClanCreated(const ClanChatCompositeDto& row) {
    ViewHelpers::SetText(captionClanCreated_, row.ComposeMessage());
    const std::string time = ClanChatUtilities::GetAgoString(row.ClanChatMessage->MessageCreatedAt());
    NodeActivation::SetActive(captionClanCreatedDate_, !time.empty());
    if (!time.empty())
        ViewHelpers::SetText(captionClanCreatedDate_, time);
}

void ClanChatElementNotifications::FillVengeance(const ClanChatCompositeDto& row) {
    ViewHelpers::SetText(captionVengeance_, row.ComposeMessage());
}

// modes_ is not listed, since BuildModes derives it from the handles that are.
const Platform::SerializedMembers<ClanChatElementNotifications>& ClanChatElementNotifications::Serialized() {
    using T = ClanChatElementNotifications;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::target_>("_target"),
                           M::Member<&T::notificationDefault_>("_notificationDefault"),
                           M::Member<&T::notificationClanCreated_>("_notificationClanCreated"),
                           M::Member<&T::notificationVengeance_>("_notificationVengeance"),
                           M::Member<&T::captionClanCreated_>("_captionClanCreated"),
                           M::Member<&T::captionClanCreatedDate_>("_captionClanCreatedDate"),
                           M::Member<&T::captionVengeance_>("_captionVengeance"),
                           M::Member<&T::captionDefault_>("_captionDefault")};
    return members;
}

}  // namespace Client
