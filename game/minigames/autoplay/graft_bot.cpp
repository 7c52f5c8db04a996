/*
 * Solves puzzles with injected drags, as coroutines that wait on each other. For each level Play
 * marks the title, lets SolvePuzzle empty the tray, then waits for the win panel and a new title
 * before tapping on to the next puzzle. Pieces and slots are matched by object name: a slot is
 * called the slot prefix plus its piece's name.
 */
#include "game/minigames/autoplay/graft_bot.h"

#include "engine/ui/rect_transform.h"
#include "game/minigames/minigame_names.h"
#include "game/ui/ui_names.h"

namespace game {

namespace {
namespace names = minigame_names;

tt::RectTransform* RectOf(const std::string& name) {
    tt::GameObject* object = tt::GameObject::Find(name);
    return object ? object->GetComponent<tt::RectTransform>() : nullptr;
}
}  // namespace

tt::Routine GraftBot::Play() {
    co_await OpenTab(ui_names::GRAFT_TAB, names::GRAFT_PLAY_BUTTON);
    co_await TapObject(names::GRAFT_PLAY_BUTTON);
    for (int won = 0; won < levelsToWin; ++won) {
        Doing("puzzle " + std::to_string(won + 1) + " of " + std::to_string(levelsToWin));
        // Marked before any piece is dropped: a mark taken after the win could already hold the
        // new title, and the wait for a change would not end.
        MarkText(names::GRAFT_PLAY_TITLE);
        co_await WaitFor(names::GRAFT_TRAY);
        co_await SolvePuzzle(won == 0);
        co_await WaitFor(names::GRAFT_WIN_PANEL);
        // The win counts once the title moves on (after the interstitial, if one shows).
        co_await WaitForNewText(names::GRAFT_PLAY_TITLE);
        if (won + 1 == levelsToWin) break;
        co_await TapObject(names::GRAFT_NEXT_BUTTON);
        // The old panel has to be gone first, or the next round's wait for the win panel would be
        // met by this one.
        co_await WaitGone(names::GRAFT_WIN_PANEL);
    }
    Finish("Autoplay graft: " + std::to_string(levelsToWin) + " puzzles won, title \"" +
           TextOf(names::GRAFT_PLAY_TITLE) + "\"");
}

tt::Routine GraftBot::SolvePuzzle(bool wrongDropFirst) {
    co_await tt::WaitForSeconds(0.3f);
    bool wrongDropDone = !wrongDropFirst;
    // Tray and first piece are looked up again on each pass, so a piece that went back to the tray
    // is tried again.
    while (tt::GameObject* tray = Active(names::GRAFT_TRAY)) {
        if (tray->transform().childCount() == 0) break;
        tt::GameObject& piece = tray->transform().GetChild(0).gameObject();
        const std::string name = piece.name();
        tt::RectTransform* own = RectOf(names::GRAFT_SLOT_PREFIX + name);
        if (!own) break;
        glm::vec2 target = own->ScreenCenter();
        if (!wrongDropDone) {
            // Another slot's centre, away from this piece's own slot.
            tt::Transform& slots = own->transform().parent()->gameObject().transform();
            for (size_t i = 0; i < slots.childCount(); ++i) {
                auto* other = slots.GetChild(i).gameObject().GetComponent<tt::RectTransform>();
                // If no slot qualifies, the target stays the piece's own slot and no wrong drop is
                // made, though the flag below is set all the same.
                if (other && other != own && !own->ContainsScreenPoint(other->ScreenCenter())) {
                    target = other->ScreenCenter();
                    break;
                }
            }
            wrongDropDone = true;
        }
        co_await DragTo(ScreenCenterOf(piece), target);
    }
}

}  // namespace game
