#include "client/core/SingletonMandatory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <thread>

namespace Client {
namespace {

std::atomic<int> slowConstructions{0};

class Slow : public SingletonMandatory<Slow> {
public:
    Slow() {
        ++slowConstructions;
        // Long enough for the other reader to arrive during the construction.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
};

TEST(SingletonMandatoryTest, ConcurrentFirstReadsShareOneConstruction) {
    std::latch start(2);
    Slow* seen[2] = {};
    auto read = [&](int i) {
        start.arrive_and_wait();
        seen[i] = &Slow::Instance();
    };
    std::thread a(read, 0);
    std::thread b(read, 1);
    a.join();
    b.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(&Slow::Instance(), seen[0]);
    EXPECT_EQ(slowConstructions.load(), 1);
}

int brokenConstructions = 0;

// Need not derive from the base.
class Broken {
public:
    Broken() {
        ++brokenConstructions;
        throw Ember::GameDesignException("no config");
    }
};

TEST(SingletonMandatoryTest, AFailedConstructionIsRememberedAndNeverRetried) {
    std::exception_ptr first;
    try {
        SingletonMandatory<Broken>::Instance();
    } catch (const Ember::GameDesignException&) {
        first = std::current_exception();
    }
    ASSERT_TRUE(first);
    for (int i = 0; i < 2; ++i) {
        try {
            SingletonMandatory<Broken>::Instance();
            ADD_FAILURE() << "read " << i << " succeeded";
        } catch (const Ember::GameDesignException& e) {
            EXPECT_STREQ(e.what(), "no config");
            EXPECT_EQ(std::current_exception(), first);
        }
    }
    EXPECT_EQ(brokenConstructions, 1);
}

class SelfReading {
public:
    SelfReading() { SingletonMandatory<SelfReading>::Instance(); }
};

TEST(SingletonMandatoryTest, AConstructorReadingItsOwnInstanceFailsInsteadOfHanging) {
    EXPECT_THROW(SingletonMandatory<SelfReading>::Instance(), Ember::InvalidOperationException);
    EXPECT_THROW(SingletonMandatory<SelfReading>::Instance(), Ember::InvalidOperationException);
}

}  // namespace
}  // namespace Client
