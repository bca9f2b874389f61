#pragma once
// Fake clan chat traffic for the clan revenge feature: a made-up revenge help request, and
// the success message for the last revenge request of the chat, put on the client bus as if
// the chat connection had received them. Nothing goes to a server.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {
class UIButton;
class UISliderAnimated;
}  // namespace Client

namespace DevTools {

class UICheatsEditorClanRevenge final : public Platform::Component {
public:
    UICheatsEditorClanRevenge();
    ~UICheatsEditorClanRevenge() override;

    void AddNewRequest();
    // The caller does not wait; with no revenge request in the history nothing is published.
    Client::Tasks::Task<void> MarkLastRequestFinished();
    void Close();
    // Declared controls of the layout that do nothing.
    void SetLastRequestExpired() {}
    void AddSameUserRequest() {}

    static int32_t FakeBattleId() { return fakeBattleId_; }

    static const Platform::SerializedMembers<UICheatsEditorClanRevenge>& Serialized();

protected:
    void OnCreate() override;

private:
    bool IsOn(const std::weak_ptr<Client::UISliderAnimated>& toggle) const;

    std::weak_ptr<Client::UIButton> buttonAddNewRequest_;
    std::weak_ptr<Client::UISliderAnimated> toggleMinusOneHour_;
    std::weak_ptr<Client::UISliderAnimated> toggleMinusUserId_;
    std::weak_ptr<Client::UIButton> buttonMarkLastRequestFinished_;
    std::weak_ptr<Client::UIButton> buttonClose_;
    // Counts up for the whole run of the program.
    static inline int32_t fakeBattleId_ = 1;
};

void RegisterClanRevengeToolTypes();

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsEditorClanRevenge, "DevTools.UICheatsEditorClanRevenge")
