#include "client/core/SceneSingleton.h"

#include <gtest/gtest.h>

#include "base/TypeName.h"
#include "platform/HeadlessEngine.h"

namespace Client {
namespace {

using Platform::HeadlessEngine;
using Line = HeadlessEngine::ConsoleLine;
using Kind = HeadlessEngine::ConsoleKind;

class Radar : public SceneSingleton<Radar> {
public:
    bool FromTemplate = false;
};

class TutorialPanel : public SceneSingleton<TutorialPanel> {
public:
    static constexpr SceneSingletonResourcePath ResourcePathMarker{"Scene/Tutorial/TutorialPanel"};
    bool FromTemplate = false;
};

}  // namespace
}  // namespace Client

EMBER_TYPE_NAME(Client::Radar, "Client.Tests.Radar")
EMBER_TYPE_NAME(Client::TutorialPanel, "Client.Tests.TutorialPanel")

namespace Client {
namespace {

class SceneSingletonTest : public testing::Test {
protected:
    void SetUp() override { previous_ = Platform::Engine::Install(engine_); }
    void TearDown() override { Platform::Engine::Install(previous_); }

    // A template whose copies carry a component made by make.
    template <typename C>
    void AddTemplate(const std::string& path, bool withComponent = true) {
        auto original = std::make_shared<Platform::NodeTemplate>();
        original->Name = "Template";
        if (withComponent) {
            original->Components.push_back([] {
                auto component = std::make_shared<C>();
                component->FromTemplate = true;
                return component;
            });
        }
        engine_->AddResource(path, original);
    }

    bool Logged(const Line& line) const {
        const auto lines = engine_->ConsoleLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::shared_ptr<HeadlessEngine> engine_ = std::make_shared<HeadlessEngine>();
    std::shared_ptr<Platform::IEngine> previous_;
};

TEST_F(SceneSingletonTest, OutsidePlayModeNothingIsCreated) {
    engine_->SetPlaying(false);
    try {
        Radar::Instance();
        ADD_FAILURE() << "created outside play mode";
    } catch (const Ember::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Can not create SceneSingleton<Radar> while not playing");
    }
    EXPECT_EQ(engine_->NodesCreated(), 0);
}

TEST_F(SceneSingletonTest, WithoutAnyInstanceAnEmptyNodeIsMadeAndKeptAcrossSceneLoads) {
    EXPECT_FALSE(Radar::HasInstance());
    EXPECT_EQ(engine_->NodesCreated(), 0);

    Radar* radar = Radar::Instance();
    ASSERT_NE(radar, nullptr);
    EXPECT_TRUE(Radar::HasInstance());
    EXPECT_EQ(Radar::Instance(), radar);
    EXPECT_EQ(engine_->NodesCreated(), 1);
    EXPECT_FALSE(radar->FromTemplate);
    auto* node = radar->Node();
    EXPECT_EQ(node->Name(), "Radar");
    EXPECT_EQ(node->Components().size(), 1u);
    EXPECT_TRUE(node->SurvivesSceneLoads());
    EXPECT_TRUE(radar->HasCreated());
    EXPECT_EQ(engine_->ConsoleLines(), (std::vector<Line>{{Kind::Log, "Creating instance of Radar"}}));

    engine_->LoadScene("Battle");
    EXPECT_EQ(Radar::Instance(), radar);
}

TEST_F(SceneSingletonTest, AnInactiveComponentInASceneIsReturnedAndGoesWithItsScene) {
    auto& holder = engine_->CreateNode("Holder");
    engine_->SetActive(holder, false);
    auto placed = std::make_shared<Radar>();
    engine_->AddComponent(holder, placed);

    EXPECT_EQ(Radar::Instance(), placed.get());
    EXPECT_EQ(engine_->NodesCreated(), 1);
    EXPECT_TRUE(engine_->ConsoleLines().empty());
    EXPECT_FALSE(holder.SurvivesSceneLoads());

    engine_->LoadScene("Battle");
    EXPECT_FALSE(Radar::HasInstance());
}

TEST_F(SceneSingletonTest, AMarkedTypeIsCopiedFromItsTemplateAndRenamed) {
    AddTemplate<TutorialPanel>("Scene/Tutorial/TutorialPanel");
    AddTemplate<Radar>("Radar");

    for (const auto& [panel, name] : {std::pair{static_cast<Platform::Component*>(TutorialPanel::Instance()), "TutorialPanel"},
                                      std::pair{static_cast<Platform::Component*>(Radar::Instance()), "Radar"}}) {
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Node()->Name(), name);
        EXPECT_TRUE(panel->Node()->SurvivesSceneLoads());
    }
    EXPECT_TRUE(TutorialPanel::Instance()->FromTemplate);
    EXPECT_TRUE(Radar::Instance()->FromTemplate);
}

TEST_F(SceneSingletonTest, ATemplateWithoutTheComponentLeavesNoNodeBehind) {
    AddTemplate<Radar>("Radar", false);
    EXPECT_EQ(Radar::Instance(), nullptr);
    engine_->EndFrame();
    EXPECT_EQ(Radar::Instance(), nullptr);
    engine_->EndFrame();

    EXPECT_TRUE(Logged({Kind::Error, "GetInstance for Radar returned null!"}));
    EXPECT_EQ(engine_->NodesCreated(), 2);
    EXPECT_TRUE(engine_->SceneRoots().empty());
    EXPECT_TRUE(engine_->SurvivingRoots().empty());
    EXPECT_FALSE(Radar::HasInstance());
}

TEST_F(SceneSingletonTest, ASecondInstanceStartingUpIsDestroyedWithAnError) {
    auto& existing = engine_->CreateChild("D", &engine_->CreateNode("C"));
    auto first = std::make_shared<Radar>();
    engine_->AddComponent(existing, first);
    EXPECT_TRUE(Radar::HasInstance());
    EXPECT_TRUE(existing.SurvivesSceneLoads());

    auto& intruder = engine_->CreateChild("B", &engine_->CreateNode("A"));
    try {
        engine_->AddComponent(intruder, std::make_shared<Radar>());
        ADD_FAILURE() << "second instance accepted";
    } catch (const SceneSingletonReplaceException& e) {
        EXPECT_STREQ(e.what(), "Another instance of Radar at A/B is trying to replace existing instance at C/D");
    }
    EXPECT_EQ(Radar::Instance(), first.get());
    engine_->EndFrame();
    ASSERT_EQ(engine_->SceneRoots().size(), 1u);
    EXPECT_TRUE(engine_->SceneRoots()[0]->Children().empty());
    EXPECT_EQ(Radar::Instance(), first.get());
}

TEST_F(SceneSingletonTest, DestroyingOrWipingTheInstanceClearsItAtTheEndOfTheFrame) {
    Radar* radar = Radar::Instance();
    engine_->Destroy(*radar);
    EXPECT_TRUE(Radar::HasInstance());
    engine_->EndFrame();
    EXPECT_FALSE(Radar::HasInstance());

    Radar* second = Radar::Instance();
    auto* node = second->Node();
    Radar::Wipe();
    engine_->EndFrame();
    EXPECT_FALSE(Radar::HasInstance());
    EXPECT_FALSE(node->IsDestroyed());
    EXPECT_TRUE(node->Components().empty());

    const int32_t before = engine_->NodesCreated();
    Radar* third = Radar::Instance();
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third->Node(), node);
    EXPECT_EQ(engine_->NodesCreated(), before + 1);
}

}  // namespace
}  // namespace Client
