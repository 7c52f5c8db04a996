#pragma once
// A running engine with one 1080x1920 canvas, an event system, and helpers to
// build rects and to tap, drag and type through the input model.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace tt::testing {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        Screen::SetSize(1080, 1920);
        Input::Reset();
        GameObject& root = GameObject::Create("Canvas");
        canvas = root.AddComponent<Canvas>();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        Frame();  // start everything
    }
    ~UiFixture() override { Input::Reset(); }

    // A child rect with the given anchors (min = max), pivot, position and size.
    RectTransform& AddRect(const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                           Transform* parent = nullptr, glm::vec2 pivot = glm::vec2(0.5f)) {
        GameObject& object = GameObject::Create(name, parent ? parent : &canvas->transform());
        auto* rect = object.AddComponent<RectTransform>();
        rect->SetAnchors(anchor, anchor);
        rect->pivot = pivot;
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return *rect;
    }
    template <class T>
    T* AddWidget(const std::string& name, glm::vec2 position, glm::vec2 size, Transform* parent = nullptr) {
        return AddRect(name, glm::vec2(0.5f), position, size, parent).gameObject().AddComponent<T>();
    }

    // Screen pixel of a canvas point at the default 1080x1920 screen (scale 1).
    static glm::vec2 Center() { return {540.0f, 960.0f}; }

    void Frame(double seconds = 1.0 / 60.0) {
        Input::EndFrame();
        Input::BeginFrame();
        engine.Tick(seconds);
    }
    void Tap(glm::vec2 screen) {
        Input::InjectTouchDown(1, screen);
        Frame();
        Input::InjectTouchUp(1, screen);
        Frame();
    }
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 6) {
        Input::InjectTouchDown(1, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Input::InjectTouchMove(1, from + (to - from) * (static_cast<float>(i) / steps));
            Frame();
        }
        Input::InjectTouchUp(1, to);
        Frame();
    }

    Engine engine;
    Canvas* canvas = nullptr;
};

}  // namespace tt::testing
