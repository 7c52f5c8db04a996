#pragma once
// Plays the click sounds of buttons. The handler created last is `current`.
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class OneShotUIAudioHandler : public tt::Component {
public:
    static OneShotUIAudioHandler* current() { return current_.Get(); }

    tt::Handle<tt::AudioSource> audioSource;  // routed to the Effect group when the handler awakes

    void Awake() override;
    // Sets the source's clip and plays it once; quick clicks overlap instead of cutting each other.
    void PlayButtonClick(const std::shared_ptr<tt::AudioClip>& clip);

private:
    static inline tt::Handle<OneShotUIAudioHandler> current_;
};

}  // namespace game
