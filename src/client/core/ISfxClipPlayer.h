#pragma once
// Plays a sound-effect clip once on the audio manager's effects source; the audio feature sits
// above the features that call it, so the composition root installs its manager here. Until
// then the clips are recorded.

#include <memory>
#include <string>
#include <vector>

namespace Platform {
class Clip;
}

namespace Client {

class ISfxClipPlayer {
public:
    virtual ~ISfxClipPlayer();
    // After the delay in game seconds; a null clip plays nothing.
    virtual void PlaySFX(const std::shared_ptr<const Platform::Clip>& clip, float delay) = 0;

    static std::shared_ptr<ISfxClipPlayer> Current();
    static std::shared_ptr<ISfxClipPlayer> Install(std::shared_ptr<ISfxClipPlayer> next);
};

class RecordingSfxClipPlayer final : public ISfxClipPlayer {
public:
    struct Call {
        std::string Clip;
        float Delay = 0.0f;
        bool operator==(const Call&) const = default;
    };
    ~RecordingSfxClipPlayer() override;
    void PlaySFX(const std::shared_ptr<const Platform::Clip>& clip, float delay) override;
    std::vector<Call> Calls;
};

}  // namespace Client
