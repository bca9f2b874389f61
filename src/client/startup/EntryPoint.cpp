/*
 * Runs the client's startup and its failures. OnCreate fills the missing services, builds the
 * exception table and an empty queue, and activates the metrics; Update then pumps the queue and,
 * once the metrics are ready, registers the services and starts the default loaders. The queue
 * reports back through the Loader and Progress methods, and a failure travels from the catch
 * around it to HandleException, where a handler may show a popup or rebuild the queue from fresh
 * steps. Pause and quit events share the object too: they save through TearDownApplication, but
 * only after the game has loaded.
 */
#include "client/startup/EntryPoint.h"

#include <utility>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/config/ConfigPathStorage.h"
#include "client/config/Globals.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/GameServicesManager.h"
#include "client/startup/AnalyticsWiring.h"
#include "client/features/ads/GoogleCmpService.h"
#include "client/startup/ConsentFlow.h"
#include "client/startup/SdkLoaders.h"
#include "client/core/IAdsWindow.h"
#include "client/features/ads/AdWrapper.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceLocator.h"
#include "client/core/errors/StartupExceptions.h"
#include "client/core/events/EventApplicationPauseChanged.h"
#include "client/core/events/BusEvents.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/AuthManager.h"
#include "client/net/AuthRecords.h"
#include "client/net/NetworkExceptions.h"
#include "client/persistence/handlers/ExceptionHandle.h"
#include "client/persistence/handlers/ExceptionMatch.h"
#include "client/persistence/handlers/StandardExceptionHandler.h"
#include "client/persistence/saveservice/SaveService.h"
#include "client/startup/AuthLoaders.h"
#include "client/startup/ConfigLoaders.h"
#include "client/startup/Dependencies.h"
#include "client/startup/Loaders.h"
#include "client/startup/SaveSceneLoaders.h"
#include "client/startup/StepLoaders.h"
#include "client/startup/UILoadingCanvas.h"
#include "client/startup/UIPopupBanned.h"
#include "client/startup/UIPopupMessageSeparated.h"
#include "client/startup/UiServiceSlotAdapters.h"
#include "client/util/Localization.h"
#include "meta/core/ISettingsLookup.h"
#include "platform/Application.h"
#include "platform/DevicePreferences.h"
#include "platform/Engine.h"
#include "platform/PlatformSettings.h"
#include "platform/app/ApplicationEvents.h"
#include "platform/app/DeviceServices.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"

namespace Client::Startup {
namespace {

using Meta::Core::ServiceLocation::IServiceLocator;

// Status texts for services_.GameServicesErrorStatus, which by default passes them to
// GameServicesManager::InitializeWithErrorStatus.
constexpr const char* StatusGPNotAuthenticated = "GPNotAuthenticatedException";
constexpr const char* StatusInvalidLinkSignature = "InvalidLinkSignature";

// The inner failures of an aggregate, in order; empty for anything else.
std::vector<std::exception_ptr> InnerExceptions(const std::exception_ptr& exception) {
    std::vector<std::exception_ptr> inner;
    Handlers::VisitAs<Ember::AggregateException>(
        exception, [&inner](const Ember::AggregateException& aggregate) { inner = aggregate.InnerExceptions(); });
    return inner;
}

// The server log ids of the failure, depth first through aggregates.
void CollectLogIds(const std::exception_ptr& exception, std::vector<std::string>& ids) {
    Handlers::VisitAs<ServerResponseException>(exception, [&ids](const ServerResponseException& response) {
        if (response.LogId()) ids.push_back(*response.LogId());
    });
    // Recursion ends by itself, since an exception that is no aggregate has no inner failures. An
    // aggregate of a response with id "x" and a nested aggregate holding id "y" gives x, y.
    for (const auto& inner : InnerExceptions(exception)) CollectLogIds(inner, ids);
}

}  // namespace

// Handlers call this while they build a popup. A throw from here would end in the catch of
// HandleException, which only logs, and the player would see nothing.
std::string EntryPoint::Translate(const std::string& key) {
    try {
        return Localization::Get(key);
    } catch (const std::exception&) {
        // A failure before the texts are loaded (or when their data folder is broken) still
        // gets its popup, with the key as shown for a missing one.
        return "[" + key + "]";
    }
}

// Starts from the defaults of the struct and overwrites a field only when the lookup finds its
// key, so a null locator, a missing lookup or a missing key each leave usable values.
EntryPointSettings EntryPointSettings::Read(IServiceLocator* locator) {
    EntryPointSettings settings;
    if (locator == nullptr) return settings;
    std::shared_ptr<Meta::Managers::ISettingsLookup> lookup;
    try {
        lookup = locator->GetInstance<Meta::Managers::ISettingsLookup>();
    } catch (const Ember::Exception&) {
        // No settings lookup: the shipped values stand.
        return settings;
    }
    if (!lookup) return settings;
    // Presence is what counts: a key that is found with an empty text still replaces the default.
    if (auto key = lookup->Find(MetricsApiKeySetting)) settings.MetricsApiKey = *key;
    if (auto key = lookup->Find(AdMediationKeySetting)) settings.AdMediationKey = *key;
    if (auto link = lookup->Find(StoreLinkSetting)) settings.StoreLink = *link;
    return settings;
}

EntryPoint::EntryPoint() : SceneSingleton<EntryPoint>(Platform::ComponentUpdates::Update) {}
EntryPoint::~EntryPoint() = default;

// Call it before OnCreate: the settings are read there once, and a locator set later would serve
// the registrations but not settings_.
void EntryPoint::SetServiceLocator(std::shared_ptr<IServiceLocator> locator) { locator_ = std::move(locator); }

// Belongs before OnCreate, which hides the popups, wires the ban popup's callbacks and keeps the
// message popup's node across scenes. Either popup may be null; its uses here check for that.
void EntryPoint::SetWindows(std::shared_ptr<UIPopupMessageSeparated> popupMessage,
                            std::shared_ptr<UIPopupBanned> popupBanned, std::shared_ptr<UILoadingCanvas> loadingCanvas) {
    popupMessage_ = std::move(popupMessage);
    popupBanned_ = std::move(popupBanned);
    loadingCanvas_ = std::move(loadingCanvas);
}

// Replaces the whole set. OnCreate fills only the slots left empty, so a set given later must
// bring its own SaveServiceTearDown, SaveAndExit and GameServicesErrorStatus: these are called
// without a check, and an empty std::function throws.
void EntryPoint::SetServices(EntryPointServices services) { services_ = std::move(services); }

// The injected locator wins over the process-wide one. Loaders built in GetSteps keep references
// to the result, so it has to outlive the queue.
IServiceLocator& EntryPoint::Locator() const {
    if (locator_) return *locator_;
    return ServiceLocator::Instance();
}

// The old queue is destroyed at once and the new one is empty and not started;
// ReinitializeLoadingQueue fills and starts it.
void EntryPoint::ResetLoadingQueue() { loadingQueue_ = std::make_unique<LoadingQueue>(*this); }

void EntryPoint::OnCreate() {
    SceneSingleton<EntryPoint>::OnCreate();
    if (globals_ == nullptr) globals_ = &Globals::Instance();
    // The defaults look their service up when called, not here: the services are registered only
    // later, in StartRoutineStep.
    if (!services_.SaveServiceTearDown) {
        services_.SaveServiceTearDown = [this] { Locator().GetInstance<SaveService>()->TearDown(); };
    }
    if (!services_.SaveAndExit) {
        services_.SaveAndExit = [this] { Locator().GetInstance<SaveService>()->SaveAndExit(false); };
    }
    if (!services_.UserId) {
        services_.UserId = [this] { return Locator().GetInstance<Net::AuthInfoManager>()->UserId(); };
    }
    if (!services_.GameServicesErrorStatus) {
        services_.GameServicesErrorStatus = [this](const std::string& message) {
            Locator().GetInstance<GameServicesManager>()->InitializeWithErrorStatus(message);
        };
    }
    if (!services_.Ads) services_.Ads = std::make_shared<AdWrapperWindow>();
    // The handlers reach loadingQueue_ through this when they run, so the table can be filled
    // before the queue exists.
    FillExceptionTable();
    loadingQueue_ = std::make_unique<LoadingQueue>(*this);

    settings_ = EntryPointSettings::Read(locator_ ? locator_.get() : &ServiceLocator::Instance());
    // Build settings: never in the trace.
    Platform::Trace::AddSecret(settings_.MetricsApiKey);
    Platform::Trace::AddSecret(settings_.AdMediationKey);
    Platform::Trace::AddSecret(settings_.StoreLink);
    MetricsActivation activation;
    activation.ApiKey = settings_.MetricsApiKey;
    activation.CrashReporting = true;
    activation.DataSending = true;
    activation.FirstActivationAsUpdate = false;
    activation.LocationTracking = false;
    activation.Logs = true;
    activation.NativeCrashReporting = true;
    activation.SessionTimeout = sessionTimeout_;
    // StartRoutineStep polls IsReady() before it goes on, so nothing here waits for the
    // activation.
    MetricsWrapper::Instance().Activate(std::move(activation));

    if (popupMessage_) popupMessage_->Hide();
    if (popupBanned_) popupBanned_->Hide();
    if (popupBanned_) {
        // Both callbacks read services_ at the moment of use. SupportAddress gets no default
        // above, hence the check and the empty text.
        popupBanned_->SetSaveAndExit([this] { services_.SaveAndExit(); });
        popupBanned_->SetSupportAddress([this] { return services_.SupportAddress ? services_.SupportAddress() : ""; });
    }

    ServiceBus::Instance().Subscribe<EventGameLoaded>(this, &EntryPoint::OnGameLoaded);
    gameLoadedSubscribed_ = true;
    // The listener captures this, so its handle is kept in applicationEvents_ and dropped in
    // OnDestroy.
    applicationEvents_ = Platform::ApplicationEvents::Current()->AddListener([this](const Platform::ApplicationEvent& event) {
        switch (event.Kind) {
            case Platform::ApplicationEventKind::Pause: NotifyApplicationPauseChanged(event.Flag); break;
            // The flag has the opposite sense to that of Pause: losing focus arrives as false and
            // is passed on as isPaused = true.
            case Platform::ApplicationEventKind::Focus:
                // Focus counts as pause and resume only in the editor.
                if (Platform::Application::IsEditor()) NotifyApplicationPauseChanged(!event.Flag);
                break;
            // Quit saves directly and publishes no EventApplicationPauseChanged, unlike a pause.
            case Platform::ApplicationEventKind::Quit: TearDownApplication(); break;
            case Platform::ApplicationEventKind::LowMemory:
                Platform::Engine::Current()->LogError("On low memory");
                break;
        }
    });

    // The queue activates another scene, and the loaders after that step can still fail. The
    // popup's node must survive the change for their errors to be shown.
    if (popupMessage_ && popupMessage_->Node() != nullptr) {
        Platform::Engine::Current()->DontDestroyOnLoad(*popupMessage_->Node());
    }
}

// Opens the gate in TearDownApplication, which saves nothing before this. The frame is that of the
// first load; a later event, as after a restarted queue, leaves it alone.
void EntryPoint::OnGameLoaded(EventGameLoaded&) {
    isGameLoaded_ = true;
    if (gameLoadedFrame_ < 0) gameLoadedFrame_ = Platform::Time::FrameCount();
}

void EntryPoint::OnDisable() {
    // The shared pointer can outlive the component's own destruction, so a non-null popup may
    // already be destroyed.
    if (popupMessage_ && !popupMessage_->IsDestroyed()) popupMessage_->Hide();
}

void EntryPoint::OnDestroy() {
    // The flag keeps the unsubscription paired with OnCreate: it does nothing if OnCreate never
    // got that far or if this runs twice.
    if (gameLoadedSubscribed_) {
        ServiceBus::Instance().Unsubscribe<EventGameLoaded>(this, &EntryPoint::OnGameLoaded);
        gameLoadedSubscribed_ = false;
    }
    applicationEvents_ = {};
    SceneSingleton<EntryPoint>::OnDestroy();
}

// The queue goes first, so loaders started by StartRoutineStep in this frame get their first
// Process() in the next one. The catch sits outside Process(), which lets a handler clear and
// refill the queue after the call has unwound.
void EntryPoint::Update() {
    if (loadingQueue_) {
        try {
            loadingQueue_->Process();
        } catch (...) {
            HandleException(std::current_exception());
        }
    }
    if (startState_ != StartState::Done) {
        if (StartRoutineStep()) startState_ = StartState::Done;
    }
}

void EntryPoint::RegisterSaveService() { Entry::Dependencies::RegisterSaveService(Locator()); }
void EntryPoint::RegisterServerServices() { Entry::Dependencies::RegisterServerServices(Locator()); }
// The UI slots are installed after the services they adapt have been registered.
void EntryPoint::RegisterServices() {
    Entry::Dependencies::RegisterServices(Locator());
    InstallUiServiceSlots();
}

// Returns true when there is nothing left to do. If the metrics are ready in frame 10, that call
// only moves to OneMoreFrame, and frame 11 does the work below. Running is set before the work, so
// a throw halfway leads the next call to return true instead of registering everything twice.
bool EntryPoint::StartRoutineStep() {
    switch (startState_) {
        case StartState::WaitingForMetrics:
            if (MetricsWrapper::Instance().IsReady()) startState_ = StartState::OneMoreFrame;
            return false;
        case StartState::OneMoreFrame:
            startState_ = StartState::Running;
            break;
        case StartState::Running:
        case StartState::Done:
            return true;
    }
    MetricsWrapper::Instance().ReportEvent("GameStart");
    auto preferences = Platform::Preferences::Current();
    // Asked before the key is written in the next statement; the other way round no start would
    // count as the first. The answer goes into the report of each completed step.
    isFirstStart_ = !preferences->HasKey(FirstStartKey);
    preferences->SetString(FirstStartKey, "1");
    // Registrations come first because the analytics wiring, ConfigPathStorage and GetSteps all
    // take services from the locator.
    RegisterSaveService();
    RegisterServerServices();
    RegisterServices();
    WireAnalytics(Locator());
    WirePlayerAnalytics(Locator());
    AnalyticsManager::Instance()->Initialize();
    // The result is dropped: the call is there to have the service resolved before GetSteps asks
    // it for the config subfolder.
    Locator().GetInstance<ConfigPathStorage>();
    currentLoaderNumber_ = 0;
    RunDefaultLoaderQueue(false);
    return true;
}

// Builds the steps in the order they are queued, with new loader objects and new contexts for each
// run. It resolves services on the way and can throw, which RunDefaultLoaderQueue catches. The
// lambdas capture locator and globals by reference to the objects themselves, not to the locals,
// so they stay valid after the return as long as those objects live.
std::vector<EntryPoint::LoaderPtr> EntryPoint::GetSteps(bool needServerToken,
                                                         const std::optional<std::string>& downloadConfigsPath) {
    IServiceLocator& locator = Locator();
    Globals& globals = *globals_;
    // Shared by the token, authorization and handshake loaders, which pass their results along
    // through it. A new one per queue keeps a retry from seeing what the failed run left.
    auto context = std::make_shared<AuthorizationContext>();
    lastContext_ = context;
    // Links SceneLoader with SceneActivation, which runs several steps later on the same context.
    auto sceneContext = std::make_shared<SceneLoadingContext>();
    sceneContext->TargetSceneName = targetScene_;
    // Read before any step runs and copied into the ConfigChecker step, which so gets the
    // subfolder as it was at the start, whatever the steps in between did to the storage.
    const std::string initialConfigSubfolder = locator.GetInstance<ConfigPathStorage>()->ConfigSubfolder();

    std::vector<LoaderPtr> steps;
    auto consentFlow = ConsentFlow::Instance();
    consentFlow->SetCmpService(locator.GetInstance<GoogleCmpService>());
    steps.push_back(std::make_shared<AdMediatorInitLoader>(consentFlow, settings_.AdMediationKey));
    steps.push_back(std::make_shared<SaveServiceAutoDisable>());
    steps.push_back(std::make_shared<AnrDiagnosticsStarter>());
    // The background config work's tasks, which lock-step rows wait for where they start them.
    const auto storagePrewarm = [&globals] {
        // The prewarmer is asked for when the task is needed, not when the steps are built. Null
        // means there is no task to wait for.
        auto prewarmer = globals.ConfigPrewarmer();
        return prewarmer ? prewarmer->StopStoragePrewarmAsync() : nullptr;
    };
    const auto tablePrewarm = [&globals] {
        auto prewarmer = globals.ConfigPrewarmer();
        return prewarmer ? prewarmer->StopPrewarmConfigsAsync() : nullptr;
    };
    // Begins the storage work and has its counterpart in the ConfigStorageInitializationAwaiter
    // step below; the steps between them use the time.
    steps.push_back(std::make_shared<ConfigRunLoader>(
        std::string(ConfigStoragePrewarmer::Name),
        [&locator, &globals] { ConfigStoragePrewarmer(locator, globals).Run(); }, storagePrewarm));
    steps.push_back(std::make_shared<GameServicesLoader>(consentFlow, locator.GetInstance<GameServicesManager>()));
    // Left out of a rebuilt queue once it has completed in an earlier run.
    if (!QualitySetter::IsLoadCompleted()) steps.push_back(std::make_shared<QualitySetter>());
    // The presence of a path adds this step. RunDefaultLoaderQueue passes nullopt, so the default
    // queue goes without it.
    if (downloadConfigsPath) steps.push_back(std::make_shared<DownloadConfigsLoader>());
    steps.push_back(std::make_shared<ConfigWaitLoader<ConfigStorageInitializationAwaiter>>(
        ConfigStorageInitializationAwaiter(globals)));
    // Must follow the storage wait above. Its own wait, ConfigInitializationAwaiter, stands just
    // before the scene activation.
    steps.push_back(std::make_shared<ConfigRunLoader>(
        std::string(ConfigInitializer::Name), [&globals] { ConfigInitializer(globals).Run(); }, tablePrewarm));
    // Has to come before AuthorizationLoader, with which it shares the context.
    if (needServerToken) steps.push_back(std::make_shared<GooglePlayServerTokenLoader>(context));
    steps.push_back(std::make_shared<AuthorizationLoader>(context));
    steps.push_back(std::make_shared<HandshakeLoader>(context));
    steps.push_back(std::make_shared<ConfigRunLoader>(
        std::string(ConfigChecker::Name),
        [initialConfigSubfolder, &locator, &globals] { ConfigChecker(initialConfigSubfolder, locator, globals).Run(); },
        tablePrewarm));
    steps.push_back(std::make_shared<ClanInitializationLoader>());
    steps.push_back(std::make_shared<ClientServicesLoader>(locator));
    steps.push_back(std::make_shared<SaveServiceMigration>());
    steps.push_back(std::make_shared<SaveServiceLoadAll>());
    steps.push_back(std::make_shared<InitializeTime>());
    steps.push_back(std::make_shared<InitializeEssentials>());
    // The flag of AnalyticsEnhancer decides for both steps, so a retry after it has completed
    // queues neither.
    if (!AnalyticsEnhancer::IsLoadCompleted()) {
        steps.push_back(std::make_shared<AnalyticsEnhancer>());
        steps.push_back(std::make_shared<AnalyticsProfileAttributes>());
    }
    // The consent flow was handed to the ad and game services steps earlier; the queue waits for
    // it here, ahead of CloudbaseLoader, which takes it as well.
    steps.push_back(std::make_shared<ConsentFlowWaitLoader>(consentFlow));
    steps.push_back(std::make_shared<LocalNotificationInitLoader>());
    steps.push_back(std::make_shared<CloudbaseLoader>(consentFlow));
    steps.push_back(std::make_shared<SocialnetLoader>());
    steps.push_back(std::make_shared<PrewarmAssetBundles>());
    steps.push_back(std::make_shared<SceneLoader>(sceneContext));
    steps.push_back(std::make_shared<AnimationsAtlasLoader>());
    steps.push_back(std::make_shared<PrewarmSettingsAssets>());
    steps.push_back(std::make_shared<RegisterBattleServicesLoader>());
    // Keep this directly before SceneActivation: the new scene's components may read the configs
    // as soon as they are created.
    steps.push_back(
        std::make_shared<ConfigWaitLoader<ConfigInitializationAwaiter>>(ConfigInitializationAwaiter(globals)));
    steps.push_back(std::make_shared<SceneActivation>(sceneContext));
    steps.push_back(std::make_shared<LoadLocationSkins>());
    steps.push_back(std::make_shared<SaveServiceAutoEnable>());
    steps.push_back(std::make_shared<InitializeRestartClientManager>());
    steps.push_back(std::make_shared<ClearLoader>(popupMessage_ ? popupMessage_->Node() : nullptr));
    steps.push_back(std::make_shared<DisableLoadingCap>(loadingCanvas_));
    return steps;
}

void EntryPoint::RunDefaultLoaderQueue() { RunDefaultLoaderQueue(false); }

// Serves the first start, the silent restarts and the popup buttons, so it closes the popup first.
// Some of these calls come from outside the try in Update, hence the catch of its own; if GetSteps
// fails, nothing is put into the queue.
void EntryPoint::RunDefaultLoaderQueue(bool needServerToken) {
    if (popupMessage_) popupMessage_->Hide();
    std::vector<LoaderPtr> steps;
    try {
        steps = GetSteps(needServerToken, std::nullopt);
    } catch (...) {
        HandleException(std::current_exception());
        return;
    }
    ReinitializeLoadingQueue(steps);
}

// The bookkeeping of the last run is reset before Start(), because the first loader can already
// fail inside that call and record its name.
void EntryPoint::ReinitializeLoadingQueue(const std::vector<LoaderPtr>& loaders) {
    loadingQueue_->Clear();
    loadingQueue_->AddRange(loaders);
    queueFinished_ = false;
    queueFinishedFrame_ = -1;
    failedLoaderName_.reset();
    try {
        // The first loader begins here; its failure gets the same handling as a later one's.
        loadingQueue_->Start();
    } catch (...) {
        loaderTimer_.Restart();
        // The handler may itself rebuild and start the queue through this same method, so nothing
        // may follow it but the return.
        HandleException(std::current_exception());
        return;
    }
    loaderTimer_.Restart();
}

// Unlike RunDefaultLoaderQueue alone, this also sets the step numbers back, so the next completed
// loader reports as 01.
void EntryPoint::InitializeLoaders() {
    currentLoaderNumber_ = 0;
    RunDefaultLoaderQueue(false);
}

// Restarted for each queue: after a retry the total covers the new run only, without the failed
// one or the time the popup stood open.
void EntryPoint::LoaderQueueStarted() { totalLoaderTimer_.Restart(); }

void EntryPoint::LoaderQueueCompleted() {
    loaderTimer_.Stop();
    totalLoaderTimer_.Stop();
    Platform::Engine::Current()->Log(Ember::Format("Total loading time: {0}", totalLoaderTimer_.ElapsedMilliseconds()));
    queueFinished_ = true;
    queueFinishedFrame_ = Platform::Time::FrameCount();
}

void EntryPoint::LoaderStarted(ILoader& loader) {
    loaderTimer_.Restart();
    Platform::Engine::Current()->Log("Loader '" + loader.Name() + "' started");
}

void EntryPoint::LoaderCompleted(ILoader& loader) {
    // Taken before the logging, so that the log line and the metrics event give the same duration.
    const int64_t durationMs = loaderTimer_.ElapsedMilliseconds();
    Platform::Engine::Current()->Log(Ember::Format("Loader '{0}' completed in {1} ms", loader.Name(), durationMs));
    // Counts completed loaders and is not reset by a retry. The third one reports as "03_" and its
    // name; if the fourth then fails and the player reloads, the first step of the new queue
    // reports as 04.
    ++currentLoaderNumber_;
    MetricsWrapper::Instance().ReportEvent(
        "technical", {{"step_name", Ember::Format("{0:00}_{1}", currentLoaderNumber_, loader.Name())},
                      {"duration_ms", std::to_string(durationMs)},
                      {"first_start", isFirstStart_ ? "true" : "false"}});
}

// The loader is null in the report that belongs to no single loader; the name is then empty in the
// log and the event.
void EntryPoint::LoaderException(ILoader* loader, std::exception_ptr exception) {
    const std::string name = loader != nullptr ? loader->Name() : std::string();
    const std::string text = Ember::ExceptionText(exception);
    Platform::Engine::Current()->LogError(Ember::Format("Loader '{0} throw exception: {1}", name, text));
    MetricsWrapper::Instance().ReportEvent(
        "LoaderError",
        {{"Name", name}, {"DurationMs", std::to_string(loaderTimer_.ElapsedMilliseconds())}, {"Error", text}});
    // The report without a name follows the named one; keep the name of the loader that failed.
    if (loader != nullptr || !failedLoaderName_) failedLoaderName_ = name;
    // Logged and reported here but not handled: the catches around Process() and Start() are what
    // call HandleException.
    std::rethrow_exception(exception);
}

void EntryPoint::ProgressStarted(float totalWeight) {
    if (loadingCanvas_) loadingCanvas_->StartProgress(totalWeight);
}

void EntryPoint::Progress(float currentProgress) {
    if (loadingCanvas_) loadingCanvas_->Progress(currentProgress);
}

template <class T>
void EntryPoint::AddHandler(ExceptionHandler handler) {
    // The key is the exact type, and TryHandle looks up the dynamic one. A class derived from
    // NetworkException is therefore not caught by its row and needs its own. A second handler for
    // the same type is ignored, since emplace keeps the first.
    dictionary_.emplace(std::type_index(typeid(T)), std::move(handler));
}

void EntryPoint::FillExceptionTable() {
    dictionary_.clear();
    AddHandler<PlayerIsBannedException>([this](const std::exception_ptr& e) {
        // Clearing drops the remaining steps, so no loader goes on behind the popup.
        loadingQueue_->Clear();
        std::string userId;
        Handlers::VisitAs<PlayerIsBannedException>(e, [&userId](const PlayerIsBannedException& b) { userId = b.UserId; });
        if (popupBanned_) {
            popupBanned_->SetContent(userId);
            popupBanned_->Show();
        }
        // The ban window does not pass through ShowPopup, so the caption key and the trace line
        // are written by hand here.
        shownCaptionKey_ = "UIPopupBanned";
        Platform::Trace::Write("ui", "open UIPopupBanned");
    });
    AddHandler<ConfigsVersionOutdatedException>([this](const std::exception_ptr&) {
        loadingQueue_->Clear();
        ShowStorePopup();
    });
    AddHandler<ApplicationVersionOutdatedException>([this](const std::exception_ptr&) { ShowStorePopup(); });
    AddHandler<ApplicationVersionDowngradeProhibitedException>([this](const std::exception_ptr& e) {
        std::string userId;
        Handlers::VisitAs<ApplicationVersionDowngradeProhibitedException>(
            e, [&userId](const ApplicationVersionDowngradeProhibitedException& d) { userId = d.UserId; });
        ShowPopup("Downgrade_Prohibition_title",
                  Translate("Downgrade_Prohibition") + "\n<color=#FFF1CF>" + userId + "</color>",
                  "button_application_version_outdated", false, [this] { OpenStorePage(); });
    });
    AddHandler<MaintenanceException>([this](const std::exception_ptr& e) {
        loadingQueue_->Clear();
        int64_t duration = 0;
        Handlers::VisitAs<MaintenanceException>(e, [&duration](const MaintenanceException& m) {
            duration = m.MaintenanceDuration;
        });
        // A duration of 0, which also stands if none could be read, gives the plain text without a
        // timer. With 600 the other text is used: its placeholder is filled with nothing, and 600
        // goes to the popup as timerDuration.
        if (duration < 1) {
            ShowPopup("caption_maintenance", Translate("description_maintenance"), "caption_button_reload", true,
                      [this] { RunDefaultLoaderQueue(); });
        } else {
            ShowPopup("caption_maintenance", Ember::Format(Translate("description_maintenance_till"), ""),
                      "caption_button_reload", true, [this] { RunDefaultLoaderQueue(); }, duration);
        }
    });
    AddHandler<NetworkException>([this](const std::exception_ptr&) {
        loadingQueue_->Clear();
        ShowPopup("caption_network_error", Translate("description_network_error"), "caption_button_reload", true,
                  [this] { RunDefaultLoaderQueue(); });
    });
    AddHandler<GooglePlayServerTokenException>([this](const std::exception_ptr&) {
        loadingQueue_->Clear();
        ShowPopup("caption_google_error", Translate("description_google_error"), "caption_button_reload", true,
                  [this] { RunDefaultLoaderQueue(); });
    });
    // Reported under its own code, and the button quits the application instead of running the
    // queue again.
    AddHandler<GooglePlayWebClientException>([this](const std::exception_ptr& e) {
        loadingQueue_->Clear();
        ReportLogicError("g102", Handlers::MessageOf(e));
        ShowPopup("caption_google_error", Translate("description_google_webclient_error"),
                  "caption_button_reload", true, [this] { Exit(); });
    });
    // No popup: the error status is set first, and only then is the queue rebuilt, as its first
    // loader starts within that call.
    AddHandler<NotAuthenticatedException>([this](const std::exception_ptr&) {
        loadingQueue_->Clear();
        services_.GameServicesErrorStatus(StatusGPNotAuthenticated);
        RunDefaultLoaderQueue(false);
    });
    // Restarts without asking the player, this time with GooglePlayServerTokenLoader ahead of the
    // authorization. The mismatch handler below does the same.
    AddHandler<ServerTokenTimeoutException>([this](const std::exception_ptr&) {
        loadingQueue_->Clear();
        RunDefaultLoaderQueue(true);
    });
    AddHandler<Net::RegisterNotMatchedResponseException>([this](const std::exception_ptr&) {
        loadingQueue_->Clear();
        RunDefaultLoaderQueue(true);
    });
    AddHandler<DebugRestartLoadingQueueLoader::RestartException>([this](const std::exception_ptr&) {
        loadingQueue_->Clear();
        RunDefaultLoaderQueue(false);
    });
}

// Takes the failure of a loader or of GetSteps. It is called from inside catch blocks, so a throw
// from a handler must not leave it.
void EntryPoint::HandleException(const std::exception_ptr& exception) {
    try {
        if (TryHandle(exception)) return;
        HandleUnexpected(exception);
    } catch (...) {
        // A failure of the handling itself: logged, so the frame loop goes on.
        Platform::Engine::Current()->LogError(
            Ember::Format("Unexpected error: {0}", Ember::ExceptionText(std::current_exception())));
    }
}

bool EntryPoint::TryHandle(const std::exception_ptr& exception) {
    // Inner failures go first, depth first, and the first one handled settles the whole aggregate.
    // For an aggregate of a std::runtime_error and a NetworkException, the first finds no handler,
    // the second shows the network popup, and the aggregate's own type is never looked up.
    for (const auto& inner : InnerExceptions(exception)) {
        if (TryHandle(inner)) return true;
    }
    if (auto found = dictionary_.find(Handlers::DynamicType(exception)); found != dictionary_.end()) {
        // Held: a handler may rebuild the table's owner state, never the table itself.
        const ExceptionHandler handler = found->second;
        handler(exception);
        return true;
    }
    return TryHandleAuthFailure(exception);
}

// Covers failures whose treatment depends on more than the type. True means a restart or a popup
// has taken care of it; false, even after a report, sends the failure on to HandleUnexpected and
// its general popup.
bool EntryPoint::TryHandleAuthFailure(const std::exception_ptr& exception) {
    const auto type = Handlers::DynamicType(exception);
    if (type == typeid(Net::InvalidSignatureResponse)) {
        Net::AuthDataPtr authData;
        Handlers::VisitAs<Net::InvalidSignatureResponse>(
            exception, [&authData](const Net::InvalidSignatureResponse& response) { authData = response.AuthData; });
        if (dynamic_cast<const Net::AccessTokenAuthData*>(authData.get()) != nullptr) {
            // Erased before the restart, so the next authorization does not begin with the token
            // that was just refused.
            Net::AuthManager::WriteAccessToken("");
            RunDefaultLoaderQueue(false);
            return true;
        }
        if (dynamic_cast<const Net::AndroidGooglePlayAuthData*>(authData.get()) != nullptr) {
            ShowPopup("caption_google_error", Translate("description_google_auth_error"), "caption_retry", true,
                      [this] { RunDefaultLoaderQueue(); });
            return true;
        }
        // Reached for other kinds of auth data and for none at all, since dynamic_cast of a null
        // pointer gives null.
        ReportLogicError("a104", "AuthInvalidSignatureResponse");
        return false;
    }
    if (type == typeid(Net::InvalidRequestResponse)) {
        ReportLogicError("a103", "AuthInvalidRequestResponse");
        return false;
    }
    if (type == typeid(Net::InvalidLinkSignatureResponse)) {
        // The status is set although the method returns false: a reload from the general popup
        // rebuilds the queue with it in place.
        services_.GameServicesErrorStatus(StatusInvalidLinkSignature);
        ReportLogicError("a102", "AuthInvalidLinkSignatureResponse");
        return false;
    }
    return false;
}

void EntryPoint::HandleUnexpected(const std::exception_ptr& exception) {
    loadingQueue_->Clear();
    Platform::Engine::Current()->LogError(Ember::Format("Unexpected error: {0}", Ember::ExceptionText(exception)));
    const auto inner = InnerExceptions(exception);
    // An aggregate around a single failure is reported with the text of that failure, which tells
    // more than the wrapper's. With no inner failure, or with two or more, the text of the whole
    // exception is used.
    if (inner.size() == 1) {
        MetricsWrapper::Instance().ReportError(Handlers::MessageOf(exception) + ": " + Ember::ExceptionText(inner.front()));
    } else {
        MetricsWrapper::Instance().ReportError(Handlers::MessageOf(exception) + ": " + Ember::ExceptionText(exception));
    }
    // The handler chooses description and codes and hands them back through this callback, so both
    // this path and the fallback below end in ShowPopupError.
    StandardExceptionHandler handler(
        [this](const std::exception_ptr& e, const std::string& description, const std::vector<std::string>& codes) {
            ShowPopupError(e, description, codes);
        },
        true);
    try {
        ExceptionExtensionHandle::Handle(exception, handler);
    } catch (const std::exception&) {
        // The handler's texts cannot be read (a failure before the data folder is ready, or
        // with a broken one): the popup still comes, with the missing-key form.
        ShowPopupError(exception, Translate(StandardExceptionHandler::InternalErrorKey),
                       ExceptionExtensionHandle::GetExceptionCodes(exception));
    }
}

// Puts the message together from optional parts. Description "D", codes a1 and b2, user 42 and log
// id x give "D", then "a1, b2", 42 and x on lines of their own, with the colour tag before the
// user id. Without codes, user and log ids it is just "D".
void EntryPoint::ShowPopupError(const std::exception_ptr& exception, const std::string& description,
                                const std::vector<std::string>& codes) {
    std::string info;
    if (const std::string userId = UserId(); !userId.empty()) info += "\n" + userId;
    std::vector<std::string> logIds;
    CollectLogIds(exception, logIds);
    for (const auto& id : logIds) info += "\n" + id;
    std::string codesText;
    if (!codes.empty()) {
        codesText = "\n";
        for (size_t i = 0; i < codes.size(); ++i) codesText += (i == 0 ? "" : ", ") + codes[i];
    }
    const std::string message = description + codesText + (info.empty() ? std::string() : "<#FFF1CF>" + info);
    ShowPopup("caption_internal_error", message, "caption_button_reload", true, [this] { RunDefaultLoaderQueue(); });
}

// The caption and button arrive as keys and are translated here; the message must come ready
// translated. The key is recorded and traced even when there is no popup to show.
void EntryPoint::ShowPopup(const std::string& captionKey, const std::string& message, const std::string& buttonKey,
                           bool useDelay, std::function<void()> action, int64_t timerDuration) {
    shownCaptionKey_ = captionKey;
    Platform::Trace::Write("ui", "open UIPopupMessageSeparated " + captionKey);
    if (!popupMessage_) return;
    UIPopupMessageSeparatedContent content;
    content.Caption = Translate(captionKey);
    content.Message = message;
    content.ShowButton = true;
    content.ButtonCaption = Translate(buttonKey);
    content.ButtonAction = std::move(action);
    content.UseDelay = useDelay;
    content.TimerDuration = timerDuration;
    popupMessage_->SetContent(std::move(content));
    popupMessage_->Show();
}

void EntryPoint::ShowStorePopup() {
    ShowPopup("caption_application_version_outdated", Translate("description_application_version_outdated"),
              "button_application_version_outdated", false, [this] { OpenStorePage(); });
}

void EntryPoint::ReportLogicError(const std::string& code, const std::string& message) {
    MetricsWrapper::Instance().ReportEvent("logic_error", {{"code", code}, {"message", message}});
}

// Empty means no id is known, and ShowPopupError then leaves its line out.
std::string EntryPoint::UserId() const {
    if (!services_.UserId) return {};
    try {
        return services_.UserId();
    } catch (const Ember::Exception&) {
        // No auth info yet: the popup shows no id.
        return {};
    }
}

// The link argument matters on iOS only. The other platforms build the address from the
// application's identifier: Android with the store app's scheme, the rest with a web page.
void EntryPoint::OpenStorePage(const std::string& iosStoreLink) {
    const std::string platform = Platform::PlatformSettings::Current()->PlatformName;
    const std::string id = Platform::Application::Identifier();
    std::string url;
    if (platform == "ios") {
        url = iosStoreLink;
    } else if (platform == "android") {
        url = "market://details?id=" + id;
    } else {
        url = "https://store.example.com/store/apps/details?id=" + id;
    }
    Platform::DeviceServices::Current()->OpenUrl(url);
}

void EntryPoint::OpenStorePage() const { OpenStorePage(settings_.StoreLink); }

void EntryPoint::Exit() { Platform::Application::Quit(); }

void EntryPoint::NotifyApplicationPauseChanged(bool isPaused) {
    Platform::Engine::Current()->Log(
        Ember::Format("[EntryPoint] NotifyApplicationPauseChanged(): isPaused = {0}", isPaused ? "True" : "False"));
    // The save comes before the event, so subscribers hear of a pause after it has been attempted.
    // A resume clears closedApplication_, which lets the next pause save again.
    if (isPaused) {
        TearDownApplication();
    } else {
        closedApplication_ = false;
    }
    ServiceBus::Instance().Publish(EventApplicationPauseChanged(isPaused));
}

// Saves at most once per pause. A pause saves and sets closedApplication_, a quit right after it
// stops at the first check, and a resume clears the flag. The returns for an unfinished load or a
// running ad leave the flag unset, so a later pause or quit can still save.
void EntryPoint::TearDownApplication() {
    auto engine = Platform::Engine::Current();
    if (closedApplication_) {
        engine->Log("Pause: Already Paused");
        return;
    }
    if (!isGameLoaded_) {
        engine->Log("Pause: Game loading is not completed");
        return;
    }
    if (services_.Ads && services_.Ads->IsAdsCall()) {
        engine->Log("Pause: save skipped during ads");
        return;
    }
    services_.SaveServiceTearDown();
    // Set only after the save has returned: if it throws, the next pause or quit tries again.
    closedApplication_ = true;
}

}  // namespace Client::Startup
