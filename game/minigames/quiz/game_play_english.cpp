/*
 * Runs one round of the word quiz. Load_data resets the page for the current word of Lean_English,
 * and each tap goes to Click_btntext, which compares it with the letter at `count`. The last
 * letter starts a delayed win, which saves the progress, shows an interstitial and opens the win
 * panel; Next_win then loads the following word. Skipping goes through a rewarded ad instead.
 * Progress and words belong to Lean_English, so this class looks it up on each use and copes with
 * it being absent.
 */
#include "game/minigames/quiz/game_play_english.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/ads_utility.h"
#include "game/minigames/audio_controller.h"
#include "game/minigames/letters.h"
#include "game/minigames/minigame_widgets.h"
#include "game/minigames/quiz/lean_english.h"

namespace game {

namespace {
constexpr float TILE_STEP = 144.0f;  // tile width plus the gap between tiles
constexpr float POP_SECONDS = 0.3f;
constexpr float POP_STAGGER = 0.05f;

void PlaySound(const std::string& name) {
    if (auto* audio = Audio_Controller::Instance()) audio->PlayOneShot(name);
}
}  // namespace

// Without a quiz instance there is no word to load yet, so enabling the page does nothing.
void GamePlay_English::OnEnable() {
    if (Lean_English::Instance()) Load_data();
}

void GamePlay_English::Load_data() {
    Lean_English* quiz = Lean_English::Instance();
    if (!quiz || quiz->list_lv.empty()) return;
    // Drops a win still waiting in WinAfterDelay. Otherwise a word skipped during that pause would
    // be followed by a second advance when the delay ran out.
    StopAllRoutines();
    complete_ = false;
    count = 0;
    for (auto& text : txt_img)
        if (text) text->color = OPEN_SLOT;
    if (star) star->gameObject().SetActive(false);
    Data_LearnEnglish& word = quiz->CurrentWord();
    LoadWordAssets(word);
    if (img) img->sprite = word.img;

    list_txt = word.letters;
    const int n = static_cast<int>(list_txt.size());
    // `number[i]` is the index in list_txt of the letter on button i. For C, A, T and the order 2,
    // 0, 1 the buttons read T, C, A.
    number = ShuffledOrder(n, tt::Random::Global());
    list_txtrandom.clear();
    for (int index : number) list_txtrandom.push_back(list_txt[static_cast<size_t>(index)]);

    // Goes through every tile, not just the word's, so that tiles left over from a longer word are
    // emptied and hidden.
    for (int i = 0; i < QUIZ_LETTER_COUNT; ++i) {
        const bool used = i < n;
        if (txt_img[i]) txt_img[i]->text = used ? list_txt[static_cast<size_t>(i)] : "";
        if (txt_btn[i]) txt_btn[i]->text = used ? list_txtrandom[static_cast<size_t>(i)] : "";
        if (btn[i]) btn[i]->SetActive(used);
        if (slot[i]) slot[i]->SetActive(used);
    }
    LayOut(n);
}

// `letters` must not exceed QUIZ_LETTER_COUNT, as it indexes both tile arrays; ParseQuizWords
// drops longer words. Three letters land at x = -144, 0, 144 and four at -216, -72, 72, 216.
void GamePlay_English::LayOut(int letters) {
    // Both rows are centred on the page for the word's length.
    const float first = -0.5f * TILE_STEP * static_cast<float>(letters - 1);
    for (int i = 0; i < letters; ++i) {
        for (auto* row : {&slot, &btn}) {
            if (auto* tile = (*row)[i].Get()) {
                // Stops a wrong-tap shake or an earlier pop before position and scale are set, so
                // that an old tween cannot overwrite them.
                tt::Tween::Kill(tile->transform());
                auto* rect = tile->GetComponent<tt::RectTransform>();
                rect->anchoredPosition.x = first + TILE_STEP * static_cast<float>(i);
                // Tiles pop in from the left.
                tile->transform().SetLocalScale(glm::vec3(0.2f, 0.2f, 1.0f));
                tt::Tween::Scale(tile->transform(), 1.0f, POP_SECONDS)
                    .SetEase(tt::Ease::OutBack)
                    .SetDelay(POP_STAGGER * static_cast<float>(i));
            }
        }
    }
}

void GamePlay_English::Click_btntext(int id) {
    // Ignores taps once the word is complete, during the pause before the win, and taps before a
    // word is loaded, when list_txt is empty.
    if (id < 0 || id >= QUIZ_LETTER_COUNT || complete_ || count >= static_cast<int>(list_txt.size())) return;
    // Compares the letters and not their places in the word, so either P button of APPLE fits
    // either P slot.
    if (!txt_btn[id] || txt_btn[id]->text != list_txt[static_cast<size_t>(count)]) {
        PlaySound(click_false);
        if (btn[id]) tt::Tween::ShakePosition(btn[id]->transform(), 0.35f, {18.0f, 0.0f, 0.0f}, 8, 0.0f);
        return;
    }
    if (btn[id]) btn[id]->SetActive(false);
    if (txt_img[count]) {
        txt_img[count]->color = FILLED_SLOT;
        tt::Tween::PunchScale(txt_img[count]->transform(), {0.25f, 0.25f, 0.0f}, 0.3f, 4);
    }
    ++count;
    PlaySound(click_true);
    if (count == static_cast<int>(list_txt.size())) {
        // Set before the win is scheduled, so further taps cannot start a second one.
        complete_ = true;
        Btn_sound();
        if (star) {
            star->gameObject().SetActive(true);
            PlayStarWin(*star);
        }
        StartRoutine(WinAfterDelay());
    }
}

tt::Routine GamePlay_English::WinAfterDelay() {
    co_await tt::WaitForSeconds(WIN_DELAY_SECONDS);
    Win();
}

// Also called when the word is completed. The assets are requested again because the clip may not
// be loaded yet; what is already there is kept.
void GamePlay_English::Btn_sound() {
    Lean_English* quiz = Lean_English::Instance();
    auto* audio = Audio_Controller::Instance();
    if (!quiz || quiz->list_lv.empty() || !audio) return;
    LoadWordAssets(quiz->CurrentWord());
    audio->PlayClip(quiz->CurrentWord().audio);
}

void GamePlay_English::Win() {
    Lean_English* quiz = Lean_English::Instance();
    if (!quiz) return;
    // Saved before the interstitial, so closing the game during the ad keeps the word.
    quiz->AdvanceAndSave();
    // The ad may outlast this page. The handle turns null when the component is destroyed, which
    // the callback checks before it touches any member.
    tt::Handle<GamePlay_English> self = this;
    AdsUtility::ShowInterstitial(INTERSTITIAL_PLACEMENT, [self] {
        if (!self) return;
        if (self->pn_win) self->pn_win->SetActive(true);
        if (self->winStar) PlayStarWin(*self->winStar);
        PlaySound("win");
        if (auto* quiz = Lean_English::Instance()) quiz->LoadText();
    });
}

// Does not advance: Win() has already moved the progress on, so loading the current word is
// enough.
void GamePlay_English::Next_win() {
    if (pn_win) pn_win->SetActive(false);
    Load_data();
}

void GamePlay_English::Back_menu() {
    if (pn_win) pn_win->SetActive(false);
    if (auto* quiz = Lean_English::Instance()) quiz->Back();
}

// The word is skipped only in the first callback; the second is empty and leaves the round as it
// was. Progress moves before the title and tiles are refreshed, since both read it.
void GamePlay_English::AdsBtnNextLV() {
    tt::Handle<GamePlay_English> self = this;
    AdsUtility::ShowRewarded(
        REWARDED_PLACEMENT,
        [self] {
            auto* quiz = Lean_English::Instance();
            if (!self || !quiz) return;
            quiz->AdvanceAndSave();
            quiz->LoadText();
            self->Load_data();
        },
        [] {});
}

}  // namespace game
