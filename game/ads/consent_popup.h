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

    void ShowConsentForm(std::function<void(bool accepted)> onChoice) override;
    bool IsShowing() const;

    void OnDestroy() override;

private:
    void Answer(bool accepted);

    tt::GameObject* popup_ = nullptr;
    std::function<void(bool)> onChoice_;
};

}  // namespace game
