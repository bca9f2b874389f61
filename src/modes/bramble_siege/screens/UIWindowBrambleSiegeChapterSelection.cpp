/*
 * Lists the mode's chapters and opens the map for the one the player taps. The window takes an
 * element from its pool for each row of the chapter table, and each element works out its own
 * locked, in-progress or completed look from the service. A tap on an available chapter goes to
 * the map window, reusing one that is already open; other taps show a hint with the reason. The
 * window also listens for window activations and closes itself when a map comes up.
 */
#include "modes/bramble_siege/screens/UIWindowBrambleSiegeChapterSelection.h"

#include "base/Format.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/BsChapterConfig.h"
#include "meta/modes/BrambleSiegeService.h"
#include "modes/bramble_siege/screens/UIWindowBrambleSiegeMap.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace BrambleSiege::Screens {

namespace {

// Looked up on each use, so no element holds on to the service.
std::shared_ptr<Meta::Managers::BrambleSiegeService> Service() {
    return Client::ServiceLocator::Instance().GetInstance<Meta::Managers::BrambleSiegeService>();
}

}  // namespace

UISetupWindowBrambleSiegeChapterSelection::UISetupWindowBrambleSiegeChapterSelection() = default;
UISetupWindowBrambleSiegeChapterSelection::~UISetupWindowBrambleSiegeChapterSelection() = default;

// ---- element

UIWindowBrambleSiegeChapterSelectionElement::UIWindowBrambleSiegeChapterSelectionElement() = default;
UIWindowBrambleSiegeChapterSelectionElement::~UIWindowBrambleSiegeChapterSelectionElement() = default;

void UIWindowBrambleSiegeChapterSelectionElement::Initialize() {
    UIBase::Initialize();
    if (auto button = button_.lock()) button->OnClick.Subscribe([this] { Click(); });
}

void UIWindowBrambleSiegeChapterSelectionElement::TearDown() {
    UIBase::TearDown();
    // Lets go of the preview together with the element; SetContent does the same before it loads
    // another.
    if (auto follower = cameraFollower_.lock()) follower->Release(true);
}

// Elements come from a pool and may have shown another chapter before, so the state objects and
// the tint are set on every call, for locked chapters too.
void UIWindowBrambleSiegeChapterSelectionElement::SetContent(const Model::Configs::BsChapterConfig& chapter) {
    // Only the address is kept, and Click reads it later, so the chapter row has to outlive its
    // use here.
    chapter_ = &chapter;
    auto service = Service();
    // Remembered for Click, which therefore acts on the same state the element is showing.
    isAvailable_ = service->IsChapterAvailable(chapter);

    if (auto follower = cameraFollower_.lock()) {
        follower->Release(true);
        auto templates = Client::ServiceLocator::Instance().GetInstance<Client::BundlesTemplateService>();
        if (const auto original = templates ? templates->LoadSceneNode(chapter.PreviewTemplateRef()) : nullptr) {
            // The follower has to receive the new instance first, as the picture then takes its
            // texture from the follower.
            follower->SetContent(Platform::Engine::Current()->Instantiate(*original));
            if (auto picture = picture_.lock()) picture->SetRenderTexture(follower->GetRenderTexture());
        }
    }
    if (auto caption = caption_.lock()) {
        caption->SetText(Ember::Format(Client::Localization::Get("caption_chapter_format"), chapter.Order()));
    }
    const int32_t stars = service->GetChapterStarsCount(chapter);
    const int32_t available = service->GetChapterStarsCountAvailable(chapter);
    // Exactly one of the three looks is on: locked, completed or in progress. Stars count towards
    // completion only in an available chapter, and an available one with 0 of 0 stars counts as
    // completed.
    const bool isMax = isAvailable_ && stars == available;
    Client::NodeActivation::SetActive(locked_, !isAvailable_);
    Client::NodeActivation::SetActive(max_, isMax);
    Client::NodeActivation::SetActive(progress_, isAvailable_ && !isMax);
    if (auto picture = picture_.lock()) picture->SetColor(isAvailable_ ? ColorEnabled : ColorDisabled);
    if (isAvailable_ && !isMax) {
        if (auto caption = captionStars_.lock()) caption->SetText(Ember::Format("{0}/{1}", stars, available));
        if (auto fill = starFill_.lock()) {
            // The casts matter, as whole-number division would drop the fraction: 3 of 30 stars
            // reads "3/30" and fills 0.1.
            fill->SetFillAmount(available > 0 ? static_cast<float>(stars) / static_cast<float>(available) : 0.0f);
        }
    }
}

// Does nothing until SetContent has given the element a chapter.
void UIWindowBrambleSiegeChapterSelectionElement::Click() {
    if (chapter_ == nullptr) return;
    auto ui = Client::UIManager::Instance();
    if (!ui) return;
    if (isAvailable_) {
        // Built before the selection window closes, so the steps after Close use only the local
        // setup and map, not this element's fields.
        auto setup = std::make_shared<UISetupWindowBrambleSiegeMap>(chapter_);
        if (auto map = ui->FindWindow<UIWindowBrambleSiegeMap>()) {
            // An open map is refilled rather than activated, so this path closes the selection
            // itself instead of counting on the activation event.
            if (auto selection = ui->FindWindow<UIWindowBrambleSiegeChapterSelection>()) selection->Close();
            map->InitializeWith(setup);
        } else {
            // Here the selection is not closed directly: OnWindowActivated does it when the map is
            // activated.
            ui->ActivateWindow<UIWindowBrambleSiegeMap>(setup, Client::ActivationSettings(false));
        }
        return;
    }
    // Asked before the requirements hint, so a chapter locked in this sense shows the coming-soon
    // text and not conditions to meet.
    if (Service()->IsChapterLocked(*chapter_)) {
        ui->ShowHint(Client::Localization::Get("lock_coming_soon"));
        return;
    }
    // Names the chapter before this one and the required campaign level: for order 3 the first
    // value is 2.
    ui->ShowHint(Ember::Format(Client::Localization::Get("lock_bramble_siege_chapter_2"), chapter_->Order() - 1,
                               chapter_->RequiredCampaignLevel()));
}

const Platform::SerializedMembers<UIWindowBrambleSiegeChapterSelectionElement>&
UIWindowBrambleSiegeChapterSelectionElement::Serialized() {
    using T = UIWindowBrambleSiegeChapterSelectionElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::cameraFollower_>("_cameraFollower"), M::Member<&T::picture_>("_picture"),
                           M::Member<&T::caption_>("_caption"),               M::Member<&T::button_>("_button"),
                           M::Member<&T::progress_>("_progress"),             M::Member<&T::starFill_>("_starFill"),
                           M::Member<&T::captionStars_>("_captionStars"),     M::Member<&T::max_>("_max"),
                           M::Member<&T::locked_>("_locked")};
    return members;
}

// ---- window

UIWindowBrambleSiegeChapterSelection::UIWindowBrambleSiegeChapterSelection() = default;
UIWindowBrambleSiegeChapterSelection::~UIWindowBrambleSiegeChapterSelection() = default;

void UIWindowBrambleSiegeChapterSelection::Initialize() {
    UIWindowBase::Initialize();
    if (auto button = buttonClose2_.lock()) button->OnClick.Subscribe([this] { Close(); });
    if (auto button = buttonInfo_.lock()) {
        button->OnClick.Subscribe([] {
            Client::UIManager::Instance()->ActivatePopup<Client::UIPopupLongText>(std::make_shared<Client::UISetupPopupLongText>(
                Client::Localization::Get("caption_bramble_siege"),
                Client::Localization::Get("description_bramble_siege_rules"), "info_bramble_siege"));
        });
    }
    // Without a template there is no pool, and SetContent then leaves the list empty.
    if (elementTemplate_) {
        pool_ = std::make_unique<Client::ComponentObjectPoolSceneNode<UIWindowBrambleSiegeChapterSelectionElement>>(
            elementTemplate_, root_.Get());
    }
}

void UIWindowBrambleSiegeChapterSelection::Subscribe() {
    UIWindowBase::Subscribe();
    // The token check keeps a repeated Subscribe from adding a second handler.
    if (auto ui = Client::UIManager::Instance(); ui && !activatedToken_) {
        activatedToken_ = ui->OnWindowActivated.Subscribe(
            [this](Client::UIOverlayWindowBase& window, const Client::AnalyticsOverlayMetadata*) { OnWindowActivated(window); });
    }
}

void UIWindowBrambleSiegeChapterSelection::Unsubscribe() {
    UIWindowBase::Unsubscribe();
    // The handler captures this window, so it has to come off before the window goes away.
    if (auto ui = Client::UIManager::Instance(); ui && activatedToken_) ui->OnWindowActivated.Unsubscribe(*activatedToken_);
    // Reset even when the UI manager is gone, so that a later Subscribe can register again.
    activatedToken_.reset();
}

void UIWindowBrambleSiegeChapterSelection::OnWindowActivated(Client::UIOverlayWindowBase& window) {
    // Reacts to any map window, whether or not a tap in this list opened it; other windows leave
    // the selection open.
    if (dynamic_cast<UIWindowBrambleSiegeMap*>(&window) != nullptr) Close();
}

bool UIWindowBrambleSiegeChapterSelection::SetContent(UISetupWindowBrambleSiegeChapterSelection&) {
    // The old elements go back first, so the loop below can reuse them instead of adding to a list
    // that is still shown.
    if (pool_) pool_->ReleaseAll();
    elements_.clear();
    auto configs = Client::ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    auto* table = configs ? configs->BsChapterTable() : nullptr;
    // Having nothing to list is not a failure: the window still opens, only empty.
    if (!pool_ || table == nullptr) return true;
    // Elements are taken in the table's own iteration order; nothing is sorted by chapter order
    // here.
    for (const auto& [key, chapter] : *table) {
        auto element = pool_->Get();
        element->SetContent(*chapter);
        elements_.push_back(element);
    }
    return true;
}

const Platform::SerializedMembers<UIWindowBrambleSiegeChapterSelection>& UIWindowBrambleSiegeChapterSelection::Serialized() {
    using T = UIWindowBrambleSiegeChapterSelection;
    using M = Platform::SerializedMembers<T>;
    // The pool and the element list are left out, as Initialize and SetContent build them at run
    // time.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"), M::Member<&T::buttonClose2_>("_buttonClose2"),
                           M::Member<&T::buttonInfo_>("_buttonInfo"),   M::Member<&T::root_>("_root"),
                           M::Member<&T::elementTemplate_>("_elementTemplate")};
    return members;
}

}  // namespace BrambleSiege::Screens
