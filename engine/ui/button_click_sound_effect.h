#pragma once
// Plays a click sound when its object is clicked. The engine does not know the
// game's UI sound player: the game installs it once with SetPlayer.
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"

namespace tt {

class AudioClip;

class ButtonClickSoundEffect : public Component, public IPointerClickHandler {
public:
    using Player = std::function<void(const std::shared_ptr<AudioClip>&)>;

    std::shared_ptr<AudioClip> clip;

    static void SetPlayer(Player player);

    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace tt
