#pragma once
// A read-only report on the running client in one selectable text field: build identity, the
// player and the army rating, the arena points from the server, the game server address and
// the stat data the server handed to analytics, the campaign counters, and a loading hint. Each
// piece comes from a small gatherer, run strictly in order; the field is written once, at the
// end, and an error anywhere leaves it as it was.

#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/analytics/CampaignOptimizationReporter.h"
#include "client/net/responses/ArenaResponses.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class InputField;
}
namespace Client {
class UIButton;
}

namespace DevTools {

class AbstractUICheatsInterestingInfoGatherer {
public:
    virtual ~AbstractUICheatsInterestingInfoGatherer();
    virtual std::string GetInfo() = 0;
    // Awaited before GetInfo; nothing to wait for by default.
    virtual Client::Tasks::Task<void> AsyncOperation();
};

class InfoGathererFormationPrefix final : public AbstractUICheatsInterestingInfoGatherer {
public:
    explicit InfoGathererFormationPrefix(std::string prefix) : prefix_(std::move(prefix)) {}
    std::string GetInfo() override;

private:
    std::string prefix_;
};

class InfoGathererFormationSeparation final : public AbstractUICheatsInterestingInfoGatherer {
public:
    std::string GetInfo() override { return "---"; }
};

class InfoGathererClientInfo final : public AbstractUICheatsInterestingInfoGatherer {
public:
    std::string GetInfo() override;
};

class InfoGathererUser final : public AbstractUICheatsInterestingInfoGatherer {
public:
    std::string GetInfo() override;
};

class InfoGathererUserArena final : public AbstractUICheatsInterestingInfoGatherer {
public:
    std::string GetInfo() override;
    Client::Tasks::Task<void> AsyncOperation() override;

private:
    Client::Net::NetGetPlayerInfoResult playerInfoResult_;
};

class InfoGathererServer final : public AbstractUICheatsInterestingInfoGatherer {
public:
    std::string GetInfo() override;
    // The first capture of "-([\w+])." in the address; empty without a match.
    static std::string Group(const std::string& url);
};

class InfoGathererCampaignOptimization final : public AbstractUICheatsInterestingInfoGatherer {
public:
    explicit InfoGathererCampaignOptimization(Client::CampaignOptimizationEventType eventType) : eventType_(eventType) {}
    std::string GetInfo() override;

private:
    Client::CampaignOptimizationEventType eventType_;
};

class InfoGathererHint final : public AbstractUICheatsInterestingInfoGatherer {
public:
    std::string GetInfo() override;
};

class UICheatsInterestingInfo final : public Platform::Component {
public:
    UICheatsInterestingInfo();
    ~UICheatsInterestingInfo() override;

    void ButtonRefreshClicked();
    // Starts a report nobody awaits; its failure ends in the engine's log.
    void RefreshInfoAsync();
    Client::Tasks::Task<void> RefreshInfo();

    const std::vector<std::shared_ptr<AbstractUICheatsInterestingInfoGatherer>>& Gatherers() const { return gatherers_; }

    static const Platform::SerializedMembers<UICheatsInterestingInfo>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    static Client::Tasks::Task<void> Report(std::weak_ptr<UICheatsInterestingInfo> panel,
                                            std::vector<std::shared_ptr<AbstractUICheatsInterestingInfoGatherer>> gatherers);

    std::weak_ptr<Platform::InputField> inputField_;
    std::weak_ptr<Client::UIButton> buttonRefresh_;
    std::vector<std::shared_ptr<AbstractUICheatsInterestingInfoGatherer>> gatherers_;
};

void RegisterInterestingInfoTypes();

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsInterestingInfo, "DevTools.UICheatsInterestingInfo")
