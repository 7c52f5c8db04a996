/*
 * Plays the drag-and-drop puzzle through injected touches and checks where a piece ends up, which
 * sound is logged and when the win is reported. GraftDrops lays out its own slots and pieces. A
 * dropped piece either becomes a child of its slot or goes back to the tray, so its parent tells
 * the outcome. The progress test needs no board: it drives the controller directly and reads the
 * saved string after each change.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "game/ads/ads_utility.h"
#include "game/minigames/graft/joint_img_drag_handler.h"
#include "game/minigames/graft/joint_img_gl.h"
#include "game/minigames/graft/joint_img_slot.h"
#include "minigame_fixture.h"

namespace game {
namespace {

using testing::MiniGameFixture;

// A board with the slots "big" (300 x 300, centre) and "small" (100 x 100 lying on big's right
// side) and "far" (top left), and a tray with one piece of each name plus a second "small".
class GraftDrops : public MiniGameFixture {
protected:
    GraftDrops() {
        dragLayer = &AddRect("DragLayer", glm::vec2(0.5f), {0, 0}, {1080, 1920});
        board = &AddRect("Slots", glm::vec2(0.5f), {0, 300}, {1080, 800});
        tray = &AddRect("Tray", glm::vec2(0.5f), {0, -600}, {1080, 300});
        // The layer was created before the board and the tray, so it has to be moved behind them
        // in sibling order.
        dragLayer->transform().SetAsLastSibling();
        AddSlot("big", {0, 0}, {300, 300});
        // Covers x 50 to 150 and y -50 to 50, fully inside big's -150 to 150. A drop at (100, 0)
        // therefore hits both slots, which the steps below rely on.
        AddSlot("small", {100, 0}, {100, 100});
        AddSlot("far", {-400, 300}, {100, 100});
        for (auto [name, x] :
             {std::pair{"big", -400.0f}, {"small", -150.0f}, {"far", 150.0f}, {"small", 400.0f}})
            pieces.push_back(AddPiece(name, x));
        Frame();
    }
    void AddSlot(const char* name, glm::vec2 at, glm::vec2 size) {
        auto* image = AddWidget<tt::UIImage>(std::string("Slot_") + name, at, size, &board->transform());
        image->raycastTarget = true;
        auto* slot = image->gameObject().AddComponent<JointImgSlot>();
        slot->strID = name;
        slot->board = &board->transform();
        // All slots raise the same counter, so a win reported by more than one of them would show
        // as a count above 1.
        slot->onWin = [this] { ++wins; };
        slots[name] = slot;
    }
    JointImgDragHandler* AddPiece(const char* name, float x) {
        auto* image = AddWidget<tt::UIImage>(name, {x, 0}, {80, 80}, &tray->transform());
        image->raycastTarget = true;
        image->gameObject().AddComponent<tt::CanvasGroup>();
        auto* piece = image->gameObject().AddComponent<JointImgDragHandler>();
        piece->pos = dragLayer;
        return piece;
    }
    // Canvas point (centre origin) -> screen pixel at the fixture's 1080 x 1920 screen.
    static glm::vec2 Screen(glm::vec2 canvas) { return Center() + canvas; }
    // `slotPoint` is measured from the board's centre, which lies 300 above the canvas centre. The
    // slot "far" at (-400, 300) is thus canvas point (-400, 600). The piece's position is read at
    // the time of the call, so a piece that came back can be dropped again.
    void DropPiece(int index, glm::vec2 slotPoint) {
        Drag(pieces[static_cast<size_t>(index)]->GetComponent<tt::RectTransform>()->ScreenCenter(),
             Screen(slotPoint + glm::vec2(0, 300)));
        Wait(0.4);  // a returning piece is home again
    }
    bool InTray(int index) const {
        return pieces[static_cast<size_t>(index)]->transform().parent() == &tray->transform();
    }

    tt::RectTransform* dragLayer = nullptr;
    tt::RectTransform* board = nullptr;
    tt::RectTransform* tray = nullptr;
    std::map<std::string, JointImgSlot*> slots;
    std::vector<JointImgDragHandler*> pieces;
    int wins = 0;
};

TEST_F(GraftDrops, OnlyTheOwnFreeSlotTakesAPieceEverythingElseSendsItBackWithFail) {
    struct Step {
        int piece;
        glm::vec2 at;  // board point the piece is let go over
        bool placed;
        const char* sound;
    };
    // The steps share one board, so their order matters: the spare "small" meets a full slot only
    // because the step before filled it, and "good" replaces "success" only when the other two
    // slots are already taken. The drop at (0, -500) is canvas y -200, between the board's lower
    // edge at -100 and the tray's upper edge at -450.
    const Step steps[] = {
        {0, {-400, 300}, false, "fail"},  // big on the wrong slot
        {0, {0, -500}, false, "fail"},    // big on no slot at all
        {1, {100, 0}, true, "success"},   // small on its slot
        {3, {100, 0}, false, "fail"},     // the other small on the now full slot
        {0, {100, 0}, true, "success"},   // big where small lies over it: big's own slot takes it
        {2, {-400, 300}, true, "good"},   // the last slot filled
    };
    for (const Step& step : steps) {
        // Without this, a sound logged by an earlier step could satisfy the check for this one.
        log.Clear();
        DropPiece(step.piece, step.at);
        const bool placed = !InTray(step.piece);
        EXPECT_EQ(placed, step.placed) << "piece " << step.piece;
        EXPECT_TRUE(log.Contains(std::string("Mini-game sound \"") + step.sound + "\""))
            << "piece " << step.piece;
        if (!placed) {
            EXPECT_FALSE(log.Contains("Mini-game sound \"success\""));
            EXPECT_TRUE(
                pieces[static_cast<size_t>(step.piece)]->GetComponent<tt::CanvasGroup>()->blocksRaycasts)
                << "a returned piece can be picked up again";
        }
    }
    EXPECT_EQ(pieces[0]->transform().parent(), &slots["big"]->transform());
    // Only the 0.4 s wait inside DropPiece has passed since the last slot was filled. The next
    // wait brings it to about 1.4 s, past the one-second delay.
    EXPECT_EQ(wins, 0) << "the win waits a second";
    Wait(1.0);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(InTray(3)) << "the spare piece stayed in the tray";
}

// Both pieces are in the air at once, and the one picked up first is released first. A single
// shared "dragged piece" would hand the slot "far" here, so each drop has to go by its own finger.
TEST_F(GraftDrops, TwoFingersDragTwoPiecesEachDropCountsForItsOwnPiece) {
    const glm::vec2 big = pieces[0]->GetComponent<tt::RectTransform>()->ScreenCenter();
    const glm::vec2 far = pieces[2]->GetComponent<tt::RectTransform>()->ScreenCenter();
    tt::Input::InjectTouchDown(1, big);
    tt::Input::InjectTouchDown(2, far);
    Frame();
    // Six equal steps, with t = 0.5 at i = 3 and exactly 1 at the end, so each finger is already
    // at its target when it lifts.
    for (int i = 1; i <= 6; ++i) {
        const float t = static_cast<float>(i) / 6.0f;
        tt::Input::InjectTouchMove(1, big + (Screen({0, 300}) - big) * t);
        // Screen takes canvas points, not board points. (0, 300) is the board's centre and so lies
        // on "big" but left of "small", while (-200, -500) lies over the tray, where there is no
        // slot.
        tt::Input::InjectTouchMove(2, far + (Screen({-200, -500}) - far) * t);
        Frame();
    }
    tt::Input::InjectTouchUp(1, Screen({0, 300}));  // big over its slot while "far" was picked up last
    Frame();
    EXPECT_EQ(pieces[0]->transform().parent(), &slots["big"]->transform());
    tt::Input::InjectTouchUp(2, Screen({-200, -500}));
    Wait(0.4);
    EXPECT_TRUE(InTray(2));
}

using GraftProgress = MiniGameFixture;

TEST_F(GraftProgress, AWinAndARewardedSkipAreSavedAtOnce) {
    auto& root = AddRect("GraftPicture", glm::vec2(0.5f), {0, 0}, {1080, 1290});
    // The object stays inactive until the puzzles and the stored progress are set, because the
    // controller must find both when it is activated.
    root.gameObject().SetActive(false);
    auto* controller = root.gameObject().AddComponent<JointImgGL>();
    controller->puzzles = {{"a", "a", {"x", "y", "z"}}, {"b", "b", {"x", "y", "z"}}};
    tt::PlayerPrefs::SetString("data", R"({"level":1,"levelall":6})");
    root.gameObject().SetActive(true);
    ASSERT_EQ(controller->list_data.level, 1);

    // Level 1 is the last of two puzzles, so the win wraps the level to 0 while the running count
    // goes from 6 to 7.
    controller->win();
    EXPECT_EQ(tt::PlayerPrefs::GetString("data"), R"({"level":0,"levelall":7})") << "the list wrapped";

    AdsUtility::SetGrantRewards(true);
    controller->AdsNextLV();
    // The switch is static and would otherwise still grant rewards in the call below and in later
    // tests.
    AdsUtility::SetGrantRewards(false);
    EXPECT_EQ(tt::PlayerPrefs::GetString("data"), R"({"level":1,"levelall":8})")
        << "a skip paid for with an ad is kept";
    controller->AdsNextLV();  // no ad: nothing changes
    EXPECT_EQ(tt::PlayerPrefs::GetString("data"), R"({"level":1,"levelall":8})");
}

}  // namespace
}  // namespace game
