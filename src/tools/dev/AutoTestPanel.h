#pragma once
// The developer menu's auto-test list: the registry's scenario keys filtered by text, a tap
// that plays one as a watched battle, and a run through every listed key that takes each
// battle's hash at step 300 and puts the hashes on the clipboard as JSON.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Image;
class InputField;
class Label;
}  // namespace Platform
namespace Client {
class InfinityScrollRect;
class UIButton;
}  // namespace Client

namespace DevTools {

// One run through a list of keys, advanced by the client timer service on unscaled time.
class UICheatsEditorAutoTestDebugRun : public std::enable_shared_from_this<UICheatsEditorAutoTestDebugRun> {
public:
    static constexpr int32_t MAX_STEPS = 300;
    static constexpr const char* TimerId = "UICheatsEditorAutoTestDebugRun";
    static constexpr float StuckSeconds = 5.0f;

    explicit UICheatsEditorAutoTestDebugRun(std::vector<std::string> allTests);

    // Cancels the current run, if any, and starts one over the keys.
    static void RunTests(std::vector<std::string> keys);
    static const std::shared_ptr<UICheatsEditorAutoTestDebugRun>& CurrentRun() { return currentRun_; }

    void Kill();
    void Update();

    bool Running() const { return running_; }
    int32_t CurrentTest() const { return currentTest_; }
    const std::vector<std::pair<std::string, int32_t>>& Hashes() const { return hashes_; }
    // The hashes as one compact JSON object, in the order taken.
    std::string HashesJson() const;

private:
    void Start();
    void NextTest();
    void Finish();
    static float Now();

    static inline std::shared_ptr<UICheatsEditorAutoTestDebugRun> currentRun_;

    std::vector<std::string> allTests_;
    bool running_ = false;
    int32_t currentTest_ = -1;
    int32_t lastStep_ = -1;
    float lastTime_ = 0.0f;
    // The previous battle may still report its step right after Run: a key's hash waits
    // until its own battle is seen below the hash step.
    bool warStarted_ = false;
    std::vector<std::pair<std::string, int32_t>> hashes_;
};

class UICheatsEditorAutoTestElement final : public Client::UIBase {
public:
    static constexpr Platform::Color EvenColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Platform::Color OddColor{0.0f, 1.0f, 1.0f, 1.0f};

    UICheatsEditorAutoTestElement();
    ~UICheatsEditorAutoTestElement() override;

    void SetContent(const std::string& key, int32_t dataIndex);
    void OnClick();
    const std::string& Key() const { return key_; }
    std::string Caption() const;
    Platform::Color Tint() const;

    static const Platform::SerializedMembers<UICheatsEditorAutoTestElement>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::Label> captionTitle_;
    std::weak_ptr<Platform::Image> buttonSprite_;
    std::weak_ptr<Client::UIButton> button_;
    std::string key_;
};

class UICheatsEditorAutoTest final : public Platform::Component {
public:
    UICheatsEditorAutoTest();
    ~UICheatsEditorAutoTest() override;

    void UpdateContent(const std::string& text);
    void OnElementEnabled(int32_t index, int32_t dataIndex);
    void OnElementDisabled(int32_t index);
    void RunAll();
    const std::vector<std::string>& AllTests() const { return allTests_; }

    static const Platform::SerializedMembers<UICheatsEditorAutoTest>& Serialized();

protected:
    void OnCreate() override;

private:
    std::weak_ptr<Client::InfinityScrollRect> infinityScroll_;
    std::vector<std::weak_ptr<UICheatsEditorAutoTestElement>> infinityElements_;
    std::weak_ptr<Platform::InputField> inputField_;
    std::weak_ptr<Client::UIButton> buttonRunAll_;
    std::vector<std::string> allTests_;
};

void RegisterAutoTestPanelTypes();

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsEditorAutoTestElement, "DevTools.UICheatsEditorAutoTestElement")
EMBER_TYPE_NAME(DevTools::UICheatsEditorAutoTest, "DevTools.UICheatsEditorAutoTest")
