/*
 * Checks which UI object a screen point hits and what the hit leads to. The first tests query the
 * raycaster directly while changing order, visibility, groups and canvases. The click tests then
 * send taps and drags through whole frames to count button callbacks, which depend on the same hit
 * rules. The last tests exercise the event class by itself, without an engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_raycaster.h"
#include "ui_fixture.h"

namespace tt {
namespace {

using testing::UiFixture;

class Raycast : public UiFixture {
protected:
    // Two overlapping 200x200 images at the centre: `back` first, `front` on top.
    Raycast() {
        back = AddWidget<UIImage>("Back", {0, 0}, {200, 200});
        front = AddWidget<UIImage>("Front", {50, 0}, {200, 200});
    }
    UIImage* back = nullptr;
    UIImage* front = nullptr;
};

TEST_F(Raycast, TopmostTargetWinsAndPassThroughRulesHold) {
    // The back image spans x -100 to 100 around the centre and the front one -50 to 150, so 0 lies
    // in both and -80 only in the back.
    const glm::vec2 overlap = Center() + glm::vec2(0, 0);
    const glm::vec2 backOnly = Center() + glm::vec2(-80, 0);
    EXPECT_EQ(UIRaycaster::Raycast(overlap), front);
    EXPECT_EQ(UIRaycaster::Raycast(backOnly), back);
    EXPECT_EQ(UIRaycaster::RaycastAll(overlap).size(), 2u);
    EXPECT_FALSE(UIRaycaster::IsPointerOverUI(Center() + glm::vec2(400, 400)));

    front->raycastTarget = false;
    EXPECT_EQ(UIRaycaster::Raycast(overlap), back) << "non-targets let the pointer through";
    front->raycastTarget = true;

    front->color.a = 0.0f;
    EXPECT_EQ(UIRaycaster::Raycast(overlap), front) << "an invisible target still catches the pointer";

    // Inactive objects are skipped even though the image is still a raycast target.
    front->gameObject().SetActive(false);
    EXPECT_EQ(UIRaycaster::Raycast(overlap), back);
    front->gameObject().SetActive(true);

    back->transform().SetAsLastSibling();
    EXPECT_EQ(UIRaycaster::Raycast(overlap), back) << "sibling order is draw order";
}

TEST_F(Raycast, CanvasGroupsBlockRaycastsForTheirWholeSubtree) {
    auto* group = front->gameObject().AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(UIRaycaster::Raycast(Center()), back);

    // A group that ignores its parents is not affected by them.
    group->blocksRaycasts = true;
    // This group sits on the canvas, above both images, so turning its raycasts off leaves nothing
    // to hit.
    auto* outer = canvas->gameObject().AddComponent<CanvasGroup>();
    outer->blocksRaycasts = false;
    EXPECT_FALSE(UIRaycaster::IsPointerOverUI(Center()));
    // Only the front image escapes the outer group; the back one is still let through.
    group->ignoreParentGroups = true;
    EXPECT_EQ(UIRaycaster::Raycast(Center()), front);
}

TEST_F(Raycast, HigherSortingCanvasIsOnTop) {
    GameObject& overlayRoot = GameObject::Create("Overlay");
    Canvas* overlay = overlayRoot.AddComponent<Canvas>();
    overlay->sortingOrder = 5;
    auto* popup = AddWidget<UIImage>("Popup", {0, 0}, {100, 100}, &overlayRoot.transform());
    EXPECT_EQ(UIRaycaster::Raycast(Center()), popup);
    // The same popup now sorts below the fixture's canvas, so order is decided between canvases
    // before anything inside them.
    overlay->sortingOrder = -5;
    EXPECT_EQ(UIRaycaster::Raycast(Center()), front);
}

TEST(CanvasGroupEffect, NestingMultipliesAlphaAndAndsFlags) {
    // There is no fixture here, so the test brings its own engine for the objects to live in.
    Engine engine;
    GameObject& outer = GameObject::Create("Outer");
    GameObject& inner = GameObject::Create("Inner", &outer.transform());
    auto* a = outer.AddComponent<CanvasGroup>();
    auto* b = inner.AddComponent<CanvasGroup>();
    a->alpha = 0.5f;
    b->alpha = 0.5f;
    a->interactable = false;
    b->blocksRaycasts = false;
    // Each factor comes from a different place: alpha is 0.5 * 0.5, the interactable flag falls to
    // the outer group and the raycast flag to the inner one.
    CanvasGroup::Effect effect = CanvasGroup::EffectOn(inner);
    EXPECT_FLOAT_EQ(effect.alpha, 0.25f);
    EXPECT_FALSE(effect.interactable);
    EXPECT_FALSE(effect.blocksRaycasts);
    // Effects pass from parent to child only, so the inner group's flag does not reach the outer
    // object.
    EXPECT_TRUE(CanvasGroup::EffectOn(outer).blocksRaycasts);

    a->SetEnabled(false);
    EXPECT_TRUE(CanvasGroup::EffectOn(inner).interactable) << "a disabled group has no effect";
}

class Clicks : public UiFixture {
protected:
    Clicks() {
        // Both buttons share a centre. The lower reaches 150 units out and the upper 75, so a tap
        // at 120 hits the lower alone.
        lower = AddWidget<UIImage>("Lower", {0, 0}, {300, 300})->gameObject().AddComponent<Button>();
        upper = AddWidget<UIImage>("Upper", {0, 0}, {150, 150})->gameObject().AddComponent<Button>();
        lower->onClick.AddListener([this] { ++lowerClicks; });
        upper->onClick.AddListener([this] { ++upperClicks; });
        Frame();
    }
    Button* lower = nullptr;
    Button* upper = nullptr;
    int lowerClicks = 0;
    int upperClicks = 0;
};

TEST_F(Clicks, ATapReachesExactlyTheTopButton) {
    Tap(Center());
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 0);
    Tap(Center() + glm::vec2(120, 0));
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 1);
}

struct UpdateWatcher : Component {
    // Must be set before the first frame: calling an empty function object throws.
    std::function<void()> onUpdate;
    void Update() override { onUpdate(); }
};

// UI input has its own frame phase: an Update sees the frame's click whatever order its object was
// made in, and only the current event system dispatches, once.
TEST_F(Clicks, UpdatesSeeTheFramesClickAndOnlyOneEventSystemDispatches) {
    GameObject& first = *GameObject::Find("EventSystem");
    first.SetActive(false);
    std::vector<int> clicksSeenInUpdate;
    // Made before the new event system on purpose: if clicks were dispatched in creation order,
    // this object would see them a frame late.
    GameObject::Create("Watcher").AddComponent<UpdateWatcher>()->onUpdate = [&] {
        clicksSeenInUpdate.push_back(upperClicks);
    };
    GameObject::Create("LaterEventSystem").AddComponent<EventSystem>();  // updates after the watcher
    // Lets the new objects start up; the entry this frame records is then discarded.
    Frame();
    clicksSeenInUpdate.clear();
    Tap(Center());
    // The tap takes two frames, so the watcher records 0 on the press and 1 on the release.
    EXPECT_EQ(clicksSeenInUpdate, (std::vector<int>{0, 1})) << "the release frame's Update sees the click";

    first.SetActive(true);  // two enabled: the last one enabled is current
    Tap(Center());
    EXPECT_EQ(upperClicks, 2) << "one click, not one per event system";
    first.SetActive(false);
    Tap(Center());
    EXPECT_EQ(upperClicks, 3) << "the one still enabled takes over";
}

TEST_F(Clicks, ReleasingElsewhereOrNonInteractableDoesNotClick) {
    Drag(Center(), Center() + glm::vec2(500, 0));
    EXPECT_EQ(upperClicks + lowerClicks, 0);

    upper->interactable = false;
    Tap(Center());
    EXPECT_EQ(upperClicks + lowerClicks, 0) << "a disabled button still covers the one below";

    upper->interactable = true;
    // The button's own flag is on again, so this tap is refused because of the group alone.
    upper->gameObject().AddComponent<CanvasGroup>()->interactable = false;
    Tap(Center());
    EXPECT_EQ(upperClicks, 0);
}

TEST_F(Clicks, PressShrinksTheButtonWithoutTouchingItsScale) {
    Input::InjectTouchDown(1, Center());
    // The shrink eases in over time; 30 frames bring it within the tolerance of its end value.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(upper->isPressed());
    EXPECT_NEAR(upper->GetComponent<RectTransform>()->visualScale, upper->pressedScale, 1e-3f);
    // The effect lives in a separate visual scale, so it cannot overwrite a scale set by other
    // code.
    EXPECT_EQ(upper->transform().localScale(), glm::vec3(1.0f));
    Input::InjectTouchUp(1, Center());
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(upper->GetComponent<RectTransform>()->visualScale, 1.0f, 1e-3f);
}

TEST(UIEvent, ListenersCanBeAddedRemovedAndReplacedEvenWhileRunning) {
    UIEvent<> event;
    std::string calls;
    event.AddListener([&] { calls += "a"; });
    const auto b = event.AddListener([&] { calls += "b"; });
    event.AddListener([&] {
        calls += "c";
        // Clears the list while it is being called. The running call still finishes, and the next
        // one finds no listeners.
        event.RemoveAllListeners();
    });
    event.Invoke();
    EXPECT_EQ(calls, "abc");
    event.Invoke();
    EXPECT_EQ(calls, "abc");

    event.AddListener([&] { calls += "d"; });
    event.RemoveListener(b);  // stale id: nothing happens
    // Replaces everything added before, so "d" is never called and one listener remains.
    event.SetListener([&] { calls += "e"; });
    event.Invoke();
    EXPECT_EQ(calls, "abce");
    EXPECT_EQ(event.listenerCount(), 1);
}

TEST(UIEvent, AListenerKeepsItsOwnStateFromCallToCall) {
    UIEvent<> event;
    int lastSeen = 0;
    // The counter lives inside the listener. If each call ran a fresh copy, it would restart and
    // the last value would be 1.
    event.AddListener([&lastSeen, taps = 0]() mutable { lastSeen = ++taps; });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(lastSeen, 2);
}

}  // namespace
}  // namespace tt
