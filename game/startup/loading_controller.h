// The loading screen: the logo pulse and the progress bar over everything while the game gets ready.
// It is the first loading after start-up (the bar, then the waits in order: consent, coloring
// thumbnails, the drawing level window, the game scene), and later the curtain while a coloring
// picture or the next drawing level loads. It survives scene loads.
//
// No wait holds the screen forever: one that has not ended after WAIT_LIMIT_SECONDS is logged by
// name and the loading goes on (to the menu, with a message, on the first loading).
#pragma once

#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/core/tween/tween.h"
#include "game/core/singleton_behaviour.h"
#include "game/startup/loading_bar.h"

namespace game {

class LoadingController : public SingletonBehaviour<LoadingController> {
public:
    static constexpr float FIRST_LOADING_SECONDS = 8.0f;
    static constexpr float COLORING_CURTAIN_FILL = 0.69f;
    static constexpr float DRAWING_CURTAIN_FILL = 0.6f;
    static constexpr float DRAWING_CURTAIN_FIRST_SECONDS = 0.6f;
    static constexpr float DRAWING_CURTAIN_LAST_SECONDS = 0.4f;
    static constexpr float WAIT_LIMIT_SECONDS = 20.0f;
    static constexpr int GAME_SCENE = 1;

    tt::Handle<tt::Transform> logo;
    std::function<void()> OnLoadingCompleted;
    tt::Handle<LoadingBar> loadingBar;
    static inline bool IsFirstSceneLoaded = false;
    static inline bool IsFirstLoadingCompleted = false;
    tt::Handle<tt::GameObject> bg;
    tt::Handle<tt::GameObject> screen;  // the loading screen's root, switched on and off

    // What the loading waits for after its bar; the game scene sets them. Unset: ready at once.
    std::function<bool()> isDoneConsent;
    std::function<bool()> isAllThumbnailLoaded;
    std::function<bool()> isLevelDrawGroupLoaded;
    // Runs when the first loading is over (the start-up flow's branch by launch); `waitTimedOut` when
    // a wait was given up.
    std::function<void(bool waitTimedOut)> onFirstLoadingCompleted;

    void Start() override;

    void PlayFirstLoading(float loadingTime);
    void Play(float loadingTime, std::function<void()> OnComplete);
    tt::Routine LoadSceneRoutine(int buildIndex);
    void AnimateDecor();
    void StopDecor();
    void PlayLoadingLevelColoring(float duraion);
    void CompleteLoadingLevel(float duraion);
    void PlayLoadingLevelDraw();
    void Deactivate();
    bool IsShowing() const;
    static bool IsEditor() { return false; }

    // Which wait the running loading is in ("" when none).
    const std::string& CurrentWait() const { return currentWait_; }
    bool LastLoadingTimedOut() const { return timedOut_; }

private:
    tt::Routine LoadingRoutine(float loadingTime);
    tt::Routine DrawCurtainRoutine();
    tt::Routine PulseRoutine();
    // Waits until `*ready` holds (unset: not at all) or the wait limit passes, which it logs and
    // notes. Plain pointers: the compiler mishandles class-type temporaries in a co_await expression.
    tt::Routine WaitFor(const char* name, const std::function<bool()>* ready);
    void Activate();

    std::function<bool()> isSceneLoaded_ = [] { return IsFirstSceneLoaded; };
    tt::RoutineHandle loading_;
    tt::RoutineHandle pulse_;
    tt::Tween logoTween_;
    std::string currentWait_;
    bool timedOut_ = false;
};

}  // namespace game
