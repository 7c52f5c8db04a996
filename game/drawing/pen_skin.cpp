/*
 * Turns the JSON text of one pen skin into a PenSkinData. The struct starts out with its own
 * defaults and is then overwritten key by key, so an absent optional key leaves a usable value
 * behind. A thrown std::exception ends the parse with its message in error and no skin.
 */
#include "game/drawing/pen_skin.h"

#include <nlohmann/json.hpp>

#include "game/drawing/level_template.h"

namespace game {

std::optional<PenSkinData> ParsePenSkin(std::string_view text, std::string& error) {
    using nlohmann::json;
    try {
        const json root = json::parse(text);
        PenSkinData pen;
        // The one mandatory key: at() throws when it is absent and get() throws when it is not a
        // string.
        pen.idPen = root.at("idPen").get<std::string>();
        pen.bodySprite = root.value("bodySprite", "");
        // The contains() test keeps the default size, and operator[] on a const json must not be
        // given an absent key.
        if (root.contains("bodySize")) pen.bodySize = ReadVec2(root["bodySize"]);
        if (root.contains("bodyOffset")) pen.bodyOffset = ReadVec2(root["bodyOffset"]);
        pen.tipSprite = root.value("tipSprite", "");
        if (root.contains("tipSize")) pen.tipSize = ReadVec2(root["tipSize"]);
        if (root.contains("tipOffset")) pen.tipOffset = ReadVec2(root["tipOffset"]);
        pen.tilt = FloatOr(root, "tilt", pen.tilt);
        if (root.contains("hidePoint")) pen.hidePoint = ReadVec2(root["hidePoint"]);
        pen.lineSound = root.value("lineSound", "");
        pen.colorSound = root.value("colorSound", "");
        pen.mainPicture = root.value("mainPicture", "");
        pen.fullImagePen = root.value("fullImagePen", "");
        pen.isLockByAds = root.value("isLockByAds", false);
        pen.isLockByLevel = root.value("isLockByLevel", false);
        pen.levelCompleteToUnlock = IntOr(root, "levelCompleteToUnlock", 0);
        return pen;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace game
