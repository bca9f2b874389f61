/*
 * Runs the chapter map window: SetContent takes a chapter, reports the visit, then rebuilds
 * captions, reward track, premium state, model, flags and position. That order matters, because
 * SetChapterModel creates the instance whose markers FindFlagMarkers collects, and SetFlags and
 * SetMapPosition look those markers up. Clicks and drags enter through handlers wired in
 * Initialize. Changes to the player's progress go out as commands, and the service is asked again
 * for what to show. Dragging, inertia and the opening position all end in MoveBy, which holds the
 * map within the limits read from the model.
 */
#include "modes/bramble_siege/screens/UIWindowBrambleSiegeMap.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceLocator.h"
#include "client/features/player/ContentManagerClient.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIDragHandlers.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/screens/UIScreenController.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/IConfigManager.h"
#include "config/battle/BsChapterConfig.h"
#include "config/battle/BsLocationConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/RouletteLevelConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/modes/BrambleSiegeService.h"
#include "modes/bramble_siege/screens/BrambleSiegeReminderSources.h"
#include "modes/bramble_siege/screens/UIWindowBrambleSiegeChapterSelection.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "records/modes/ModesCommands.h"
#include "services/economy/IPlayerWalletManager.h"

namespace BrambleSiege::Screens {

namespace {

namespace Commands = Meta::CommandProcessor::Commands::BrambleSiege;

template <class T>
void Process(const T& command) {
    Client::ServiceLocatorExtensions::ProcessCommand(Client::ServiceLocator::Instance(), command);
}

// Walks the tree depth first, so markers arrive in tree order and not by level; that is why
// MarkerOf searches instead of indexing. The raw pointers are valid only while the node tree
// lives.
void CollectMarkers(Platform::SceneNode& node, std::vector<UIWindowBrambleSiegeMapFlagMarker*>& markers) {
    for (const auto& component : node.Components()) {
        if (auto* marker = dynamic_cast<UIWindowBrambleSiegeMapFlagMarker*>(component.get())) markers.push_back(marker);
    }
    for (const auto& child : node.Children()) CollectMarkers(*child, markers);
}

// The track's rows ordered by the stars they need, row 0 (track level 0) left out.
std::vector<const Model::Configs::RouletteLevelConfig*> ContentRows(Meta::Managers::BrambleSiegeService& service,
                                                                    const Model::Configs::BsChapterConfig& chapter,
                                                                    bool isPremium) {
    // A missing track and a track with nothing but row 0 both give an empty list. Dropping row 0
    // shifts the indexes: track level 3 lands in rows[2], and SetTrackList adds the 1 back.
    std::vector<const Model::Configs::RouletteLevelConfig*> rows;
    if (auto track = service.GetChapterLevels(chapter, isPremium)) {
        for (size_t i = 1; i < track->size(); ++i) rows.push_back((*track)[i]);
    }
    return rows;
}

}  // namespace

// Leaves Chapter null, which the window's SetContent rejects with an exception, so the caller must
// fill it before opening.
UISetupWindowBrambleSiegeMap::UISetupWindowBrambleSiegeMap() = default;
UISetupWindowBrambleSiegeMap::UISetupWindowBrambleSiegeMap(const Model::Configs::BsChapterConfig* chapter)
    : Chapter(chapter) {}
UISetupWindowBrambleSiegeMap::~UISetupWindowBrambleSiegeMap() = default;

// Asks the base for Update calls, which the inertia after a drag depends on.
UIWindowBrambleSiegeMap::UIWindowBrambleSiegeMap() : UIWindowBase(Platform::ComponentUpdates::Update) {}
UIWindowBrambleSiegeMap::~UIWindowBrambleSiegeMap() = default;

void UIWindowBrambleSiegeMap::Initialize() {
    UIWindowBase::Initialize();
    // The methods below use service_ without a null check, so the service must be registered
    // before this window is initialised.
    service_ = Client::ServiceLocator::Instance().GetInstance<Meta::Managers::BrambleSiegeService>();
    if (auto drag = dragHandler_.lock()) {
        drag->DragStarted.Subscribe([this](Platform::Vector2) { OnDragStart(); });
        drag->Drag.Subscribe([this](Platform::Vector2 delta) { OnDrag(delta); });
        drag->DragEnded.Subscribe([this](Platform::Vector2 position) { OnDragEnd(position); });
    }
    if (auto button = buttonInfo_.lock()) button->OnClick.Subscribe([this] { OpenInfo(); });
    if (auto button = buttonChapters_.lock()) button->OnClick.Subscribe([this] { OpenChapters(); });
    if (auto button = buttonUnlockPremium_.lock()) {
        button->OnClick.Subscribe([this] { UnlockPremium(); });
        // The window answers a short wallet itself.
        button->OverrideLockedClick([this] { UnlockPremium(); });
    }
    for (const auto& part : scrollElements_) {
        if (auto element = part.lock()) {
            // Set once here, because the views are reused for different rows: the element passes
            // its level at click time, so the handler holds no row of its own.
            element->SetElementClickHandler([this](int32_t level, bool isPremium, const std::shared_ptr<Client::UIButton>& b) {
                OnElementClick(level, isPremium, b);
            });
        }
    }
    // Without a flag template there is no pool, and SetFlags then shows no flags instead of
    // failing.
    if (flagTemplate_) flagsPool_ = std::make_unique<Client::ComponentObjectPoolSceneNode<UIWindowBrambleSiegeMapFlag>>(flagTemplate_, flagsRoot_.Get());
    // The window keeps its own reference to the source, so that TearDown can call Tear on it.
    reminderSource_ = std::make_shared<BrambleSiegeChapterAvailableReminderSource>();
    if (auto reminder = reminderChapters_.lock()) reminder->SetContent(reminderSource_);
    if (auto popup = rewardPopup_.lock()) popup->SetVisibility(false);
}

void UIWindowBrambleSiegeMap::TearDown() {
    UIWindowBase::TearDown();
    // Flags go back first, as they were set up with the follower and with marker transforms inside
    // the model that is let go next.
    ReturnFlags();
    if (auto follower = cameraFollower_.lock()) follower->Release(true);
    chapterInstance_ = {};
    if (reminderSource_) reminderSource_->Tear();
}

// Can run many times on an open window. The visit command, the content mark and the scale step
// come before the early return, so they are handled even when the chapter is already on show.
bool UIWindowBrambleSiegeMap::SetContent(UISetupWindowBrambleSiegeMap& setup) {
    if (setup.Chapter == nullptr) throw Ember::ArgumentNullException("Chapter");
    const auto& chapter = *setup.Chapter;
    if (!service_->IsChapterVisited(chapter)) Process(Commands::BrambleSiegeChapterVisitedCommand(chapter.Key()));
    auto configs = Client::ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    if (const auto* alias = configs ? configs->Alias() : nullptr) {
        if (const auto* content = alias->ContentBrambleSiegeIdRef()) Client::ContentManagerClient::Visit(*content);
    }
    // Done on the first call only. For example, local scale 2 under a parent of 0.01 has world
    // scale 0.02, and 2 / 0.02 = 100 brings the world scale to 1. The division needs a non-zero
    // world scale on each axis.
    if (needAdjustWorldScale_) {
        needAdjustWorldScale_ = false;
        if (auto* root = worldSpaceRoot_.Get()) {
            auto& transform = root->GetTransform();
            const auto world = transform.LossyScale();
            const auto local = transform.LocalScale();
            // Reciprocal of the world scale per axis: the children end at unit world scale.
            transform.SetLocalScale({local.x / world.x, local.y / world.y, local.z / world.z});
        }
    }
    // Compares keys and not pointers, so another config object with the same key counts as the
    // same chapter. The map then keeps its model and the position the player dragged it to.
    if (chapter_ != nullptr && chapter_->Key() == chapter.Key()) return true;
    // Must be set before the steps below, which all read chapter_ or data derived from it.
    chapter_ = &chapter;
    SetCaption();
    SetTrackList();
    SetPremiumState();
    SetChapterModel();
    FindFlagMarkers();
    SetFlags();
    SetMapPosition();
    SaveLastChapter();
    return true;
}

void UIWindowBrambleSiegeMap::SetCaption() {
    if (auto caption = captionChapter_.lock()) {
        caption->SetText(Ember::Format(Client::Localization::Get("caption_chapter_format"), chapter_->Order()));
    }
    // Both progress labels get the same text, for example "7/30" for 7 stars earned out of 30
    // available.
    const std::string progress = Ember::Format("{0}/{1}", service_->GetChapterStarsCount(*chapter_),
                                               service_->GetChapterStarsCountAvailable(*chapter_));
    if (auto caption = captionProgress_.lock()) caption->SetText(progress);
    if (auto caption = captionProgress2_.lock()) caption->SetText(progress);
}

// Runs for a new chapter and again after a premium purchase, when the same rows have to be drawn
// in their new state.
void UIWindowBrambleSiegeMap::SetTrackList() {
    freeRows_ = ContentRows(*service_, *chapter_, false);
    premiumRows_ = ContentRows(*service_, *chapter_, true);
    std::vector<std::shared_ptr<Platform::Component>> views;
    for (const auto& part : scrollElements_) {
        if (auto element = part.lock()) {
            // Each view learns its chapter here, before the scroll is given the callbacks that
            // fill it with rows.
            element->SetContentChapter(*chapter_);
            views.push_back(element);
        }
    }
    auto scroll = scroll_.lock();
    if (!scroll) return;
    const auto count = static_cast<int32_t>(freeRows_.size());
    // The scroll hands over a view index and a row counted from 0. The count is captured by value
    // for the last-row test, while the rows are read from the members at call time. With 10 rows,
    // row 0 is level 1 and marked first, and row 9 is level 10 and marked last.
    scroll->SetContent(
        views, count, 0,
        [this, count](int32_t viewIndex, int32_t row) {
            auto element = scrollElements_[static_cast<size_t>(viewIndex)].lock();
            const auto index = static_cast<size_t>(row);
            // A row needs both its free and its premium entry; where one list is shorter, the view
            // is left as it was.
            if (!element || index >= freeRows_.size() || index >= premiumRows_.size()) return;
            element->SetContent(row + 1, *freeRows_[index], *premiumRows_[index], row == 0, row == count - 1);
            element->SetVisibility(true);
        },
        [this](int32_t viewIndex) {
            if (auto element = scrollElements_[static_cast<size_t>(viewIndex)].lock()) element->SetVisibility(false);
        });
    // The id counts from 1 and -1 means none, so id 4 scrolls to row 3, and -1 leaves the scroll
    // where it is.
    const int32_t first = service_->GetFirstAvailableRewardId(*chapter_);
    if (first != -1) scroll->SetIndex(first - 1);
}

void UIWindowBrambleSiegeMap::SetPremiumState() {
    // The buy button and the unlocked mark exclude each other, so both are switched from this one
    // value.
    const bool isPremium = service_->IsPremium(*chapter_);
    Client::NodeActivation::SetActive(buttonUnlockPremium_, !isPremium);
    Client::NodeActivation::SetActive(premiumUnlocked_, isPremium);
    auto alias = Client::ServiceLocator::Instance().GetInstance<Meta::Managers::CurrencyAlias>();
    if (auto button = buttonUnlockPremium_.lock(); button && alias) {
        button->SetContent(alias->Hard(), chapter_->PremiumUnlockCost(), "bramble_siege");
    }
}

// Replaces the model and reads its drag limits. It throws when no template can be loaded and also
// when the new instance has no settings component, so the steps after it can count on both.
void UIWindowBrambleSiegeMap::SetChapterModel() {
    auto follower = cameraFollower_.lock();
    // A model of the chapter shown before goes with it.
    if (follower) follower->Release(true);
    chapterInstance_ = {};
    auto templates = Client::ServiceLocator::Instance().GetInstance<Client::BundlesTemplateService>();
    const auto original = templates ? templates->LoadSceneNode(chapter_->LocationTemplateRef()) : nullptr;
    if (!original) throw Ember::GameDesignException("Placement settings is not found");
    // Created under the drag target, so that moving that one node moves the whole map with its
    // markers.
    auto& instance = Platform::Engine::Current()->Instantiate(*original, dragTarget_.Get());
    // Kept as a handle and not as a pointer, so later uses ask for the node again and check for
    // null.
    chapterInstance_ = instance.Handle();
    auto settings = instance.GetComponent<UIWindowBrambleSiegeMapInstanceSettings>();
    if (!settings) throw Ember::GameDesignException("Placement settings is not found");
    maxY_ = settings->MaxY;
    minY_ = settings->MinY;
    if (follower) follower->SetContent(instance);
    if (auto drag = dragHandler_.lock()) drag->Initialize();
    // Starts the new chapter at its upper limit, so it does not inherit the offset left by the
    // previous one; maxY_ must have been read by now.
    if (auto* dragged = dragTarget_.Get()) {
        auto position = dragged->GetTransform().LocalPosition();
        position.y = maxY_;
        dragged->GetTransform().SetLocalPosition(position);
    }
}

void UIWindowBrambleSiegeMap::FindFlagMarkers() {
    locations_ = service_->GetChapterLocations(*chapter_);
    // The old pointers lead into the previous model, so they are dropped before the new tree is
    // searched.
    markers_.clear();
    if (auto* instance = chapterInstance_.Get()) CollectMarkers(*instance, markers_);
    // Equal counts do not prove that the levels match: locations 1, 2, 3 with markers 1, 2, 2 pass
    // here, and SetFlags then throws for level 3.
    if (markers_.empty() || markers_.size() != locations_.size()) {
        throw Ember::GameDesignException("Flag targets is not found or count is invalid");
    }
}

// Returns the first match in tree order if two markers share a level, and null if none has it, so
// callers must check.
UIWindowBrambleSiegeMapFlagMarker* UIWindowBrambleSiegeMap::MarkerOf(int32_t level) const {
    for (auto* marker : markers_) {
        if (marker->Level() == level) return marker;
    }
    return nullptr;
}

// Also works before a pool exists, when just the list is cleared.
void UIWindowBrambleSiegeMap::ReturnFlags() {
    if (flagsPool_) flagsPool_->ReleaseAll();
    flags_.clear();
}

void UIWindowBrambleSiegeMap::SetFlags() {
    // Taking the old flags back first lets the pool hand them out again for the new locations.
    ReturnFlags();
    if (!flagsPool_) return;
    auto follower = cameraFollower_.lock();
    auto image = cameraFollowerImage_.lock();
    // Stays null when the image or its node is missing, and is passed on to the flags like that.
    const auto viewport = image && image->Node() != nullptr ? Platform::RectTransform::Of(*image->Node()) : nullptr;
    auto drag = dragHandler_.lock();
    for (const auto* location : locations_) {
        auto flag = flagsPool_->Get();
        auto* marker = MarkerOf(location->Level());
        if (marker == nullptr) {
            throw Ember::GameDesignException(
                Ember::Format("Can't find marker for location {0}, level {1}", location->Key(), location->Level()));
        }
        flag->SetContent(follower, marker->Node()->GetTransform(), viewport, *location);
        flag->SetDragTarget(drag ? drag->Node() : nullptr);
        flags_.push_back(flag);
    }
    // Moves the current flag to the last place among its siblings, index 4 of 5 children. This
    // waits until all flags are set up, so the child count covers them, and it stops at the first
    // visible current flag.
    for (const auto& flag : flags_) {
        if (flag->IsVisible() && flag->IsCurrent()) {
            auto* node = flag->Node();
            if (node != nullptr && node->Parent() != nullptr) {
                Platform::Engine::Current()->SetSiblingIndex(*node, static_cast<int32_t>(node->Parent()->Children().size()) - 1);
            }
            break;
        }
    }
}

// Finds the lowest level, the lowest uncompleted one and the highest in a single pass, so
// locations_ need not be sorted. With levels 1 to 5 and 1 to 3 completed the target is 4; with all
// completed it falls back to 5.
void UIWindowBrambleSiegeMap::SetMapPosition() {
    const Model::Configs::BsLocationConfig* first = nullptr;
    const Model::Configs::BsLocationConfig* target = nullptr;
    const Model::Configs::BsLocationConfig* highest = nullptr;
    for (const auto* location : locations_) {
        if (first == nullptr || location->Level() < first->Level()) first = location;
        if (highest == nullptr || location->Level() > highest->Level()) highest = location;
        if (!service_->IsCompleted(*location) && (target == nullptr || location->Level() < target->Level())) {
            target = location;
        }
    }
    if (target == nullptr) target = highest;
    if (first == nullptr || target == nullptr) return;
    auto* firstMarker = MarkerOf(first->Level());
    auto* targetMarker = MarkerOf(target->Level());
    auto* dragged = dragTarget_.Get();
    if (firstMarker == nullptr || targetMarker == nullptr || dragged == nullptr) return;
    // Both markers move with the map, so the difference of their world heights is the same at any
    // drag offset and can be taken before the reset below.
    const float firstY = firstMarker->Node()->GetTransform().Position().y;
    const float targetY = targetMarker->Node()->GetTransform().Position().y;
    auto position = dragged->GetTransform().LocalPosition();
    position.y = maxY_;
    dragged->GetTransform().SetLocalPosition(position);
    // Brings the target to where the lowest level stands at the upper limit: with heights 2 and 7
    // the map moves by -5. MoveBy may stop it earlier at minY_.
    MoveBy(-(targetY - firstY));
}

void UIWindowBrambleSiegeMap::SaveLastChapter() {
    // The command goes out only when the saved chapter differs. Unlike SetContent, this compares
    // config pointers and not keys.
    if (service_->GetLastChapter() != chapter_) Process(Commands::BrambleSiegeSaveLastChapterCommand(chapter_->Key()));
}

void UIWindowBrambleSiegeMap::MoveBy(float dy) {
    auto* dragged = dragTarget_.Get();
    if (dragged == nullptr) return;
    auto& transform = dragged->GetTransform();
    auto world = transform.Position();
    world.y += dy;
    transform.SetPosition(world);
    // Read again after the world move, because the limits are in local units and the parent's
    // scale decides how far dy reaches there. With limits -10 and 0, a move that ends at -12 is
    // put back to -10. std::clamp needs minY_ to be no greater than maxY_.
    auto local = transform.LocalPosition();
    local.y = std::clamp(local.y, minY_, maxY_);
    transform.SetLocalPosition(local);
}

// Gives 0 when there is no drag target, which a caller cannot tell from a real position of 0.
float UIWindowBrambleSiegeMap::DraggedLocalY() const {
    auto* dragged = dragTarget_.Get();
    return dragged != nullptr ? dragged->GetTransform().LocalPosition().y : 0.0f;
}

// A new drag takes over from a map that is still gliding; otherwise Update would go on moving it
// under the finger.
void UIWindowBrambleSiegeMap::OnDragStart() { inertiaRunning_ = false; }

void UIWindowBrambleSiegeMap::OnDrag(Platform::Vector2 delta) {
    MoveBy(delta.y);
    // Stores the raw delta, not the distance left after clamping, as the starting step for the
    // inertia.
    lastDelta_ = delta.y;
}

void UIWindowBrambleSiegeMap::OnDragEnd(Platform::Vector2 position) {
    inertiaRunning_ = true;
    inertiaTimeLeft_ = autoDragTimeMax_;
    if (auto drag = dragHandler_.lock()) {
        const auto moved = drag->PreviousPosition() - position;
        // Compares the squared distance with 1, which saves a square root. A release after a move
        // of (0.6, 0.6) gives 0.72, so the pointer counts as resting and the map stays put; a move
        // of (1, 0) gives exactly 1 and keeps the inertia.
        if (moved.x * moved.x + moved.y * moved.y < 1.0f) lastDelta_ = 0.0f;
    }
}

void UIWindowBrambleSiegeMap::Update() {
    if (!inertiaRunning_) return;
    // Time is taken off before the move, so the frame that uses up the rest ends the glide without
    // another step.
    inertiaTimeLeft_ -= Platform::Time::DeltaTime();
    if (inertiaTimeLeft_ <= 0.0f) {
        inertiaRunning_ = false;
        return;
    }
    // The step shrinks in a straight line with the time left: a last delta of 10 and a full time
    // of 2 give 7.5 at 1.5 left and 2.5 at 0.5 left. The divisor is above zero here, since the
    // countdown started from it and is still positive.
    MoveBy(inertiaTimeLeft_ * lastDelta_ / autoDragTimeMax_);
}

void UIWindowBrambleSiegeMap::Close() {
    UIWindowBase::Close();
    if (auto* screens = Client::UIScreenController::Instance()) screens->SwitchScreen(Client::ScreenIdentifier::Menu);
}

// The key is ignored, so every currency gets the same target; the result is null once that target
// is gone.
std::shared_ptr<Platform::RectTransform> UIWindowBrambleSiegeMap::GetTarget(const std::string&) {
    return currencyTarget_.lock();
}

// The interface asks for this method, but a completed piece changes nothing in this window.
void UIWindowBrambleSiegeMap::OnPieceCompleted(const std::optional<std::string>&) {}

std::vector<std::shared_ptr<UIWindowBrambleSiegeMapFlag>> UIWindowBrambleSiegeMap::Flags() const { return flags_; }

void UIWindowBrambleSiegeMap::OpenInfo() {
    Client::UIManager::Instance()->ActivatePopup<Client::UIPopupLongText>(std::make_shared<Client::UISetupPopupLongText>(
        Client::Localization::Get("caption_bramble_siege"), Client::Localization::Get("description_bramble_siege_rules"),
        "info_bramble_siege"));
}

void UIWindowBrambleSiegeMap::OpenChapters() {
    Client::UIManager::Instance()->ActivateWindow<UIWindowBrambleSiegeChapterSelection>(
        std::make_shared<UISetupWindowBrambleSiegeChapterSelection>());
}

// Serves both the normal and the locked click. It leaves early without a chapter or when premium
// is already on, and a short wallet gets a hint instead of the popup. The purchase command is sent
// only from the confirmation.
void UIWindowBrambleSiegeMap::UnlockPremium() {
    if (chapter_ == nullptr || service_->IsPremium(*chapter_)) return;
    auto& locator = Client::ServiceLocator::Instance();
    auto alias = locator.GetInstance<Meta::Managers::CurrencyAlias>();
    auto wallet = locator.GetInstance<Meta::Managers::IPlayerWalletManager>();
    auto ui = Client::UIManager::Instance();
    const int32_t cost = chapter_->PremiumUnlockCost();
    if (!alias || !wallet || !ui || alias->Hard() == nullptr) return;
    if (!wallet->Has(*alias->Hard(), cost)) {
        ui->ShowHint(Client::Localization::Get("NotEnought_Gem"));
        return;
    }
    // The key is copied because the player may confirm after chapter_ has changed; the purchase
    // must stay with the chapter that was priced.
    const std::string key = chapter_->Key();
    auto alive = std::weak_ptr<Platform::Component>(shared_from_this());
    ui->ActivatePopup<Client::UIPopupConfirmation>(std::make_shared<Client::UISetupPopupConfirmation>(
        Client::Localization::Get("caption_purchase"),
        Ember::Format(Client::Localization::Get("description_bramble_siege_premium_purchase_confirmation"),
                      Client::NumFormatExtensions::ToStringLeadingSpaces(cost)),
        [this, key, alive] {
            // Comes before the check on the window, as the confirmed purchase must go through even
            // if the window has gone. The members are touched only after the weak pointer shows
            // that it is still alive.
            Process(Commands::BrambleSiegeEnablePremiumCommand(key));
            auto self = alive.lock();
            if (!self || !Platform::IsAlive(self.get())) return;
            SetTrackList();
            SetPremiumState();
        },
        std::function<void()>()));
}

void UIWindowBrambleSiegeMap::OnElementClick(int32_t level, bool isPremium, const std::shared_ptr<Client::UIButton>& button) {
    if (chapter_ == nullptr) return;
    auto track = service_->GetChapterLevels(*chapter_, isPremium);
    // One test covers both ends, because a negative level turns into a huge unsigned number. Level
    // 3 reads track entry 3, which the list shows as its row 2, since the full track still has row
    // 0.
    if (!track || static_cast<size_t>(level) >= track->size()) return;
    // Row k of the ordered track is content level k.
    const auto* row = (*track)[static_cast<size_t>(level)];
    auto popup = rewardPopup_.lock();
    if (!popup || row == nullptr) return;
    popup->SetContent(Ember::Format(Client::Localization::Get("description_reward_bramble_ward_popup"), row->RollAmount()));
    if (auto reward = rewardPopupReward_.lock()) reward->SetContent(*row, level);
    popup->SetVisibility(true);
    popup->SetOpenButton(button);
    if (button && button->Node() != nullptr && popup->Node() != nullptr) {
        // The offset is in the button's local space, so it scales and turns with the button.
        const Platform::Vector3 at = button->Node()->GetTransform().TransformPoint(rewardPopupOffset_);
        if (auto rect = Platform::RectTransform::Of(*popup->Node())) {
            rect->SetWorldPosition(at);
            // Measured after the popup has its content and its first place, since the shift is
            // worked out from its corners as they stand then. A second move follows only if some
            // part sticks out.
            const Platform::Vector2 back = OnScreenShift(*rect);
            if (back.x != 0.0f || back.y != 0.0f) rect->SetWorldPosition({at.x + back.x, at.y + back.y, at.z});
        } else {
            popup->Node()->GetTransform().SetPosition(at);
        }
    }
}

// The tooltip of a reward at the track's edge would stand past it: it is moved back inside the
// window and the screen (the root canvas), the nearer edge first.
Platform::Vector2 UIWindowBrambleSiegeMap::OnScreenShift(const Platform::RectTransform& popup) const {
    const auto* root = Node();
    if (root == nullptr) return {0.0f, 0.0f};
    auto window = Platform::RectTransform::Of(*root);
    const Platform::SceneNode* top = root;
    while (top->Parent() != nullptr) top = top->Parent();
    auto screen = Platform::RectTransform::Of(*top);
    // Starts without limits and narrows to the overlap of both rectangles: a window from 0 to 100
    // and a screen from 10 to 90 leave 10 to 90. Corner 0 is read as the low corner and corner 2
    // as the high one. With neither rectangle the limits stay infinite and nothing is shifted.
    float minX = -INFINITY, minY = -INFINITY, maxX = INFINITY, maxY = INFINITY;
    for (const auto& bounds : {window, screen}) {
        if (!bounds) continue;
        const auto corners = bounds->GetWorldCorners();
        minX = std::max(minX, corners[0].x);
        minY = std::max(minY, corners[0].y);
        maxX = std::min(maxX, corners[2].x);
        maxY = std::min(maxY, corners[2].y);
    }
    const auto corners = popup.GetWorldCorners();
    // Works on one axis at a time. In a room from 10 to 90, a popup from 80 to 100 gets -10 and
    // one from -5 to 15 gets 15.
    const auto shift = [](float low, float high, float from, float to) {
        if (to - from > high - low) return 0.0f;  // wider than the room: left where it is
        if (from < low) return low - from;
        if (to > high) return high - to;
        return 0.0f;
    };
    return {shift(minX, maxX, corners[0].x, corners[2].x), shift(minY, maxY, corners[0].y, corners[2].y)};
}

const Platform::SerializedMembers<UIWindowBrambleSiegeMap>& UIWindowBrambleSiegeMap::Serialized() {
    using T = UIWindowBrambleSiegeMap;
    using M = Platform::SerializedMembers<T>;
    // Built on the first call and shared afterwards. Each string ties a field to its name in the
    // serialized data, so renaming one there or here breaks the link. State made at run time, such
    // as chapter_ or flags_, is left out.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::dragHandler_>("_dragHandler"),
                           M::Member<&T::dragTarget_>("_dragTarget"),
                           M::Member<&T::currencyTarget_>("_currencyTarget"),
                           M::Member<&T::captionChapter_>("_captionChapter"),
                           M::Member<&T::captionProgress_>("_captionProgress"),
                           M::Member<&T::captionProgress2_>("_captionProgress2"),
                           M::Member<&T::buttonInfo_>("_buttonInfo"),
                           M::Member<&T::buttonChapters_>("_buttonChapters"),
                           M::Member<&T::buttonUnlockPremium_>("_buttonUnlockPremium"),
                           M::Member<&T::reminderChapters_>("_reminderChapters"),
                           M::Member<&T::flagsRoot_>("_flagsRoot"),
                           M::Member<&T::flagTemplate_>("_flagTemplate"),
                           M::Member<&T::scroll_>("_scroll"),
                           M::Member<&T::scrollElements_>("_scrollElements"),
                           M::Member<&T::cameraFollower_>("_cameraFollower"),
                           M::Member<&T::cameraFollowerImage_>("_cameraFollowerImage"),
                           M::Member<&T::worldSpaceRoot_>("_worldSpaceRoot"),
                           M::Member<&T::premiumUnlocked_>("_premiumUnlocked"),
                           M::Member<&T::rewardPopup_>("_rewardPopup"),
                           M::Member<&T::rewardPopupReward_>("_rewardPopupReward"),
                           M::Member<&T::rewardPopupOffset_>("_rewardPopupOffset"),
                           M::Member<&T::autoDragTimeMax_>("_autoDragTimeMax")};
    return members;
}

}  // namespace BrambleSiege::Screens
