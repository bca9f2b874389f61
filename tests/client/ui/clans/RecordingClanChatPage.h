/*
 * Keeps the latest data from the clans page in plain members and appends the name of each content,
 * scroll and back call to one list. New data overwrites old while the list only grows, so tests
 * check order and count in the list and values through the getters. Visibility is passed on to
 * UIBase and not listed.
 */
#pragma once
// Stands in for the chat mode page in the clans page's tests: keeps what the page hands it and
// records each call in order; the test copy of the clans page layout names it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/features/clans/ClanChestService.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/ui/clans/ClanModePages.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Client::Tests {

// UIBase makes it a component a layout can hold; IClanChatPage is the side the clans page calls.
class RecordingClanChatPage final : public UIBase, public IClanChatPage {
public:
    void SetContent(std::string myClan, Net::NetGetClanInfoResponse clanInfo, Messages clanChatMessages,
                    std::shared_ptr<ClanMembersDto> clanMembers,
                    std::shared_ptr<const ClanChestDto> clanChest) override {
        calls_.emplace_back("SetContent");
        myClan_ = std::move(myClan);
        clanInfo_ = std::move(clanInfo);
        messages_ = std::move(clanChatMessages);
        members_ = std::move(clanMembers);
        chest_ = std::move(clanChest);
    }
    void UpdateChestInformation(std::shared_ptr<const ClanChestDto> clanChest) override {
        calls_.emplace_back("UpdateChestInformation");
        chest_ = std::move(clanChest);
    }
    // Replaces messages and members together; clan, info and chest stay as they were.
    void UpdateChatMessages(Messages clanChatMessages, std::shared_ptr<ClanMembersDto> clanMembers) override {
        calls_.emplace_back("UpdateChatMessages");
        messages_ = std::move(clanChatMessages);
        members_ = std::move(clanMembers);
    }
    void UpdateClanMembers(std::shared_ptr<ClanMembersDto> clanMembers) override {
        calls_.emplace_back("UpdateClanMembers");
        members_ = std::move(clanMembers);
    }
    void ButtonScrollToEnd() override { calls_.emplace_back("ButtonScrollToEnd"); }
    bool HandleBack() override {
        calls_.emplace_back("HandleBack");
        // Read before it is cleared, so an open input consumes exactly one back key.
        const bool consumed = inputOpen_;
        inputOpen_ = false;
        return consumed;
    }
    // Both bases have visibility methods, so these overrides settle them on UIBase's.
    void SetVisibility(bool isVisible) override { UIBase::SetVisibility(isVisible); }
    bool IsVisible() const override { return UIBase::IsVisible(); }

    const std::vector<std::string>& Calls() const { return calls_; }
    const std::string& MyClan() const { return myClan_; }
    const Net::NetGetClanInfoResponse& ClanInfo() const { return clanInfo_; }
    const Messages& ChatMessages() const { return messages_; }
    const std::shared_ptr<ClanMembersDto>& Members() const { return members_; }
    const std::shared_ptr<const ClanChestDto>& Chest() const { return chest_; }
    void SetInputOpen(bool isOpen) { inputOpen_ = isOpen; }
    // Empty, as the layout has no fields to fill in here.
    static const Platform::SerializedMembers<RecordingClanChatPage>& Serialized() {
        static const Platform::SerializedMembers<RecordingClanChatPage> members{};
        return members;
    }

private:
    std::vector<std::string> calls_;
    std::string myClan_;
    Net::NetGetClanInfoResponse clanInfo_;
    Messages messages_;
    std::shared_ptr<ClanMembersDto> members_;
    std::shared_ptr<const ClanChestDto> chest_;
    bool inputOpen_ = false;
};

}  // namespace Client::Tests

// Has to match the type name written in the test layout.
EMBER_TYPE_NAME(Client::Tests::RecordingClanChatPage, "Tests.RecordingClanChatPage")
