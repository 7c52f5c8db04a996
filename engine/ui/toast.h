// A short message over everything, near the bottom of the screen, like the platform's toast: it
// fades in, stays for a couple of seconds and fades out. A new message replaces the one shown.
//
//   canvasObject.AddComponent<tt::Toast>();   // once, on a canvas that survives scene loads
//   tt::Toast::Show("fail to obtain rewards");
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace tt {

class Toast : public Component {
public:
    static constexpr float FADE_SECONDS = 0.2f;
    static constexpr float HOLD_SECONDS = 2.0f;

    // Logs "Toast: <message>" and shows it on the live toast, if there is one.
    static void Show(const std::string& message);
    // The message on screen now; empty when none is showing.
    static std::string Shown();

    void Awake() override;
    void OnDestroy() override;

private:
    void Display(const std::string& message);

    Handle<CanvasGroup> group_;
    Handle<Text> text_;
    Tween fade_;
    static inline Handle<Toast> current_;
};

}  // namespace tt
