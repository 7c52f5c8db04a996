// The ad-break curtain: a friendly message slides in before an interstitial; when its hold time has
// passed the completion runs (the interstitial is requested while the message is still on screen) and
// the curtain leaves. One break at a time: a Show during a break keeps the running one and runs the
// new completion when the running one's hold ends, so every completion runs exactly once.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tween/tween.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace tt {
class Scene;
}

namespace game {

class CoolAdsBreak : public tt::Component {
public:
    float baseY = -200.0f;
    float downY = -500.0f;
    float highY = 500.0f;
    float inTime = 0.1f;
    float recoveryTime = 0.2f;
    float outTime = 0.1f;
    float delayOutTime = 1.1f;

    tt::RectTransform* adsBreakImg = nullptr;
    tt::CanvasGroup* cg = nullptr;
    tt::Text* textTitle = nullptr;
    tt::Text* textcontent = nullptr;
    tt::UIImage* selectedSprite = nullptr;
    std::vector<std::shared_ptr<tt::Sprite>> spriteList;

    // The curtain's canvas and widgets, inactive until a break; returns the component.
    static CoolAdsBreak& Build(tt::Scene& scene);
    // The live curtain; null when none exists.
    static CoolAdsBreak* Instance();
    // True from Show until the hold time has passed.
    static bool IsBreakRunning();

    void Show(std::function<void()> onComplete);
    // The message shown by the last break (tests).
    int lastMessageIndex() const { return lastMessage_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void EndHold();

    std::vector<std::function<void()>> onComplete_;
    bool holding_ = false;
    int lastMessage_ = -1;
    glm::vec2 titleRest_{0.0f}, textRest_{0.0f};
    tt::Tween hold_;
    tt::Sequence adsEaseSequence_;
};

// What the hub's ShowAdBreak handler runs: the curtain when there is one, else `onComplete` at once.
void ShowAdBreakCurtain(std::function<void()> onComplete);

}  // namespace game
