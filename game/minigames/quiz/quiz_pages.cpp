/*
 * Builds the quiz's menu page and play page under one root and hands the objects it creates to the
 * two components that run them. BuildLearnEnglish adds Lean_English to the root, gives it the
 * words, then builds both pages, each builder storing its images, texts, tiles and panels in the
 * fields of Lean_English or GamePlay_English. Control comes back through the button callbacks,
 * which hold a handle to the component and test it before each call. The root is kept inactive
 * until all those fields are filled.
 */
#include "game/minigames/quiz/quiz_pages.h"

#include "engine/ui/ui_build.h"
#include "game/minigames/minigame_names.h"
#include "game/minigames/minigame_widgets.h"

namespace game {

namespace {
using namespace tt::ui;
namespace names = minigame_names;

// Laid out for the menu's page area (1080 x 1290 around its centre).
constexpr glm::vec2 TILE{128.0f, 150.0f};
// Tiles are 150 high, so the slots span y -295 to -145 and the letter buttons -535 to -385. That
// leaves 60 units below the picture card and 90 between the rows.
constexpr float SLOT_ROW_Y = -220.0f;
constexpr float LETTER_ROW_Y = -460.0f;
// Letter buttons take the palette's bright colours in turn.
constexpr const char* LETTER_COLORS[] = {"#4FB3F6", "#F59B2F", "#9BD34A", "#8E5CE6",
                                         "#2EC4B6", "#E84A4A", "#3A6FE0"};

// Fills quiz.img, quiz.menu and quiz.playButton. The menu title goes into txtlv ahead of the play
// page's title, because BuildLearnEnglish calls this builder first.
void BuildMenu(tt::Scene& scene, tt::Transform& root, Lean_English& quiz) {
    tt::GameObject& menu = BuildPanel(scene, root, {.name = names::QUIZ_MENU});
    quiz.txtlv.push_back(&BuildTitle(scene, menu.transform(), names::QUIZ_TITLE, 555.0f));
    BuildText(scene, menu.transform(),
              {.name = "QuizHint",
               .rect = Centered({900.0f, 80.0f}, {0.0f, 455.0f}),
               .text = "Spell the word!",
               .fontSize = 56.0f,
               .color = tt::ColorFromHex("#FF0095")});
    // The 680 card leaves a margin of 60 around the 560 picture on every side.
    auto& card =
        BuildCard(scene, menu.transform(), "QuizMenuCard", Centered({680.0f, 680.0f}, {0.0f, 40.0f}), 80.0f);
    quiz.img = &BuildImage(
        scene, card.transform(),
        {.name = names::QUIZ_MENU_PICTURE, .rect = Centered({560.0f, 560.0f}), .preserveAspect = true});
    tt::Handle<Lean_English> self = &quiz;
    auto& play =
        BuildPillButton(scene, menu.transform(), names::QUIZ_PLAY_BUTTON,
                        Centered({520.0f, 170.0f}, {0.0f, -505.0f}), "PLAY", "#3FAF5A", "play", [self] {
                            if (self) self->BtnPlay();
                        });
    quiz.menu = &menu;
    quiz.playButton = &play.gameObject();
}

// Shared by the slots and the letter buttons. All tiles of a row start at x = 0, on top of each
// other, as only the row's height is given here. `label` must not be null: it receives the empty
// text object that will show the letter.
tt::GameObject& BuildTile(tt::Scene& scene, tt::Transform& parent, const std::string& name, float y,
                          tt::Color color, tt::Text** label, tt::Color textColor) {
    tt::GameObject& tile = BuildPanel(scene, parent, {.name = name, .rect = Centered(TILE, {0.0f, y})});
    // Same size as the tile but 10 units lower, so only a strip shows beneath the face.
    BuildImage(scene, tile.transform(),
               {.name = "Shadow",
                .rect = Centered(TILE, {0.0f, -10.0f}),
                .color = {0.35f, 0.1f, 0.25f, 0.16f},
                .cornerRadius = 34.0f});
    BuildImage(
        scene, tile.transform(),
        {.name = "Face", .rect = Stretch(), .color = color, .cornerRadius = 34.0f, .raycastTarget = true});
    *label = &BuildText(scene, tile.transform(),
                        {.name = "Letter",
                         .rect = Stretch({4.0f, 6.0f, 4.0f, 6.0f}),
                         .fontSize = 104.0f,
                         .color = textColor});
    return tile;
}

// Fills the fields of GamePlay_English that point at the page's objects, then links the page to
// the menu through quiz.gplay. The page is switched off before the component is added, so the
// component does not begin its work while those fields are still empty.
void BuildGameplay(tt::Scene& scene, tt::Transform& root, Lean_English& quiz) {
    tt::GameObject& page = BuildPanel(scene, root, {.name = names::QUIZ_GAMEPLAY});
    page.SetActive(false);  // the play page starts with its first word when it is shown
    auto* play = page.AddComponent<GamePlay_English>();
    tt::Handle<GamePlay_English> self = play;
    BuildIconButton(scene, page.transform(), names::QUIZ_BACK_BUTTON,
                    Centered({140.0f, 140.0f}, {-425.0f, 560.0f}), "back", "#F59B2F", [self] {
                        if (self) self->Back_menu();
                    });
    quiz.txtlv.push_back(&BuildText(scene, page.transform(),
                                    {.name = names::QUIZ_PLAY_TITLE,
                                     .rect = Centered({520.0f, 120.0f}, {0.0f, 560.0f}),
                                     .text = LevelTitle(0),
                                     .fontSize = 84.0f,
                                     .color = tt::ColorFromHex("#2B2B2B")}));
    BuildPillButton(scene, page.transform(), names::QUIZ_SKIP_BUTTON,
                    Centered({250.0f, 116.0f}, {380.0f, 560.0f}), "SKIP", "#8E5CE6", "ad", [self] {
                        if (self) self->AdsBtnNextLV();
                    });

    auto& card = BuildCard(scene, page.transform(), "QuizPictureCard",
                           Centered({560.0f, 560.0f}, {0.0f, 195.0f}), 80.0f);
    play->img = &BuildImage(
        scene, card.transform(),
        {.name = names::QUIZ_PICTURE, .rect = Centered({460.0f, 460.0f}), .preserveAspect = true});
    // Anchored to the card's top right corner, with the speak button at the bottom right, so both
    // follow the card if it is moved or resized.
    auto& star = BuildImage(scene, card.transform(),
                            {.name = names::QUIZ_STAR,
                             .rect = At({1.0f, 1.0f}, {190.0f, 190.0f}, {-30.0f, -30.0f}),
                             .sprite = UiSprite("star"),
                             .preserveAspect = true});
    play->star = &star.transform();
    BuildIconButton(scene, card.transform(), names::QUIZ_SPEAK_BUTTON,
                    At({1.0f, 0.0f}, {140.0f, 140.0f}, {-20.0f, 20.0f}), "sound", "#2EC4B6", [self] {
                        if (self) self->Btn_sound();
                    });

    // There is one slot for each letter of the longest word allowed. The same index i ties slot[i]
    // to its text in txt_img[i].
    for (int i = 0; i < QUIZ_LETTER_COUNT; ++i) {
        tt::Text* slotText = nullptr;
        play->slot[i] = &BuildTile(scene, page.transform(), names::QUIZ_SLOT_PREFIX + std::to_string(i),
                                   SLOT_ROW_Y, tt::colors::WHITE, &slotText, GamePlay_English::OPEN_SLOT);
        play->txt_img[i] = slotText;
    }
    for (int i = 0; i < QUIZ_LETTER_COUNT; ++i) {
        tt::Text* letter = nullptr;
        // i indexes LETTER_COLORS directly, without wrapping, so a larger QUIZ_LETTER_COUNT needs
        // more colours in that array. Both are seven now.
        tt::GameObject& tile =
            BuildTile(scene, page.transform(), names::QUIZ_LETTER_PREFIX + std::to_string(i), LETTER_ROW_Y,
                      tt::ColorFromHex(LETTER_COLORS[i]), &letter, tt::colors::WHITE);
        // The button sits on the tile, while the part that catches the touch is its Face child. i
        // is captured by value, so each button reports its own index to Click_btntext.
        tile.AddComponent<tt::Button>()->onClick.AddListener([self, i] {
            if (self) self->Click_btntext(i);
        });
        play->btn[i] = &tile;
        play->txt_btn[i] = letter;
    }
    // Created after the tiles, which makes it the last child of the page. Its button leads on
    // through Next_win.
    const WinPanel win =
        BuildWinPanel(scene, page.transform(), names::QUIZ_WIN_PANEL, names::QUIZ_NEXT_BUTTON, [self] {
            if (self) self->Next_win();
        });
    play->pn_win = win.panel;
    play->winStar = win.star;
    quiz.gplay = &page;
}
}  // namespace

Lean_English& BuildLearnEnglish(tt::Scene& scene, tt::Transform& root) {
    // The page starts once everything it points at exists.
    const bool wasActive = root.gameObject().activeSelf();
    root.gameObject().SetActive(false);
    auto* quiz = root.gameObject().AddComponent<Lean_English>();
    quiz->list_lv = LoadQuizWords();
    BuildMenu(scene, root, *quiz);
    BuildGameplay(scene, root, *quiz);
    // Puts back the state found on entry instead of forcing the root on, so a root that was hidden
    // stays hidden until its owner shows it.
    root.gameObject().SetActive(wasActive);
    return *quiz;
}

}  // namespace game
