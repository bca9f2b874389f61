/*
 * Shows the two reward blocks of a race letter and gathers their sum for the claim. RefreshContent
 * writes the captions, starts SetRewardsAsync, which fetches the reward table and fills both
 * blocks, and then sets the claim button. The load and the claim share table_ and rewardsReady_:
 * the flag drops before the request and rises only after both blocks are filled, and a claim is
 * refused while it is down. loadGeneration_ and alive_ let a resumed load find out that it is
 * stale or that its panel is gone.
 */
#include "client/ui/clans/mail/UIPopupMailMessageContentRace.h"

#include <utility>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceLocator.h"
#include "client/core/logging/ILog.h"
#include "client/features/mail/MailServiceClient.h"
#include "client/features/server_configs/ServerConfigRewardsRequester.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/util/Localization.h"
#include "platform/ui/Label.h"

namespace Client {
namespace {

std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.UIPopupMailMessageContentRace");
    return logger;
}

// Adds the counts of one reward map to a running total, key by key: a held 3 and a new 2 under the
// same key become 5, and a new key is added with its own count. The target must already hold a
// map, because it is dereferenced without a check; an empty source changes nothing.
void AddInto(std::optional<Meta::Modes::MailRewardMap>& into, const std::optional<ServerConfigs::RewardCounts>& from) {
    if (!from.has_value()) return;
    for (const auto& [key, count] : *from) {
        int32_t held = 0;
        if (into->TryGetValue(key, held)) {
            into->SetItem(key, held + count);
        } else {
            into->Add(key, count);
        }
    }
}

}  // namespace

UIPopupMailMessageContentRace::UIPopupMailMessageContentRace() = default;
UIPopupMailMessageContentRace::~UIPopupMailMessageContentRace() = default;

void UIPopupMailMessageContentRace::Initialize() {
    AbstractUIPopupMailMessageContent::Initialize();
    // Without a template no pools exist. FillBlock then still switches the blocks and overlays but
    // lays out no cells.
    if (rewardTemplate_ != nullptr) {
        poolFirst_ = std::make_unique<UIRewardCheckPool>(rewardTemplate_, rootFirst_.Get());
        poolSecond_ = std::make_unique<UIRewardCheckPool>(rewardTemplate_, rootSecond_.Get());
    }
}

void UIPopupMailMessageContentRace::TearDown() {
    AbstractUIPopupMailMessageContent::TearDown();
    // A load still running draws nothing once the panel is hidden.
    ++loadGeneration_;
}

// Keeps the requester only weakly, so this panel doesn't prolong its life, and asks the locator
// again once it has expired. The exception for a missing requester is thrown inside the try block
// of SetRewardsAsync, so it ends as the error mode.
std::shared_ptr<ServerConfigs::ServerConfigRewardsRequester> UIPopupMailMessageContentRace::Requester() {
    auto requester = requester_.lock();
    if (requester == nullptr) requester = ServiceLocator::Instance().GetInstance<ServerConfigs::ServerConfigRewardsRequester>();
    if (requester == nullptr) throw Ember::InvalidOperationException("No server reward config requester");
    requester_ = requester;
    return requester;
}

void UIPopupMailMessageContentRace::RefreshContent() {
    SetText();
    lastLoad_ = std::make_unique<Tasks::Task<void>>(SetRewardsAsync());
    SetButtons();
}

void UIPopupMailMessageContentRace::SetText() {
    // The first line goes to the first caption and the second to the second. A missing line writes
    // an empty text, so a caption keeps nothing from the letter shown before.
    const auto lines = MailClient()->GetMailText(*mailData_);
    if (auto caption = captionFirst_.lock()) caption->SetText(!lines.empty() ? lines[0] : std::string());
    if (auto caption = captionSecond_.lock()) caption->SetText(lines.size() > 1 ? lines[1] : std::string());
}

// Called by RefreshContent and again when a load finishes, since rewardsReady_ may have changed in
// between.
void UIPopupMailMessageContentRace::SetButtons() {
    if (auto button = buttonClaim_.lock()) {
        // Until the table is in, a claim would gather nothing and lose the rewards.
        button->SetVisibility(!IsRewardGathered() && rewardsReady_);
        button->SetContent(Localization::Get(ClaimKey));
    }
}

void UIPopupMailMessageContentRace::FillBlock(UIRewardCheckPool* pool, const Platform::NodeHandle& root,
                                              const Platform::NodeHandle& overlay, const std::string& leagueId,
                                              int32_t place, bool claimed) {
    ServerConfigs::ServerRewardConfigTableEntry entry;
    // The order of the tests matters: table_ is dereferenced only once it is known to hold a
    // value. A block without a league key, a table or a row for the place is hidden together with
    // its overlay.
    if (leagueId.empty() || !table_.has_value() || !table_->GetLeaguePlaceRewards(leagueId, place, entry)) {
        NodeActivation::SetActive(root, false);
        NodeActivation::SetActive(overlay, false);
        return;
    }
    NodeActivation::SetActive(root, true);
    if (pool != nullptr) {
        UIPopupMailMessageRewardsHelper::SetRewardsOnRoot(
            *pool, claimed, entry.Currency ? &*entry.Currency : nullptr, entry.Squad ? &*entry.Squad : nullptr,
            entry.Hero ? &*entry.Hero : nullptr, entry.Chest ? &*entry.Chest : nullptr);
    }
    NodeActivation::SetActive(overlay, claimed);
}

Tasks::Task<void> UIPopupMailMessageContentRace::SetRewardsAsync() {
    // Each load takes a new number. If a first load holds 1 and a refresh starts a second with 2,
    // the first one sees 1 against 2 when it resumes and leaves before it touches the table, the
    // blocks or the mode.
    const uint64_t generation = ++loadGeneration_;
    // Taken before the wait, because after it the panel may no longer exist and its members can't
    // be read to find that out.
    const std::weak_ptr<char> alive = alive_;
    const bool claimed = IsRewardGathered();
    // The cells of the earlier content go back before anything new is loaded, so they neither stay
    // on screen during the wait nor mix with the new ones.
    if (poolFirst_ != nullptr) poolFirst_->ReleaseAll();
    if (poolSecond_ != nullptr) poolSecond_->ReleaseAll();
    const auto race = Meta::Modes::MailDataExtensions::Cast<Meta::Modes::MailRace>(*mailData_);
    // Only a letter without both keys takes this way out. If just one key is empty, the table is
    // still loaded and FillBlock hides the block concerned.
    if (race.LocalLeagueRewardId().empty() && race.GlobalLeagueRewardId().empty()) {
        NodeActivation::SetActive(rootFirst_, false);
        NodeActivation::SetActive(rootSecond_, false);
        // Nothing to load: the claim has nothing more to pay.
        rewardsReady_ = true;
        co_return;
    }
    // Must fall before the request: table_ may still hold the result of an earlier load, and the
    // flag is what keeps a claim from using it.
    rewardsReady_ = false;
    if (auto modes = modes_.lock()) modes->SetMode(UILoadingContentModes::Mode::Loading);
    // The failure is stored and reported only after the stale check below, so a load that has been
    // replaced neither logs its error nor puts the panel into error mode.
    std::exception_ptr failure;
    std::optional<ServerConfigs::ServerRewardConfigTable> table;
    try {
        const auto requester = Requester();
        std::string configName(ConfigName);
        table = co_await requester->RequestConfig(std::move(configName));
    } catch (...) {
        failure = std::current_exception();
    }
    // The expiry test has to come first, since loadGeneration_ is a member and reading it after
    // the panel's destruction would be invalid.
    if (alive.expired() || generation != loadGeneration_) co_return;
    if (!failure) {
        // Filling can throw as well, for instance when a reward key is unknown to the config
        // tables. Such a failure replaces the content mode with the error mode and leaves
        // rewardsReady_ false, so no claim is possible.
        try {
            table_ = std::move(table);
            if (auto modes = modes_.lock()) modes->SetMode(UILoadingContentModes::Mode::Content);
            FillBlock(poolFirst_.get(), rootFirst_, claimedOverlayFirst_, race.LocalLeagueRewardId(), race.PlaceLocal(),
                      claimed);
            FillBlock(poolSecond_.get(), rootSecond_, claimedOverlaySecond_, race.GlobalLeagueRewardId(),
                      race.PlaceGlobal(), claimed);
            rewardsReady_ = true;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        Logger()->Error(failure, Ember::Format("UIPopupMailMessageContentRace exception: {0}", Ember::ExceptionText(failure)));
        if (auto modes = modes_.lock()) modes->SetMode(UILoadingContentModes::Mode::Error);
    }
    SetButtons();
}

// Sums the rewards of both places from table_, using the same lookup conditions as FillBlock, so a
// hidden block adds nothing. If both places pay 100 of one currency, the result holds 200 under
// that key. The legacy part is returned empty.
std::pair<Meta::Modes::MailRewardsMeta, Meta::Modes::MailRewardsMetaLegacy> UIPopupMailMessageContentRace::CreateMeta() {
    std::optional<Meta::Modes::MailRewardMap> currency{std::in_place};
    std::optional<Meta::Modes::MailRewardMap> squad{std::in_place};
    std::optional<Meta::Modes::MailRewardMap> hero{std::in_place};
    std::optional<Meta::Modes::MailRewardMap> chest{std::in_place};
    const auto race = Meta::Modes::MailDataExtensions::Cast<Meta::Modes::MailRace>(*mailData_);
    const auto add = [&](const std::string& leagueId, int32_t place) {
        // A fresh entry for each call, so nothing from the first place can be counted again for
        // the second.
        ServerConfigs::ServerRewardConfigTableEntry entry;
        if (leagueId.empty() || !table_.has_value() || !table_->GetLeaguePlaceRewards(leagueId, place, entry)) return;
        AddInto(currency, entry.Currency);
        AddInto(squad, entry.Squad);
        AddInto(hero, entry.Hero);
        AddInto(chest, entry.Chest);
    };
    add(race.LocalLeagueRewardId(), race.PlaceLocal());
    add(race.GlobalLeagueRewardId(), race.PlaceGlobal());
    return {Meta::Modes::MailRewardsMeta(std::move(currency), std::move(squad), std::move(hero), std::move(chest)),
            Meta::Modes::MailRewardsMetaLegacy()};
}

// The null test also protects CreateMeta, which dereferences mailData_ unchecked.
void UIPopupMailMessageContentRace::ButtonClaimClicked() {
    // Claiming before the table is in would mark the letter gathered with nothing paid.
    if (mailData_ == nullptr || !rewardsReady_) return;
    const auto [meta, legacy] = CreateMeta();
    ClaimProcess(meta, legacy);
}

const Platform::SerializedMembers<UIPopupMailMessageContentRace>& UIPopupMailMessageContentRace::Serialized() {
    using T = UIPopupMailMessageContentRace;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_MAIL_CONTENT_MEMBERS(T),
                           M::Member<&T::modes_>("_modes"),
                           M::Member<&T::captionFirst_>("_captionFirst"),
                           M::Member<&T::captionSecond_>("_captionSecond"),
                           M::Member<&T::rootFirst_>("_rootFirst"),
                           M::Member<&T::rootSecond_>("_rootSecond"),
                           M::Member<&T::rewardTemplate_>("_rewardTemplate"),
                           M::Member<&T::claimedOverlayFirst_>("_claimedOverlayFirst"),
                           M::Member<&T::claimedOverlaySecond_>("_claimedOverlaySecond")};
    return members;
}

}  // namespace Client
