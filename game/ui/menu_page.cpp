/*
 * Switches a menu page on before its opening animation, and off after its closing animation, or at
 * once when there is nothing to animate.
 */
#include "game/ui/menu_page.h"

#include "engine/core/game_object.h"

namespace game {

void MenuPage::Awake() {
    if (!animUI) animUI = GetComponent<AnimationUIPanel>();
}

void MenuPage::Show() {
    gameObject().SetActive(true);
    if (AnimationUIPanel* anim = animUI.Get()) anim->PlayShow();
}

void MenuPage::Hide() {
    AnimationUIPanel* anim = animUI.Get();
    if (!anim || !gameObject().activeInHierarchy()) {
        gameObject().SetActive(false);
        return;
    }
    // The callback may outlive the page, so it holds a handle and checks it.
    tt::Handle<tt::GameObject> self(&gameObject());
    anim->PlayClose([self] {
        if (self) self->SetActive(false);
    });
}

}  // namespace game
