/*
 * Assembles two UI trees in code and stores references to their parts in the controllers that
 * animate them. BuildDrawingHud makes the root and its controller first, then passes that
 * controller to four helpers, each of which adds one section and fills in its fields. Buttons for
 * colours, done, next, replay and gallery done get their click listeners here, while back, gallery
 * and settings are only stored, because the controller binds them in its Start. Siblings are
 * created back to front, shadows before faces, so changing the order of calls changes what covers
 * what.
 */
#include "game/ui/drawing_hud/drawing_hud_build.h"

#include "engine/render/render_texture.h"
#include "engine/ui/ui_build.h"
#include "game/ui/drawing_hud/drawing_hud_names.h"

namespace game {

namespace {
namespace ui = tt::ui;
namespace names = DrawingHudNames;
using tt::ColorFromHex;

constexpr int CONFETTI_FLAKES = 36;
// Pixels per side of the texture the capture camera renders into; the card shows it at 700 by 700
// canvas units.
constexpr int RESULT_PICTURE_SIDE = 768;
constexpr float ROUND_BUTTON = 140.0f;
constexpr float COLOR_BUTTON = 190.0f;
// Bottom controls sit above the banner strip (about 170 canvas units tall).
constexpr float BOTTOM_ROW_Y = 330.0f;

const tt::Color CHARCOAL = ColorFromHex("#2B2B2B");
const tt::Color SHADOW{0.36f, 0.25f, 0.45f, 0.18f};

// A round button with a white glyph on a coloured face and a soft shadow under it.
tt::Button& RoundButton(tt::Scene& scene, tt::Transform& parent, const HudSpriteSource& sprites, const char* name,
                        ui::RectDef rect, tt::Color face, const char* icon, bool withShadow = true) {
    // The shadow is a sibling built before the button, so it lies behind it and does not follow
    // when the button alone is scaled or faded.
    if (withShadow) {
        ui::RectDef shadow = rect;
        shadow.position += glm::vec2{0.0f, -8.0f};
        ui::BuildImage(scene, parent, {.name = std::string(name) + "Shadow", .rect = shadow, .color = SHADOW,
                                       .cornerRadius = rect.size.x / 2});
    }
    // Half the width as corner radius turns a square rect into a disc: 140 gives 70. The rect
    // therefore has to be square.
    tt::Button& button = ui::BuildButton(scene, parent, {.name = name, .rect = rect, .color = face,
                                                         .cornerRadius = rect.size.x / 2});
    // The icon takes 62% of the face, about 87 units on a 140 button. A missing file gives a null
    // sprite, which goes to the image as it is.
    ui::BuildImage(scene, button.transform(), {.name = "Icon", .rect = ui::Centered(rect.size * 0.62f),
                                               .sprite = sprites(std::string("sprites/ui/") + icon + ".png"),
                                               .preserveAspect = true});
    return button;
}

// A wide pill button with a label (and an optional glyph on its left).
tt::Button& PillButton(tt::Scene& scene, tt::Transform& parent, const char* name, ui::RectDef rect, tt::Color face,
                       const char* label) {
    ui::RectDef shadow = rect;
    shadow.position += glm::vec2{0.0f, -10.0f};
    ui::BuildImage(scene, parent, {.name = std::string(name) + "Shadow", .rect = shadow, .color = SHADOW,
                                   .cornerRadius = rect.size.y / 2});
    // The radius is half the height here, not the width, so a 500 by 170 button gets 85 and fully
    // rounded ends.
    return ui::BuildButton(scene, parent, {.name = name, .rect = rect, .color = face, .cornerRadius = rect.size.y / 2,
                                           .label = label, .labelSize = 72.0f});
}

// The whole bar hangs from one panel with a canvas group, so ShowPlay and HidePlay can fade it as
// a unit through playTopCanvasGroup. The three round buttons leave here without listeners;
// PlayUIController::Start adds them through the fields filled below.
void BuildPlayTop(tt::Scene& scene, tt::Transform& root, const HudSpriteSource& sprites, PlayUIController& hud) {
    tt::GameObject& top = ui::BuildPanel(scene, root, {.name = names::PLAY_TOP, .canvasGroup = true});
    hud.playTopCanvasGroup = top.GetComponent<tt::CanvasGroup>();
    tt::Transform& t = top.transform();
    hud.backBtn = &RoundButton(scene, t, sprites, names::BACK_BUTTON, ui::At({0, 1}, glm::vec2{ROUND_BUTTON}, {100, -110}),
                               ColorFromHex("#4FB3F6"), "back");
    // Gallery and settings are both anchored to the top right corner, at -260 and -100. That is
    // 160 apart, which leaves a gap of 20 between two buttons 140 wide.
    hud.galleryBtn = &RoundButton(scene, t, sprites, names::GALLERY_BUTTON,
                                  ui::At({1, 1}, glm::vec2{ROUND_BUTTON}, {-260, -110}), ColorFromHex("#F47FB8"),
                                  "gallery");
    hud.settingBtns.push_back(&RoundButton(scene, t, sprites, names::SETTINGS_BUTTON,
                                           ui::At({1, 1}, glm::vec2{ROUND_BUTTON}, {-100, -110}),
                                           ColorFromHex("#8E5CE6"), "settings"));

    // The avatar of this level's player beside the back button.
    ui::BuildImage(scene, t, {.name = "AvatarRing", .rect = ui::At({0, 1}, {124, 124}, {255, -110}),
                              .color = tt::colors::WHITE, .cornerRadius = 62});
    // The avatar is 16 units smaller than the ring and built after it, so a white rim stays
    // visible. It has no sprite until SetLevelStart supplies one.
    hud.avatarImage = &ui::BuildImage(scene, t, {.name = names::AVATAR, .rect = ui::At({0, 1}, {108, 108}, {255, -110}),
                                                 .preserveAspect = true});
    // The title pill: level icon and "LEVEL n".
    ui::BuildImage(scene, t, {.name = "TitleShadow", .rect = ui::Top({380, 112}, -118), .color = SHADOW,
                              .cornerRadius = 56});
    tt::UIImage& pill = ui::BuildImage(scene, t, {.name = "TitlePill", .rect = ui::Top({380, 112}, -110),
                                                  .color = tt::colors::WHITE, .cornerRadius = 56});
    // Icon and level text are children of the pill, so they move with it. The icon is placed from
    // the left edge, and the text is shifted 48 to the right of the middle to leave it room.
    hud.iconImage = &ui::BuildImage(scene, pill.transform(), {.name = names::LEVEL_ICON,
                                                              .rect = ui::At({0, 0.5f}, {88, 88}, {64, 0}),
                                                              .preserveAspect = true});
    // Text and font size are starting values; SetLevel replaces both.
    hud.textLevel = &ui::BuildText(scene, pill.transform(), {.name = names::LEVEL_TEXT,
                                                             .rect = ui::At({0.5f, 0.5f}, {250, 90}, {48, 0}),
                                                             .text = "LEVEL 1", .fontSize = 55.0f, .color = CHARCOAL});
    // Built without text; SetLevelStart writes the slogan or a random start phrase into it.
    hud.textEncourage = &ui::BuildText(scene, t, {.name = names::ENCOURAGE_TEXT, .rect = ui::Top({900, 70}, -215),
                                                  .fontSize = 46.0f, .color = ColorFromHex("#8E5CE6")});
}

// The index i ties together a button's glow, paint image, object name and the number ChooseColor
// receives, so all of them must keep the same order as the colours given to SetColors.
void BuildColorButtons(tt::Scene& scene, tt::Transform& root, PlayUIController& hud) {
    tt::GameObject& group = ui::BuildPanel(scene, root, {.name = names::COLOR_BUTTONS,
                                                         .rect = ui::Bottom({1080, 300}, BOTTOM_ROW_Y), .canvasGroup = true});
    hud.colorButtonsCanvasGroup = group.GetComponent<tt::CanvasGroup>();
    for (int i = 0; i < 3; ++i) {
        // Indices 0, 1 and 2 give x offsets of -290, 0 and 290, so the 190 wide buttons stand 100
        // apart.
        const ui::RectDef rect = ui::Centered(glm::vec2{COLOR_BUTTON}, {(i - 1) * 290.0f, 0.0f});
        // The glow is 190 + 90 = 280 wide around the same centre, so 45 units of it show on each
        // side of the button. It is built before shadow and button to stay behind them.
        ui::RectDef glowRect = ui::Centered(glm::vec2{COLOR_BUTTON + 90.0f}, rect.position);
        tt::UIImage& glow = ui::BuildImage(scene, group.transform(),
                                           {.name = std::string(names::COLOR_GLOW) + std::to_string(i), .rect = glowRect,
                                            .color = tt::Color{1.0f, 0.85f, 0.25f, 0.55f}, .cornerRadius = glowRect.size.x / 2});
        // SetGlow later switches these objects on and off and pulses their scale, so the whole
        // object is stored and not just the image.
        hud.colorButtonGlows[i] = &glow.gameObject();
        glow.gameObject().SetActive(false);
        ui::RectDef shadow = rect;
        shadow.position.y -= 9.0f;
        ui::BuildImage(scene, group.transform(), {.name = "ColorShadow", .rect = shadow, .color = SHADOW,
                                                  .cornerRadius = COLOR_BUTTON / 2});
        tt::Button& button = ui::BuildButton(scene, group.transform(),
                                             {.name = names::COLOR_BUTTON[i], .rect = rect, .color = tt::colors::WHITE,
                                              .cornerRadius = COLOR_BUTTON / 2});
        // A 160 wide disc on the 190 wide white face leaves a rim of 15 units. SetColors tints
        // only this disc, so the rim stays white whatever the colour.
        hud.imageColorButtons[i] = &ui::BuildImage(
            scene, button.transform(), {.name = "Paint", .rect = ui::Centered(glm::vec2{COLOR_BUTTON - 30.0f}),
                                        .cornerRadius = (COLOR_BUTTON - 30.0f) / 2});
        // Captures i by value, since the loop variable is gone when a click arrives, and hud by
        // reference, since the buttons sit below the object that carries it.
        button.onClick.AddListener([&hud, i] { hud.ChooseColor(i); });
    }
    // ShowColorButtons activates the group and fades it towards 1 without setting a start value,
    // so the first fade-in depends on this zero.
    group.GetComponent<tt::CanvasGroup>()->alpha = 0.0f;
    group.SetActive(false);
}

void BuildDoneButton(tt::Scene& scene, tt::Transform& root, const HudSpriteSource& sprites, PlayUIController& hud) {
    tt::Button& done = RoundButton(scene, root, sprites, names::DONE_BUTTON, ui::Bottom({220, 220}, BOTTOM_ROW_Y),
                                   ColorFromHex("#3FAF5A"), "done", false);  // it fades alone
    // Two references to one object: buttonDone is used for the shake, and drawColorDoneButton, the
    // button's own face image, for the fade and for switching the object on and off.
    hud.buttonDone = &done;
    hud.drawColorDoneButton = done.gameObject().GetComponent<tt::UIImage>();
    done.onClick.AddListener([&hud] { hud.ColorDrawDone(); });
    done.gameObject().SetActive(false);
}

// The panel is split into a top and a bottom group because ShowWin fades them separately, the
// bottom one after a delay. The bottom holds two alternative button sets, NormalWin and
// GalleryWin.
void BuildWinPanel(tt::Scene& scene, tt::Transform& root, const HudSpriteSource& sprites, PlayUIController& hud) {
    tt::GameObject& panel = ui::BuildPanel(scene, root, {.name = names::WIN_PANEL});
    hud.levelCompletedObject = &panel;

    tt::GameObject& top = ui::BuildPanel(scene, panel.transform(), {.name = "WinTop", .canvasGroup = true});
    hud.levelCompletedTopCanvasGroup = top.GetComponent<tt::CanvasGroup>();
    // ShowWin overwrites the colour with a random one and the height with its own slide, so both
    // are only starting values here. The band must remain the first child of WinTop, because
    // ShowWin stretches child 0 of that group.
    tt::UIImage& band = ui::BuildImage(scene, top.transform(), {.name = names::WIN_BAND,
                                                                .rect = ui::At({0.5f, 1.0f}, {1160, 250}, {0, 90}),
                                                                .color = ColorFromHex("#FFD23F"), .cornerRadius = 60});
    hud.topBackgroundImage = &band;
    // The title is a child of the band, so it slides and stretches along with it.
    ui::BuildText(scene, band.transform(), {.name = "WinTitle", .rect = ui::Stretch({60, 20, 60, 20}),
                                            .text = "LEVEL COMPLETE!", .fontSize = 84.0f, .color = tt::colors::WHITE});

    tt::GameObject& bottom = ui::BuildPanel(scene, panel.transform(), {.name = "WinBottom", .canvasGroup = true});
    hud.levelCompletedBottomCanvasGroup = bottom.GetComponent<tt::CanvasGroup>();
    tt::GameObject& normal = ui::BuildPanel(scene, bottom.transform(), {.name = "NormalWin"});
    hud.buttonNormalWin = &normal;
    tt::Button& next = PillButton(scene, normal.transform(), names::NEXT_BUTTON, ui::Bottom({500, 170}, BOTTOM_ROW_Y + 30),
                                  ColorFromHex("#3FAF5A"), "NEXT");
    next.onClick.AddListener([&hud] { hud.NextLevel(); });
    hud.buttonNext = &next;
    // Next reaches 250 to the left of the middle, and replay, 150 wide and centred at -380, ends
    // at -305, which leaves 55 between them.
    tt::Button& replay = RoundButton(scene, normal.transform(), sprites, names::REPLAY_BUTTON,
                                     ui::At({0.5f, 0.0f}, {150, 150}, {-380, BOTTOM_ROW_Y + 30}), ColorFromHex("#F59B2F"), "replay");
    replay.onClick.AddListener([&hud] { hud.ReplayLevel(); });
    hud.buttonReplay = &replay;
    // ShowWin turns one set on and the other off, so this button can take the same place as the
    // next button.
    tt::GameObject& gallery = ui::BuildPanel(scene, bottom.transform(), {.name = "GalleryWin"});
    hud.buttonGalleryWin = &gallery;
    tt::Button& galleryDone = PillButton(scene, gallery.transform(), names::GALLERY_DONE_BUTTON,
                                         ui::Bottom({500, 170}, BOTTOM_ROW_Y + 30), ColorFromHex("#3FAF5A"), "DONE");
    galleryDone.onClick.AddListener([&hud] { hud.DoneGalleryLevel(); });
    hud.buttonGalleryDone = &galleryDone;

    // Built last in the panel, so the flakes fall in front of the band and the buttons.
    ConfettiBurst* burst = &BuildConfettiBurst(scene, panel.transform(), CONFETTI_FLAKES);
    hud.confettiVFX = burst;
    panel.SetActive(false);
}
}  // namespace

PlayUIController& BuildDrawingHud(tt::Scene& scene, tt::Transform& canvas, const HudSpriteSource& sprites) {
    tt::GameObject& root = ui::BuildPanel(scene, canvas, {.name = names::ROOT, .canvasGroup = true});
    // The controller has to exist before the helpers run, since each of them writes into its
    // fields and captures it in listeners.
    auto* hud = root.AddComponent<PlayUIController>();
    // The free region between the top bar and the colour buttons, with a little paper around the
    // picture; read by the camera framing.
    ui::BuildRect(scene, root.transform(), names::PLAY_REGION_LOWER,
                  {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {50, BOTTOM_ROW_Y + 150}, .size = {0, 0}});
    // Both region rects have no size and serve as corner markers. The lower one lies 50 right and
    // 330 + 150 = 480 up from the bottom left corner, the upper one 50 left and 290 down from the
    // top right, so the region between them grows with the canvas.
    ui::BuildRect(scene, root.transform(), names::PLAY_REGION_UPPER,
                  {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .position = {-50, -290}, .size = {0, 0}});
    // The order of these calls is also the drawing order: the win panel comes last and covers the
    // top bar and the lower controls.
    BuildPlayTop(scene, root.transform(), sprites, *hud);
    BuildColorButtons(scene, root.transform(), *hud);
    BuildDoneButton(scene, root.transform(), sprites, *hud);
    BuildWinPanel(scene, root.transform(), sprites, *hud);
    return *hud;
}

CaptureImageUIController& BuildResultCard(tt::Scene& scene, tt::Transform& canvas, const HudSpriteSource& sprites,
                                          tt::Camera& captureCamera) {
    tt::GameObject& root = ui::BuildPanel(scene, canvas, {.name = names::RESULT_CARD, .canvasGroup = true});
    auto* card = root.AddComponent<CaptureImageUIController>();
    card->canvasGroup = root.GetComponent<tt::CanvasGroup>();
    ui::BuildImage(scene, root.transform(), {.name = "Backdrop", .rect = ui::Stretch(), .color = ColorFromHex("#FDEBF1")});

    // The card: a container (scaled in by the controller) with its shadow, then its face.
    tt::RectTransform& holder = ui::BuildRect(scene, root.transform(), "Card", ui::Centered({860, 1180}, {0, 40}));
    // Only the holder goes to the controller as mainObject. The backdrop is its sibling, so it
    // keeps its full size while the card is scaled.
    card->mainObject = &holder;
    // As large as the holder but 14 lower, so a strip of it shows below the face.
    ui::BuildImage(scene, holder.transform(), {.name = "CardShadow", .rect = ui::Centered({860, 1180}, {0, -14}),
                                               .color = SHADOW, .cornerRadius = 60});
    tt::UIImage& body = ui::BuildImage(scene, holder.transform(), {.name = "CardFace", .rect = ui::Stretch(),
                                                                   .color = tt::colors::WHITE, .cornerRadius = 60});
    // Everything from here on is a child of the face, so the offsets are measured from the card's
    // edges and scale along with it.
    tt::Transform& b = body.transform();

    ui::BuildImage(scene, b, {.name = "AvatarRing", .rect = ui::At({0, 1}, {132, 132}, {110, -100}),
                              .color = ColorFromHex("#FFD23F"), .cornerRadius = 66});
    card->avatarImage = &ui::BuildImage(scene, b, {.name = "ResultAvatar", .rect = ui::At({0, 1}, {116, 116}, {110, -100}),
                                                   .preserveAspect = true});
    // Left alignment makes names of different length start at the same place beside the avatar.
    card->textName = &ui::BuildText(scene, b, {.name = names::RESULT_NAME, .rect = ui::At({0, 1}, {420, 90}, {400, -100}),
                                               .fontSize = 60.0f, .color = CHARCOAL,
                                               .alignment = tt::TextAnchor::MiddleLeft});
    card->iconImage = &ui::BuildImage(scene, b, {.name = "ResultIcon", .rect = ui::At({1, 1}, {110, 110}, {-100, -100}),
                                                 .preserveAspect = true});

    // One texture is shared by the camera, which draws into it, and the ResultPicture sprite,
    // which shows it. What the camera renders thus appears on the card without a copy or a new
    // sprite.
    auto picture = tt::RenderTexture::Create(RESULT_PICTURE_SIDE, RESULT_PICTURE_SIDE, tt::TextureFormat::RGBA8, true);
    captureCamera.targetTexture = picture;
    ui::BuildImage(scene, b, {.name = "PictureFrame", .rect = ui::Top({740, 740}, -565),
                              .color = ColorFromHex("#F2EEF6"), .cornerRadius = 40});
    ui::BuildImage(scene, b, {.name = names::RESULT_PICTURE, .rect = ui::Top({700, 700}, -565),
                              .sprite = tt::Sprite::Create(picture, {}, {0.5f, 0.5f}, 1.0f), .cornerRadius = 30});

    // bestFit adapts the font size to the 800 by 100 box, since the praise can differ in length.
    card->textComment = &ui::BuildText(scene, b, {.name = names::RESULT_COMMENT, .rect = ui::Bottom({800, 100}, 175),
                                                  .fontSize = 62.0f, .color = ColorFromHex("#8E5CE6"), .bestFit = true});
    tt::UIImage& track = ui::BuildImage(scene, b, {.name = "AccuracyTrack", .rect = ui::Bottom({620, 64}, 75),
                                                   .color = ColorFromHex("#EDE7F2"), .cornerRadius = 32});
    // The inset of 6 on each side leaves a fill area of 608 by 52 within the 620 by 64 track.
    tt::UIImage& fill = ui::BuildImage(scene, track.transform(), {.name = "AccuracyFill", .rect = ui::Stretch({6, 6, 6, 6}),
                                                                  .color = ColorFromHex("#3FAF5A")});
    // With a horizontal fill, fillAmount from 0 to 1 sets how much of the bar is drawn, so
    // progress needs one number and no change of width. It starts empty.
    fill.type = tt::UIImage::Type::Filled;
    fill.fillMethod = tt::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    card->accuracyImage = &fill;
    // The figure is a sibling of the fill, built after it, so it lies over the bar and is not cut
    // off by fillAmount.
    card->textAccuracy = &ui::BuildText(scene, track.transform(), {.name = names::RESULT_ACCURACY, .rect = ui::Stretch(),
                                                                   .fontSize = 46.0f, .color = CHARCOAL});
    root.SetActive(false);
    return *card;
}

}  // namespace game
