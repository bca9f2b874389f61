/*
 * Two layers carry the shared behaviour: a base that redirects visibility to a target node, and a
 * share layer that adds a look for each side. Emoji and notifications derive from the first,
 * formation and mail from the second. Labels, rects and nodes are held through weak pointers or
 * handles, so these classes do not keep them alive and test them before use. Scene fields are
 * listed in each final class's Serialized table, while drawn emoji, stored formation, mail service
 * and notification modes are filled at run time.
 */
#pragma once
// The parts of a chat row that one message kind shows: the emoji, a shared formation, a shared
// season result and the system notifications. The row switches them on and off; each fills
// itself from the bound record.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "base/TypeName.h"
#include "client/features/clans/chat/ClanChatMessages.h"
#include "client/ui/framework/UIBase.h"
#include "platform/Color.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
// Forward declarations are enough, because the fields below reach these types only through
// weak_ptr.
class Label;
class RectTransform;
}  // namespace Platform

namespace Client {

class ClanChatCompositeDto;
class MailClientWrapperService;
class UIButton;
class UIMailTypeIcon;

// Its constructor is protected, so it exists only as the base of a concrete part.
class AbstractPageClanChatElement : public UIBase {
public:
    ~AbstractPageClanChatElement() override;
    // The target's active flag.
    void SetVisibility(bool isVisible) override;
    bool IsVisible() const override;

protected:
    AbstractPageClanChatElement();

    // May be left unset; both visibility methods then use UIBase's own behaviour.
    Platform::NodeHandle target_;
};

// Owns at most one spawned picture at a time. emojiInstance_ is that picture and emojiKey_ the id
// it was drawn from.
class ClanChatElementEmoji final : public AbstractPageClanChatElement {
public:
    // No emoji has it, so a fresh row draws any id.
    static constexpr int32_t NoEmoji = -1;

    ClanChatElementEmoji();
    ~ClanChatElementEmoji() override;

    void SetContent(const ClanChatEmojiMessage& message, const std::string& username);
    // An id missing from the emoji asset leaves the shown picture.
    void SetEmoji(int32_t id);

    const std::weak_ptr<Platform::RectTransform>& RootEmoji() const { return rootEmoji_; }
    const std::weak_ptr<Platform::Label>& CaptionEmojiPlayerName() const { return captionEmojiPlayerName_; }
    // The colours and positions are loaded with the part, but none of its own methods apply them;
    // they are offered for callers to read.
    Platform::Color ColorEmojiPlayerName() const { return colorEmojiPlayerName_; }
    Platform::Color ColorEmojiOtherName() const { return colorEmojiOtherName_; }
    Platform::Vector2 ModeEmojiImagePositionLeft() const { return modeEmojiImagePositionLeft_; }
    Platform::Vector2 ModeEmojiImagePositionRight() const { return modeEmojiImagePositionRight_; }
    Platform::Vector2 ModeEmojiImageNameLeft() const { return modeEmojiImageNameLeft_; }
    Platform::Vector2 ModeEmojiImageNameRight() const { return modeEmojiImageNameRight_; }
    int32_t EmojiKey() const { return emojiKey_; }
    // Null until a picture has been drawn. The pointer is borrowed: the next SetEmoji that finds a
    // different emoji destroys the node behind it, so do not hold on to it.
    Platform::SceneNode* EmojiInstance() const { return emojiInstance_.Get(); }

    static const Platform::SerializedMembers<ClanChatElementEmoji>& Serialized();

private:
    std::weak_ptr<Platform::RectTransform> rootEmoji_;
    std::weak_ptr<Platform::Label> captionEmojiPlayerName_;
    // Both colours are opaque white unless the loaded data sets them.
    Platform::Color colorEmojiPlayerName_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color colorEmojiOtherName_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Vector2 modeEmojiImagePositionLeft_{};
    Platform::Vector2 modeEmojiImagePositionRight_{};
    Platform::Vector2 modeEmojiImageNameLeft_{};
    Platform::Vector2 modeEmojiImageNameRight_{};
    // Written by SetEmoji after a new picture is placed, and left alone when a request is ignored.
    int32_t emojiKey_ = NoEmoji;
    Platform::NodeHandle emojiInstance_;
};

// The background and insets of a shared formation or result, by side.
class ClanChatElementShare : public AbstractPageClanChatElement {
public:
    ~ClanChatElementShare() override;

    void SetBackground(bool isPlayer);
    void SetLayout(bool isPlayer);

protected:
    ClanChatElementShare();

    Platform::NodeHandle backgroundPlayer_;
    Platform::NodeHandle backgroundOther_;
    std::weak_ptr<Platform::RectTransform> backgroundHeader_;
    // x the left inset, y the right.
    Platform::Vector2 backgroundPositionPlayer_{};
    // Used when isPlayer is false; the pair above when it is true.
    Platform::Vector2 backgroundPositionOther_{};
    // Has its own pairs, so content can be inset differently from the header on the same side.
    std::weak_ptr<Platform::RectTransform> content_;
    Platform::Vector2 contentPositionPlayer_{};
    Platform::Vector2 contentPositionOther_{};
};

class ClanChatElementFormation final : public ClanChatElementShare {
public:
    // Shown for each failure in ShowFormation, including an absent config service, not only for
    // units that are missing.
    static constexpr const char* MissingUnitsKey = "description_error_formation_missing_units";

    ClanChatElementFormation();
    ~ClanChatElementFormation() override;

    void SetContent(const ClanChatFormationMessage& message, const std::string& username, bool isPlayer);
    // Changes the visible label only. The viewer opens with the description of the stored message,
    // so a text set here alone does not reach it.
    void SetMessage(const std::string& text);
    // Opens the shared formation, or hints that it cannot be read.
    void ShowFormation();

    static const Platform::SerializedMembers<ClanChatElementFormation>& Serialized();

protected:
    // Connects the button to ShowFormation.
    void Initialize() override;

private:
    std::weak_ptr<Platform::Label> captionFormationDescription_;
    std::weak_ptr<UIButton> buttonShowFormation_;
    // A copy of the last bound message, empty until the first SetContent; ShowFormation tests for
    // that.
    std::optional<ClanChatFormationMessage> formationMessage_;
    // Kept beside the message for the viewer, and set in the same call so that the two belong
    // together.
    std::string username_;
};

// The interface lets a caller hand over a season result by kind without knowing this class.
class ClanChatElementMail final : public ClanChatElementShare, public IClanChatElementMail {
public:
    static constexpr const char* SharedResultKey = "description_shared_result_format";
    // Its {0} is where the username is formatted in, so a changed text needs the same slot.
    static constexpr const char* SharedResultFallback = "{0} shared result";

    ClanChatElementMail();
    ~ClanChatElementMail() override;

    void SetContentArena(const ClanChatMailShareSeasonArenaMessage& message, const std::string& username,
                         bool isPlayer) override;
    void SetContentBoss(const ClanChatMailShareSeasonBossMessage& message, const std::string& username,
                        bool isPlayer) override;
    void SetContentRace(const ClanChatMailShareSeasonRaceMessage& message, const std::string& username,
                        bool isPlayer) override;

    static const Platform::SerializedMembers<ClanChatElementMail>& Serialized();

private:
    // Takes the general message type so that the three public methods can share it, and finds the
    // kind again by casting.
    void SetDefault(const IClanChatMessage& message, const std::string& username, bool isPlayer);

    std::weak_ptr<Platform::Label> captionDescription_;
    std::weak_ptr<Platform::Label> captionSharedTheir_;
    std::weak_ptr<UIMailTypeIcon> uiMailTypeIcon_;
    // Null until the first bind looks it up; shared ownership keeps the service alive as long as
    // this part.
    std::shared_ptr<MailClientWrapperService> mailClientWrapper_;
};

class ClanChatElementNotifications final : public AbstractPageClanChatElement {
public:
    // One row of the dispatch table: which class it answers to, which panel it shows and how that
    // panel is filled.
    struct NotificationMode {
        // The message's exact class.
        std::type_index Type;
        Platform::NodeHandle Target;
        // The element is passed in and not captured, so a mode holds no pointer back to its owner.
        std::function<void(ClanChatElementNotifications&, const ClanChatCompositeDto&)> FillAction;
    };

    ClanChatElementNotifications();
    ~ClanChatElementNotifications() override;

    void SetContent(const ClanChatCompositeDto& row);

    static const Platform::SerializedMembers<ClanChatElementNotifications>& Serialized();

private:
    // Has to run before modes_ is walked. SetContent calls it each time, and it returns at once
    // when the table exists.
    void BuildModes();
    void FillClanCreated(const ClanChatCompositeDto& row);
    void FillVengeance(const ClanChatCompositeDto& row);

    Platform::NodeHandle notificationDefault_;
    Platform::NodeHandle notificationClanCreated_;
    Platform::NodeHandle notificationVengeance_;
    std::weak_ptr<Platform::Label> captionClanCreated_;
    std::weak_ptr<Platform::Label> captionClanCreatedDate_;
    std::weak_ptr<Platform::Label> captionVengeance_;
    std::weak_ptr<Platform::Label> captionDefault_;
    // The order does not matter: the types differ and are compared exactly, so at most one mode
    // matches.
    std::vector<NotificationMode> modes_;
};

}  // namespace Client

// The four concrete parts get a type name; the two bases cannot be created on their own and have
// none.
EMBER_TYPE_NAME(Client::ClanChatElementEmoji, "Client.ClanChatElementEmoji")
EMBER_TYPE_NAME(Client::ClanChatElementFormation, "Client.ClanChatElementFormation")
EMBER_TYPE_NAME(Client::ClanChatElementMail, "Client.ClanChatElementMail")
EMBER_TYPE_NAME(Client::ClanChatElementNotifications, "Client.ClanChatElementNotifications")
