/*
 * Holds the quiz's words and progress and switches between its menu and play page. The first
 * enable loads the progress; afterwards the play page reads CurrentWord() and calls
 * AdvanceAndSave() when a word is done. list_lv must be filled before that first enable, because
 * its size is passed to LoadProgress.
 */
#include "game/minigames/quiz/lean_english.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/minigames/minigame_widgets.h"
#include "game/minigames/play_button_shake.h"

namespace game {

void Lean_English::OnEnable() {
    if (!instance) instance = this;
    // Progress is read once; enabling the component again keeps the state in memory.
    if (!loaded_) {
        loaded_ = true;
        list_data = LoadProgress(QUIZ_PROGRESS_KEY, wordCount());
    }
    if (menu) menu->SetActive(true);
    if (gplay) gplay->SetActive(false);
    ShowWordPicture();
    if (playButton) StartPlayButtonShake(playButton->transform());
    LoadText();
}

void Lean_English::OnDestroy() {
    // Only the registered instance clears the handle, so destroying another one does not
    // unregister it.
    if (instance.Get() == this) instance.Reset();
}

void Lean_English::ShowWordPicture() {
    if (!img || list_lv.empty()) return;
    LoadWordAssets(CurrentWord());
    img->sprite = CurrentWord().img;
}

void Lean_English::LoadText() {
    for (auto& text : txtlv)
        if (text) text->text = LevelTitle(list_data.levelall);
}

void Lean_English::BtnPlay() {
    if (list_lv.empty()) {
        tt::log::Warn("Word quiz: no words to play");
        return;
    }
    if (menu) menu->SetActive(false);
    if (gplay) gplay->SetActive(true);
}

void Lean_English::Back() {
    if (menu) menu->SetActive(true);
    if (gplay) gplay->SetActive(false);
    // The word may have changed while the play page was open, so the picture is refreshed on the
    // way back.
    ShowWordPicture();
    if (playButton) StartPlayButtonShake(playButton->transform());
}

void Lean_English::AdvanceAndSave() {
    // Advances first, so that the record saved already points to the next word.
    AdvanceProgress(list_data, wordCount());
    SaveProgress(QUIZ_PROGRESS_KEY, list_data);
}

}  // namespace game
