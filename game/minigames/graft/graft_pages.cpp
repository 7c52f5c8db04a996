/*
 * Builds a menu page and a play page as children of one root and hands their widgets to the
 * controller on that root. The root is kept inactive while the puzzles are loaded and both pages
 * are filled in, then gets its earlier state back. Input flows the other way, through button
 * callbacks that call the controller. Both page titles go into the controller's txtlv list, the
 * menu's first because that page is built first.
 */
#include "game/minigames/graft/graft_pages.h"

#include "engine/ui/ui_build.h"
#include "game/minigames/graft/graft_puzzle_view.h"
#include "game/minigames/minigame_names.h"
#include "game/minigames/minigame_widgets.h"

namespace game {

namespace {
using namespace tt::ui;
namespace names = minigame_names;

// Laid out for the menu's page area (1080 x 1290 around its centre): the board card above the
// middle, the tray under it (board-local, see graft_puzzle_view).
constexpr glm::vec2 BOARD_CENTER{0.0f, 150.0f};
// The extra 60 leaves a border of 30 on each side of the board, which sits centred in the card.
constexpr float BOARD_CARD_SIDE = GRAFT_BOARD_SIDE + 60.0f;
// The centre lies 245 below the board's lower edge. With a tray card 300 high, its top is 95 below
// that edge, and the board card's border takes 30 of this, leaving a gap of 65 between the cards.
constexpr glm::vec2 TRAY_CARD_CENTER{0.0f, BOARD_CENTER.y - GRAFT_BOARD_SIDE * 0.5f - 245.0f};

void BuildMenu(tt::Scene& scene, tt::Transform& root, JointImgGL& controller) {
    tt::GameObject& menu = BuildPanel(scene, root, {.name = names::GRAFT_MENU});
    controller.txtlv.push_back(&BuildTitle(scene, menu.transform(), names::GRAFT_TITLE, 555.0f));
    BuildText(scene, menu.transform(),
              {.name = "GraftHint",
               .rect = Centered({900.0f, 80.0f}, {0.0f, 455.0f}),
               .text = "Put the picture together!",
               .fontSize = 56.0f,
               .color = tt::ColorFromHex("#3A6FE0")});
    auto& card =
        BuildCard(scene, menu.transform(), "GraftMenuCard", Centered({680.0f, 680.0f}, {0.0f, 40.0f}), 80.0f);
    controller.img = &BuildImage(
        scene, card.transform(),
        {.name = names::GRAFT_MENU_PICTURE, .rect = Centered({580.0f, 580.0f}), .preserveAspect = true});
    // The callbacks capture a handle by value, not the reference, and test it on each press, so a
    // button that outlives the controller does nothing.
    tt::Handle<JointImgGL> self = &controller;
    auto& play =
        BuildPillButton(scene, menu.transform(), names::GRAFT_PLAY_BUTTON,
                        Centered({520.0f, 170.0f}, {0.0f, -505.0f}), "PLAY", "#3FAF5A", "play", [self] {
                            if (self) self->Btn_ClickPlay();
                        });
    controller.menu = &menu;
    controller.playButton = &play.gameObject();
}

// Sibling order decides what is drawn on top, so the order of the build calls here matters as much
// as the positions.
void BuildGameplay(tt::Scene& scene, tt::Transform& root, JointImgGL& controller) {
    tt::Handle<JointImgGL> self = &controller;
    tt::GameObject& page = BuildPanel(scene, root, {.name = names::GRAFT_GAMEPLAY});
    BuildIconButton(scene, page.transform(), names::GRAFT_BACK_BUTTON,
                    Centered({140.0f, 140.0f}, {-425.0f, 560.0f}), "back", "#F59B2F", [self] {
                        if (self) self->Back();
                    });
    controller.txtlv.push_back(&BuildText(scene, page.transform(),
                                          {.name = names::GRAFT_PLAY_TITLE,
                                           .rect = Centered({520.0f, 120.0f}, {0.0f, 560.0f}),
                                           .text = LevelTitle(0),
                                           .fontSize = 84.0f,
                                           .color = tt::ColorFromHex("#2B2B2B")}));
    auto& skip =
        BuildPillButton(scene, page.transform(), names::GRAFT_SKIP_BUTTON,
                        Centered({250.0f, 116.0f}, {380.0f, 560.0f}), "SKIP", "#8E5CE6", "ad", [self] {
                            if (self) self->AdsNextLV();
                        });
    auto& boardCard = BuildCard(scene, page.transform(), "GraftBoardCard",
                                Centered({BOARD_CARD_SIDE, BOARD_CARD_SIDE}, BOARD_CENTER), 80.0f);
    // The board is a child of its card and centred in it, so it follows the card when BOARD_CENTER
    // changes.
    auto& board = BuildRect(scene, boardCard.transform(), names::GRAFT_BOARD,
                            Centered({GRAFT_BOARD_SIDE, GRAFT_BOARD_SIDE}));
    BuildImage(scene, page.transform(),
               {.name = "GraftTrayCard",
                .rect = Centered({1020.0f, 300.0f}, TRAY_CARD_CENTER),
                .color = {1.0f, 1.0f, 1.0f, 0.55f},
                .cornerRadius = 70.0f});
    // The tray belongs to the puzzle, which lives under the board; draw the board card before the tray card.
    boardCard.transform().SetAsLastSibling();
    // Created after the board card was moved to the end, so this layer lies over both cards, and
    // the win panel built next lies over the layer. Built any earlier, it would end up beneath the
    // board card.
    auto& dragLayer = BuildRect(scene, page.transform(), names::GRAFT_DRAG_LAYER, Stretch());
    const WinPanel win =
        BuildWinPanel(scene, page.transform(), names::GRAFT_WIN_PANEL, names::GRAFT_NEXT_BUTTON, [self] {
            if (self) self->NextLV();
        });
    controller.gameplay = &page;
    // BTNNextLV is this page's SKIP button. The win panel's next button is not stored; it reaches
    // the controller only through its NextLV callback.
    controller.BTNNextLV = &skip.gameObject();
    controller.pos = &board;
    controller.dragLayer = &dragLayer;
    controller.pn_win = win.panel;
    controller.star = win.star;
    // Only the play page is hidden, so the menu is what shows first when the root is active.
    page.SetActive(false);
}
}  // namespace

JointImgGL& BuildGraftPicture(tt::Scene& scene, tt::Transform& root) {
    // The controller starts once its pages exist.
    const bool wasActive = root.gameObject().activeSelf();
    // An inactive root keeps the new component from starting while its page, board and win panel
    // pointers are still unset.
    root.gameObject().SetActive(false);
    auto* controller = root.gameObject().AddComponent<JointImgGL>();
    controller->puzzles = LoadGraftPuzzles();
    BuildMenu(scene, root, *controller);
    BuildGameplay(scene, root, *controller);
    // The saved state is restored instead of plain true, so a root that the caller had hidden
    // stays hidden.
    root.gameObject().SetActive(wasActive);
    return *controller;
}

}  // namespace game
