/*
 * Shows the badge and the coloured name of a league chosen by id, by config row or by points. An
 * id is resolved to its row, and points to an id, so what is shown goes through the SetContent
 * that takes a row; it hides the old badge, writes the name and leaves the new badge to
 * LoadResource. Points are first looked up at once and, if that is not possible, by a coroutine
 * that may finish later. The shared state is items_, which keeps the badges already made,
 * current_, the badge last shown, and pointsCalls_, which tells a late answer from the latest one.
 */
#include "client/ui/framework/UILeaguePlacement.h"

#include <utility>

#include "base/Exceptions.h"
#include "client/config/ColorStructureConfigExtensions.h"
#include "client/core/FindService.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/IPvpLeagueFinder.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UICountdowns.h"
#include "client/ui/framework/UILocalize.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/ColorConfig.h"
#include "config/economy/PvpLeagueConfig.h"
#include "config/economy/ResourceConfig.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {

IPvpLeagueFinder::~IPvpLeagueFinder() = default;
// False means that no answer can be given at once, and the caller then waits for the lookup. It is
// not the same as true with an empty key, which is an answer: no league.
bool IPvpLeagueFinder::TryFindLeagueKeyNow(int32_t, std::optional<std::string>&) { return false; }

namespace {

Platform::Color ColorOf(const Model::Configs::ColorConfig* color) {
    return ColorStructureConfigExtensions::ToEngineColor(color != nullptr ? color->ColorCode().get() : nullptr);
}

// Compares the squared length, so the limit is a length of about 0.00001. {0, 0} counts as not
// set, while {0.001, 0} has the square 0.000001 and counts as set.
bool IsSet(Platform::Vector2 value) { return value.SqrMagnitude() >= 1e-10f; }

}  // namespace

UILeaguePlacement::UILeaguePlacement() = default;
UILeaguePlacement::~UILeaguePlacement() = default;

// The lookup goes by the address of the row, so an equal copy of a row finds nothing. Null also
// stands for a league whose badge was never made.
Platform::SceneNode* UILeaguePlacement::BadgeOf(const Model::Configs::PvpLeagueConfig& league) const {
    const auto it = items_.find(&league);
    return it != items_.end() ? it->second.Node.Get() : nullptr;
}

void UILeaguePlacement::SetContent(const std::string& leagueId) {
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    const auto* table = configs != nullptr ? configs->PvpLeagueTable() : nullptr;
    Model::Configs::PvpLeagueConfig* row = nullptr;
    // A missing config manager, a missing table, an unknown key and a null row all end in the same
    // exception. It is thrown before anything on screen changes, so the previous league stays
    // visible.
    if (table == nullptr || !table->TryGetValue(leagueId, row) || row == nullptr) {
        throw Ember::ArgumentException("Invalid league id: " + leagueId, "leagueId");
    }
    SetContent(*row);
}

void UILeaguePlacement::SetContent(const Model::Configs::PvpLeagueConfig& league) {
    // The old badge has to be hidden first: ShowCurrent overwrites current_, and after that
    // nothing here would know which badge to hide.
    NodeActivation::SetActive(current_, false);
    if (const auto it = items_.find(&league); it != items_.end()) {
        ShowCurrent(it->second.Node);
    }
    if (auto name = leagueName_.lock()) {
        // Caption and colour come from virtual methods, which is how the rewards variant changes
        // them without a SetContent of its own.
        name->SetText(GetLeagueNameCaption(league));
        name->SetColor(GetLeagueNameColor(league));
    }
    if (useAdditionalGraphic_) {
        const Platform::Color color = GetLeagueNameColor(league);
        for (const auto& graphic : additionalGraphics_) {
            if (auto target = graphic.lock()) target->SetColor(color);
        }
    }
    LoadResource(league);
}

void UILeaguePlacement::SetContentAsync(int32_t points) {
    // Without a finder the waiting lookup below fails as it always has, inside its own task.
    const auto finder = FindService<IPvpLeagueFinder>(ServiceLocator::Instance());
    // True means the finder has answered, and foundKey_ then holds the league or is empty for
    // none. False leads on to the waiting lookup.
    if (finder != nullptr && finder->TryFindLeagueKeyNow(points, foundKey_)) {
        ++pointsCalls_;  // an earlier call still waiting must not show its league over this one
        if (foundKey_.has_value()) {
            SetContent(*foundKey_);
        } else {
            HideInstance();
        }
        return;
    }
    static_cast<void>(SetContentByPoints(points));
}

Tasks::Task<void> UILeaguePlacement::SetContentByPoints(int32_t points) {
    const auto finder = ServiceLocator::Instance().GetInstance<IPvpLeagueFinder>();
    if (finder == nullptr) {
        HideInstance();
        co_return;
    }
    // Taken before the wait, because the view may be destroyed while the coroutine is suspended.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    // The number is drawn before the wait and compared after it. If call 1 is still waiting when
    // call 2 starts, pointsCalls_ is 2, so the answer to call 1 finds 1 != 2 and is dropped.
    const uint64_t call = ++pointsCalls_;
    const std::optional<std::string> key = co_await finder->FindLeagueKey(points);
    // The lock is held to the end of the coroutine, so the view cannot be freed while its league
    // is set. The life check also has to stand before the comparison, which reads a member of the
    // view.
    const auto alive = self.lock();
    // A later call may resolve first: only the latest call shows its league.
    if (!Platform::IsAlive(alive.get()) || call != pointsCalls_) co_return;
    if (key.has_value()) {
        SetContent(*key);
    } else {
        HideInstance();
    }
}

// Only hides: the badge stays in items_ and can be shown again without being made anew.
void UILeaguePlacement::HideInstance() { NodeActivation::SetActive(current_, false); }

// Takes the handle by value, so moving it into current_ leaves the one stored in items_ untouched.
void UILeaguePlacement::ShowCurrent(Platform::NodeHandle node) {
    current_ = std::move(node);
    NodeActivation::SetActive(current_, true);
}

void UILeaguePlacement::LoadResource(const Model::Configs::PvpLeagueConfig& league) {
    const auto* resource = league.ResourceIdRef();
    std::shared_ptr<const Platform::NodeTemplate> badge;
    if (resource == nullptr) {
        // A league without a resource is logged but does not end the method: the root is still
        // activated, and a badge made earlier is still shown.
        LogManager::GetLogger<UILeaguePlacement>()->Error("Resource key is not valid!");
    } else {
        // The cast gives null when the loaded resource is not a node template, which is then
        // handled like a failed load.
        badge = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
            Platform::Engine::Current()->LoadResource(resource->TemplatePath().value_or("")));
    }
    NodeActivation::SetActive(root_, true);
    if (const auto it = items_.find(&league); it != items_.end()) {
        ShowCurrent(it->second.Node);
        return;
    }
    // Without a template no badge is shown, though the name is already set. Nothing is stored in
    // items_, so the next SetContent for this league tries the load again.
    if (badge == nullptr) return;
    const auto engine = Platform::Engine::Current();
    // The badge is placed under the root, or under the placement's own node if the layout gave no
    // root.
    auto& view = engine->Instantiate(*badge, root_.Get() != nullptr ? root_.Get() : Node());
    auto item = view.GetComponent<UILeagueItem>();
    if (item != nullptr) {
        // A value that is nearly zero is passed as exact zero, so the badge does not receive tiny
        // leftovers as a real override.
        item->Override(IsSet(gridPosition_) ? gridPosition_ : Platform::Vector2{},
                       IsSet(gridCellSize_) ? gridCellSize_ : Platform::Vector2{}, showDigits_);
    }
    view.GetTransform().SetLocalPosition({0, 0, 0});
    // The badge is stored even if it has no UILeagueItem; the node alone is enough to show and
    // hide it.
    items_.emplace(&league, BadgeView{view.Handle(), item});
    ShowCurrent(view.Handle());
}

std::string UILeaguePlacement::GetLeagueNameCaption(const Model::Configs::PvpLeagueConfig& league) {
    return Localization::Get(useRewardCaption_ ? league.TitleRewardLocalized().value_or("")
                                               : league.Title_Localized().value_or(""));
}

Platform::Color UILeaguePlacement::GetLeagueNameColor(const Model::Configs::PvpLeagueConfig& league) {
    return ColorOf(useRewardColor_ ? league.TitleRewardColorIdRef() : league.TitleColorIdRef());
}

// The placement's own members, listed again by the variant.
#define EMBER_LEAGUE_PLACEMENT_MEMBERS(T)                                                              \
    M::Member<&T::root_>("_root"), M::Member<&T::gridPosition_>("_gridPosition"),                     \
        M::Member<&T::gridCellSize_>("_gridCellSize"), M::Member<&T::leagueName_>("_leagueName"),     \
        M::Member<&T::showDigits_>("_showDigits"), M::Member<&T::useRewardCaption_>("_useRewardCaption"), \
        M::Member<&T::useRewardColor_>("_useRewardColor"),                                            \
        M::Member<&T::useAdditionalGraphic_>("_useAdditionalGraphic"),                                \
        M::Member<&T::additionalGraphics_>("_additionalGraphics")

const Platform::SerializedMembers<UILeaguePlacement>& UILeaguePlacement::Serialized() {
    using M = Platform::SerializedMembers<UILeaguePlacement>;
    // The macro uses the name M without declaring it, so the alias above has to be in scope under
    // that name.
    static const M members{EMBER_LEAGUE_PLACEMENT_MEMBERS(UILeaguePlacement)};
    return members;
}

UILeaguePlacementPvpRewards::UILeaguePlacementPvpRewards() = default;
UILeaguePlacementPvpRewards::~UILeaguePlacementPvpRewards() = default;

// With the override on, the caption is the same for each league: the row is not read. A missing
// text component gives an empty name.
std::string UILeaguePlacementPvpRewards::GetLeagueNameCaption(const Model::Configs::PvpLeagueConfig& league) {
    if (!overrideCaption_) return UILeaguePlacement::GetLeagueNameCaption(league);
    auto caption = localizedCaption_.lock();
    if (caption == nullptr) return {};
    caption->SetEnabled(true);
    return caption->GetLocalizedStringForced();
}

Platform::Color UILeaguePlacementPvpRewards::GetLeagueNameColor(const Model::Configs::PvpLeagueConfig& league) {
    if (!overrideCaption_) return UILeaguePlacement::GetLeagueNameColor(league);
    // The name keeps the colour the layout gave it.
    auto name = leagueName_.lock();
    // The base writes this colour back to the same label, which changes nothing there, and also to
    // the additional graphics if they are in use. White is the answer when the label is gone.
    return name != nullptr ? name->GetColor() : Platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

const Platform::SerializedMembers<UILeaguePlacementPvpRewards>& UILeaguePlacementPvpRewards::Serialized() {
    using T = UILeaguePlacementPvpRewards;
    using M = Platform::SerializedMembers<T>;
    // The inherited members are named through the variant's own type, because C++ lets a derived
    // class form a pointer to a protected base member only through itself. This is why the list is
    // a macro with a type parameter.
    static const M members{EMBER_LEAGUE_PLACEMENT_MEMBERS(T),
                           M::Member<&T::localizedCaption_>("_localizedCaption"),
                           M::Member<&T::overrideCaption_>("_overrideCaption")};
    return members;
}

void RegisterLeaguePlacementTypes() {
    Platform::ResourceTypes::Register<UILeaguePlacement>();
    Platform::ResourceTypes::Register<UILeaguePlacementPvpRewards>();
}

}  // namespace Client
