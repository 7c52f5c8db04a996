/*
 * Plays coloring pictures by injecting touches and wheel turns, then waiting for the game to
 * react. Play runs the pictures in turn; PlayPicture opens one from the list, picks colours, hands
 * each unfilled region to FillRegion and leaves through done and home. FillRegion asks TapPointOf
 * for a visible point, zooms until the region is large enough and checks the saved record to learn
 * whether the tap worked. The routines run across frames, so positions are read again after each
 * wait.
 */
#include "game/coloring/mode/coloring_autoplay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/coloring/flow/game_controller.h"
#include "game/coloring/menus/coloring_menu_names.h"
#include "game/coloring/region_params.h"

namespace game {
namespace {

namespace names = coloring_names;
// Down, move and up share this id, so they read as one finger.
constexpr std::int64_t BOT_FINGER = 0xC0105;
constexpr float MIN_TARGET_PIXELS = 22.0f;  // a region this many screen pixels across is easy to hit
constexpr int MAX_TRIES = 4;
constexpr int GROUP_COUNT = 10;

// Serves both as a position and as a test for presence: a missing object, an inactive one, or one
// without a RectTransform gives no value.
std::optional<glm::vec2> ScreenCenterOf(const std::string& name) {
    tt::GameObject* object = tt::GameObject::Find(name);
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    const auto* rect = object->GetComponent<tt::RectTransform>();
    if (!rect) return std::nullopt;
    return rect->ScreenCenter();
}

bool OnScreen(glm::vec2 p) {
    return p.x > 4 && p.y > 4 && p.x < tt::Screen::width() - 4 && p.y < tt::Screen::height() - 4;
}

GameController* Controller() {
    return GameController::Instance();
}

// Without a saved record nothing counts as filled.
bool IsFilled(int element) {
    const LevelSavedData* record = DataController::Instance()->gameData.levelSavedData;
    return record && record->GetZaverUdodedData(element);
}

}  // namespace

void ColoringAutoplay::Start() { StartRoutine(Play()); }

void ColoringAutoplay::Progress() { ++progressCount_; }

tt::Routine ColoringAutoplay::Tap(glm::vec2 screen) {
    tt::Input::InjectTouchDown(BOT_FINGER, screen);
    // Press and release fall in different frames so that each is seen; the two frames after the
    // release give the game time to react.
    co_await tt::NextFrame();
    tt::Input::InjectTouchUp(BOT_FINGER, screen);
    co_await tt::NextFrame();
    co_await tt::NextFrame();
}

tt::Routine ColoringAutoplay::ClickNamed(std::string name) {
    // Conditions that capture are named first: a capturing lambda inside a co_await expression is
    // destroyed twice by this compiler.
    const std::function<bool()> shown = [name] { return ScreenCenterOf(name).has_value(); };
    co_await tt::WaitUntil(shown);
    co_await Tap(*ScreenCenterOf(name));
}

tt::Routine ColoringAutoplay::Wheel(glm::vec2 screen, float steps) {
    // The pointer is moved first so that the wheel turns over the chosen point.
    tt::Input::InjectMouseMove(screen);
    tt::Input::InjectWheel(steps);
    co_await tt::NextFrame();
    co_await tt::NextFrame();
}

tt::Routine ColoringAutoplay::ScrollListTo(std::string name) {
    // Drags the list up a little at a time until the entry sits well inside the screen.
    for (int i = 0; i < 40; ++i) {
        const auto center = ScreenCenterOf(name);
        const float h = static_cast<float>(tt::Screen::height());
        // On a screen 1000 pixels high the entry must lie between 120 and 780. An entry that is
        // not found also ends the scrolling.
        if (!center || (center->y > h * 0.12f && center->y < h * 0.78f)) co_return;
        // The finger moves the way the entry has to go: towards larger y when it is below the
        // band, towards smaller y when above.
        const float dir = center->y < h * 0.12f ? 1.0f : -1.0f;
        const glm::vec2 from{tt::Screen::width() * 0.5f, h * 0.45f};
        tt::Input::InjectTouchDown(BOT_FINGER, from);
        co_await tt::NextFrame();
        for (int step = 1; step <= 6; ++step) {
            // Six moves of 4% make up the 24% of the release point below: 40 pixels each and 240
            // in all at height 1000.
            tt::Input::InjectTouchMove(BOT_FINGER, from + glm::vec2(0.0f, dir * h * 0.04f * step));
            co_await tt::NextFrame();
        }
        tt::Input::InjectTouchUp(BOT_FINGER, from + glm::vec2(0.0f, dir * h * 0.24f));
        for (int wait = 0; wait < 30; ++wait) co_await tt::NextFrame();
    }
}

tt::Routine ColoringAutoplay::Play() {
    // The routines below use the controller without a null check, so nothing starts before it
    // exists.
    co_await tt::WaitUntil([] { return DataController::IsAllThumbnailLoaded() && Controller() != nullptr; });
    for (int level = 1; level <= pictures; ++level) {
        co_await PlayPicture(level);
        Progress();
    }
    tt::log::Info("autoplay coloring: {} pictures coloured", pictures);
    finished_ = true;
}

tt::Routine ColoringAutoplay::PlayPicture(int level) {
    const std::string entry = names::LevelItem(level);
    // Waits for the entry to be active in the list, which also covers the return from the picture
    // before.
    const std::function<bool()> listed = [entry] { return ScreenCenterOf(entry).has_value(); };
    co_await tt::WaitUntil(listed);
    for (int wait = 0; wait < 20; ++wait) co_await tt::NextFrame();  // the list fades in
    co_await ScrollListTo(entry);
    co_await ClickNamed(entry);
    co_await tt::WaitUntil([] { return Controller()->State() == ColoringState::Playing; });
    for (int wait = 0; wait < 70; ++wait) co_await tt::NextFrame();  // the curtain lifts
    Progress();

    // The indices are copied out, as the loop below waits across frames and should not hold an
    // iterator into the picture's dictionary.
    std::vector<int> elements;
    if (LevelFillColor* picture = Controller()->CurrentLevel(); picture && picture->ColorContainer())
        for (const auto& [index, element] : picture->ColorContainer()->colorElementDict)
            elements.push_back(index);
    int filled = 0;
    for (const int element : elements) {
        // Regions filled in an earlier session are passed over and do not count towards the change
        // of colour.
        if (IsFilled(element)) continue;
        // Picks a colour for the first region and after every six: with 14 regions to fill, that
        // is before numbers 1, 7 and 13.
        if (filled++ % 6 == 0) {
            co_await ClickNamed(names::GroupButton(random_.Range(0, GROUP_COUNT - 1)));
            co_await ClickNamed(names::ShadeButton(random_.Range(0, 2)));
        }
        co_await FillRegion(element);
    }
    // Done is pressed even if some regions resisted every try. ClickNamed waits for each button,
    // so the home button may appear late.
    co_await ClickNamed(names::DONE_BUTTON);
    co_await ClickNamed(names::HOME_BUTTON);
    co_await tt::WaitUntil([] { return Controller()->State() == ColoringState::Idle; });
    Progress();
}

// Finds a screen point where a tap lands on `element`, or nothing if no sampled pixel is on screen
// and clear of the UI. The scale is written once the first checks pass, even when no point is
// found; before that the caller's value stays.
std::optional<glm::vec2> ColoringAutoplay::TapPointOf(int element, float& screenPixelsPerPicturePixel) const {
    LevelFillColor* picture = Controller()->CurrentLevel();
    const tt::Camera* camera = tt::Camera::main();
    if (!picture || !camera || !picture->strokeTexture ||
        element >= static_cast<int>(picture->spriteDataBaked.size()))
        return std::nullopt;
    const SpriteData& region = picture->spriteDataBaked[element];
    // The picture's bounds are its line art's.
    const LevelBound& bound = picture->LevelBounds();
    const glm::vec3 min = bound.center - bound.extents, max = bound.center + bound.extents;
    const glm::vec2 size{picture->strokeTexture->width(), picture->strokeTexture->height()};
    const glm::vec2 worldPerPixel = glm::vec2(max - min) / size;
    // The camera shows twice orthographicSize in height. With 0.01 world units per picture pixel,
    // a view 1920 pixels high and orthographicSize 9.6, this gives 0.01 * 1920 / 19.2 = 1 screen
    // pixel.
    screenPixelsPerPicturePixel = worldPerPixel.x * camera->pixelHeight() / (2.0f * camera->orthographicSize);
    // Taps read the pixel their point rounds up to: aim half a pixel below the one meant.
    auto screenOf = [&](int x, int y) {
        // Pixel 5 is aimed at 4.5, which rounds up to 5 and leaves half a pixel of slack on either
        // side.
        const glm::vec2 world = glm::vec2(min) + (glm::vec2(x, y) - 0.5f) * worldPerPixel;
        return glm::vec2(camera->WorldToScreenPoint({world, 0.0f}));
    };
    auto usable = [&](int x, int y) {
        // Row and column 0 are only reached exactly on the picture's edge.
        if (x < 1 || y < 1 || picture->RegionAt(x, y) != element) return false;
        const glm::vec2 s = screenOf(x, y);
        return OnScreen(s) && !tt::EventSystem::IsPointerOverUI(s);
    };
    if (usable(region.centerPos.x, region.centerPos.y))
        return screenOf(region.centerPos.x, region.centerPos.y);
    // Otherwise the claimed pixel of the region nearest its seed that is on screen and not under a button.
    std::optional<glm::ivec2> best;
    float bestDistance = 1e30f;
    // Samples at most about 25 to 48 positions along the longer side: 240 gives a step of 10, and
    // anything under 48 is searched pixel by pixel.
    const int step = std::max(1, std::max(region.sizeSprite.x, region.sizeSprite.y) / 24);
    for (int y = region.startPos.y; y <= region.startPos.y + region.sizeSprite.y; y += step)
        for (int x = region.startPos.x; x <= region.startPos.x + region.sizeSprite.x; x += step) {
            const float d = glm::distance(glm::vec2(x, y), glm::vec2(region.centerPos.x, region.centerPos.y));
            // The distance is compared first, so the costlier lookup and UI test are skipped for
            // pixels that could not win.
            if (d < bestDistance && usable(x, y)) {
                bestDistance = d;
                best = glm::ivec2(x, y);
            }
        }
    if (!best) return std::nullopt;
    return screenOf(best->x, best->y);
}

tt::Routine ColoringAutoplay::FillRegion(int element) {
    // Taken as a copy because the routine waits many frames below. A picture must be open when
    // this is called.
    const SpriteData region = Controller()->CurrentLevel()->spriteDataBaked[element];
    // sizeSprite is the distance from the first pixel to the last, so a region one pixel wide has
    // 0 and needs the 1 added.
    const float regionPixels = static_cast<float>(std::min(region.sizeSprite.x, region.sizeSprite.y) + 1);
    bool zoomed = false;
    for (int attempt = 0; attempt < MAX_TRIES && !IsFilled(element); ++attempt) {
        float scale = 1.0f;
        std::optional<glm::vec2> point = TapPointOf(element, scale);
        // Zoom in around the region until it is big enough for a finger.
        for (int zoom = 0; point && regionPixels * scale < MIN_TARGET_PIXELS && zoom < 12; ++zoom) {
            // A region 10 pixels across at scale 0.5 covers 5 screen pixels, and zooming goes on
            // until the scale reaches 2.2. The view has moved after each turn, so the point and
            // scale are worked out again.
            co_await Wheel(*point, 3.0f);
            zoomed = true;
            point = TapPointOf(element, scale);
        }
        if (!point) {
            // No point can be tapped, perhaps because the zoom moved the region away or under a
            // button. Zooming back out gives the next try a fresh view; this one still counts
            // towards MAX_TRIES.
            if (zoomed) co_await Wheel({tt::Screen::width() * 0.5f, tt::Screen::height() * 0.5f}, -40.0f);
            zoomed = false;
            continue;
        }
        co_await Tap(*point);
        // The fill may reach the record a little after the tap, so it gets two more frames before
        // another try.
        for (int wait = 0; wait < 2 && !IsFilled(element); ++wait) co_await tt::NextFrame();
    }
    // Only a real fill counts as progress; a region given up on leaves the counter as it was.
    if (IsFilled(element)) {
        Progress();
        // The kill-safety test reads these lines to know what was filled when.
        tt::log::Info("Autoplay filled level {} element {}",
                      DataController::Instance()->gameData.CurrentLevel(), element);
    }
    // The next region starts its search from the wide view again.
    if (zoomed) co_await Wheel({tt::Screen::width() * 0.5f, tt::Screen::height() * 0.5f}, -40.0f);
}

}  // namespace game
