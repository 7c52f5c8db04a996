/*
 * Assembles the demo scene in code from generated shapes, texts and a synthesised click.
 * BuildDemoScene makes a disc sprite and passes it to BuildWorld, which sets up the camera, sky,
 * sun, paint card and self-drawing line; BuildInterface then adds the canvas with its title,
 * status text and button. The small Add helpers create an object, attach its component and return
 * it for further setup. The two halves share no pointers: the button finds the sun by name when it
 * is tapped.
 */
#include "game/scenes/demo_scene.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/tween/tween.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/scenes/demo_click_sound.h"
#include "game/scenes/demo_line_reveal.h"
#include "game/scenes/demo_painter.h"
#include "game/scenes/demo_shapes.h"

namespace game::demo {

namespace {
using tt::ColorFromHex;
using tt::GameObject;

constexpr float VIEW_HALF_HEIGHT = 9.6f;  // 19.2 world units tall: 100 canvas units per world unit

// `at` is relative to the parent when one is given, otherwise to the world. Children follow the
// parent's turns and scaling, which is how the sun's face moves with it.
tt::SpriteRenderer& AddDisc(tt::Scene& scene, const std::shared_ptr<tt::Sprite>& disc, const char* name,
                            glm::vec2 at, float diameter, tt::Color color, int order,
                            tt::Transform* parent = nullptr) {
    GameObject& object = scene.CreateObject(name, parent);
    object.transform().SetLocalPosition({at, 0.0f});
    auto* renderer = object.AddComponent<tt::SpriteRenderer>();
    renderer->SetSprite(disc);
    renderer->SetSize({diameter, diameter});
    renderer->color = color;
    renderer->sortingOrder = order;
    return *renderer;
}

// Takes a world position, unlike AddDisc. The material is shared and not copied here, so several
// meshes can be given the same one.
tt::MeshRenderer& AddMesh(tt::Scene& scene, const char* name, std::shared_ptr<tt::Mesh> mesh, glm::vec2 at,
                          std::shared_ptr<tt::Material> material, int order) {
    GameObject& object = scene.CreateObject(name);
    object.transform().SetPosition({at, 0.0f});
    auto* renderer = object.AddComponent<tt::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetSharedMaterial(std::move(material));
    renderer->sortingOrder = order;
    return *renderer;
}

// Both anchors are the same point, so the rect does not stretch with its parent: sizeDelta is its
// full size and anchoredPosition its offset from that point.
tt::RectTransform& AddUi(tt::Scene& scene, const char* name, tt::Transform& parent, glm::vec2 anchor,
                         glm::vec2 position, glm::vec2 size) {
    GameObject& object = scene.CreateObject(name, &parent);
    auto* rect = object.AddComponent<tt::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return *rect;
}

tt::Text& AddText(tt::Scene& scene, const char* name, tt::Transform& parent, glm::vec2 anchor,
                  glm::vec2 position, glm::vec2 size, const std::string& text, float fontSize,
                  tt::Color color) {
    auto& rect = AddUi(scene, name, parent, anchor, position, size);
    auto* label = rect.gameObject().AddComponent<tt::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return *label;
}

// Everything here lies at z = 0, so sortingOrder settles what covers what: the sky at -100, the
// card's shadow at -11, the card at -10, then the sun's parts from 1 to 5.
void BuildWorld(tt::Scene& scene, const std::shared_ptr<tt::Sprite>& disc) {
    // DemoPainter converts touches through Camera::main() and paints nothing when there is none,
    // so the scene needs this camera.
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject.AddComponent<tt::Camera>();
    camera->orthographicSize = VIEW_HALF_HEIGHT;
    camera->backgroundColor = ColorFromHex("#FDEBF1");

    auto sprite = tt::Material::Create("sprite");
    // The view is 19.2 units tall, so a height of 22 covers it. The width of 40 is enough for
    // screens up to about twice as wide as they are tall.
    AddMesh(scene, "Sky", GradientMesh({40.0f, 22.0f}, ColorFromHex("#DDF1FF"), ColorFromHex("#FDE7EF")),
            {0, 0}, sprite, -100);

    // A little sun and a cloud above the card.
    auto& sun = AddDisc(scene, disc, SUN_NAME, {3.3f, 5.25f}, 1.8f, ColorFromHex("#FFD23F"), 2);
    AddDisc(scene, disc, "Glow", {0, 0}, 1.45f, ColorFromHex("#FFE58A"), 3, &sun.transform());
    // Placed at the sun's spot in world coordinates but not made its child, so it stays still
    // while the sun spins and bounces.
    AddDisc(scene, disc, "Halo", {3.3f, 5.25f}, 2.5f, {1.0f, 0.86f, 0.35f, 0.3f}, 1);
    // A friendly face, so the sun's spin shows.
    const tt::Color charcoal = ColorFromHex("#2B2B2B");
    AddDisc(scene, disc, "Eye", {-0.28f, 0.12f}, 0.2f, charcoal, 4, &sun.transform());
    AddDisc(scene, disc, "Eye", {0.28f, 0.12f}, 0.2f, charcoal, 4, &sun.transform());
    AddDisc(scene, disc, "Cheek", {-0.48f, -0.16f}, 0.26f, ColorFromHex("#F47FB8A0"), 4, &sun.transform());
    AddDisc(scene, disc, "Cheek", {0.48f, -0.16f}, 0.26f, ColorFromHex("#F47FB8A0"), 4, &sun.transform());
    // The smile is a dark disc mostly hidden by the next one, which has the glow's colour, is
    // slightly larger, sits 0.08 higher and sorts in front. The dark disc reaches down to -0.37
    // and the cover to -0.30, which leaves a crescent 0.07 thick at the bottom.
    AddDisc(scene, disc, "Smile", {0.0f, -0.2f}, 0.34f, charcoal, 4, &sun.transform());
    AddDisc(scene, disc, "SmileCut", {0.0f, -0.12f}, 0.36f, ColorFromHex("#FFE58A"), 5, &sun.transform());
    // Three overlapping discs read as one cloud. The first entry spells out the tuple type and the
    // others take it over.
    for (const auto& [x, y, d] : {std::tuple{-3.7f, 5.1f, 1.1f}, {-3.0f, 5.35f, 1.4f}, {-2.3f, 5.1f, 1.0f}})
        AddDisc(scene, disc, "Cloud", {x, y}, d, tt::colors::WHITE, 3);

    // The paper card the crayon paints.
    const glm::vec2 cardSize{9.0f, 7.6f};
    // The shadow is 0.2 larger than the card and lies 0.14 to the right and 0.18 lower, so it
    // shows mainly along the right and bottom edges.
    AddMesh(scene, "CardShadow",
            RoundedRectMesh(cardSize + glm::vec2(0.2f), 0.75f, {0.36f, 0.25f, 0.45f, 0.16f}), {0.14f, 0.02f},
            sprite, -11);
    // The card needs a material of its own: DemoPainter replaces its main texture with the canvas,
    // which would also appear on the sky and the shadow if they shared it.
    auto cardMaterial = tt::Material::Create("sprite");
    auto& card = AddMesh(scene, CARD_NAME, RoundedRectMesh(cardSize, 0.6f), {0.0f, 0.2f}, cardMaterial, -10);
    auto* painter = card.gameObject().AddComponent<DemoPainter>();
    // Must equal the size of the card's mesh, because the painter uses it both to test touches and
    // to map the world onto the texture.
    painter->cardSize = cardSize;
    painter->cardMaterial = cardMaterial;
    painter->brushMaterial = tt::Material::Create("demo/brush");
    for (const char* hex : {"#E84A4A", "#F59B2F", "#3FAF5A", "#2EC4B6", "#3A6FE0", "#8E5CE6", "#F47FB8"})
        painter->palette.push_back(ColorFromHex(hex));

    // A wavy stroke that draws itself on and off, over its pale guide.
    std::vector<glm::vec3> wave;
    // Gives 65 points from x = -4 to x = 4. The sine covers 12.8 radians over that width, about
    // two full waves, and swings 0.55 above and below y = -5.1.
    for (int i = 0; i <= 64; ++i) {
        const float x = -4.0f + 8.0f * i / 64.0f;
        wave.emplace_back(x, -5.1f + 0.55f * std::sin(x * 1.6f), 0.0f);
    }
    GameObject& guideObject = scene.CreateObject("Guide");
    auto* guide = guideObject.AddComponent<tt::LineRenderer>();
    guide->SetPositions(wave);
    guide->SetWidth(0.14f, 0.14f);
    guide->SetColors(ColorFromHex("#9AA3AD80"), ColorFromHex("#9AA3AD80"));
    GameObject& lineObject = scene.CreateObject("Stroke");
    auto* line = lineObject.AddComponent<tt::LineRenderer>();
    // Uses the same points as the guide, so the dark stroke runs exactly over the pale one.
    line->SetPositions(wave);
    line->SetWidth(0.34f, 0.34f);
    // Assigned before the colour is set, so that the colour goes to the reveal material.
    // DemoLineReveal later drives "_DrawUVDistance" on this renderer's material.
    line->SetSharedMaterial(tt::Material::Create("line_reveal"));
    line->material()->SetColor(ColorFromHex("#2B2B2B"));
    line->sortingOrder = 1;
    // Only a provisional place: DemoLineReveal moves the tip onto the line's first point when it
    // starts, and hides it while nothing is drawn.
    auto& tip = AddDisc(scene, disc, "PencilTip", {-4.0f, -5.1f}, 0.55f, ColorFromHex("#F59B2F"), 2);
    auto* reveal = lineObject.AddComponent<DemoLineReveal>();
    reveal->line = line;
    reveal->tip = &tip.transform();
}

// Positions are offsets from anchors on the canvas: y = 1 is the top edge, so the title's offset
// is negative, and y = 0 is the bottom edge, so the button's is positive.
void BuildInterface(tt::Scene& scene) {
    GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<tt::RectTransform>();
    canvasObject.AddComponent<tt::Canvas>();
    // Needed beyond the button itself: DemoPainter asks the event system whether a touch is over
    // the UI, so that tapping the button does not paint.
    scene.CreateObject("EventSystem").AddComponent<tt::EventSystem>();
    tt::Transform& canvas = canvasObject.transform();

    AddText(scene, "Title", canvas, {0.5f, 1.0f}, {0.0f, -170.0f}, {1000.0f, 160.0f}, "Trace & Tint", 118.0f,
            ColorFromHex("#8E5CE6"));
    auto& status = AddText(scene, STATUS_NAME, canvas, {0.5f, 1.0f}, {0.0f, -285.0f}, {1000.0f, 80.0f},
                           "Draw on the card with your finger", 46.0f, ColorFromHex("#5E6670"));

    auto& buttonRect = AddUi(scene, BUTTON_NAME, canvas, {0.5f, 0.0f}, {0.0f, 230.0f}, {560.0f, 170.0f});
    auto* background = buttonRect.gameObject().AddComponent<tt::UIImage>();
    // The 64 pixel borders split the 128 pixel disc into four quarter circles. These stay
    // unstretched in the corners while the button grows to 560 x 170 between them.
    background->sprite = tt::Sprite::Create(DiscTexture(128), {}, {0.5f, 0.5f}, 1.0f);
    background->type = tt::UIImage::Type::Sliced;
    background->sliceBorder = glm::vec4(64.0f);
    background->color = ColorFromHex("#4FB3F6");
    AddText(scene, "Label", buttonRect.transform(), {0.5f, 0.5f}, {0.0f, 4.0f}, {520.0f, 150.0f}, "Tap me!",
            70.0f, tt::colors::WHITE);
    auto* click = buttonRect.gameObject().AddComponent<tt::AudioSource>();
    click->clip = MakeClickClip();
    auto* button = buttonRect.gameObject().AddComponent<tt::Button>();

    tt::Handle<tt::Text> statusHandle(&status);
    tt::Handle<tt::AudioSource> clickHandle(click);
    // The count lives inside the listener, starts at 0 and survives from tap to tap, which is why
    // the lambda is mutable. The handles are tested because the label or the sound source may be
    // gone by then.
    button->onClick.AddListener([statusHandle, clickHandle, taps = 0]() mutable {
        ++taps;
        spdlog::info("Demo button clicked ({})", taps);
        if (clickHandle) clickHandle->PlayOneShot(clickHandle->clip);
        if (statusHandle) statusHandle->text = "Hooray! Taps: " + std::to_string(taps);
        if (GameObject* sun = GameObject::Find(SUN_NAME)) {
            // Ends the sun's running tweens before new ones begin, so quick taps do not pile up
            // punches and spins on each other.
            tt::Tween::Kill(sun->transform(), true);
            tt::Tween::PunchScale(sun->transform(), glm::vec3(0.45f), 0.6f, 6);
            // The target is counted from the present angle, so each tap asks for one full turn of
            // 360 degrees.
            tt::Tween::RotateZ(sun->transform(), sun->transform().eulerZ() - 360.0f, 0.7f)
                .SetEase(tt::Ease::OutBack);
        }
    });
}
}  // namespace

void BuildDemoScene(tt::Scene& scene) {
    // 256 pixels at 256 pixels per unit make the sprite one world unit wide. AddDisc then sets the
    // wanted diameter, so one sprite serves every disc in the world.
    auto disc = tt::Sprite::Create(DiscTexture(256), {}, {0.5f, 0.5f}, 256.0f);
    BuildWorld(scene, disc);
    BuildInterface(scene);
}

}  // namespace game::demo
