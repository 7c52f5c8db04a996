/*
 * Spells each word by reading its letters off the slots and tapping the buttons that show them.
 * For every word Play marks the title, runs SpellWord, and waits for the win panel and a changed
 * title before moving on. Buttons are chosen by their text at the moment of the tap, not by a
 * remembered position.
 */
#include "game/minigames/autoplay/quiz_bot.h"

#include "engine/ui/text.h"
#include "game/minigames/minigame_names.h"
#include "game/minigames/quiz/learn_english_words.h"
#include "game/ui/ui_names.h"

namespace game {

namespace {
namespace names = minigame_names;

// The visible letter button showing `letter` (or, with `differing`, any other letter), or nullptr.
tt::GameObject* LetterButton(const std::string& letter, bool differing) {
    // Buttons are tried in index order and inactive ones passed over, so a word with a doubled
    // letter reaches its second button only once the first is hidden.
    for (int i = 0; i < QUIZ_LETTER_COUNT; ++i) {
        tt::GameObject* button = tt::GameObject::Find(names::QUIZ_LETTER_PREFIX + std::to_string(i));
        if (!button || !button->activeInHierarchy()) continue;
        auto* text = button->GetComponentInChildren<tt::Text>();
        // With `differing` the test is turned round: for letter A, a button showing B gives false
        // != true and is returned, while A gives true != true and is skipped.
        if (text && (text->text == letter) != differing) return button;
    }
    return nullptr;
}
}  // namespace

tt::Routine QuizBot::Play() {
    co_await OpenTab(ui_names::ENGLISH_TAB, names::QUIZ_PLAY_BUTTON);
    co_await TapObject(names::QUIZ_PLAY_BUTTON);
    for (int won = 0; won < levelsToWin; ++won) {
        Doing("word " + std::to_string(won + 1) + " of " + std::to_string(levelsToWin));
        MarkText(names::QUIZ_PLAY_TITLE);
        co_await SpellWord(won == 0);
        co_await WaitFor(names::QUIZ_WIN_PANEL);
        co_await WaitForNewText(names::QUIZ_PLAY_TITLE);
        if (won + 1 == levelsToWin) break;
        co_await TapObject(names::QUIZ_NEXT_BUTTON);
        // Without this wait, the next word's wait for the win panel could be met by the panel
        // still closing.
        co_await WaitGone(names::QUIZ_WIN_PANEL);
    }
    Finish("Autoplay quiz: " + std::to_string(levelsToWin) + " words spelled, title \"" +
           TextOf(names::QUIZ_PLAY_TITLE) + "\"");
}

tt::Routine QuizBot::SpellWord(bool wrongTapFirst) {
    co_await WaitFor(names::QUIZ_GAMEPLAY);
    co_await tt::WaitForSeconds(0.3f);
    // What to tap is read off the slots: slot i shows letter i of the word.
    std::vector<std::string> word;
    // The whole word is collected before the first tap. Inactive slots add nothing, so three
    // active slots give a three-letter word.
    for (int i = 0; i < QUIZ_LETTER_COUNT; ++i) {
        tt::GameObject* slot = Active(names::QUIZ_SLOT_PREFIX + std::to_string(i));
        auto* text = slot ? slot->GetComponentInChildren<tt::Text>() : nullptr;
        if (text) word.push_back(text->text);
    }
    if (wrongTapFirst && !word.empty()) {
        if (tt::GameObject* wrong = LetterButton(word.front(), true)) co_await Tap(ScreenCenterOf(*wrong));
    }
    for (const std::string& letter : word) {
        tt::GameObject* button = LetterButton(letter, false);
        // Giving up here only ends the spelling; Play still goes on to wait for the win panel.
        if (!button) co_return;
        co_await Tap(ScreenCenterOf(*button));
    }
}

}  // namespace game
