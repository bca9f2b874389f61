#pragma once
// The developer menu over the device's meta for the unit grant panels: a journal to read what a
// panel sent, payload fields recorded with the journal length at the time, and row readers.

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DevMenuFixture.h"
#include "services/IAnalyticsManager.h"

namespace Platform {
class Dropdown;
}
namespace UiTests {
class SquadCardMeta;
}

namespace DevTools::Tests {

// Payload fields as the panels file them, with the journal length at the time.
class PayloadRecorder final : public Meta::Managers::IAnalyticsManager {
public:
    struct Call {
        const void* Owner;
        Meta::Managers::PayloadProperty Property;
        std::string Value;
        size_t JournalLength;
    };
    ~PayloadRecorder() override;
    void AddPayloadField(const void* owner, Meta::Managers::PayloadProperty property, std::any value) override;
    void CopyPayloadField(const void*, const void*, Meta::Managers::PayloadProperty) override {}
    std::function<size_t()> journalLength;
    std::vector<Call> Calls;
};

class ArmyEditorsFixture : public DevMenuFixture {
protected:
    ArmyEditorsFixture();
    ~ArmyEditorsFixture() override;
    void SetUp() override;
    void TearDown() override;

    void SetCheats(bool allowed);
    std::vector<std::pair<std::string, std::string>> Journal() const;
    // The records since the menu opened.
    std::vector<std::pair<std::string, std::string>> Sent() const;

    Platform::SceneNode& Panel(const char* name);
    void ShowPanel(const char* name);
    template <class T>
    T& Show(const char* name) {
        ShowPanel(name);
        return *Panel(name).GetComponent<T>();
    }
    void Hide(const char* name);
    void Click(const char* panel, const char* button);
    void Type(const char* panel, const char* field, const std::string& text);
    Platform::Dropdown& Drop(const char* panel, const char* name);
    Platform::Dropdown& Levels(const char* panel) { return Drop(panel, "Level"); }

    // A row as it reads: the name, then the count and the level where shown.
    static std::string Describe(Platform::SceneNode& row);
    std::vector<std::string> Rows(const char* panel, const char* list);
    std::vector<std::string> Keys(const char* panel, const char* list);
    void ClickRow(const char* panel, const char* list, const std::string& key);
    void ClickRowAt(const char* panel, const char* list, size_t index);

    // The engine's console lines since the menu opened.
    std::vector<std::string> Logged() const;

    std::unique_ptr<UiTests::SquadCardMeta> meta_;
    std::shared_ptr<PayloadRecorder> payloads_;
    Platform::SceneNode* menu_ = nullptr;
    size_t start_ = 0;
    size_t consoleStart_ = 0;
};

}  // namespace DevTools::Tests
