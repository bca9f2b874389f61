/*
 * Checks the order of the update manager's calls by letting each item append one letter to a
 * shared string, so a whole frame reads as text such as ABB. SetUp installs a fresh headless
 * engine before it asks for the manager, and Frame() clears the string and runs the normal and
 * late lists; the fixed list is run by calling FixedUpdate directly. TearDown puts the earlier
 * engine back, so the order install, use, restore has to be kept.
 */
#include "client/core/UpdateManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "base/Exceptions.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"

namespace Client {
namespace {

using Platform::HeadlessEngine;

// Writes its name to the shared log when called, then runs its action.
class Item final : public IUpdate {
public:
    Item(int32_t id, char name, std::string& log) : id_(id), name_(name), log_(log) {}
    int32_t GetInstanceID() const override { return id_; }
    void OnUpdate() override {
        log_ += name_;
        if (Action) {
            Action();
        }
    }
    std::function<void()> Action;

private:
    int32_t id_;
    char name_;
    std::string& log_;
};

class UpdateManagerTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = Platform::Engine::Install(engine_);
        manager_ = UpdateManager::Instance();
    }
    void TearDown() override { Platform::Engine::Install(previous_); }

    // One frame's calls: the normal list, then the late list.
    std::string Frame() {
        log_.clear();
        engine_->RunFrame(0.02);
        return log_;
    }

    std::shared_ptr<HeadlessEngine> engine_ = std::make_shared<HeadlessEngine>();
    std::shared_ptr<Platform::IEngine> previous_;
    UpdateManager* manager_ = nullptr;
    std::string log_;
    // The items write to log_ by reference, so log_ is declared before them and outlives them.
    Item a{1, 'A', log_}, b{2, 'B', log_}, c{3, 'C', log_}, d{4, 'D', log_}, e{5, 'E', log_};
};

TEST_F(UpdateManagerTest, ItemsRunInTheirListsKnownByInstanceId) {
    manager_->Add(a, UpdateType::Normal);
    manager_->Add(a, UpdateType::Normal);
    // The lower-case letter would show up in the log if this object were run beside a or in its
    // place.
    Item sameId{1, 'a', log_};
    manager_->Add(sameId, UpdateType::Normal);  // the id is already there
    manager_->Add(b, UpdateType::Normal);
    manager_->Add(b, UpdateType::Late);
    manager_->Add(c, UpdateType::Fixed);
    EXPECT_EQ(Frame(), "ABB");
    manager_->FixedUpdate();
    EXPECT_EQ(log_, "ABBC");

    manager_->Remove(sameId, UpdateType::Normal);  // removes a, by id
    manager_->Remove(d, UpdateType::Normal);       // absent: nothing
    EXPECT_EQ(Frame(), "BB");
}

TEST_F(UpdateManagerTest, ChangesDuringAPassFollowTheIndexWalk) {
    struct Case {
        const char* name;
        std::function<void()> onB;
        const char* firstPass;
        const char* secondPass;
    };
    // B stands at index 1 when the change is made. Removing A moves D into index 0, giving D, B,
    // C: the walk goes on to C at index 2, so D misses this pass and leads the next. An added E
    // lands at the end, and the walk still reaches it.
    const Case cases[] = {
        // The last item moves into B's place, behind the walk, and waits for the next pass.
        {"B removes itself", [this] { manager_->Remove(b, UpdateType::Normal); }, "ABC", "ADC"},
        {"B removes A", [this] { manager_->Remove(a, UpdateType::Normal); }, "ABC", "DBC"},
        {"B removes D", [this] { manager_->Remove(d, UpdateType::Normal); }, "ABC", "ABC"},
        {"B adds E", [this] { manager_->Add(e, UpdateType::Normal); }, "ABCDE", "ABCDE"},
    };
    for (const auto& change : cases) {
        SCOPED_TRACE(change.name);
        // Restoring first lets SetUp read the original engine into previous_ again; without it the
        // final TearDown would install the engine of an earlier case.
        TearDown();
        engine_ = std::make_shared<HeadlessEngine>();
        SetUp();
        for (Item* item : {&a, &b, &c, &d}) {
            manager_->Add(*item, UpdateType::Normal);
        }
        bool once = false;
        b.Action = [&] {
            if (!once) {
                once = true;
                change.onB();
            }
        };
        EXPECT_EQ(Frame(), change.firstPass);
        EXPECT_EQ(Frame(), change.secondPass);
        // The action refers to locals of this loop pass, while b lives on.
        b.Action = nullptr;
    }
}

TEST_F(UpdateManagerTest, AThrowingItemIsLoggedStaysAndDoesNotStopTheOthers) {
    manager_->Add(a, UpdateType::Normal);
    manager_->Add(b, UpdateType::Normal);
    manager_->Add(c, UpdateType::Normal);
    b.Action = [] { throw Ember::InvalidOperationException("no frame for B"); };
    EXPECT_EQ(Frame(), "ABC");
    EXPECT_EQ(Frame(), "ABC");
    std::vector<std::string> errors;
    for (const auto& line : engine_->ConsoleLines()) {
        if (line.Kind == HeadlessEngine::ConsoleKind::Error) {
            errors.push_back(line.Text);
        }
    }
    // One line for each of the two frames: B failed in both, so a throw did not take it off the
    // list.
    EXPECT_EQ(errors, std::vector<std::string>(2, "InvalidOperationException: no frame for B"));
}

TEST_F(UpdateManagerTest, AnUnknownUpdateTypeIsRefused) {
    const auto bad = static_cast<UpdateType>(3);
    for (const bool adding : {true, false}) {
        try {
            adding ? manager_->Add(a, bad) : manager_->Remove(a, bad);
            ADD_FAILURE() << "accepted";
        } catch (const Ember::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "updateType");
            EXPECT_EQ(e.ActualValue(), "3");
        }
    }
    // The refused Add put a in neither of the lists a frame runs.
    EXPECT_EQ(Frame(), "");
}

}  // namespace
}  // namespace Client
