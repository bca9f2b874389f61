#pragma once
// The checks of mail claims and removals, whose working lies with the host: the server checks
// and consumes its letters; the client registers one service that accepts everything.

#include <memory>
#include <string>
#include <utility>

#include "base/TypeName.h"
#include "meta/state/CommandTask.h"
#include "records/modes/MailRewardsMeta.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class IMailValidationService : public virtual Core::ServiceLocation::IService {
public:
    // Refuses (throws or fails the task) a claim of that letter with those rewards.
    virtual CommandProcessor::CommandTask Validate(const std::string& mailId,
                                                   const Modes::MailRewardsMeta& rewardsMeta) = 0;
    // The letter's rewards were paid.
    virtual CommandProcessor::CommandTask Consume(const std::string& mailId) = 0;
    virtual CommandProcessor::CommandTask Remove(const std::string& mailId) = 0;
};

using IMailValidationServicePtr = std::shared_ptr<IMailValidationService>;

// One validation service per letter kind.
class MailValidationCollection : public Core::ServiceLocation::IServiceLocation {
public:
    MailValidationCollection(IMailValidationServicePtr standard, IMailValidationServicePtr arena,
                             IMailValidationServicePtr tournament, IMailValidationServicePtr boss,
                             IMailValidationServicePtr race)
        : Standard(std::move(standard)),
          Arena(std::move(arena)),
          Tournament(std::move(tournament)),
          Boss(std::move(boss)),
          Race(std::move(race)) {}

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override { (void)serviceLocator; }

    const IMailValidationServicePtr Standard;
    const IMailValidationServicePtr Arena;
    const IMailValidationServicePtr Tournament;
    const IMailValidationServicePtr Boss;
    const IMailValidationServicePtr Race;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IMailValidationService, "Meta.Managers.IMailValidationService")
EMBER_TYPE_NAME(Meta::Managers::MailValidationCollection, "Meta.Managers.MailValidationCollection")
