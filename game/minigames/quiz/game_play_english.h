// The quiz's play page: the word's picture, a slot per letter (the letter shown faintly until it is
// placed) and the same letters shuffled on buttons. Tapping the letters in order fills the slots;
// the whole word is spoken, the star pops and the win follows 2 s later.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/color.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/minigames/quiz/learn_english_words.h"

namespace game {

class GamePlay_English : public tt::Component {
public:
    static constexpr const char* INTERSTITIAL_PLACEMENT = "winLvEnglish";
    static constexpr const char* REWARDED_PLACEMENT = "nextLvEnglish";
    static constexpr float WIN_DELAY_SECONDS = 2.0f;
    static constexpr tt::Color OPEN_SLOT{0.98039216f, 0.67058825f, 0.8666667f, 1.0f};
    static constexpr tt::Color FILLED_SLOT{1.0f, 0.0f, 0.58431375f, 1.0f};

    tt::Handle<tt::UIImage> img;
    std::array<tt::Handle<tt::Text>, QUIZ_LETTER_COUNT> txt_img;
    std::array<tt::Handle<tt::Text>, QUIZ_LETTER_COUNT> txt_btn;
    std::array<tt::Handle<tt::GameObject>, QUIZ_LETTER_COUNT> btn;
    std::array<tt::Handle<tt::GameObject>, QUIZ_LETTER_COUNT> slot;  // the slot tiles, laid out per word
    std::vector<std::string> list_txt;
    std::vector<std::string> list_txtrandom;
    std::string click_true = "success";  // sounds of the mini-games' sound player
    std::string click_false = "fail";
    std::vector<int> number;
    tt::Handle<tt::GameObject> pn_win;
    tt::Handle<tt::Transform> star;     // pops over the picture when the word is complete
    tt::Handle<tt::Transform> winStar;  // the win panel's
    int count = 0;

    void OnEnable() override;

    void Load_data();
    void Click_btntext(int id);
    void Btn_sound();
    void Win();
    void Next_win();
    void Back_menu();
    void AdsBtnNextLV();

private:
    void LayOut(int letters);
    tt::Routine WinAfterDelay();
    bool complete_ = false;
};

}  // namespace game
