/*
 * Checks which parts of an outline reach the screen, by building the main camera's draw list and
 * comparing the object names in it. The outline holds the drawing state, and Sync carries that
 * state over to the rendered objects, so a test changes the outline, calls Sync and only then
 * reads the list.
 */
#include "game/drawing/outline_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_pipeline.h"

namespace game {
namespace {

// What a camera over the outline would draw, by object name.
std::vector<std::string> Drawn() {
    // Dereferences the main camera, so a test has to create one before it calls this.
    tt::DrawList list;
    tt::RenderPipeline::BuildDrawList(*tt::Camera::main(), list);
    std::vector<std::string> names;
    for (const tt::DrawItem& item : list.items()) names.emplace_back(item.name);
    return names;
}

TEST(OutlineRenderer, ShowsOnlyWhatTheStrokesHaveDrawn) {
    tt::Engine engine;
    tt::GameObject::Create("Camera").AddComponent<tt::Camera>();
    const DrawingMaterials materials = DrawingMaterials::Create();
    ASSERT_TRUE(materials.line);
    tt::GameObject& object = tt::GameObject::Create("Outline");
    auto* renderer = object.AddComponent<OutlineRenderer>();
    // Two open strokes of length 10 that meet at (10, 0); the lengths make the drawn share easy to
    // work out below.
    renderer->Initialize({{{{0, 0}, {10, 0}}, false}, {{{10, 0}, {10, 10}}, false}}, materials);
    EXPECT_TRUE(Drawn().empty());  // nothing drawn, guide hidden

    renderer->outline.SetDotsVisible(true);
    // Four units stay within the first stroke, so its line and its two dots appear, while the
    // second stroke shows nothing but its guide.
    renderer->outline.Draw(4.0f);
    renderer->Sync();
    const auto names = Drawn();
    EXPECT_EQ(std::count(names.begin(), names.end(), "DotLine"), 2);
    EXPECT_EQ(std::count(names.begin(), names.end(), "SubOutline0"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "SubOutline1"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Dot"), 2);
    // The material gets the drawn share of the stroke's length: 4 / 10 = 0.4.
    EXPECT_FLOAT_EQ(renderer->Strokes()[0].line->activeMaterial()->GetFloat("_DrawUVDistance"), 0.4f);

    renderer->outline.ForceCompleted();
    // Resetting after completion has to clear both strokes, not just the one being drawn; with the
    // guide hidden as well, the list is empty again.
    renderer->outline.ResetState();
    renderer->outline.SetDotsVisible(false);
    renderer->Sync();
    EXPECT_TRUE(Drawn().empty());

    // A decoration outline: drawn in full with the shared material once completed.
    renderer->SetLineMaterial(materials.decorOutline);
    renderer->outline.ForceCompleted();
    renderer->Sync();
    const auto decor = Drawn();
    EXPECT_EQ(std::count(decor.begin(), decor.end(), "SubOutline0") +
                  std::count(decor.begin(), decor.end(), "SubOutline1"),
              2);
}

}  // namespace
}  // namespace game
