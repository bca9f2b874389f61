#pragma once
// An approximate Gaussian blur on the CPU: per channel three box blurs, each a horizontal pass
// over rows and a vertical pass over columns, with running sums so the cost does not grow with
// the radius.
//
// The passes run on the shared job pool, driven from the calling thread: each pass queues at
// most `maxWorkers` row or column ranges per channel for all four channels at once, and the
// caller waits for the whole pass before queuing the next. No pool worker ever waits on the
// pool, and every job writes only its own rows, columns or pixels.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "battle/kernel/JobPool.h"
#include "platform/resources/Assets.h"

namespace Client {

// The jobs of one pass: each work runs its parts 0 .. Parts - 1.
struct BlurPassWork {
    std::shared_ptr<Battle::IPoolWork> Work;
    int Parts = 0;
};

// Runs every part of a pass and returns when all have finished.
using BlurPassRunner = std::function<void(std::span<const BlurPassWork>)>;

class ParallelGaussianBlur {
public:
    static constexpr int MaxWorkers = 8;

    // Runs on the shared job pool with at most 8 jobs per channel and pass.
    ParallelGaussianBlur();
    // maxWorkers of at least 1 limits the jobs per channel and pass; runner replaces the pool.
    explicit ParallelGaussianBlur(int maxWorkers, BlurPassRunner runner = {});

    // Blurs the texture in place and uploads it. A box that does not fit the picture
    // (2r + 1 above its width or height) fails with ArgumentOutOfRangeException before any
    // pixel changes.
    void Blur(Platform::Texture2D& tex2D, int radial);

    // n odd box widths approximating a Gaussian of deviation sigma.
    static std::vector<int> BoxesForGauss(int sigma, int n);

    // The runner on the shared pool.
    static void RunOnSharedPool(std::span<const BlurPassWork> pass);

private:
    using Channel = std::vector<int32_t>;

    // The three box blurs of all four channels, from colorChannel into destChannel.
    void gaussBlur_4(std::span<Channel> colorChannel, std::span<Channel> destChannel, int r);
    void boxBlur_4(std::span<Channel> colorChannel, std::span<Channel> destChannel, int w, int h, int r);
    // One range of rows (or columns) of one channel's pass.
    static void boxBlurH_4(const Channel& colorChannel, Channel& dest, int w, int h, int radial, int first,
                           int count);
    static void boxBlurT_4(const Channel& colorChannel, Channel& dest, int w, int h, int r, int first,
                           int count);

    // Runs body(channel, first, count) over ranges of 0 .. count - 1 for each of `channels`.
    void RunPass(int channels, int count, const std::function<void(int, int, int)>& body);

    int radial_ = 1;
    int width_ = 0;
    int height_ = 0;
    Channel red_;
    Channel green_;
    Channel blue_;
    Channel alpha_;
    int maxWorkers_ = MaxWorkers;
    BlurPassRunner runner_;
};

class GaussianBlurUtility {
public:
    // Shrinks the picture by `downscale` (integer division of each side) and blurs the result.
    // With 1 the source itself is blurred and returned; otherwise the source keeps its pixels
    // and a new texture comes back. A downscale below 1 fails with ArgumentOutOfRangeException.
    static std::shared_ptr<Platform::Texture2D> Blur(const std::shared_ptr<Platform::Texture2D>& source,
                                                     int downscale, int radial);
    // The source itself when the size is unchanged, else a nearest-neighbour copy of the new
    // size made through a temporary render target (the source keeps point sampling).
    static std::shared_ptr<Platform::Texture2D> Resize(const std::shared_ptr<Platform::Texture2D>& source,
                                                       int newWidth, int newHeight);
};

}  // namespace Client
