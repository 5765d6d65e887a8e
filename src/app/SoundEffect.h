#pragma once
// A short sound decoded whole into one OpenAL buffer, played by one or more voices (sources sharing the
// buffer). With one voice a new play restarts it; with several, plays overlap, and when every voice is
// busy the one started longest ago is restarted. Needs the owner's OpenAL context to be current.

#include <AL/al.h>
#include <cstdint>
#include <string>

class SoundEffect {
public:
    static constexpr int kMaxVoices = 5;

    SoundEffect() = default;
    ~SoundEffect();
    SoundEffect(const SoundEffect&) = delete;
    SoundEffect& operator=(const SoundEffect&) = delete;

    // Decodes the file and makes `voices` (1..kMaxVoices) sources; false (nothing kept) on any failure.
    bool Load(const std::string& path, int voices);
    void Play();
    void SetGain(float gain);
    // Number of voices sounding now.
    int VoicesSounding() const;
    int VoiceCount() const { return voiceCount; }

private:
    void Release();

    ALuint buffer = 0;
    bool haveBuffer = false;
    ALuint voices[kMaxVoices] = {};
    uint64_t startedAt[kMaxVoices] = {};
    int voiceCount = 0;
    uint64_t playCounter = 0;
};
