// The picture-graft puzzle's controller: the menu page (level picture, shaking play button,
// "LEVEL n"), the play page with the puzzle of the current level, winning, skipping and going back.
// Progress is saved under "data" after every win and every rewarded skip.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/minigames/graft/graft_puzzle.h"
#include "game/minigames/level_progress.h"

namespace game {

using Picture_data = LevelProgress;

class JointImgGL : public tt::Component {
public:
    static constexpr const char* INTERSTITIAL_PLACEMENT = "winLvGraft";
    static constexpr const char* REWARDED_PLACEMENT = "nextLvGraft";

    // The first one enabled, or nullptr.
    static JointImgGL* Instance() { return instance.Get(); }

    std::vector<GraftPuzzle> puzzles;  // one per level
    Picture_data list_data;
    tt::Handle<tt::GameObject> gameplay, menu, BTNNextLV, pn_win, playButton, obj;
    tt::Handle<tt::Transform> star;
    tt::Handle<tt::UIImage> img;
    std::vector<tt::Handle<tt::Text>> txtlv;  // the titles of both pages
    tt::Handle<tt::RectTransform> pos;        // the board
    tt::Handle<tt::RectTransform> dragLayer;

    void OnEnable() override;
    void OnDestroy() override;

    void LoadText();
    void Btn_ClickPlay();
    void win();
    void NextLV();
    void AdsNextLV();
    void Back();

    int puzzleCount() const { return static_cast<int>(puzzles.size()); }

private:
    void ShowMenuPicture();
    void CreatePuzzle();
    void DestroyPuzzle();
    void OnPuzzleWon();

    std::vector<std::shared_ptr<tt::Sprite>>
        Color_sp;  // the menu picture of each level, loaded when first shown
    bool loaded_ = false;
    static inline tt::Handle<JointImgGL> instance;
};

}  // namespace game
