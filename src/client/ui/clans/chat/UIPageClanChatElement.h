/*
 * Declares a chat row that shows one record at a time, and the list that scrolls such rows.
 * UIClanChat ties the record type to the row type, and a row takes its record and data index
 * through SetContent. What the row currently shows is kept in a few value fields that the
 * accessors report. Its visual parts are weak links to nodes it does not own: header and message
 * layouts, plus separate elements for notifications, vengeance, formations, mail and emoji.
 */
#pragma once
// One row of the clan chat list, in one of thirteen modes by message kind and by whether the
// player sent it: the player's own messages sit on the right, everybody else's on the left.
// A row is reused for any record; every bind sets the mode again. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/clans/chat/ClanChatCompositeDto.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIInfinityScroll2Template.h"
#include "platform/Color.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
// Forward declarations are enough here because the row stores these types only through weak_ptr,
// which accepts an incomplete type. Code that locks a link and calls into it needs the full
// header.
class Graphic;
class Label;
class RectTransform;
}  // namespace Platform

namespace Client {

class ClanChatElementEmoji;
class ClanChatElementFormation;
class ClanChatElementMail;
class ClanChatElementNotifications;
class ClanChatElementVengeance;
class RichTextEllipsisLogic;
class UIArmyInfoViewPortrait;
class UIButton;

// The record type named here is also the first template argument of UIClanChat below, so the two
// have to change together.
class UIPageClanChatElement final : public UIBase,
                                    public IInfinityScroll2ElementRequest<ClanChatCompositeDto> {
public:
    // Side cannot be read from parity: HeaderPlayer is 1 and MessagePlayer is 3, but Notification
    // takes 5 without a side, so EmojiPlayer is 6 and the later player modes are even. Compare
    // against the named values.
    enum class ElementMode : int32_t {
        None = 0,
        HeaderPlayer = 1,
        HeaderOther = 2,
        MessagePlayer = 3,
        MessageOther = 4,
        Notification = 5,
        EmojiPlayer = 6,
        EmojiOther = 7,
        UtilityVengeancePlayer = 8,
        UtilityVengeanceOther = 9,
        FormationPlayer = 10,
        FormationOther = 11,
        MailPlayer = 12,
        MailOther = 13
    };
    enum class PortraitMode : int32_t { Invisible = 0, Left = 1, Right = 2 };

    // The two anchors share y = 1 and differ only in x, 0 against 1, so changing side leaves the
    // vertical anchor alone.
    static constexpr Platform::Vector2 AnchorLeft{0.0f, 1.0f};
    static constexpr Platform::Vector2 AnchorRight{1.0f, 1.0f};
    static constexpr const char* NotMemberKey = "caption_clan_not_member";

    UIPageClanChatElement();
    ~UIPageClanChatElement() override;

    bool IsRequireRequest() const override { return isRequireRequest_; }
    // Clears nothing: after a reset, CurrentMode and Content still report what the row held
    // before.
    void Reset() override {}
    void SetSize(Platform::Vector2 size) override;
    // The row's own rectangle when the layout names none.
    std::shared_ptr<Platform::RectTransform> LayoutRect() const override;
    void SetContent(const ClanChatCompositeDto& row, int32_t dataIndex) override;
    void SetVisibility(bool isVisible) override;

    // ArgumentOutOfRangeException naming "elementMode" for a value outside the table.
    void SwitchMode(ElementMode mode);
    // Opens the sender's profile once his info is here.
    void ShowProfile();

    ElementMode CurrentMode() const { return currentMode_; }
    PortraitMode CurrentPortraitMode() const { return portraitMode_; }
    // Returns a reference into the row, empty until a record is stored. Copy the record if it must
    // outlive the row or its next change.
    const std::optional<ClanChatCompositeDto>& Content() const { return content_; }
    // Null when the element was not linked or is already destroyed, so test the result. Holding
    // the returned pointer keeps the element alive.
    std::shared_ptr<ClanChatElementVengeance> Vengeance() const { return elementVengeance_.lock(); }
    std::shared_ptr<ClanChatElementFormation> Formation() const { return elementFormation_.lock(); }

    static const Platform::SerializedMembers<UIPageClanChatElement>& Serialized();

protected:
    void Initialize() override;

private:
    std::string SetUser(const ClanChatCompositeDto& row);
    void SetPortrait(const ClanChatCompositeDto& row, PortraitMode mode);
    void SetTime(int64_t createdAt);
    void SetSideColors();
    void SetBackground(const std::weak_ptr<Platform::Graphic>& background, bool isPlayer);

    // The links from here down to elementEmoji_ that are weak_ptr, including those inside the
    // vectors, can expire on their own. Lock and test each one before use.
    std::weak_ptr<Platform::RectTransform> mainLayoutRect_;
    float targetWidth_ = 1080.0f;
    float headerWidthAdd_ = 50.0f;
    float messageWidthAdd_ = 50.0f;
    std::weak_ptr<UIArmyInfoViewPortrait> portrait_;
    std::weak_ptr<UIButton> portraitButton_;
    Platform::Vector2 portraitPositionLeft_{};
    Platform::Vector2 portraitPositionRight_{};
    // Both sides start as opaque white, so the player's rows and other rows look alike in colour
    // until these fields are given different values. The same holds for the side colours below.
    Platform::Color colorPlayer_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color colorOther_{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<std::weak_ptr<Platform::Graphic>> graphicsSide_;
    Platform::Color colorSidePlayer_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color colorSideOther_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::NodeHandle modeHeader_;
    std::weak_ptr<Platform::RectTransform> modeHeaderLayoutRect_;
    Platform::Vector2 modeHeaderPositionLeft_{};
    Platform::Vector2 modeHeaderPositionRight_{};
    std::weak_ptr<Platform::Graphic> modeHeaderBackground_;
    std::weak_ptr<Platform::Label> captionHeaderMessage_;
    Platform::NodeHandle modeMessage_;
    std::weak_ptr<Platform::RectTransform> modeMessageLayoutRect_;
    Platform::Vector2 modeMessagePositionLeft_{};
    Platform::Vector2 modeMessagePositionRight_{};
    std::weak_ptr<Platform::Graphic> modeMessageBackground_;
    std::weak_ptr<Platform::Label> captionMessage_;
    std::vector<std::weak_ptr<RichTextEllipsisLogic>> captionPlayerNameEllipsisLogic_;
    std::vector<std::weak_ptr<Platform::Label>> captionPlayerTitle_;
    std::vector<std::weak_ptr<Platform::Label>> captionTimeAgo_;
    std::weak_ptr<ClanChatElementNotifications> elementNotifications_;
    std::weak_ptr<ClanChatElementVengeance> elementVengeance_;
    std::weak_ptr<ClanChatElementFormation> elementFormation_;
    std::weak_ptr<ClanChatElementMail> elementMail_;
    std::weak_ptr<ClanChatElementEmoji> elementEmoji_;

    // State of the row as opposed to its layout links: before any change it reads as mode None,
    // portrait Invisible, no content and no request required.
    ElementMode currentMode_ = ElementMode::None;
    PortraitMode portraitMode_ = PortraitMode::Invisible;
    std::optional<ClanChatCompositeDto> content_;
    bool isRequireRequest_ = false;
};

// The chat list over the rows; it adds nothing of its own.
class UIClanChat final : public UIInfinityScroll2Template<ClanChatCompositeDto, UIPageClanChatElement> {
public:
    UIClanChat();
    ~UIClanChat() override;

    static const Platform::SerializedMembers<UIClanChat>& Serialized();
};

}  // namespace Client

// Used at global scope, hence the qualified type. The string is a separate literal that renaming
// the class does not update.
EMBER_TYPE_NAME(Client::UIPageClanChatElement, "Client.UIPageClanChatElement")
EMBER_TYPE_NAME(Client::UIClanChat, "Client.UIClanChat")
