#pragma once
// The rule language's evaluator: the read-only and the full command tables, built at
// construction, and one parse cache shared by every evaluation through it.

#include <memory>

#include "meta/core/ICommand.h"
#include "meta/core/ITokenProcessor.h"
#include "meta/core/MetaPool.h"
#include "meta/rules/IProcessor.h"

namespace Meta::Command {

class Processor final : public IProcessor, public Core::ServiceLocation::IServiceLocation {
public:
    Processor();

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    std::unique_ptr<ExecutionConfig> GetDefaultConfig() override;
    VarPtr Execute(const Model::Configs::BonusConfig& config, ExecutionConfig* executionConfig) override;
    VarPtr Execute(const Model::Configs::RestrictionConfig& config, ExecutionConfig* executionConfig) override;
    VarPtr Execute(const boost::json::value& rule, ExecutionConfig* executionConfig) override;

    // The commands that change no saved state but the random seed.
    const std::shared_ptr<const CommandTable>& ReadOnlyCommandsRepository() const { return readOnlyCommands_; }
    // The read-only commands (the same objects) and the effects.
    const std::shared_ptr<const CommandTable>& CommandRepository() const { return commands_; }
    const std::shared_ptr<TokenProcessorWithCache>& TokenProcessor() const { return tokenProcessor_; }

private:
    std::shared_ptr<const CommandTable> commands_;
    std::shared_ptr<TokenProcessorWithCache> tokenProcessor_;
    std::shared_ptr<const CommandTable> readOnlyCommands_;
    std::shared_ptr<Pool::MetaPool> pool_;
    Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
};

}  // namespace Meta::Command

EMBER_TYPE_NAME(Meta::Command::Processor, "Meta.Command.Processor")
