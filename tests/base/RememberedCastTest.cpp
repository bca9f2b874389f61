/*
 * Holds RememberedCast to the answers of dynamic_cast. The classes below put Speaker at differing
 * places relative to Root, and the tests cast to it from several bases, with repeated passes so
 * that a class is met both for the first time and again.
 */
#include "base/RememberedCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Ember {
namespace {

struct Root {
    virtual ~Root() = default;
    int rootValue = 1;
};
struct Speaker {
    virtual ~Speaker() = default;
    virtual int Speak() const = 0;
};
struct Walker {
    virtual ~Walker() = default;
    int steps = 0;
};
struct Shared : virtual Root {
    int sharedValue = 2;
};

// Several layouts in which the target lies at a different distance from the root.
struct Plain : Root, Speaker {
    int Speak() const override { return 10; }
};
struct WalkingSpeaker : Root, Walker, Speaker {
    int Speak() const override { return 20; }
};
// Root is a virtual base here, so its distance from Speaker belongs to the complete class. Deeper
// derives from this class and may lay it out differently.
struct Virtual : Shared, Speaker {
    int Speak() const override { return 30; }
};
struct Deeper : Virtual, Walker {
    int Speak() const override { return 40; }
};
// Has no Speaker, so a cast to it must fail.
struct Silent : Root {};

// The remembered cast must answer exactly as dynamic_cast does, whatever order classes come in.
TEST(RememberedCastTest, AnswersAsDynamicCastForEveryLayoutInAnyOrder) {
    std::vector<std::unique_ptr<Root>> objects;
    // The classes take turns instead of standing in blocks, so each cast meets a class other than
    // the one before it.
    for (int round = 0; round < 3; ++round) {
        objects.push_back(std::make_unique<Plain>());
        objects.push_back(std::make_unique<Silent>());
        objects.push_back(std::make_unique<WalkingSpeaker>());
        objects.push_back(std::make_unique<Virtual>());
        objects.push_back(std::make_unique<Deeper>());
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& object : objects) {
            Root* root = object.get();
            EXPECT_EQ((RememberedCast<Speaker>(root)), dynamic_cast<Speaker*>(root));
            // The second template argument varies between these lines, and the answer must not
            // depend on it.
            EXPECT_EQ((RememberedCast<Speaker, 4>(root)), dynamic_cast<Speaker*>(root));
            EXPECT_EQ((RememberedCast<Speaker, 8>(root)), dynamic_cast<Speaker*>(root));
            EXPECT_EQ((RememberedCast<Walker, 2>(root)), dynamic_cast<Walker*>(root));
            EXPECT_EQ((RememberedCast<Shared>(root)), dynamic_cast<Shared*>(root));
        }
    }
    // Index 4 is the Deeper of the first round. Calling through the result shows that the pointer
    // is usable, not just equal.
    EXPECT_EQ(RememberedCast<Speaker>(static_cast<Root*>(objects[4].get()))->Speak(), 40);
}

TEST(RememberedCastTest, CastsAcrossFromAnyBaseAndKeepsConst) {
    Deeper deeper;
    Walker* walker = &deeper;
    const Root* root = &deeper;
    for (int pass = 0; pass < 2; ++pass) {
        // Walker and Speaker are unrelated bases of the same object, so this cast goes sideways.
        EXPECT_EQ(RememberedCast<Speaker>(walker), static_cast<Speaker*>(&deeper));
        const Speaker* speaker = RememberedCast<const Speaker>(root);
        EXPECT_EQ(speaker, static_cast<const Speaker*>(&deeper));
        EXPECT_EQ(RememberedCast<const Deeper>(root), &deeper);
    }
}

TEST(RememberedCastTest, NullAndFailedCastsGiveNull) {
    Root* none = nullptr;
    EXPECT_EQ(RememberedCast<Speaker>(none), nullptr);
    Silent silent;
    Root* root = &silent;
    // The second pass repeats a cast that has already failed, and the answer must still be null.
    for (int pass = 0; pass < 2; ++pass) EXPECT_EQ(RememberedCast<Speaker>(root), nullptr);
    // A class met after a failed one still casts.
    Plain plain;
    root = &plain;
    EXPECT_EQ(RememberedCast<Speaker>(root), static_cast<Speaker*>(&plain));
}

}  // namespace
}  // namespace Ember
