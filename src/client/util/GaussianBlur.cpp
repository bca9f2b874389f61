#include "client/util/GaussianBlur.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/kernel/ParallelJob.h"
#include "platform/render/RenderTexture.h"

namespace Client {
namespace {

// Halves go to the even neighbour (the default rounding mode).
int32_t RoundHalfEven(double value) {
    return static_cast<int32_t>(std::nearbyint(value));
}

// One channel's ranges of a pass.
class RangeWork final : public Battle::IPoolWork {
public:
    RangeWork(const std::function<void(int, int, int)>& body, int channel,
              const std::vector<Battle::ParallelJob::Range>& ranges)
        : body_(body), channel_(channel), ranges_(ranges) {}

    void RunPart(int part) noexcept override {
        const auto& range = ranges_[static_cast<size_t>(part)];
        body_(channel_, range.start, range.length);
    }

private:
    const std::function<void(int, int, int)>& body_;
    int channel_;
    const std::vector<Battle::ParallelJob::Range>& ranges_;
};

// Counts down the parts of a pass and wakes the waiting caller after the last.
class PassLatch {
public:
    explicit PassLatch(int parts) : remaining_(parts) {}

    void Done() {
        if (remaining_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            std::lock_guard lock(mutex_);
            finished_ = true;
            done_.notify_all();
        }
    }

    void Wait() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return finished_; });
    }

private:
    std::atomic<int> remaining_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
};

class LatchedWork final : public Battle::IPoolWork {
public:
    LatchedWork(std::shared_ptr<Battle::IPoolWork> inner, std::shared_ptr<PassLatch> latch)
        : inner_(std::move(inner)), latch_(std::move(latch)) {}

    void RunPart(int part) noexcept override {
        inner_->RunPart(part);
        latch_->Done();
    }

private:
    std::shared_ptr<Battle::IPoolWork> inner_;
    std::shared_ptr<PassLatch> latch_;
};

}  // namespace

ParallelGaussianBlur::ParallelGaussianBlur() : ParallelGaussianBlur(MaxWorkers) {}

ParallelGaussianBlur::ParallelGaussianBlur(int maxWorkers, BlurPassRunner runner)
    : maxWorkers_(maxWorkers), runner_(runner ? std::move(runner) : BlurPassRunner(&RunOnSharedPool)) {
    if (maxWorkers < 1) {
        throw Ember::ArgumentOutOfRangeException("maxWorkers", std::to_string(maxWorkers),
                                                 "At least one worker is needed.");
    }
}

void ParallelGaussianBlur::RunOnSharedPool(std::span<const BlurPassWork> pass) {
    int total = 0;
    for (const auto& work : pass) {
        total += work.Parts;
    }
    if (total == 0) {
        return;
    }
    auto latch = std::make_shared<PassLatch>(total);
    auto& pool = Battle::JobPool::Shared();
    for (const auto& work : pass) {
        if (work.Parts > 0) {
            pool.EnqueueParts(std::make_shared<LatchedWork>(work.Work, latch), work.Parts);
        }
    }
    latch->Wait();
}

void ParallelGaussianBlur::RunPass(int channels, int count, const std::function<void(int, int, int)>& body) {
    const auto ranges = Battle::ParallelJob::Split(count, maxWorkers_);
    std::vector<BlurPassWork> pass;
    pass.reserve(static_cast<size_t>(channels));
    for (int channel = 0; channel < channels; ++channel) {
        pass.push_back({std::make_shared<RangeWork>(body, channel, ranges), static_cast<int>(ranges.size())});
    }
    runner_(pass);
}

std::vector<int> ParallelGaussianBlur::BoxesForGauss(int sigma, int n) {
    const int64_t twelveSigmaSquared = 12 * int64_t{sigma} * sigma;
    const double ideal = std::sqrt(static_cast<double>(twelveSigmaSquared / n + 1));
    int64_t wl = static_cast<int64_t>(std::floor(ideal));
    if (wl % 2 == 0) {
        --wl;
    }
    const int64_t wu = wl + 2;
    const double m =
        std::nearbyint(static_cast<double>(twelveSigmaSquared - n * wl * wl - 4 * n * wl - 3 * n) /
                       static_cast<double>(-4 * wl - 4));
    std::vector<int> sizes;
    sizes.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        sizes.push_back(static_cast<int>(i < m ? wl : wu));
    }
    return sizes;
}

void ParallelGaussianBlur::Blur(Platform::Texture2D& tex2D, int radial) {
    const int w = tex2D.Width;
    const int h = tex2D.Height;
    if (w < 0 || h < 0 || tex2D.Pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {
        throw Ember::InvalidOperationException(Ember::Format(
            "The texture \"{0}\" holds {1} bytes, not 4×{2}×{3}.", tex2D.Name, tex2D.Pixels.size(), w, h));
    }
    if (w > 0 && h > 0) {
        // The running sums would read outside a row or column narrower than the box.
        int widest = 0;
        for (int size : BoxesForGauss(radial, 3)) {
            widest = std::max(widest, size);
        }
        if (widest > w || widest > h) {
            throw Ember::ArgumentOutOfRangeException(
                "radial", std::to_string(radial),
                Ember::Format("The blur radius {0} needs a box {1} pixels wide, which does not fit the "
                              "{2}×{3} picture.",
                              radial, widest, w, h));
        }
    }
    radial_ = radial;
    width_ = w;
    height_ = h;
    const auto pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    red_.assign(pixels, 0);
    green_.assign(pixels, 0);
    blue_.assign(pixels, 0);
    alpha_.assign(pixels, 0);
    if (pixels > 0) {
        uint8_t* bytes = tex2D.Pixels.data();
        RunPass(1, static_cast<int>(pixels), [&](int, int first, int count) {
            for (int i = first; i < first + count; ++i) {
                const uint8_t* pixel = bytes + static_cast<size_t>(i) * 4;
                red_[static_cast<size_t>(i)] = pixel[0];
                green_[static_cast<size_t>(i)] = pixel[1];
                blue_[static_cast<size_t>(i)] = pixel[2];
                alpha_[static_cast<size_t>(i)] = pixel[3];
            }
        });
        std::vector<Channel> source;
        source.push_back(std::move(alpha_));
        source.push_back(std::move(red_));
        source.push_back(std::move(green_));
        source.push_back(std::move(blue_));
        std::vector<Channel> result(4, Channel(pixels, 0));
        gaussBlur_4(source, result, radial_);
        RunPass(1, static_cast<int>(pixels), [&](int, int first, int count) {
            for (int i = first; i < first + count; ++i) {
                uint8_t* pixel = bytes + static_cast<size_t>(i) * 4;
                const auto clamp = [i](const Channel& channel) {
                    int32_t value = channel[static_cast<size_t>(i)];
                    value = value > 255 ? 255 : value;
                    value = value < 0 ? 0 : value;
                    return static_cast<uint8_t>(value);
                };
                pixel[0] = clamp(result[1]);
                pixel[1] = clamp(result[2]);
                pixel[2] = clamp(result[3]);
                pixel[3] = clamp(result[0]);
            }
        });
        // The blurred channels are kept as the last results.
        alpha_ = std::move(result[0]);
        red_ = std::move(result[1]);
        green_ = std::move(result[2]);
        blue_ = std::move(result[3]);
    }
    tex2D.Apply();
}

void ParallelGaussianBlur::gaussBlur_4(std::span<Channel> colorChannel, std::span<Channel> destChannel,
                                       int r) {
    const auto boxes = BoxesForGauss(r, 3);
    boxBlur_4(colorChannel, destChannel, width_, height_, (boxes[0] - 1) / 2);
    boxBlur_4(destChannel, colorChannel, width_, height_, (boxes[1] - 1) / 2);
    boxBlur_4(colorChannel, destChannel, width_, height_, (boxes[2] - 1) / 2);
}

void ParallelGaussianBlur::boxBlur_4(std::span<Channel> colorChannel, std::span<Channel> destChannel, int w,
                                     int h, int r) {
    for (size_t c = 0; c < colorChannel.size(); ++c) {
        std::copy(colorChannel[c].begin(), colorChannel[c].end(), destChannel[c].begin());
    }
    const int channels = static_cast<int>(colorChannel.size());
    RunPass(channels, h, [&](int c, int first, int count) {
        boxBlurH_4(destChannel[static_cast<size_t>(c)], colorChannel[static_cast<size_t>(c)], w, h, r, first,
                   count);
    });
    RunPass(channels, w, [&](int c, int first, int count) {
        boxBlurT_4(colorChannel[static_cast<size_t>(c)], destChannel[static_cast<size_t>(c)], w, h, r, first,
                   count);
    });
}

void ParallelGaussianBlur::boxBlurH_4(const Channel& colorChannel, Channel& dest, int w, int /*h*/,
                                      int radial, int first, int count) {
    const int r = radial;
    const double factor = 1.0 / (r + r + 1);
    const int32_t* source = colorChannel.data();
    int32_t* target = dest.data();
    for (int y = first; y < first + count; ++y) {
        const int64_t t = int64_t{y} * w;
        const int32_t firstValue = source[t];
        const int32_t lastValue = source[t + w - 1];
        int64_t sum = int64_t{r + 1} * firstValue;
        for (int j = 0; j < r; ++j) {
            sum += source[t + j];
        }
        for (int x = 0; x <= r; ++x) {
            sum += source[t + x + r] - firstValue;
            target[t + x] = RoundHalfEven(static_cast<double>(sum) * factor);
        }
        for (int x = r + 1; x <= w - r - 1; ++x) {
            sum += source[t + x + r] - source[t + x - r - 1];
            target[t + x] = RoundHalfEven(static_cast<double>(sum) * factor);
        }
        for (int x = w - r; x <= w - 1; ++x) {
            sum += lastValue - source[t + x - r - 1];
            target[t + x] = RoundHalfEven(static_cast<double>(sum) * factor);
        }
    }
}

void ParallelGaussianBlur::boxBlurT_4(const Channel& colorChannel, Channel& dest, int w, int h, int r,
                                      int first, int count) {
    const double factor = 1.0 / (r + r + 1);
    const int32_t* source = colorChannel.data();
    int32_t* target = dest.data();
    for (int x = first; x < first + count; ++x) {
        const int64_t column = x;
        const int32_t firstValue = source[column];
        const int32_t lastValue = source[column + int64_t{w} * (h - 1)];
        const auto at = [&](int64_t row) { return column + row * w; };
        int64_t sum = int64_t{r + 1} * firstValue;
        for (int j = 0; j < r; ++j) {
            sum += source[at(j)];
        }
        for (int y = 0; y <= r; ++y) {
            sum += source[at(y + r)] - firstValue;
            target[at(y)] = RoundHalfEven(static_cast<double>(sum) * factor);
        }
        for (int y = r + 1; y <= h - r - 1; ++y) {
            sum += source[at(y + r)] - source[at(y - r - 1)];
            target[at(y)] = RoundHalfEven(static_cast<double>(sum) * factor);
        }
        for (int y = h - r; y <= h - 1; ++y) {
            sum += lastValue - source[at(y - r - 1)];
            target[at(y)] = RoundHalfEven(static_cast<double>(sum) * factor);
        }
    }
}

std::shared_ptr<Platform::Texture2D> GaussianBlurUtility::Blur(
    const std::shared_ptr<Platform::Texture2D>& source, int downscale, int radial) {
    if (downscale < 1) {
        throw Ember::ArgumentOutOfRangeException("downscale", std::to_string(downscale),
                                                 "The downscale divisor must be at least 1.");
    }
    if (!source) {
        throw Ember::ArgumentNullException("source");
    }
    auto result = Resize(source, source->Width / downscale, source->Height / downscale);
    ParallelGaussianBlur blur;
    blur.Blur(*result, radial);
    return result;
}

std::shared_ptr<Platform::Texture2D> GaussianBlurUtility::Resize(
    const std::shared_ptr<Platform::Texture2D>& source, int newWidth, int newHeight) {
    if (source->Width == newWidth && source->Height == newHeight) {
        return source;
    }
    const auto previous = Platform::RenderTexture::Active();
    source->SetFilterMode(Platform::FilterMode::Point);
    const auto target = Platform::RenderTexture::GetTemporary(newWidth, newHeight);
    // Put the active target back and hand the temporary one back even when a step fails.
    struct Restore {
        const Platform::ObjectHandle<Platform::RenderTexture>& previous;
        const Platform::ObjectHandle<Platform::RenderTexture>& target;
        ~Restore() {
            Platform::RenderTexture::SetActive(previous);
            Platform::RenderTexture::ReleaseTemporary(target);
        }
    } restore{previous, target};
    target->SetFilterMode(Platform::FilterMode::Point);
    Platform::RenderTexture::SetActive(target);
    Platform::Graphics::Blit(*source, *target.Get());
    auto result = std::make_shared<Platform::Texture2D>(newWidth, newHeight);
    result->ReadPixels(0, 0, newWidth, newHeight, 0, 0);
    result->Apply();
    return result;
}

}  // namespace Client
