// A place on the puzzle board for the one piece named `strID`. A fitting drop plays "success" and
// settles the piece; when the last slot is filled the board plays "good" and wins 1 s later.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/pointer_events.h"

namespace game {

class JointImgDragHandler;

class JointImgSlot : public tt::Component, public tt::IDropHandler {
public:
    static constexpr float WIN_DELAY_SECONDS = 1.0f;

    std::string strID;
    // Every slot of the puzzle: the board is done when all are filled (no piece left in the tray or
    // in a finger).
    tt::Handle<tt::Transform> board;
    std::function<void()> onWin;  // the controller's win and the win panel

    // The slot hit takes the piece if it fits; where slots overlap, the piece's own slot under the
    // finger takes it instead, so a slot lying over another never hides it.
    void OnDrop(tt::PointerEventData& event) override;

    // Whether the piece would fit here now (free slot, same name).
    bool Accepts(const JointImgDragHandler& piece) const;
    bool filled() const { return filled_; }
    void Win();

private:
    JointImgSlot* OwnSlotUnder(glm::vec2 screen, const JointImgDragHandler& piece) const;
    void Take(JointImgDragHandler& piece);
    bool AllSlotsFilled() const;
    tt::Routine WinAfterDelay();

    bool filled_ = false;
};

}  // namespace game
