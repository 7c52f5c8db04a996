/*
 * Runs the menu and play pages around one saved progress record. Play builds the puzzle at
 * list_data.level, its last filled slot calls back into OnPuzzleWon, and the win advances and
 * saves the record, so the next Btn_ClickPlay builds the following level. The callbacks given to
 * the puzzle and the ads hold a handle and test it, since they may run after the controller is
 * gone. The puzzles list must be filled before the first OnEnable, which clamps the level and
 * sizes the picture cache by it.
 */
#include "game/minigames/graft/joint_img_gl.h"

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/ads/ads_utility.h"
#include "game/minigames/audio_controller.h"
#include "game/minigames/graft/graft_puzzle_view.h"
#include "game/minigames/minigame_art.h"
#include "game/minigames/minigame_widgets.h"
#include "game/minigames/play_button_shake.h"

namespace game {

void JointImgGL::OnEnable() {
    if (!instance) instance = this;
    // Later enablings keep the progress and cached pictures already in memory and just refresh the
    // page.
    if (!loaded_) {
        loaded_ = true;
        list_data = LoadProgress(GRAFT_PROGRESS_KEY, puzzleCount());
        Color_sp.resize(puzzles.size());
        if (BTNNextLV) BTNNextLV->SetActive(false);
    }
    ShowMenuPicture();
    if (playButton) StartPlayButtonShake(playButton->transform());
    LoadText();
}

void JointImgGL::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void JointImgGL::LoadText() {
    for (auto& text : txtlv)
        if (text) text->text = LevelTitle(list_data.levelall);
}

void JointImgGL::ShowMenuPicture() {
    if (!img || puzzles.empty()) return;
    // A reference into the cache, so the sprite loaded below is kept for the next visit; a failed
    // load leaves it null and is tried again.
    auto& sprite = Color_sp[static_cast<size_t>(list_data.level)];
    if (!sprite)
        sprite =
            LoadResourceSprite(MiniGamePicturePath(puzzles[static_cast<size_t>(list_data.level)].picture));
    img->sprite = sprite;
}

void JointImgGL::Btn_ClickPlay() {
    if (puzzles.empty()) {
        tt::log::Warn("Graft puzzle: no puzzles to play");
        return;
    }
    if (pn_win) pn_win->SetActive(false);
    CreatePuzzle();
    if (gameplay) gameplay->SetActive(true);
    if (BTNNextLV) BTNNextLV->SetActive(true);
    if (menu) menu->SetActive(false);
}

void JointImgGL::CreatePuzzle() {
    DestroyPuzzle();
    if (!pos || !dragLayer) return;
    const GraftPuzzle& puzzle = puzzles[static_cast<size_t>(list_data.level)];
    tt::Handle<JointImgGL> self = this;
    obj = &BuildGraftPuzzle(gameObject().scene(), *pos, *dragLayer, puzzle, [self] {
        if (self) self->OnPuzzleWon();
    });
}

void JointImgGL::DestroyPuzzle() {
    if (tt::GameObject* old = obj.Get()) {
        old->SetActive(false);
        tt::Destroy(*old);
    }
    obj.Reset();
    // A piece that was in a finger lies on the drag layer.
    if (dragLayer) {
        // Counting down keeps the remaining indices right even if a destroyed child leaves the
        // list at once, and the test before the decrement copes with an empty layer.
        for (size_t i = dragLayer->transform().childCount(); i-- > 0;)
            tt::Destroy(dragLayer->transform().GetChild(i).gameObject());
    }
}

void JointImgGL::OnPuzzleWon() {
    win();
    if (pn_win) pn_win->SetActive(true);
}

void JointImgGL::win() {
    // Saved before the interstitial: a player who closes the game during the ad keeps the win.
    AdvanceProgress(list_data, puzzleCount());
    SaveProgress(GRAFT_PROGRESS_KEY, list_data);
    tt::Handle<JointImgGL> self = this;
    // The star, the win sound and the new title wait for this callback; the saved progress and the
    // win panel do not depend on it.
    AdsUtility::ShowInterstitial(INTERSTITIAL_PLACEMENT, [self] {
        if (!self) return;
        if (self->star) PlayStarWin(*self->star);
        if (auto* audio = Audio_Controller::Instance()) audio->PlayOneShot("win");
        self->LoadText();
    });
}

void JointImgGL::NextLV() {
    // After a win list_data.level already names the next puzzle, so playing again is enough;
    // without a win the same puzzle is rebuilt.
    Btn_ClickPlay();
}

void JointImgGL::AdsNextLV() {
    tt::Handle<JointImgGL> self = this;
    AdsUtility::ShowRewarded(
        REWARDED_PLACEMENT,
        [self] {
            if (!self) return;
            // A skip raises levelall just as a win does, so the title moves on too: with 5
            // puzzles, level 4 and levelall 4 become 0 and 5.
            AdvanceProgress(self->list_data, self->puzzleCount());
            // The player watched an ad for this skip: it is kept even if no win follows.
            SaveProgress(GRAFT_PROGRESS_KEY, self->list_data);
            self->Btn_ClickPlay();
            self->LoadText();
        },
        [] {});
}

void JointImgGL::Back() {
    // A win or skip may have moved the level on since the menu was last open, so its picture is
    // chosen again.
    ShowMenuPicture();
    DestroyPuzzle();
    if (gameplay) gameplay->SetActive(false);
    if (BTNNextLV) BTNNextLV->SetActive(false);
    if (pn_win) pn_win->SetActive(false);
    if (menu) menu->SetActive(true);
    if (playButton) StartPlayButtonShake(playButton->transform());
}

}  // namespace game
