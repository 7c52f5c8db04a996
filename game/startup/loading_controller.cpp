/*
 * Runs the loading screen as routines: one drives the bar and its waits, another pulses the logo.
 * PlayFirstLoading and PlayLoadingLevelDraw share loading_, so starting one stops the other. The
 * coloring curtain has no routine for its bar: PlayLoadingLevelColoring parks it part-way, and
 * CompleteLoadingLevel must be called to fill it and hide the screen. LoadingRoutine does not hide
 * the screen itself; that is left to the completion callback.
 */
#include "game/startup/loading_controller.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/ads/ads_utility.h"

namespace game {

void LoadingController::Start() {
    if (tt::GameObject* background = bg.Get()) background->SetActive(true);
}

void LoadingController::PlayFirstLoading(float loadingTime) {
    Play(loadingTime, [this] {
        if (onFirstLoadingCompleted) onFirstLoadingCompleted(timedOut_);
    });
}

void LoadingController::Play(float loadingTime, std::function<void()> OnComplete) {
    OnLoadingCompleted = std::move(OnComplete);
    Activate();
    loading_.Stop();
    loading_ = StartRoutine(LoadingRoutine(loadingTime));
}

tt::Routine LoadingController::LoadingRoutine(float loadingTime) {
    AdsUtility::SetBannerVisible(false);
    AnimateDecor();
    timedOut_ = false;
    if (LoadingBar* bar = loadingBar.Get()) bar->PlayLoading(loadingTime, 1.0f);
    // The bar and this wait run for the same time, so the bar is full when the waits begin. If all
    // four waits run to their limit, the first loading takes 8 + 4 * 20 = 88 seconds.
    co_await tt::WaitForSeconds(loadingTime);
    co_await WaitFor("consent", &isDoneConsent);
    co_await WaitFor("coloring thumbnails", &isAllThumbnailLoaded);
    co_await WaitFor("drawing level window", &isLevelDrawGroupLoaded);
    co_await WaitFor("game scene", &isSceneLoaded_);
    currentWait_.clear();
    // Emptied before the call, so a callback that stores a new OnLoadingCompleted does not have it
    // wiped afterwards.
    std::function<void()> completed = std::move(OnLoadingCompleted);
    OnLoadingCompleted = nullptr;
    if (completed) completed();
    StopDecor();
}

tt::Routine LoadingController::WaitFor(const char* name, const std::function<bool()>* ready) {
    if (!*ready) co_return;
    currentWait_ = name;
    // Unscaled time keeps the limit running even when the game's time scale is zero.
    const double start = tt::Time::unscaledTimeAsDouble();
    co_await tt::WaitUntil([ready, start] {
        return (*ready)() || tt::Time::unscaledTimeAsDouble() - start >= WAIT_LIMIT_SECONDS;
    });
    // Asked once more, so a condition that came true right at the limit does not count as timed
    // out.
    if (!(*ready)()) {
        tt::log::Warn("Loading: gave up waiting for the {} after {} s", name, WAIT_LIMIT_SECONDS);
        timedOut_ = true;
    }
}

tt::Routine LoadingController::LoadSceneRoutine(int buildIndex) {
    const std::shared_ptr<tt::AsyncOperation> load = gameObject().engine().scenes().LoadSceneAsync(buildIndex);
    co_await tt::WaitFor(load);
    IsFirstSceneLoaded = true;
}

void LoadingController::AnimateDecor() {
    StopDecor();
    // A pulse stopped half-way leaves the logo between 1.0 and 1.1, hence the reset before the
    // next one.
    if (tt::Transform* t = logo.Get()) t->SetLocalScale(glm::vec3(1.0f));
    pulse_ = StartRoutine(PulseRoutine());
}

void LoadingController::StopDecor() {
    pulse_.Stop();
    logoTween_.Kill();
    if (tt::Transform* t = logo.Get()) tt::Tween::Kill(*t);
}

tt::Routine LoadingController::PulseRoutine() {
    for (;;) {
        tt::Transform* t = logo.Get();
        if (!t) co_return;
        logoTween_ = tt::Tween::Scale(*t, 1.1f, 1.0f).SetEase(tt::Ease::Linear);
        // The logo grows for 1 s, rests 0.15 s at full size, then shrinks for 1 s, a cycle of 2.15
        // s. It is looked up again after the wait because it may have been destroyed meanwhile.
        co_await tt::WaitForSeconds(1.0f + 0.15f);
        if (!(t = logo.Get())) co_return;
        logoTween_ = tt::Tween::Scale(*t, 1.0f, 1.0f).SetEase(tt::Ease::Linear);
        co_await tt::WaitForSeconds(1.0f);
    }
}

void LoadingController::PlayLoadingLevelColoring(float duraion) {
    Activate();
    AnimateDecor();
    if (LoadingBar* bar = loadingBar.Get()) bar->PlayLoading(duraion, COLORING_CURTAIN_FILL);
}

void LoadingController::CompleteLoadingLevel(float duraion) {
    LoadingBar* bar = loadingBar.Get();
    // With no bar there is no tween whose end could hide the screen, so it is hidden at once.
    if (!bar) {
        StopDecor();
        Deactivate();
        return;
    }
    bar->PlayLoading(duraion, 1.0f, [this] {
        StopDecor();
        Deactivate();
    }, false);
}

void LoadingController::PlayLoadingLevelDraw() {
    Activate();
    AnimateDecor();
    loading_.Stop();
    loading_ = StartRoutine(DrawCurtainRoutine());
}

tt::Routine LoadingController::DrawCurtainRoutine() {
    // Fills to 0.6 in 0.6 s and rests there during the wait, then CompleteLoadingLevel covers the
    // remaining 0.4 in 0.4 s: one second at the shortest.
    if (LoadingBar* bar = loadingBar.Get()) bar->PlayLoading(DRAWING_CURTAIN_FIRST_SECONDS, DRAWING_CURTAIN_FILL);
    co_await tt::WaitForSeconds(DRAWING_CURTAIN_FIRST_SECONDS);
    co_await WaitFor("drawing level window", &isLevelDrawGroupLoaded);
    currentWait_.clear();
    CompleteLoadingLevel(DRAWING_CURTAIN_LAST_SECONDS);
}

void LoadingController::Activate() {
    if (tt::GameObject* root = screen.Get()) root->SetActive(true);
}

void LoadingController::Deactivate() {
    if (tt::GameObject* root = screen.Get()) root->SetActive(false);
}

bool LoadingController::IsShowing() const {
    const tt::GameObject* root = screen.Get();
    return root && root->activeInHierarchy();
}

}  // namespace game
