/*
 * Assembles the objects that carry the app through start-up: the loading screen with its
 * controller, the toast, the click-sound player and GameManager. GameManager::Start then loads the
 * game scene through the controller, and that scene's wiring starts the first loading. When its
 * bar and waits are over, the callback set here hands control to CompleteFirstLoading. The
 * LoadingController is created ahead of GameManager, which counts on LoadingController::Instance()
 * being there.
 */
#include "game/startup/boot_scene.h"

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toast.h"
#include "engine/ui/ui_build.h"
#include "game/analytics/tracker.h"
#include "game/startup/first_loading.h"
#include "game/startup/game_manager.h"
#include "game/startup/loading_controller.h"
#include "game/ui/click_sounds.h"
#include "game/ui/ui_names.h"
#include "game/ui/ui_style.h"

namespace game {

namespace {

using namespace tt::ui;
namespace style = ui_style;

constexpr int LOADING_CANVAS_ORDER = 100;
// Above the loading canvas at 100, so a toast can be read while the loading screen is still up.
constexpr int TOAST_CANVAS_ORDER = 200;

// Everything hangs under the controller's own object, but what gets switched on and off is the
// LOADING_SCREEN panel below it, so hiding the screen leaves the controller itself active.
void BuildLoadingScreen(tt::Scene& scene, LoadingController& loading) {
    tt::GameObject& root = loading.gameObject();
    root.AddComponent<tt::Canvas>()->sortingOrder = LOADING_CANVAS_ORDER;
    // The screen takes every tap while it is up.
    tt::GameObject& screen = BuildPanel(scene, root.transform(), {.name = ui_names::LOADING_SCREEN, .blocksInput = true});
    tt::GameObject& background = BuildImage(scene, screen.transform(),
                                            {.name = "LoadingBackground", .rect = Stretch(),
                                             .sprite = style::Gradient(tt::ColorFromHex("#FFE7C7"),
                                                                       tt::ColorFromHex("#FFD6EA"))})
                                     .gameObject();

    // One parent for shadow, disc, pen and title, so the pulse that scales it moves them all
    // together.
    tt::RectTransform& logo = BuildRect(scene, screen.transform(), "Logo", Centered({760, 760}, {0, 180}));
    // A corner radius of 280 is half the 560 side, which makes a circle. The shadow sits 14 units
    // below the disc (156 against 170).
    BuildImage(scene, logo.transform(), {.name = "LogoShadow", .rect = Centered({560, 560}, {0, 156}),
                                         .color = style::SHADOW, .cornerRadius = 280});
    BuildImage(scene, logo.transform(), {.name = "LogoDisc", .rect = Centered({560, 560}, {0, 170}),
                                         .color = style::CARD, .cornerRadius = 280});
    BuildImage(scene, logo.transform(), {.name = "LogoPen", .rect = Centered({330, 330}, {0, 170}),
                                         .sprite = style::Icon("pen"), .color = style::PINK, .preserveAspect = true});
    BuildText(scene, logo.transform(), {.name = "LogoTitle", .rect = Bottom({900, 150}, 20), .text = "Trace & Tint",
                                        .fontSize = 120, .color = style::INK});

    tt::RectTransform& barArea = BuildRect(scene, screen.transform(), ui_names::LOADING_BAR, Bottom({840, 200}, 300));
    // The track is 840 by 64 and the fill 800 by 36, leaving a rim of 20 units at the ends and 14
    // above and below.
    BuildImage(scene, barArea.transform(), {.name = "LoadingTrack", .rect = Centered({840, 64}),
                                            .color = tt::colors::WHITE, .cornerRadius = 32});
    auto& fill = BuildImage(scene, barArea.transform(), {.name = "LoadingFill", .rect = Centered({800, 36}),
                                                         .color = style::PINK});
    // Filling from the left puts the visible right edge at fillAmount times the width, which is
    // where LoadingBar::SetProgress places the pen.
    fill.type = tt::UIImage::Type::Filled;
    fill.fillMethod = tt::FillMethod::Horizontal;
    fill.fillOrigin = static_cast<int>(tt::FillOrigin::Left);
    fill.fillAmount = 0.0f;
    auto& pen = BuildImage(scene, barArea.transform(), {.name = ui_names::LOADING_PEN, .rect = Centered({120, 120}),
                                                        .sprite = style::Icon("pen"), .color = style::PURPLE,
                                                        .preserveAspect = true});
    BuildText(scene, barArea.transform(), {.name = "LoadingText", .rect = Centered({700, 80}, {0, -100}),
                                           .text = "Loading...", .fontSize = 52, .color = style::INK_SOFT});

    // The pen's nib (its lower left) is the point that rides the edge of the fill.
    pen.GetComponent<tt::RectTransform>()->pivot = {0.12f, 0.15f};

    auto* bar = barArea.gameObject().AddComponent<LoadingBar>();
    bar->fillImgae = &fill;
    bar->penRectTransfrom = pen.GetComponent<tt::RectTransform>();
    bar->backgroundRectTransform = &barArea;

    loading.logo = &logo.transform();
    loading.loadingBar = bar;
    loading.bg = &background;
    loading.screen = &screen;
    // The lambda reads the static flag at every check, so consent given during the wait is
    // noticed. The thumbnail and level waits are set later by the game scene.
    loading.isDoneConsent = [] { return GameManager::isDoneConsent; };
    tt::Handle<LoadingController> self(&loading);
    loading.onFirstLoadingCompleted = [self](bool timedOut) {
        if (self) CompleteFirstLoading(*self, timedOut);
    };
}

}  // namespace

void BuildBootScene(tt::Scene& scene) {
    tt::GameObject& loadingObject = scene.CreateObject("LoadingController");
    auto* loading = loadingObject.AddComponent<LoadingController>();
    BuildLoadingScreen(scene, *loading);

    tt::GameObject& toast = scene.CreateObject(ui_names::TOAST);
    toast.AddComponent<tt::Canvas>()->sortingOrder = TOAST_CANVAS_ORDER;
    toast.AddComponent<tt::Toast>();
    tt::DontDestroyOnLoad(toast);

    InstallClickSounds(scene);
    // Both hooks must be set before GameManager::Start reads them; with isServicesReady unset it
    // would go ahead with the services at once.
    auto* manager = scene.CreateObject("GameManager").AddComponent<GameManager>();
    // Analytics that never reports ready must not keep the remote configuration from starting.
    manager->isServicesReady = [] { return Tracker::IsReady(); };
    manager->onServicesReady = [](std::function<void()> ready) {
        Tracker::WhenReadyOrAfter(Tracker::READY_FALLBACK_SECONDS, std::move(ready));
    };
}

}  // namespace game
