// The box blur against a plain single-threaded reference, its box widths, its limits and the
// render-target path of the downscale.

#include "client/util/GaussianBlur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "base/Exceptions.h"
#include "platform/RenderFixture.h"
#include "platform/render/RenderTexture.h"

namespace Client::Tests {
namespace {

using Platform::Texture2D;

// Gives the four channels different patterns, so a blur that mixed up channels, rows or columns
// would show. At 16 by 16 no channel but the third wraps: the first reaches 15 * 16 = 240, the
// second 15 * 15 = 225, and the last falls to 255 - 225 = 30.
std::shared_ptr<Texture2D> Gradient(int w, int h) {
    auto texture = std::make_shared<Texture2D>(w, h);
    for (int i = 0; i < w * h; ++i) {
        const int x = i % w;
        const int y = i / w;
        uint8_t* p = texture->Pixels.data() + static_cast<size_t>(i) * 4;
        p[0] = static_cast<uint8_t>(x * 16);
        p[1] = static_cast<uint8_t>(y * 15);
        p[2] = static_cast<uint8_t>((x * 37 + y * 91) % 256);
        p[3] = static_cast<uint8_t>(255 - x * y);
    }
    return texture;
}

// The same blur written plainly: each box output is the mean of the 2r + 1 values around
// it, ends repeated, rounded half to even; three boxes per channel, rows then columns.
std::vector<uint8_t> ReferenceBlur(const std::vector<uint8_t>& bytes, int w, int h, int radius) {
    std::vector<uint8_t> out(bytes.size());
    // The widths come from the code under test, so this reference checks only the blurring; the
    // widths have a test of their own below.
    const auto boxes = ParallelGaussianBlur::BoxesForGauss(radius, 3);
    for (int c = 0; c < 4; ++c) {
        std::vector<int> values(static_cast<size_t>(w * h));
        for (int i = 0; i < w * h; ++i) {
            values[static_cast<size_t>(i)] = bytes[static_cast<size_t>(i) * 4 + static_cast<size_t>(c)];
        }
        for (int box : boxes) {
            // A width of 5 gives r = 2 and a window from -2 to 2. A width of 1 gives r = 0 and a
            // factor of 1, which copies the values unchanged.
            const int r = (box - 1) / 2;
            const double factor = 1.0 / (r + r + 1);
            std::vector<int> rows(values.size());
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    long sum = 0;
                    for (int k = -r; k <= r; ++k) {
                        // Clamping the index repeats the edge pixel: at x = 0 with r = 2, column 0
                        // is counted three times, then columns 1 and 2.
                        sum += values[static_cast<size_t>(y * w + std::clamp(x + k, 0, w - 1))];
                    }
                    // The row result is rounded to a whole number before the column pass reads it.
                    // Rounding once at the end would give different pixels. Under the default
                    // rounding mode 2.5 becomes 2.
                    rows[static_cast<size_t>(y * w + x)] = static_cast<int>(std::nearbyint(sum * factor));
                }
            }
            // Reads the finished rows and writes back to values, which is the input of the next
            // box.
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    long sum = 0;
                    for (int k = -r; k <= r; ++k) {
                        sum += rows[static_cast<size_t>(std::clamp(y + k, 0, h - 1) * w + x)];
                    }
                    values[static_cast<size_t>(y * w + x)] = static_cast<int>(std::nearbyint(sum * factor));
                }
            }
        }
        for (int i = 0; i < w * h; ++i) {
            out[static_cast<size_t>(i) * 4 + static_cast<size_t>(c)] =
                static_cast<uint8_t>(std::clamp(values[static_cast<size_t>(i)], 0, 255));
        }
    }
    return out;
}

// Runs every part of a pass on its own thread and counts, per channel work, how many ran at
// once and how many there were.
struct CountingPool {
    // Guards the plain counters, which several threads update. The per-work counts of running
    // parts are atomics instead.
    std::mutex lock;
    int passes = 0;
    int mostPartsOfOneWork = 0;
    int mostAtOnceInOneWork = 0;
    std::vector<int> worksPerPass;

    BlurPassRunner Runner() {
        return [this](std::span<const BlurPassWork> pass) {
            std::vector<std::thread> threads;
            // An atomic can't be moved, so the vector holds pointers to them and can still grow.
            std::vector<std::unique_ptr<std::atomic<int>>> active;
            for (size_t w = 0; w < pass.size(); ++w) {
                active.push_back(std::make_unique<std::atomic<int>>(0));
            }
            {
                std::lock_guard guard(lock);
                ++passes;
                worksPerPass.push_back(static_cast<int>(pass.size()));
            }
            for (size_t w = 0; w < pass.size(); ++w) {
                {
                    std::lock_guard guard(lock);
                    mostPartsOfOneWork = std::max(mostPartsOfOneWork, pass[w].Parts);
                }
                for (int part = 0; part < pass[w].Parts; ++part) {
                    // The pass and the counters are captured by reference, which holds because the
                    // threads are joined before the runner returns. The work and part numbers
                    // change with the loops and so are captured by value.
                    threads.emplace_back([this, &pass, &active, w, part] {
                        // Includes this part itself, so the recorded maximum is the number running
                        // together in one channel's work, not across the whole pass.
                        const int now = ++*active[w];
                        {
                            std::lock_guard guard(lock);
                            mostAtOnceInOneWork = std::max(mostAtOnceInOneWork, now);
                        }
                        pass[w].Work->RunPart(part);
                        --*active[w];
                    });
                }
            }
            // The runner must not return before each part is done, since the next pass reads what
            // this one wrote.
            for (auto& thread : threads) {
                thread.join();
            }
        };
    }
};

TEST(ParallelGaussianBlurTest, BoxesForGaussFollowTheRadius) {
    struct Case {
        int sigma;
        std::vector<int> widths;
    };
    // Each width is odd, so a box has a centre pixel. A box of width w has the variance (w * w -
    // 1) / 12, so 9, 9 and 11 add up to about 23.3, close to the 25 that a sigma of 5 asks for.
    const std::vector<Case> cases{{0, {1, 1, 1}}, {1, {1, 1, 3}}, {2, {3, 3, 5}}, {5, {9, 9, 11}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sigma);
        EXPECT_EQ(ParallelGaussianBlur::BoxesForGauss(c.sigma, 3), c.widths);
    }
}

TEST(ParallelGaussianBlurTest, MatchesThePlainReferenceForEveryWorkerCount) {
    const auto source = Gradient(16, 16);
    for (int radius : {0, 1, 2, 3}) {
        SCOPED_TRACE(radius);
        const auto expected = ReferenceBlur(source->Pixels, 16, 16, radius);
        // Copied because the blur works in place, and the source is needed again for the next
        // radius.
        auto one = *source;
        ParallelGaussianBlur(1).Blur(one, radius);
        auto eight = *source;
        ParallelGaussianBlur().Blur(eight, radius);
        EXPECT_EQ(one.Pixels, expected);
        EXPECT_EQ(eight.Pixels, expected);
        // One blur uploads the picture once, however many passes it takes.
        EXPECT_EQ(eight.Uploads(), 1);
    }
    // Radius 0 leaves the picture as it was.
    auto same = *source;
    ParallelGaussianBlur().Blur(same, 0);
    EXPECT_EQ(same.Pixels, source->Pixels);
}

TEST(ParallelGaussianBlurTest, AOneColourPictureKeepsItsColour) {
    Texture2D texture(9, 7);
    // The mean of equal values is that value, so any drift would point to a wrong window count,
    // mostly at the edges, or to rounding that loses something.
    for (size_t i = 0; i < texture.Pixels.size(); i += 4) {
        texture.Pixels[i] = 200;
        texture.Pixels[i + 1] = 17;
        texture.Pixels[i + 2] = 3;
        texture.Pixels[i + 3] = 255;
    }
    const auto before = texture.Pixels;
    ParallelGaussianBlur().Blur(texture, 3);
    EXPECT_EQ(texture.Pixels, before);
}

TEST(ParallelGaussianBlurTest, EachPassQueuesAtMostEightJobsPerChannel) {
    CountingPool pool;
    auto texture = Gradient(16, 16);
    const auto expected = ReferenceBlur(texture->Pixels, 16, 16, 2);
    // The counting runner replaces the usual one, and the pixels must still match the reference
    // when the parts run on threads of their own.
    ParallelGaussianBlur(ParallelGaussianBlur::MaxWorkers, pool.Runner()).Blur(*texture, 2);
    EXPECT_EQ(texture->Pixels, expected);
    // Exactly eight parts must be seen, while the number running together is only bounded by
    // eight, as it depends on thread scheduling.
    EXPECT_EQ(pool.mostPartsOfOneWork, 8);
    EXPECT_LE(pool.mostAtOnceInOneWork, 8);
    // Split, three boxes of a row and a column pass over the four channels, join.
    EXPECT_EQ(pool.worksPerPass, (std::vector<int>{1, 4, 4, 4, 4, 4, 4, 1}));
}

TEST(ParallelGaussianBlurTest, APictureTooSmallForTheBoxFailsBeforeAnyPixelChanges) {
    auto texture = Gradient(8, 4);
    const auto before = texture->Pixels;
    // Radius 2 needs a box 5 wide: the picture is 4 high.
    EXPECT_THROW(ParallelGaussianBlur().Blur(*texture, 2), Ember::ArgumentOutOfRangeException);
    // Neither pixels nor upload count may change, so the size has to be checked before work
    // begins.
    EXPECT_EQ(texture->Pixels, before);
    EXPECT_EQ(texture->Uploads(), 0);
    // Radius 1 needs a box at most 3 wide, which fits into the height of 4.
    EXPECT_NO_THROW(ParallelGaussianBlur().Blur(*texture, 1));

    // Bytes that do not match the size are refused rather than read past their end.
    texture->Pixels.resize(texture->Pixels.size() - 4);
    EXPECT_THROW(ParallelGaussianBlur().Blur(*texture, 0), Ember::InvalidOperationException);
}

class GaussianBlurUtilityTest : public PlatformTests::RenderFixture {};

TEST_F(GaussianBlurUtilityTest, DownscaleOneBlursTheSourceItself) {
    auto source = Gradient(16, 16);
    const auto expected = ReferenceBlur(source->Pixels, 16, 16, 2);
    const auto result = GaussianBlurUtility::Blur(source, 1, 2);
    // Compares the pointers: with a downscale of 1 the result is the very texture passed in,
    // changed in place, and no temporary target is left behind.
    EXPECT_EQ(result, source);
    EXPECT_EQ(source->Pixels, expected);
    EXPECT_TRUE(Render().Temporaries().empty());
}

TEST_F(GaussianBlurUtilityTest, DownscaleTwoCopiesThroughATemporaryTargetAndLeavesTheSource) {
    auto source = Gradient(7, 4);
    const auto before = source->Pixels;
    // Stands for a target that the caller had active, so the checks below can tell whether the
    // downscale puts it back.
    auto screenTarget = Platform::RenderTexture::GetTemporary(2, 2);
    Platform::RenderTexture::SetActive(screenTarget);

    // Radius 0 leaves the blur without effect, so the result's pixels show the downscaling alone.
    const auto result = GaussianBlurUtility::Blur(source, 2, 0);
    ASSERT_NE(result, source);
    // Whole-number division: 7 / 2 gives 3 and 4 / 2 gives 2.
    EXPECT_EQ(result->Width, 3);
    EXPECT_EQ(result->Height, 2);
    EXPECT_EQ(source->Pixels, before);
    EXPECT_EQ(source->FilterMode(), Platform::FilterMode::Point);
    EXPECT_TRUE(Platform::RenderTexture::Active() == screenTarget);
    // Only the test's own temporary target may remain; the one used for the downscale has to be
    // released.
    ASSERT_EQ(Render().Temporaries().size(), 1u);
    EXPECT_EQ(Render().Temporaries()[0].get(), screenTarget.Get());
    // Uploaded once after the read-back and once after the blur.
    EXPECT_EQ(result->Uploads(), 2);
    // Nearest-neighbour: target pixel x takes source pixel floor((x + 0.5) · 7 / 3).
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Worked through, columns 0, 1 and 2 give 1.17, 3.5 and 5.83 and so read source
            // columns 1, 3 and 5; rows 0 and 1 read source rows 1 and 3.
            const int sx = static_cast<int>(std::floor((x + 0.5) * 7 / 3));
            const int sy = static_cast<int>(std::floor((y + 0.5) * 4 / 2));
            for (int c = 0; c < 4; ++c) {
                EXPECT_EQ(result->Pixels[static_cast<size_t>((y * 3 + x) * 4 + c)],
                          before[static_cast<size_t>((sy * 7 + sx) * 4 + c)])
                    << x << "," << y;
            }
        }
    }
    // The target is deactivated before it is released, so no released target stays active for
    // later tests.
    Platform::RenderTexture::SetActive({});
    Platform::RenderTexture::ReleaseTemporary(screenTarget);
}

TEST_F(GaussianBlurUtilityTest, ADownscaleBelowOneFails) {
    auto source = Gradient(4, 4);
    EXPECT_THROW(GaussianBlurUtility::Blur(source, 0, 1), Ember::ArgumentOutOfRangeException);
    // The bad factor is refused before the source is blurred or uploaded.
    EXPECT_EQ(source->Uploads(), 0);
}

}  // namespace
}  // namespace Client::Tests
