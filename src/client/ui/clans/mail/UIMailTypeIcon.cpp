/*
 * Shows the picture that matches a letter's kind: race, boss or arena. Both SetContent overloads
 * take the same path: SetIcon first switches the widgets on or off, then the kind decides which id
 * is used to fill the visible one. Boss pictures come from the config tables through a cache by
 * boss id, while arena letters hand their league id to the placement widget. SetStandard and
 * SetTournament work separately on the default icon and the day markers.
 */
#include "client/ui/clans/mail/UIMailTypeIcon.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/ui/clans/mail/MailTables.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UILeaguePlacement.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "config/battle/BossConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "platform/resources/Assets.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Client {

using Meta::Modes::MailDataType;

namespace {

// Being noreturn, it can close a switch without a return after it.
[[noreturn]] void UnsupportedKind(MailDataType type) {
    throw Ember::ArgumentOutOfRangeException(
        "mailDataType", Ember::Format("Unsupported mail kind {0}", Meta::Modes::MailDataTypeName(type)));
}

}  // namespace

UIMailTypeIcon::UIMailTypeIcon() = default;
UIMailTypeIcon::~UIMailTypeIcon() = default;

// Sets all five widgets on every call, so nothing stays visible from an earlier letter. For Boss
// only bossIcon_ ends up active; a kind other than the three leaves all five off.
void UIMailTypeIcon::SetIcon(MailDataType mailDataType) {
    NodeActivation::SetActive(defaultIcon_, false);
    NodeActivation::SetActive(tournamentPanel_, false);
    NodeActivation::SetActive(bossIcon_, mailDataType == MailDataType::Boss);
    NodeActivation::SetActive(leaguePlacement_, mailDataType == MailDataType::Arena);
    NodeActivation::SetActive(raceIcon_, mailDataType == MailDataType::Race);
}

void UIMailTypeIcon::SetContent(const Meta::Modes::IMailData& mail) {
    // Runs before the switch, so for an unsupported kind the icons are already hidden when the
    // exception is thrown.
    SetIcon(mail.DataType());
    switch (mail.DataType()) {
        // The race icon depends on nothing in the letter, so activating it is enough.
        case MailDataType::Race: return;
        case MailDataType::Boss: SetBoss(Meta::Modes::MailDataExtensions::Cast<Meta::Modes::MailBoss>(mail).BossId()); return;
        case MailDataType::Arena:
            SetArena(Meta::Modes::MailDataExtensions::Cast<Meta::Modes::MailArena>(mail).LeagueId());
            return;
        default: UnsupportedKind(mail.DataType());
    }
}

// Works from loose values when there is no letter object. The unnamed string and integer are
// ignored, and only the id belonging to the kind is read.
void UIMailTypeIcon::SetContent(MailDataType mailDataType, const std::string&, const std::string& leagueId, int32_t,
                                const std::string& bossId) {
    SetIcon(mailDataType);
    switch (mailDataType) {
        case MailDataType::Race: return;
        case MailDataType::Boss: SetBoss(bossId); return;
        case MailDataType::Arena: SetArena(leagueId); return;
        default: UnsupportedKind(mailDataType);
    }
}

void UIMailTypeIcon::SetBoss(const std::string& bossId) {
    const Model::Configs::ResourceBundleSpriteConfig* icon = nullptr;
    if (const auto cached = bossIcons_.find(bossId); cached != bossIcons_.end()) {
        icon = cached->second;
    } else {
        const auto configs = MailTables::Configs();
        const auto* boss =
            MailTables::Find<Model::Configs::BossConfig>(configs ? configs->BossTable() : nullptr, bossId);
        icon = boss != nullptr ? boss->IconRef() : nullptr;
        // A null result is stored too, so an id without a row or icon is searched for once. The
        // cache holds raw pointers it does not own, so they are valid only as long as the config
        // data behind them.
        bossIcons_.emplace(bossId, icon);
    }
    auto image = bossIcon_.lock();
    if (image == nullptr) return;
    const auto sprites = IBundleSprites::Current();
    auto sprite = sprites ? sprites->LoadSprite(icon) : nullptr;
    // Set even when null, so a reused icon does not keep the previous boss's picture.
    image->SetSprite(sprite);
    // A 128 by 96 sprite gives a size delta of (128, 96). Without a sprite the earlier size stays.
    if (setNativeSize_ && sprite != nullptr && image->Node() != nullptr) {
        if (auto rect = Platform::RectTransform::Of(*image->Node())) {
            rect->SetSizeDelta({sprite->TextureRect.width, sprite->TextureRect.height});
        }
    }
}

void UIMailTypeIcon::SetArena(const std::string& leagueId) {
    if (auto placement = leaguePlacement_.lock()) placement->SetContent(leagueId);
}

void UIMailTypeIcon::SetStandard(const std::string& iconId) {
    const auto configs = MailTables::Configs();
    const auto* row = MailTables::Find<Model::Configs::ResourceBundleSpriteConfig>(
        configs ? configs->ResourceBundleSpriteTable() : nullptr, iconId);
    // Unlike SetBoss, an unknown id leaves the current sprite in place.
    if (row == nullptr) return;
    const auto sprites = IBundleSprites::Current();
    if (auto image = defaultIcon_.lock(); image && sprites) image->SetSprite(sprites->LoadSprite(row));
}

// The day is a zero-based index: with five markers, day 2 lights the third and turns the others
// off. A negative day, or one past the end, turns them all off; the cast keeps the comparison
// signed.
void UIMailTypeIcon::SetTournament(int32_t tournamentDay) {
    for (size_t i = 0; i < tournamentDays_.size(); ++i) {
        NodeActivation::SetActive(tournamentDays_[i], static_cast<int32_t>(i) == tournamentDay);
    }
}

const Platform::SerializedMembers<UIMailTypeIcon>& UIMailTypeIcon::Serialized() {
    using T = UIMailTypeIcon;
    using M = Platform::SerializedMembers<T>;
    // Built once, on the first call. Each string is independent of the C++ field name beside it,
    // so renaming a field must leave its string alone. The boss icon cache is not listed because
    // it is filled at run time.
    static const M members{M::Member<&T::leaguePlacement_>("_leaguePlacement"),
                           M::Member<&T::bossIcon_>("_bossIcon"),
                           M::Member<&T::defaultIcon_>("_defaultIcon"),
                           M::Member<&T::raceIcon_>("_raceIcon"),
                           M::Member<&T::tournamentPanel_>("_tournamentPanel"),
                           M::Member<&T::tournamentDays_>("_tournamentDays"),
                           M::Member<&T::setNativeSize_>("_setNativeSize")};
    return members;
}

}  // namespace Client
