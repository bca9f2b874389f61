#include "client/ui/screens/UIWidgetDefaultViews.h"

#include "base/Exceptions.h"
#include "client/core/FindService.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/features/boss/BossSeasonManager.h"
#include "client/features/widgets/Widget.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/RegisteredWindows.h"
#include "client/ui/screens/UIPopupSettings.h"
#include "client/util/Localization.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "platform/Engine.h"

namespace Client {

namespace {

template <class T>
Widget* Find() {
    const auto widgets = ServiceLocator::Instance().GetInstance<WidgetsService>();
    return widgets != nullptr ? widgets->GetWidget<T>() : nullptr;
}

// A window of a folder the screens do not include, by its registered name; recorded until the
// window is built.
void OpenByName(const char* popup) { UIManager::Instance()->ActivatePopupByName(popup, nullptr); }

}  // namespace

UIWidgetFeatureView::UIWidgetFeatureView() : UIWidget(Platform::ComponentUpdates::Update) {}
UIWidgetFeatureView::~UIWidgetFeatureView() = default;

void UIWidgetFeatureView::Initialize() {
    SetWidget(FindModel());
    if (auto button = button_.lock()) button->OnClick.Subscribe([this] { Open(); });
}

void UIWidgetFeatureView::Activate() { Refresh(); }

void UIWidgetFeatureView::Update() {
    if (FrameCountHelper::IsFrame30()) Refresh();
}

void UIWidgetFeatureView::Refresh() {
    auto* content = content_.Get();
    if (content == nullptr) return;
    const auto* widget = GetWidget();
    const bool available = widget != nullptr && widget->IsAvailable();
    if (content->ActiveSelf() != available) Platform::Engine::Current()->SetActive(*content, available);
}

UIWidgetCommunity::UIWidgetCommunity() = default;
UIWidgetCommunity::~UIWidgetCommunity() = default;
Widget* UIWidgetCommunity::FindModel() const { return Find<WidgetCommunity>(); }
std::string UIWidgetCommunity::WidgetTypeName() const { return DeclaredName<UIWidgetCommunity>(); }

void UIWidgetCommunity::Open() {
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    UIManager::Instance()->ActivatePopup<UIPopupCommunity>(std::make_shared<UISetupPopupCommunityInfo>(
        configs != nullptr ? configs->CommunityConstants() : nullptr, emitSource_.lock().get()));
}

const Platform::SerializedMembers<UIWidgetCommunity>& UIWidgetCommunity::Serialized() {
    using T = UIWidgetCommunity;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::content_>("_content"), M::Member<&T::button_>("_button"),
                           M::Member<&T::emitSource_>("_emitSource")};
    return members;
}

UIWidgetDailyQuests::UIWidgetDailyQuests() = default;
UIWidgetDailyQuests::~UIWidgetDailyQuests() = default;
Widget* UIWidgetDailyQuests::FindModel() const { return Find<WidgetDailyQuests>(); }
std::string UIWidgetDailyQuests::WidgetTypeName() const { return DeclaredName<UIWidgetDailyQuests>(); }
void UIWidgetDailyQuests::Open() { OpenByName("Client.UIWindowBattlePassAndQuests"); }

const Platform::SerializedMembers<UIWidgetDailyQuests>& UIWidgetDailyQuests::Serialized() {
    using T = UIWidgetDailyQuests;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::content_>("_content"), M::Member<&T::button_>("_button")};
    return members;
}

UIWidgetRoulette::UIWidgetRoulette() = default;
UIWidgetRoulette::~UIWidgetRoulette() = default;
Widget* UIWidgetRoulette::FindModel() const { return Find<WidgetRoulette>(); }
std::string UIWidgetRoulette::WidgetTypeName() const { return DeclaredName<UIWidgetRoulette>(); }
void UIWidgetRoulette::Open() { OpenRegisteredWindow("Client.UIWindowRoulette", "Client.UISetupWindowRoulette", true); }

const Platform::SerializedMembers<UIWidgetRoulette>& UIWidgetRoulette::Serialized() {
    using T = UIWidgetRoulette;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::content_>("_content"), M::Member<&T::button_>("_button")};
    return members;
}

UIWidgetBoss::UIWidgetBoss() = default;
UIWidgetBoss::~UIWidgetBoss() = default;
Widget* UIWidgetBoss::FindModel() const { return Find<WidgetBoss>(); }
std::string UIWidgetBoss::WidgetTypeName() const { return DeclaredName<UIWidgetBoss>(); }
namespace {

Tasks::Task<void> OpenBossScreen() {
    try {
        if (const auto& open = UIWidgetBoss::OpenScreen()) co_await open();
    } catch (const Ember::OperationCanceledException&) {
        LogManager::GetLogger<UIWidgetBoss>()->Warning("Cancelled");
    } catch (...) {
        UIManager::Instance()->ShowHint(Localization::Get("caption_internal_error"));
        LogManager::GetLogger<UIWidgetBoss>()->Error(std::current_exception(), "Cannot open the boss season");
    }
}

}  // namespace

std::function<Tasks::Task<void>()>& UIWidgetBoss::OpenScreen() {
    static std::function<Tasks::Task<void>()> open;
    return open;
}

void UIWidgetBoss::Open() {
    const auto seasons = FindService<Boss::BossSeasonManager>(ServiceLocator::Instance());
    if (seasons != nullptr && seasons->SeasonAvailability() == Boss::BossSeasonAvailable::NotAvailable) {
        UIManager::Instance()->ShowHint(Localization::Get(BossSeasonCalculatingKey));
        return;
    }
    Tasks::Forget(OpenBossScreen(), LogManager::GetLogger<UIWidgetBoss>(), "Opening the boss season");
}

const Platform::SerializedMembers<UIWidgetBoss>& UIWidgetBoss::Serialized() {
    using T = UIWidgetBoss;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::content_>("_content"), M::Member<&T::button_>("_button")};
    return members;
}

}  // namespace Client
