#pragma once
// The mixer's volumes as the settings change them; the audio feature sits above the screens'
// reach, so the composition root installs its manager here. Until then calls are counted.

#include <memory>

namespace Client {

class IAudioVolume {
public:
    virtual ~IAudioVolume();
    // Applies the saved music and effects volumes.
    virtual void RefreshVolume() = 0;

    static std::shared_ptr<IAudioVolume> Current();
    static std::shared_ptr<IAudioVolume> Install(std::shared_ptr<IAudioVolume> next);
};

class RecordingAudioVolume final : public IAudioVolume {
public:
    ~RecordingAudioVolume() override;
    void RefreshVolume() override { ++Refreshes; }
    int Refreshes = 0;
};

}  // namespace Client
