// Builds the picture-graft puzzle's pages under `root` (a full-page rect on a canvas): the menu page
// and the play page, wired to a JointImgGL on `root`.
#pragma once

#include "engine/core/scene.h"
#include "game/minigames/graft/joint_img_gl.h"

namespace game {

JointImgGL& BuildGraftPicture(tt::Scene& scene, tt::Transform& root);

}  // namespace game
