/*
 * Turns quest progress events and race responses into banner calls on the service bus. A
 * notifier's handler looks up the current data, builds a notification around its view pool and
 * publishes it. The notification takes a view only in OnBeforeAppear and returns it in
 * OnDidDisappear, so waiting banners hold none. A quest banner reads its progress again when it
 * appears, while a race banner keeps the numbers it was built with. Both kinds ask one shared set
 * of conditions whether they may show. OnCreate must run before the handlers do, since it makes
 * the pool.
 */
#include "client/features/notifications/Notificators.h"

#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/net/responses/RaceResponses.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/QuestEvents.h"
#include "meta/progression/QuestManager.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "services/progression/ICriteriaChecker.h"

namespace Client {

namespace {

// One set for the whole process, shared by both notifiers and their banners. An empty check is
// meaningful: it selects the default behaviour in NotificationConditions.
struct Conditions {
    NotificationConditions::Check isBattleRunning;
    NotificationConditions::Check isGachaVisible;
    // Kept by the notifiers, which hear the screen switches while they are enabled.
    ScreenIdentifier screen = ScreenIdentifier::Menu;
};

// A function-local static, so it is constructed at first use and does not depend on the order in
// which other globals are initialised.
Conditions& State() {
    static Conditions conditions;
    return conditions;
}

// The quest manager's quests and the battle pass's upgrade.
class MetaQuestNotificationSource final : public IQuestNotificationSource {
public:
    ~MetaQuestNotificationSource() override = default;

    // The address of the active entry serves as the identity, so repeated events for one quest
    // give the same pointer while the manager keeps that entry.
    const void* FindEligible(const std::string& questId) override {
        const auto* entry = Entry(questId);
        if (entry == nullptr) return nullptr;
        auto quests = FindService<Meta::Managers::QuestManager>(ServiceLocator::Instance());
        // The manager needs no null check here: Entry has just found the quest through the same
        // lookup. An active quest without a config row gets no banner.
        if (quests->GetConfig(questId) == nullptr) return nullptr;
        if (entry->IsPremium) {
            // A missing pass manager counts as a pass that is not upgraded.
            auto pass = FindService<Meta::Managers::BattlePassManager>(ServiceLocator::Instance());
            if (!pass || !pass->IsUpgraded()) return nullptr;
        }
        return entry;
    }

    Now Read(const std::string& questId) override {
        Now now;
        const auto* entry = Entry(questId);
        // A quest that is no longer active, or has no criteria, reads as zeros with an empty
        // title. The view treats a zero target as completed.
        if (entry == nullptr || entry->Criteria == nullptr) return now;
        now.Progress = entry->Criteria->Progress();
        now.TargetProgress = entry->Criteria->TargetProgress();
        // Title and flag come only from criteria that also implement the checker interface; for
        // others they keep their defaults while the progress numbers are still filled in.
        if (auto* checker = dynamic_cast<Meta::Managers::ICriteriaChecker*>(entry->Criteria.get())) {
            now.Title = checker->GetDescriptionLocalized();
            // Tests a single bit, so other flags set alongside it make no difference.
            now.GachaIsNotVisible = (static_cast<int32_t>(checker->NotificationViewFlags()) &
                                     static_cast<int32_t>(Meta::Managers::NotificationViewFlags::GachaIsNotVisible)) != 0;
        }
        return now;
    }

private:
    // Returns a borrowed pointer that is good only while the manager holds the entry. A missing
    // manager and an inactive quest both give null, so callers have one case to handle.
    static const Meta::Managers::QuestManager::Entry* Entry(const std::string& questId) {
        auto quests = FindService<Meta::Managers::QuestManager>(ServiceLocator::Instance());
        if (!quests) return nullptr;
        const auto& active = quests->ActiveQuests();
        // Checked first so that Item is not asked for an absent key.
        if (!active.ContainsKey(questId)) return nullptr;
        return active.Item(questId).get();
    }
};

// The four functions make a view, show it when taken, put it away when released, and destroy it.
// The parent is captured as a raw pointer, so that node must outlive every creation and release
// that goes through the pool.
template <typename View>
std::shared_ptr<ObjectPool<std::shared_ptr<View>>> MakePool(Platform::SceneNode* parent) {
    return std::make_shared<ObjectPool<std::shared_ptr<View>>>(
        [parent] { return View::Create(parent); },
        [](const std::shared_ptr<View>& view) { Platform::Engine::Current()->SetActive(*view->Node(), true); },
        [parent](const std::shared_ptr<View>& view) {
            auto engine = Platform::Engine::Current();
            engine->SetActive(*view->Node(), false);
            // Back under the notifier, out of the banner layer.
            if (parent != nullptr) engine->SetParent(*view->Node(), parent, false);
        },
        [](const std::shared_ptr<View>& view) { Platform::Engine::Current()->Destroy(*view->Node()); });
}

}  // namespace

// A check that has been set replaces the screen rule entirely. Without one, the initial Menu
// screen gives false and Game gives true.
bool NotificationConditions::IsBattleRunning() {
    auto& state = State();
    if (state.isBattleRunning) return state.isBattleRunning();
    return state.screen == ScreenIdentifier::Game;
}

bool NotificationConditions::IsGachaVisible() {
    auto& state = State();
    // The emptiness test comes first because calling an empty std::function throws.
    return state.isGachaVisible && state.isGachaVisible();
}

// Both notifiers forward the same event, so the value may be written twice with the same result.
// While neither is enabled, the last screen stays in force.
void NotificationConditions::ScreenSwitched(const EventScreenSwitched& event) { State().screen = event.ScreenIdentifier(); }

// Replaces both checks together; passing an empty one brings back the default for that condition.
void NotificationConditions::SetChecks(Check isBattleRunning, Check isGachaVisible) {
    auto& state = State();
    state.isBattleRunning = std::move(isBattleRunning);
    state.isGachaVisible = std::move(isGachaVisible);
}

// Has to stand before the instantiations below, which only generate members whose definition has
// already been seen. The header's extern declarations leave it to this place to provide them.
template <typename View>
PooledNotification<View>::~PooledNotification() = default;

template class PooledNotification<NotificationViewDailyQuest>;
template class PooledNotification<NotificationViewRace>;

IQuestNotificationSource::~IQuestNotificationSource() = default;

// ---- daily quest

NotificationDailyQuest::NotificationDailyQuest(std::shared_ptr<ViewPoolDailyQuest> pool,
                                               std::shared_ptr<IQuestNotificationSource> source, std::string questId,
                                               int32_t initialProgress)
    : PooledNotification(std::move(pool)),
      source_(std::move(source)),
      questId_(std::move(questId)),
      initialProgress_(initialProgress) {}

NotificationDailyQuest::~NotificationDailyQuest() = default;

std::shared_ptr<Platform::RectTransform> NotificationDailyQuest::OnBeforeAppear() {
    auto& view = TakeView();
    // Read at appearance, not at the event. If progress went from 2 to 3 when the banner was
    // queued and has reached 5 by now, it counts from 2 to 5.
    const auto now = source_->Read(questId_);
    // Filled by position, so the order must match the fields of QuestInfo: initial, current,
    // target, title.
    view.SetInfo({initialProgress_, now.Progress, now.TargetProgress, now.Title});
    return view.LayoutRect();
}

// Reads the quest anew at each call, but only when no battle is running. An open card draw holds
// back only quests that carry the flag.
bool NotificationDailyQuest::CanBeShownNow() {
    if (NotificationConditions::IsBattleRunning()) return false;
    if (source_->Read(questId_).GachaIsNotVisible && NotificationConditions::IsGachaVisible()) return false;
    return true;
}

NotificatorDailyQuest::NotificatorDailyQuest() = default;

const Platform::SerializedMembers<NotificatorDailyQuest>& NotificatorDailyQuest::Serialized() {
    static const Platform::SerializedMembers<NotificatorDailyQuest> members{};
    return members;
}

// Covers destruction while still subscribed: the bus was given a raw this, which must not remain
// registered afterwards. After OnDisable the flag is false and nothing is removed twice.
NotificatorDailyQuest::~NotificatorDailyQuest() {
    if (subscribed_) Unsubscribe();
}

// Has to come before OnCreate, which fixes the pool's parent and fills in a default source. A
// later call would change the source but not where pooled views go.
void NotificatorDailyQuest::Setup(Platform::SceneNode* parent, std::shared_ptr<IQuestNotificationSource> source) {
    parent_ = parent;
    source_ = std::move(source);
}

void NotificatorDailyQuest::OnCreate() {
    Platform::Engine::Current()->DontDestroyOnLoad(*Node());
    if (!source_) source_ = std::make_shared<MetaQuestNotificationSource>();
    // Without a given parent, views hang under the notifier's own node, which was just marked to
    // survive scene loads.
    pool_ = MakePool<NotificationViewDailyQuest>(parent_ != nullptr ? parent_ : Node());
}

void NotificatorDailyQuest::OnEnable() {
    // A second enable without a disable would otherwise register the handlers twice.
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Meta::Managers::EventQuestProgressChanged>(this,
                                                                              &NotificatorDailyQuest::OnQuestProgressChanged);
    ServiceBus::Instance().Subscribe<EventScreenSwitched>(this, &NotificatorDailyQuest::OnScreenSwitched);
}

void NotificatorDailyQuest::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    Unsubscribe();
}

// Must mirror the subscriptions in OnEnable, with the same event types and methods; a handler
// added there has to be removed here too.
void NotificatorDailyQuest::Unsubscribe() {
    ServiceBus::Instance().Unsubscribe<Meta::Managers::EventQuestProgressChanged>(
        this, &NotificatorDailyQuest::OnQuestProgressChanged);
    ServiceBus::Instance().Unsubscribe<EventScreenSwitched>(this, &NotificatorDailyQuest::OnScreenSwitched);
}

void NotificatorDailyQuest::OnScreenSwitched(const EventScreenSwitched& event) {
    NotificationConditions::ScreenSwitched(event);
}

void NotificatorDailyQuest::OnQuestProgressChanged(const Meta::Managers::EventQuestProgressChanged& event) {
    // Null means the quest may not show a banner, and the event is dropped without building one.
    const void* identity = source_->FindEligible(event.QuestId);
    if (identity == nullptr) return;
    // A waiting banner of the same quest already runs up to the latest progress.
    EventNotificationCall call(identity, std::make_shared<NotificationDailyQuest>(pool_, source_, event.QuestId,
                                                                                  event.PreviousProgress));
    ServiceBus::Instance().Publish(call);
}

// ---- race

NotificationRace::NotificationRace(std::shared_ptr<ViewPoolRace> pool, std::string raceName, int32_t initial,
                                   int32_t current, int32_t target, const Model::Configs::IRewardLine* reward)
    : PooledNotification(std::move(pool)),
      raceName_(std::move(raceName)),
      initial_(initial),
      current_(current),
      target_(target),
      reward_(reward) {}

// The progress fields keep their zero defaults; the simple flag makes OnBeforeAppear pick the
// other SetInfo overload.
NotificationRace::NotificationRace(std::shared_ptr<ViewPoolRace> pool, std::string raceName, int32_t amount)
    : PooledNotification(std::move(pool)), raceName_(std::move(raceName)), simple_(true), amount_(amount) {}

NotificationRace::~NotificationRace() = default;

std::shared_ptr<Platform::RectTransform> NotificationRace::OnBeforeAppear() {
    auto& view = TakeView();
    if (simple_) {
        view.SetInfo(NotificationViewRace::InfoSimple{raceName_, amount_});
    } else {
        // Positional as well: the reward comes before the name in Info.
        view.SetInfo(NotificationViewRace::Info{initial_, current_, target_, reward_, raceName_});
    }
    return view.LayoutRect();
}

// Stricter than the quest banner: an open card draw holds back every race banner, with no flag to
// exempt it.
bool NotificationRace::CanBeShownNow() {
    return !NotificationConditions::IsBattleRunning() && !NotificationConditions::IsGachaVisible();
}

NotificatorRace::NotificatorRace() = default;

const Platform::SerializedMembers<NotificatorRace>& NotificatorRace::Serialized() {
    static const Platform::SerializedMembers<NotificatorRace> members{};
    return members;
}

NotificatorRace::~NotificatorRace() {
    if (subscribed_) Unsubscribe();
}

// The source may be null; Notify then looks one up when a response arrives.
void NotificatorRace::Setup(Platform::SceneNode* parent, std::shared_ptr<IRaceNotificationSource> source) {
    parent_ = parent;
    source_ = std::move(source);
}

void NotificatorRace::OnCreate() {
    Platform::Engine::Current()->DontDestroyOnLoad(*Node());
    // Unlike the quest notifier, no default source is chosen at this point.
    pool_ = MakePool<NotificationViewRace>(parent_ != nullptr ? parent_ : Node());
}

void NotificatorRace::OnEnable() {
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    // Both response types end in Notify, which treats their points as the amount just gained.
    bus.Subscribe<Net::NetRacePointsResponse>(this, &NotificatorRace::OnPoints);
    bus.Subscribe<Net::NetRacePointsIncrementResponse>(this, &NotificatorRace::OnPointsIncrement);
    bus.Subscribe<EventScreenSwitched>(this, &NotificatorRace::OnScreenSwitched);
}

void NotificatorRace::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    Unsubscribe();
}

void NotificatorRace::Unsubscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Net::NetRacePointsResponse>(this, &NotificatorRace::OnPoints);
    bus.Unsubscribe<Net::NetRacePointsIncrementResponse>(this, &NotificatorRace::OnPointsIncrement);
    bus.Unsubscribe<EventScreenSwitched>(this, &NotificatorRace::OnScreenSwitched);
}

void NotificatorRace::OnScreenSwitched(const EventScreenSwitched& event) { NotificationConditions::ScreenSwitched(event); }

void NotificatorRace::OnPoints(const Net::NetRacePointsResponse& response) {
    Notify(response.RaceId.value_or(""), response.Points);
}

void NotificatorRace::OnPointsIncrement(const Net::NetRacePointsIncrementResponse& response) {
    Notify(response.RaceId.value_or(""), response.Points);
}

// Takes the gain, not the total, and works back to the starting value. With 120 points now, 20
// gained and the next level at 150, the banner counts from 100 to 120 of 150.
void NotificatorRace::Notify(const std::string& raceId, int32_t points) {
    // Looked up at the first answer: the lobby's services are registered by then.
    if (!source_) source_ = FindService<IRaceNotificationSource>(ServiceLocator::Instance());
    // The response is dropped, and since the source stays null the next one tries the lookup
    // again.
    if (!source_) return;
    const auto now = source_->Read(raceId);
    if (!now) return;
    std::shared_ptr<IUINotification> notification;
    // Without a next level there is no target to count towards, so the simple banner shows just
    // the gain.
    if (now->NextLevelPoints) {
        notification = std::make_shared<NotificationRace>(pool_, now->RaceName, now->CurrentPoints - points,
                                                          now->CurrentPoints, *now->NextLevelPoints, now->NextReward);
    } else {
        notification = std::make_shared<NotificationRace>(pool_, now->RaceName, points);
    }
    // The banner itself is the identity, new each time and alive while queued: race banners
    // are never merged.
    EventNotificationCall call(notification.get(), notification);
    ServiceBus::Instance().Publish(call);
}

}  // namespace Client
