#pragma once
// Play time of one voice on some clock, with pauses taken out. Both backends use it: SDL2_mixer
// has no position query for chunks.
#include <algorithm>
#include <cmath>

namespace tt {

class VoiceTimer {
public:
    VoiceTimer(double now, double clipLength, bool loop)
        : startedAt_(now), length_(clipLength), loop_(loop) {}

    void Pause(double now) {
        if (paused_) return;
        playedBefore_ = Played(now);
        paused_ = true;
    }
    void Resume(double now) {
        if (!paused_) return;
        startedAt_ = now;
        paused_ = false;
    }
    bool paused() const { return paused_; }
    bool RanOut(double now) const { return !loop_ && Played(now) >= length_; }
    double Position(double now) const {
        const double played = Played(now);
        if (length_ <= 0) return 0;
        return loop_ ? std::fmod(played, length_) : std::min(played, length_);
    }

private:
    double Played(double now) const { return paused_ ? playedBefore_ : playedBefore_ + (now - startedAt_); }

    double startedAt_;
    double playedBefore_ = 0;
    double length_;
    bool loop_;
    bool paused_ = false;
};

}  // namespace tt
