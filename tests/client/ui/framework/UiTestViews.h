#pragma once
// Small windows, popups and setups with their own templates under data/templates/UI/, and a
// core canvas put together in code. Every hook a test window runs goes to one journal.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/HeadlessEngine.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class IConfigManager;
}

namespace UiTests {

// The avatar table's rows ("avatar_default" for an unknown id), each with a sprite named after it.
class TableAvatars final : public Client::IAvatarCollection {
public:
    explicit TableAvatars(Model::Configs::IConfigManager& configs) : configs_(configs) {}
    ~TableAvatars() override;
    std::string ValidateAvatar(const std::string& id) override;
    const Model::Configs::AvatarConfig* FindAvatar(const std::string& id) override;
    std::shared_ptr<const Platform::Sprite> FindAvatarSprite(const std::string& id) override;

private:
    Model::Configs::IConfigManager& configs_;
    std::map<std::string, std::shared_ptr<Platform::Sprite>> sprites_;
};

std::vector<std::string>& Journal();

class UISetupTest : public Client::AbstractUISetup {
public:
    explicit UISetupTest(std::string content = {}, bool accept = true)
        : Content(std::move(content)), Accept(accept) {}
    ~UISetupTest() override;
    std::string_view TypeName() const override;

    std::string Content;
    bool Accept;
    bool Throw = false;
};

class UISetupOther : public Client::AbstractUISetup {
public:
    ~UISetupOther() override;
    std::string_view TypeName() const override;
};

// Journals its hooks as "<name> <hook>" and keeps the content it was given.
template <class TBase>
class Journaled : public TBase {
public:
    std::string Content;
    int Initialized = 0;

protected:
    void Initialize() override {
        TBase::Initialize();
        ++Initialized;
        Write("Initialize");
    }
    void Activate() override { Write("Activate"); }
    void Subscribe() override { Write("Subscribe"); }
    void TearDown() override { Write("TearDown"); }
    void Unsubscribe() override { Write("Unsubscribe"); }
    void Final() override { Write("Final"); }
    bool SetContent(UISetupTest& setup) override {
        Write("SetContent " + setup.Content);
        if (setup.Throw) throw std::runtime_error("content failed");
        Content = setup.Content;
        return setup.Accept;
    }
    void Write(const std::string& hook) { Journal().push_back(this->ClassName() + " " + hook); }
};

class UIWindowTest : public Journaled<Client::UIWindowBase<UISetupTest>> {
public:
    ~UIWindowTest() override;
    static const Platform::SerializedMembers<UIWindowTest>& Serialized();
};

class UIWindowTestPersistent : public Journaled<Client::UIWindowBase<UISetupTest>> {
public:
    ~UIWindowTestPersistent() override;
    bool IsPersistent() const override { return true; }
    static const Platform::SerializedMembers<UIWindowTestPersistent>& Serialized();
};

class UIWindowTestUnique : public Journaled<Client::UIWindowBase<UISetupTest>> {
public:
    ~UIWindowTestUnique() override;
    bool IsUnique() const override { return true; }
    static const Platform::SerializedMembers<UIWindowTestUnique>& Serialized();
};

class UIPopupTest : public Journaled<Client::UIPopupBase<UISetupTest>> {
public:
    ~UIPopupTest() override;
    static const Platform::SerializedMembers<UIPopupTest>& Serialized();
};

class UIPopupTestSub : public UIPopupTest {
public:
    ~UIPopupTestSub() override;
    static const Platform::SerializedMembers<UIPopupTestSub>& Serialized();
};

class UIPopupTestPanel : public Journaled<Client::UIPopupBase<UISetupTest>> {
public:
    ~UIPopupTestPanel() override;
    static const Platform::SerializedMembers<UIPopupTestPanel>& Serialized();
};

// Stays on outside taps and ignores the back key.
class UIPopupTestSticky : public Journaled<Client::UIPopupBase<UISetupTest>> {
public:
    ~UIPopupTestSticky() override;
    void HandleBack() override { Write("HandleBack"); }
    static const Platform::SerializedMembers<UIPopupTestSticky>& Serialized();
};

// Registered, with no template.
class UIPopupTestMissing : public Journaled<Client::UIPopupBase<UISetupTest>> {
public:
    ~UIPopupTestMissing() override;
    static const Platform::SerializedMembers<UIPopupTestMissing>& Serialized();
};

void RegisterTestViews();

// The node at the path below root ("A/B"), hidden ones too; throws when there is none.
Platform::SceneNode& NodeAt(Platform::SceneNode& root, const std::string& path);

// A node under parent whose rect fills the parent's, on the UI layer.
Platform::SceneNode& Stretched(Platform::IEngine& engine, std::string name, Platform::SceneNode& parent);

// A root canvas "Canvas" with the roots "Windows", "Popups" (the background first under it)
// and "Hints", a core canvas on it, and the manager initialised over it.
Client::CoreCanvas& MakeCoreCanvas(Platform::IEngine& engine, Platform::SceneNode* canvasNode = nullptr);

}  // namespace UiTests

EMBER_TYPE_NAME(UiTests::UISetupTest, "Tests.UISetupTest")
EMBER_TYPE_NAME(UiTests::UISetupOther, "Tests.UISetupOther")
EMBER_TYPE_NAME(UiTests::UIWindowTest, "Tests.UIWindowTest")
EMBER_TYPE_NAME(UiTests::UIWindowTestPersistent, "Tests.UIWindowTestPersistent")
EMBER_TYPE_NAME(UiTests::UIWindowTestUnique, "Tests.UIWindowTestUnique")
EMBER_TYPE_NAME(UiTests::UIPopupTest, "Tests.UIPopupTest")
EMBER_TYPE_NAME(UiTests::UIPopupTestSub, "Tests.UIPopupTestSub")
EMBER_TYPE_NAME(UiTests::UIPopupTestPanel, "Tests.UIPopupTestPanel")
EMBER_TYPE_NAME(UiTests::UIPopupTestSticky, "Tests.UIPopupTestSticky")
EMBER_TYPE_NAME(UiTests::UIPopupTestMissing, "Tests.UIPopupTestMissing")
