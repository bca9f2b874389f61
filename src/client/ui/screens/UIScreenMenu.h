#pragma once
// The lobby screen: it hosts the page controller and refreshes the shown page on its first
// start and on every later return.

#include <memory>

#include "base/TypeName.h"
#include "client/ui/screens/UIScreenBase.h"

namespace Client {

class PageController;

class UIScreenMenu final : public UIScreenBase {
public:
    UIScreenMenu();
    ~UIScreenMenu() override;
    std::shared_ptr<Client::PageController> PageController() const { return pageController_.lock(); }
    void HandleBack() override;
    static const Platform::SerializedMembers<UIScreenMenu>& Serialized();

protected:
    void Start() override;
    void Activate() override;
    void TearDown() override;

private:
    void RefreshCurrentPage();

    std::weak_ptr<Client::PageController> pageController_;
    bool initializationFlag_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIScreenMenu, "Client.UIScreenMenu")
