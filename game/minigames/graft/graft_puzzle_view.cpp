#include "game/minigames/graft/graft_puzzle_view.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_build.h"
#include "game/minigames/graft/joint_img_drag_handler.h"
#include "game/minigames/graft/joint_img_slot.h"
#include "game/minigames/letters.h"
#include "game/minigames/minigame_art.h"
#include "game/minigames/minigame_names.h"

namespace game {

namespace {
namespace names = minigame_names;

// The tray: a strip under the board (board-local centre and size).
constexpr glm::vec2 TRAY_CENTER{0.0f, -GRAFT_BOARD_SIDE * 0.5f - 245.0f};
constexpr glm::vec2 TRAY_SIZE{980.0f, 270.0f};
constexpr float TRAY_FILL = 0.82f;  // of a tray cell a piece may take
constexpr float POP_SECONDS = 0.35f;
constexpr float POP_STAGGER = 0.07f;
constexpr float MIN_GRIP = 150.0f;  // a small piece is still easy to pick up: its touch area on screen
// Slots show a pale, faintly blue ghost of the picture still to be filled in.
constexpr tt::Color SLOT_TINT{0.88f, 0.92f, 1.0f, 1.0f};

struct PieceArt {
    std::string name;
    std::shared_ptr<tt::Sprite> sprite;
    std::shared_ptr<tt::Sprite> ghost;
    glm::vec2 center;  // board-local, y up
    glm::vec2 size;
};

std::vector<PieceArt> LoadPieces(const GraftPuzzle& puzzle) {
    std::vector<PieceArt> pieces;
    for (const auto& name : puzzle.pieces) {
        const auto image = tt::Resources::Load<tt::Image>(GraftPiecePath(puzzle, name));
        const auto bounds = image ? OpaqueBounds(*image) : std::nullopt;
        if (!bounds) {
            tt::log::Warn("Graft puzzle \"{}\": piece \"{}\" has no picture; left out", puzzle.id, name);
            continue;
        }
        // Pieces are drawn where they sit in the whole picture, which fills the board.
        const float scale = GRAFT_BOARD_SIDE / static_cast<float>(std::max(image->width, image->height));
        const glm::vec2 size{bounds->width * scale, bounds->height * scale};
        const glm::vec2 center{(bounds->x + bounds->width * 0.5f) * scale - GRAFT_BOARD_SIDE * 0.5f,
                               GRAFT_BOARD_SIDE * 0.5f - (bounds->y + bounds->height * 0.5f) * scale};
        tt::Image cut = CropImage(*image, *bounds);
        auto ghost = SpriteFromImage(GhostImage(cut));
        pieces.push_back({name, SpriteFromImage(std::move(cut)), std::move(ghost), center, size});
    }
    return pieces;
}
}  // namespace

tt::GameObject& BuildGraftPuzzle(tt::Scene& scene, tt::RectTransform& board, tt::RectTransform& dragLayer,
                                 const GraftPuzzle& puzzle, std::function<void()> onWin) {
    using namespace tt::ui;
    tt::GameObject& obj = BuildPanel(scene, board.transform(), {.name = names::GRAFT_PUZZLE});
    tt::GameObject& slots = BuildPanel(scene, obj.transform(), {.name = names::GRAFT_SLOTS});
    tt::GameObject& tray = BuildPanel(scene, obj.transform(),
                                      {.name = names::GRAFT_TRAY, .rect = Centered(TRAY_SIZE, TRAY_CENTER)});

    std::vector<PieceArt> pieces = LoadPieces(puzzle);
    // Slots in the authored drawing order, so placed pieces overlap as in the whole picture.
    for (const PieceArt& art : pieces) {
        const PieceArt* piece = &art;
        auto& image = BuildImage(scene, slots.transform(),
                                 {.name = names::GRAFT_SLOT_PREFIX + piece->name,
                                  .rect = Centered(piece->size, piece->center),
                                  .sprite = piece->ghost,
                                  .color = SLOT_TINT,
                                  .raycastTarget = true});
        auto* slot = image.gameObject().AddComponent<JointImgSlot>();
        slot->strID = piece->name;
        slot->board = &slots.transform();
        slot->onWin = onWin;
    }

    // The tray holds the pieces in a shuffled order.
    const std::vector<int> order = ShuffledOrder(static_cast<int>(pieces.size()), tt::Random::Global());
    const float cell = TRAY_SIZE.x / static_cast<float>(std::max<size_t>(1, pieces.size()));
    for (size_t i = 0; i < pieces.size(); ++i) {
        const PieceArt& piece = pieces[static_cast<size_t>(order[i])];
        const glm::vec2 home{(static_cast<float>(i) + 0.5f) * cell - TRAY_SIZE.x * 0.5f, 0.0f};
        auto& image =
            BuildImage(scene, tray.transform(),
                       {.name = piece.name, .rect = Centered(piece.size, home), .sprite = piece.sprite});
        image.gameObject().AddComponent<tt::CanvasGroup>();
        auto* handler = image.gameObject().AddComponent<JointImgDragHandler>();
        handler->pos = &dragLayer;
        handler->trayScale =
            std::min({1.0f, TRAY_FILL * cell / piece.size.x, TRAY_FILL * TRAY_SIZE.y / piece.size.y});
        const float grip = MIN_GRIP / handler->trayScale;
        BuildImage(scene, image.transform(),
                   {.name = "Grip",
                    .rect = Centered(glm::max(piece.size, glm::vec2(grip))),
                    .color = tt::colors::CLEAR,
                    .raycastTarget = true});
        // The pieces pop into the tray one after the other.
        image.transform().SetLocalScale(
            glm::vec3(0.2f * handler->trayScale, 0.2f * handler->trayScale, 1.0f));
        tt::Tween::Scale(image.transform(), handler->trayScale, POP_SECONDS)
            .SetEase(tt::Ease::OutBack)
            .SetDelay(POP_STAGGER * static_cast<float>(i));
    }
    return obj;
}

}  // namespace game
