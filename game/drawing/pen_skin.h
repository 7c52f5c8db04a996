/*
 * Plain data for one pen: its pictures and their placement, its sounds and its unlock conditions.
 */
#pragma once
// A pen skin file (format in content/README.md, "Pen skins").
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct PenSkinData {
    std::string idPen{};
    std::string bodySprite{};
    glm::vec2 bodySize{9.0f, 60.0f};
    // Half the default body height: a centred picture 60 units tall then spans y 0 to 60, with its
    // lower end on the origin.
    glm::vec2 bodyOffset{0.0f, 30.0f};
    std::string tipSprite{};
    glm::vec2 tipSize{9.0f, 9.0f};
    glm::vec2 tipOffset{0.0f, 3.0f};
    float tilt = -30.0f;
    glm::vec2 hidePoint{80.0f, -60.0f};
    std::string lineSound{};
    std::string colorSound{};
    std::string mainPicture{};
    std::string fullImagePen{};
    bool isLockByAds = false;
    bool isLockByLevel = false;
    int levelCompleteToUnlock = 0;
};

std::optional<PenSkinData> ParsePenSkin(std::string_view text, std::string& error);

}  // namespace game
