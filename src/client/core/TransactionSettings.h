#pragma once
// How one purchase runs and how analytics names it; copied into every transaction and step
// that takes it.

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Client::Shop {

struct TransactionAnalyticsContents {
    TransactionAnalyticsContents() = default;
    TransactionAnalyticsContents(std::optional<std::string> category, std::optional<std::string> itemId,
                                 std::optional<std::string> inappId)
        : Category(std::move(category)), ItemId(std::move(itemId)), InappId(std::move(inappId)) {}

    // A store purchase: category "bank", no item id.
    static TransactionAnalyticsContents WithInapp(std::optional<std::string> inappId) {
        return {std::string("bank"), std::nullopt, std::move(inappId)};
    }

    std::optional<std::string> Category;
    std::optional<std::string> ItemId;
    std::optional<std::string> InappId;

    bool operator==(const TransactionAnalyticsContents&) const = default;
};

struct TransactionSettings {
    TransactionSettings() = default;
    TransactionSettings(TransactionAnalyticsContents analyticsContents, bool disableBlackCap, bool useAsyncSave,
                        std::function<void()> actionBeforeReward = {})
        : AnalyticsContents(std::move(analyticsContents)),
          DisableBlackCap(disableBlackCap),
          UseAsyncSave(useAsyncSave),
          ActionBeforeReward(std::move(actionBeforeReward)) {}

    // Contents ("bank", none, none), both flags off, no action.
    static TransactionSettings Default() {
        return {TransactionAnalyticsContents(std::string("bank"), std::nullopt, std::nullopt), false, false};
    }

    TransactionAnalyticsContents AnalyticsContents{std::string("bank"), std::nullopt, std::nullopt};
    // The input blocker stays as it is when this transaction starts.
    bool DisableBlackCap = false;
    // The save only schedules a local save.
    bool UseAsyncSave = false;
    // Run by the payout steps just before the payout.
    std::function<void()> ActionBeforeReward;
};

}  // namespace Client::Shop
