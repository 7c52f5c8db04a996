// The word-picture quiz's menu page and progress: the picture of the current word, the shaking play
// button and "LEVEL n". Progress is its own record under "data_english", saved after every word.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/minigames/level_progress.h"
#include "game/minigames/quiz/learn_english_words.h"

namespace game {

using Data_EL = LevelProgress;

class Lean_English : public tt::Component {
public:
    // The first one enabled, or nullptr.
    static Lean_English* Instance() { return instance.Get(); }

    std::vector<Data_LearnEnglish> list_lv;
    Data_EL list_data;
    tt::Handle<tt::GameObject> menu, gplay, playButton;
    tt::Handle<tt::UIImage> img;
    std::vector<tt::Handle<tt::Text>> txtlv;  // the titles of both pages

    void OnEnable() override;
    void OnDestroy() override;

    void BtnPlay();
    void Back();
    void LoadText();
    // The word being played (list_lv is never empty while a page is shown).
    Data_LearnEnglish& CurrentWord() { return list_lv[static_cast<size_t>(list_data.level)]; }
    int wordCount() const { return static_cast<int>(list_lv.size()); }
    // One word done (spelled or skipped): the next one, saved at once.
    void AdvanceAndSave();

private:
    void ShowWordPicture();

    bool loaded_ = false;
    static inline tt::Handle<Lean_English> instance;
};

}  // namespace game
