/*
 * Prices a set of squads, fuses them through the command processor and reports the result. Fuse
 * checks the wallet, listens on the service bus while the command runs, then turns the last squad
 * gained into an analytics event and an EventSquadsFused. The price and chance queries go straight
 * to the fuse manager. Initialize must come before a price, a chance or a fuse is asked for;
 * IsAvailable simply answers false until then.
 */
#include "client/features/fuse/TempleFuseService.h"

#include "base/Format.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/TempleFuseEvents.h"
#include "config/IConfigManager.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/AliasConfig.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/EventSquadGained.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/progression/ContentManager.h"
#include "meta/utils/TroopsConfigExtensions.h"
#include "records/army/ArmyCommands.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {
namespace {

// Keeps the last squad gained while it listens. The receiver outlives a publication that is
// under way when the listener goes.
class SquadGainedListener {
public:
    // The bus gets a raw pointer to the receiver, which the member initializer has already created
    // by now. Dispose must pass the same pointer and method to undo it.
    SquadGainedListener() {
        ServiceBus::Instance().Subscribe<Meta::Managers::EventSquadGained>(receiver_.get(),
                                                                           &Receiver::OnGained);
    }
    ~SquadGainedListener() {
        Dispose();
        // Dispose still needs the receiver, so it has to run before the pointer is moved away.
        ServiceBus::Instance().ReleaseAfterPublication(std::move(receiver_));
    }
    // A copy would share the receiver but carry its own disposed_ flag, so the same receiver would
    // be unsubscribed twice.
    SquadGainedListener(const SquadGainedListener&) = delete;
    SquadGainedListener& operator=(const SquadGainedListener&) = delete;

    void Dispose() {
        // Fuse disposes early and the destructor does so again; the flag turns the second call
        // into a no-op.
        if (disposed_)
            return;
        disposed_ = true;
        ServiceBus::Instance().Unsubscribe<Meta::Managers::EventSquadGained>(receiver_.get(),
                                                                             &Receiver::OnGained);
    }
    // Null until a squad was gained. It can still be read after Dispose, as the receiver is given
    // up only in the destructor.
    const std::shared_ptr<Meta::Army::SquadData>& Last() const { return receiver_->last; }

private:
    struct Receiver {
        std::shared_ptr<Meta::Army::SquadData> last;
        // Each event overwrites the one before, so of several squads gained the last one counts.
        void OnGained(const Meta::Managers::EventSquadGained& event) { last = event.SquadData; }
    };

    std::shared_ptr<Receiver> receiver_ = std::make_shared<Receiver>();
    bool disposed_ = false;
};

// Puts a slash between parts only: {"3", "2"} gives "3/2", one part stays as it is, and no parts
// give an empty string.
std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += "/";
        text += parts[i];
    }
    return text;
}

std::string RarityIdOf(const Model::Configs::TroopsConfig* troop) {
    return troop != nullptr && troop->RarityId() ? *troop->RarityId() : std::string();
}

}  // namespace

TempleFuseService::TempleFuseService() = default;
TempleFuseService::~TempleFuseService() = default;

void TempleFuseService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
}

bool TempleFuseService::IsAvailable() const {
    // A service not yet initialized, a missing alias row and a row without fuse content all count
    // as locked.
    if (locator_ == nullptr)
        return false;
    const auto* alias = locator_->GetInstance<Model::Configs::IConfigManager>()->Alias();
    const auto* content = alias != nullptr ? alias->ContentFuseIdRef() : nullptr;
    return content != nullptr &&
           locator_->GetInstance<Meta::Managers::ContentManager>()->IsUnlocked(*content);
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
    // A price without a currency skips the wallet check, and the command goes ahead.
    if (price.Currency != nullptr &&
        !locator_->GetInstance<Meta::Managers::IPlayerWalletManager>()->Has(*price.Currency, price.Amount)) {
        return false;
    }
    std::vector<int32_t> ids;
    ids.reserve(squads.size());
    for (const auto& squad : squads) {
        if (squad)
            ids.push_back(squad->Id);
    }
    // Has to exist before the command runs, since it catches only what is published while it is
    // subscribed.
    SquadGainedListener gained;
    ServiceLocatorExtensions::ProcessCommand(
        *locator_, Meta::CommandProcessor::Commands::Squads::FuseSquadsCommand(std::move(ids)));
    // `squad` below refers into the receiver. Listening ends first, so a squad gained while the
    // event is being handled can't replace the one being reported.
    gained.Dispose();
    if (const auto& squad = gained.Last()) {
        const auto* unit = locator_->GetInstance<Meta::Managers::CardsHelper>()->GetUnitConfig(squad->Name);
        // A unit that is not a troop becomes null here. The report then has an empty id and rarity
        // and a power of 0, and the event carries a null troop.
        const auto* troop = dynamic_cast<const Model::Configs::TroopsConfig*>(unit);
        auto alias = locator_->GetInstance<Meta::Managers::CurrencyAlias>();
        // A price in neither of these two currencies is reported with both costs at 0.
        const bool soft = price.Currency != nullptr && alias != nullptr && price.Currency == alias->Soft();
        const bool hard = price.Currency != nullptr && alias != nullptr && price.Currency == alias->Hard();
        SendAnalytics(squads, troop, squad->Level, soft ? price.Amount : 0, hard ? price.Amount : 0);
        EventSquadsFused event(troop, squad->Level);
        ServiceBus::Instance().Publish(event);
    }
    return true;
}

int32_t TempleFuseService::PowerOf(const Model::Configs::TroopsConfig* troop, int32_t level) const {
    if (troop == nullptr)
        return 0;
    auto config = locator_->GetInstance<Model::Configs::IConfigManager>();
    return Meta::Extensions::TroopsConfigExtensions::GetLevel(*troop, *config, level).Power();
}

void TempleFuseService::SendAnalytics(const SquadList& oldSquads, const Model::Configs::TroopsConfig* newUnit,
                                      int32_t newStars, int32_t softCost, int32_t hardCost) const {
    auto cards = locator_->GetInstance<Meta::Managers::CardsHelper>();
    std::vector<std::string> units;
    std::vector<std::string> stars;
    std::vector<std::string> powers;
    const Model::Configs::TroopsConfig* last = nullptr;
    for (const auto& squad : oldSquads) {
        if (!squad)
            continue;
        // After the loop this is the troop of the last squad that isn't null, so old_unit_rarity
        // describes that one alone while the other old values list each squad.
        last = dynamic_cast<const Model::Configs::TroopsConfig*>(cards->GetUnitConfig(squad->Name));
        // The level doubles as the stars: "archer" at level 3 and "archer" at level 2 give
        // old_units "archer_3/archer_2" and old_stars "3/2".
        units.push_back(Ember::Format("{0}_{1}", squad->Name, squad->Level));
        stars.push_back(std::to_string(squad->Level));
        powers.push_back(std::to_string(PowerOf(last, squad->Level)));
    }
    AnalyticsManager::Instance()->TrackEvent(
        "units_fuse", {{"old_units", Joined(units)},
                       {"old_stars", Joined(stars)},
                       {"old_unit_rarity", RarityIdOf(last)},
                       {"old_unit_power", Joined(powers)},
                       {"new_unit_id", newUnit != nullptr ? newUnit->Key() : std::string()},
                       {"new_stars", newStars},
                       {"new_unit_rarity", RarityIdOf(newUnit)},
                       {"new_unit_power", PowerOf(newUnit, newStars)},
                       {"soft_cost", softCost},
                       {"hard_cost", hardCost}});
}

}  // namespace Client
