#include "client/features/fuse/TempleFuseService.h"

#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/TempleFuseEvents.h"
#include "config/IConfigManager.h"
#include "config/battle/TroopsConfig.h"
#include "config/economy/AliasConfig.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/EventSquadGained.h"
#include "meta/progression/ContentManager.h"
#include "records/army/ArmyCommands.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {
namespace {

// Keeps the last squad gained while it listens. The receiver outlives a publication that is
// under way when the listener goes.
class SquadGainedListener {
public:
    SquadGainedListener() { ServiceBus::Instance().Subscribe<Meta::Managers::EventSquadGained>(receiver_.get(), &Receiver::OnGained); }
    ~SquadGainedListener() {
        Dispose();
        ServiceBus::Instance().ReleaseAfterPublication(std::move(receiver_));
    }
    SquadGainedListener(const SquadGainedListener&) = delete;
    SquadGainedListener& operator=(const SquadGainedListener&) = delete;

    void Dispose() {
        if (disposed_) return;
        disposed_ = true;
        ServiceBus::Instance().Unsubscribe<Meta::Managers::EventSquadGained>(receiver_.get(), &Receiver::OnGained);
    }
    const std::shared_ptr<Meta::Army::SquadData>& Last() const { return receiver_->last; }

private:
    struct Receiver {
        std::shared_ptr<Meta::Army::SquadData> last;
        void OnGained(const Meta::Managers::EventSquadGained& event) { last = event.SquadData; }
    };

    std::shared_ptr<Receiver> receiver_ = std::make_shared<Receiver>();
    bool disposed_ = false;
};

}  // namespace

TempleFuseService::TempleFuseService() = default;
TempleFuseService::~TempleFuseService() = default;

void TempleFuseService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
}

bool TempleFuseService::IsAvailable() const {
    if (locator_ == nullptr) return false;
    const auto* alias = locator_->GetInstance<Model::Configs::IConfigManager>()->Alias();
    const auto* content = alias != nullptr ? alias->ContentFuseIdRef() : nullptr;
    return content != nullptr && locator_->GetInstance<Meta::Managers::ContentManager>()->IsUnlocked(*content);
}

std::shared_ptr<Meta::Managers::SquadsFuseManager> TempleFuseService::FuseManager() const {
    return locator_->GetInstance<Meta::Managers::SquadsFuseManager>();
}

Meta::Managers::TempleFuseChances TempleFuseService::GetLevelsChances(const SquadList& squads) const {
    return FuseManager()->GetLevelsChances(squads);
}

Meta::Managers::FusePrice TempleFuseService::GetFusePriceTotal(const SquadList& squads) const {
    return FuseManager()->GetFusePriceTotal(squads);
}

bool TempleFuseService::Fuse(const SquadList& squads) {
    const auto price = GetFusePriceTotal(squads);
    if (price.Currency != nullptr &&
        !locator_->GetInstance<Meta::Managers::IPlayerWalletManager>()->Has(*price.Currency, price.Amount)) {
        return false;
    }
    std::vector<int32_t> ids;
    ids.reserve(squads.size());
    for (const auto& squad : squads) {
        if (squad) ids.push_back(squad->Id);
    }
    SquadGainedListener gained;
    ServiceLocatorExtensions::ProcessCommand(
        *locator_, Meta::CommandProcessor::Commands::Squads::FuseSquadsCommand(std::move(ids)));
    gained.Dispose();
    if (const auto& squad = gained.Last()) {
        const auto* unit = locator_->GetInstance<Meta::Managers::CardsHelper>()->GetUnitConfig(squad->Name);
        EventSquadsFused event(dynamic_cast<const Model::Configs::TroopsConfig*>(unit), squad->Level);
        ServiceBus::Instance().Publish(event);
    }
    return true;
}

}  // namespace Client
