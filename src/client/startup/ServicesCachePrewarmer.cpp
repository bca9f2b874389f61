/*
 * Runs one chain of coroutines that asks the clan services and then the boss services for data,
 * awaiting each request before the next begins. The results are discarded, because the requests
 * are made for what the services keep of them. Each half catches its own exceptions: a failed clan
 * request skips the clan requests after it, but the boss half still runs. Both halves pass a
 * caught exception to a handler that is given PrintException.
 */
#include "client/startup/ServicesCachePrewarmer.h"

#include <algorithm>
#include <cctype>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/features/boss/BossSeasonManager.h"
#include "client/features/boss/BossSeasonProgressManager.h"
#include "client/features/clans/ClanChestService.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/features/clans/chat/ClanChatHistoryService.h"
#include "client/persistence/handlers/BossExceptionHandler.h"
#include "client/persistence/handlers/ClanExceptionHandler.h"
#include "client/persistence/handlers/ExceptionHandle.h"
#include "meta/economy/ClanChestManager.h"

namespace Client {

namespace {

// An empty string counts as blank, because all_of is true for an empty range. The unsigned char
// parameter matters: std::isspace is undefined for negative values, which a plain char may hold
// for non-ASCII bytes.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// {"A", "B"} gives "A, B"; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& codes) {
    std::string out;
    for (const auto& code : codes) {
        if (!out.empty()) out += ", ";
        out += code;
    }
    return out;
}

}  // namespace

ServicesCachePrewarmer::ServicesCachePrewarmer() = default;
ServicesCachePrewarmer::~ServicesCachePrewarmer() = default;

void ServicesCachePrewarmer::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Once per resolution, without retry; a handler that throws ends it unseen.
    static_cast<void>(InitializeInternal(serviceLocator));
}

// The locator is held by reference across every suspension, so it must outlive the whole chain and
// not just the call to Initialize.
Tasks::Task<void> ServicesCachePrewarmer::InitializeInternal(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    co_await PrewarmClans(locator);
    co_await PrewarmBoss(locator);
}

Tasks::Task<void> ServicesCachePrewarmer::PrewarmClans(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    // Carries the exception out of the catch block, so the handler runs after it as ordinary code.
    // It stays null when nothing was thrown.
    std::exception_ptr failure;
    try {
        const std::string clanId = co_await locator.GetInstance<ClanMyClanService>()->GetMyClan();
        // A blank id skips all the requests below, the chest one included, and the boss half
        // follows as usual.
        if (!IsBlank(clanId)) {
            co_await Tasks::Delay(PauseSeconds);
            static_cast<void>(co_await locator.GetInstance<ClanInfoService>()->GetOrLoadInfo(clanId));
            co_await Tasks::Delay(PauseSeconds);
            static_cast<void>(co_await locator.GetInstance<ClanChatHistoryService>()->GetComposedHistoryAsync(clanId));
            co_await Tasks::Delay(PauseSeconds);
            static_cast<void>(co_await locator.GetInstance<ClanMembersService>()->GetClanMembers(clanId));
            co_await Tasks::Delay(PauseSeconds);
            // The chest manager is read only after the last pause, so the ids are those in force
            // just before the chest request.
            const auto chests = locator.GetInstance<Meta::Managers::ClanChestManager>();
            // This is the clan of the last claimed chest, which need not be clanId, and it may
            // hold no value.
            std::optional<std::string> lastClanId = chests->GetLastClaimedClanId();
            const int32_t lastChestId = chests->GetLastClaimedChestId();
            static_cast<void>(co_await locator.GetInstance<ClanChestService>()->GetChest(
                std::move(lastClanId), lastChestId));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        ClanExceptionHandler handler(&ServicesCachePrewarmer::PrintException, true);
        static_cast<void>(ExceptionExtensionHandle::Handle(failure, handler));
    }
}

Tasks::Task<void> ServicesCachePrewarmer::PrewarmBoss(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    std::exception_ptr failure;
    try {
        // The pause comes first here too, so the season request keeps its distance from whatever
        // the clan half did last.
        co_await Tasks::Delay(PauseSeconds);
        // The progress request needs this season's number, so the two cannot be swapped, and a
        // throw here skips the progress request.
        const auto season = co_await locator.GetInstance<Boss::BossSeasonManager>()->RequestCurrentSeason();
        co_await Tasks::Delay(PauseSeconds);
        static_cast<void>(
            co_await locator.GetInstance<Boss::BossSeasonProgressManager>()->RequestCurrentProgress(season.SeasonNumber));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        BossExceptionHandler handler(&ServicesCachePrewarmer::PrintException, true);
        static_cast<void>(ExceptionExtensionHandle::Handle(failure, handler));
    }
}

// Writes one log entry of at least three lines: the exception text after its prefix, the
// description, then the joined codes.
void ServicesCachePrewarmer::PrintException(const std::exception_ptr& exception, const std::string& description,
                                            const std::vector<std::string>& codes) {
    static const auto log = LogManager::GetLogger<ServicesCachePrewarmer>();
    log->Error(Ember::Format("Services Cache Prewarm Exception {0}\n{1}\n{2}", Ember::ExceptionText(exception),
                             description, Joined(codes)));
}

}  // namespace Client
