// The game's own consent form: a popup that explains the ads in plain words and asks the player
// (or a parent) to accept or decline. It is what the consent service shows when a form is needed.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/services/consent_service.h"

namespace tt {
class Scene;
}

namespace game {

class ConsentPopup : public tt::Component, public tt::ConsentFormPresenter {
public:
    // The popup's canvas, hidden; installs it as the consent service's form.
    static ConsentPopup& Build(tt::Scene& scene);

    static ConsentPopup* Instance();

    void ShowConsentForm(std::function<void(bool accepted)> onChoice) override;
    bool IsShowing() const;
    // Puts the form on screen (the screen manager's show hook when it manages the popup).
    void Display();

    // Set by the scene whose screen manager stacks the popup: `open` asks it to show the form (false:
    // the popup shows by itself), `closed` tells it the player has answered.
    std::function<bool()> open;
    std::function<void()> closed;

    void Awake() override;
    void OnDestroy() override;

private:
    void Answer(bool accepted);

    tt::GameObject* popup_ = nullptr;
    std::function<void(bool)> onChoice_;
};

}  // namespace game
