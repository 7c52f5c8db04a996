/*
 * Assembles the gallery popup as a tree of UI objects and hands the pieces the running popup needs
 * to GalleryPopup and GalleryItemFrame as pointers. BuildGalleryPopup makes the card and switches
 * its root off, then adds the component, the grid of frames, the panel for finished pictures and
 * the top bar. BuildFrame makes one grid cell per gallery item, with its two lock veils from
 * BuildLock. Click handlers hold a tt::Handle and test it first, so a click that outlives its
 * component does nothing.
 */
#include "game/ui/gallery/gallery_popup_build.h"

#include <array>

#include "engine/core/scene.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_build.h"
#include "game/ui/gallery/gallery_names.h"
#include "game/ui/gallery/gallery_popup.h"
#include "game/ui/gallery/popup_card.h"

namespace game {

namespace {

using namespace tt::ui;
using namespace popup_look;

// Both in canvas units. Two cells and the gap of 40 between them take 440 + 40 + 440 = 920, which
// fits the card's width of 1000; a change to either size has to keep that true.
constexpr glm::vec2 CARD_SIZE{1000, 1720};
constexpr glm::vec2 CELL{440, 540};
// Side of the square picture. The white back is 20 larger at the same offset, so a rim of 10 shows
// on each side.
constexpr float PICTURE = 380;

// Soft backgrounds for the frames, in turn.
const std::array<tt::Color, 5> FRAME_COLORS{tt::ColorFromHex("#FFF1C9"), tt::ColorFromHex("#DDF3FF"),
                                            tt::ColorFromHex("#FFE1EE"), tt::ColorFromHex("#E3F7D8"),
                                            tt::ColorFromHex("#ECE3FF")};

// A lock veil over the picture: an icon in a coloured disc and a line of text under it.
tt::GameObject& BuildLock(tt::Scene& scene, tt::Transform& frame, const char* name, tt::Color disc,
                          const char* icon, tt::Text** label) {
    // Stretched over the whole frame with the frame's own corner radius of 56, so the veil's
    // corners do not stick out past the button's.
    tt::GameObject& veil = BuildPanel(scene, frame, {.name = name, .rect = Stretch(), .color = LOCK_VEIL,
                                                     .cornerRadius = 56});
    // A radius of 85 is half of 170, which turns the square into a disc. The tag below does the
    // same with 42 for its height of 84 and gets round ends.
    auto& badge = BuildImage(scene, veil.transform(), {.name = "Badge", .rect = Centered({170, 170}, {0, 60}),
                                                       .color = disc, .cornerRadius = 85});
    BuildImage(scene, badge.transform(), {.name = "Icon", .rect = Centered({110, 110}), .sprite = Icon(icon),
                                          .preserveAspect = true});
    // The line sits on a tag of the badge's colour, readable over any picture.
    auto& tag = BuildImage(scene, veil.transform(), {.name = "Tag", .rect = Centered({360, 84}, {0, -100}),
                                                     .color = disc, .cornerRadius = 42});
    *label = &BuildText(scene, tag.transform(), {.name = "Text", .rect = Stretch({16, 4, 16, 4}), .fontSize = 52,
                                                 .color = tt::colors::WHITE, .bestFit = true});
    // The label leaves through the pointer argument with no text in it. BuildFrame writes the ad
    // lock's words at once and keeps the level lock's label on the frame, to be filled in later.
    return veil;
}

// Builds one grid cell from back to front: white back, picture, finished picture, progress bar,
// then the locks on top. From the item it takes just the id, for the object's name; the pictures
// get no sprite here, and the frame receives the sprite library to work with.
GalleryItemFrame& BuildFrame(tt::Scene& scene, tt::Transform& list, const GalleryItem& item, int index,
                             std::shared_ptr<SpriteLibrary> sprites) {
    // The colours repeat after five frames: index 7 gives 7 % 5 = 2, the third colour. The rect's
    // position does not matter much, since the grid lays the cells out.
    auto& button = BuildButton(scene, list, {.name = gallery_names::GalleryFrameName(item.idGallery),
                                             .rect = Centered(CELL),
                                             .color = FRAME_COLORS[index % FRAME_COLORS.size()],
                                             .cornerRadius = 56});
    auto* frame = button.gameObject().AddComponent<GalleryItemFrame>();
    frame->sprites = std::move(sprites);
    tt::Transform& t = button.transform();
    BuildImage(scene, t, {.name = "PictureBack", .rect = Top({PICTURE + 20, PICTURE + 20}, -220),
                          .color = tt::colors::WHITE, .cornerRadius = 44});
    // The finished picture that follows has the same size and offset, so it covers this one
    // exactly when both are on.
    frame->mainPicture = &BuildImage(scene, t, {.name = "main_image", .rect = Top({PICTURE, PICTURE}, -220),
                                                .preserveAspect = true});
    auto& completed = BuildImage(scene, t, {.name = "complete_image", .rect = Top({PICTURE, PICTURE}, -220),
                                            .preserveAspect = true});
    // A child of the finished picture, not of the frame, so the tick appears and disappears with
    // that picture's object.
    auto& tick = BuildImage(scene, completed.transform(), {.name = "DoneBadge", .rect = At({1, 0}, {110, 110}, {-10, 0}),
                                                           .color = GREEN, .cornerRadius = 55});
    BuildImage(scene, tick.transform(), {.name = "Icon", .rect = Centered({72, 72}), .sprite = Icon("done"),
                                         .preserveAspect = true});
    frame->completedPicture = &completed;

    // The panel groups track, fill and text, so the frame can switch the whole progress display
    // through the one pointer stored in progressPanel.
    tt::GameObject& progress = BuildPanel(scene, t, {.name = "ProgressPanel", .rect = Bottom({380, 76}, 60)});
    BuildImage(scene, progress.transform(), {.name = "Track", .rect = Stretch(), .sprite = Icon("pill"),
                                             .color = TRACK});
    // Uses the same pill sprite and rect as the track. The Filled type with a horizontal method
    // shows a share of the image's width, so progress is cut from the pill and does not squash its
    // round ends.
    auto& fill = BuildImage(scene, progress.transform(), {.name = "Fill", .rect = Stretch(), .sprite = Icon("pill"),
                                                          .color = GREEN});
    fill.type = tt::UIImage::Type::Filled;
    fill.fillMethod = tt::FillMethod::Horizontal;
    frame->progressImage = &fill;
    frame->progressText = &BuildText(scene, progress.transform(), {.name = "Text", .rect = Stretch(), .text = "0% ",
                                                                   .fontSize = 46, .color = INK});
    frame->progressPanel = &progress;

    tt::Text* levelText = nullptr;
    frame->unlockByLevels = &BuildLock(scene, t, "LevelLock", ORANGE, "lock", &levelText);
    frame->lockByLevelsText = levelText;
    tt::Text* adText = nullptr;
    frame->unlockByAds = &BuildLock(scene, t, "AdLock", PURPLE, "ad", &adText);
    // BuildLock gives each veil the dark LOCK_VEIL; here it is replaced after the fact, which
    // leaves the badge and tag in their own purple.
    frame->unlockByAds->GetComponent<tt::UIImage>()->color = AD_VEIL;
    adText->text = "Watch to open";
    tt::Handle<GalleryItemFrame> handle(frame);
    button.onClick.AddListener([handle] { if (handle) handle->OnClickButton(); });
    return *frame;
}

// Builds the panel under the popup's root, so switching the popup off takes the panel with it. The
// popup gets the canvas group of the whole dimmed panel and the card's object separately, and can
// therefore treat backdrop and card apart.
void BuildDonePanel(tt::Scene& scene, GalleryPopup& popup, tt::Transform& root) {
    tt::GameObject& panel = BuildPanel(scene, root, {.name = gallery_names::GALLERY_DONE_PANEL, .color = DIM,
                                                     .canvasGroup = true, .blocksInput = true});
    // A bare rect with no image of its own: shadow, face, picture and buttons are its children, so
    // they move and scale together.
    tt::RectTransform& card = BuildRect(scene, panel.transform(), "DoneCard", Centered({620, 720}));
    BuildImage(scene, card.transform(), {.name = "Shadow", .rect = Stretch({0, -14, 0, 14}), .color = SHADOW,
                                         .cornerRadius = 60});
    BuildImage(scene, card.transform(), {.name = "Face", .rect = Stretch(), .color = tt::colors::WHITE,
                                         .cornerRadius = 60, .raycastTarget = true});
    BuildText(scene, card.transform(), {.name = "Title", .rect = Top({500, 90}, -70), .text = "All done!",
                                        .fontSize = 62, .color = INK});
    popup.imageAlreadyDone = &BuildImage(scene, card.transform(), {.name = "Picture", .rect = Centered({420, 420}, {0, 10}),
                                                                   .preserveAspect = true});
    tt::Handle<GalleryPopup> self(&popup);
    popup.buttonDone = &BuildButton(scene, card.transform(),
                                    {.name = gallery_names::GALLERY_REPLAY_BUTTON, .rect = Bottom({340, 110}, 80),
                                     .color = ORANGE, .cornerRadius = 55, .label = "Replay", .labelSize = 52,
                                     .onClick = [self] { if (self) self->Replay(); }});
    BuildIconButton(scene, card.transform(), gallery_names::GALLERY_DONE_CLOSE_BUTTON, {1, 1}, {-20, -20}, 100, PINK,
                    "close")
        .onClick.AddListener([self] { if (self) self->CloseDone(); });
    // There is a group to find because the panel was built with canvasGroup set; without that flag
    // this pointer would be null.
    popup.panelAlreadyDone = panel.GetComponent<tt::CanvasGroup>();
    popup.alreadyDoneObj = &card.gameObject();
    panel.SetActive(false);
}

// The bar hangs on the HUD canvas, outside the popup's root, so it can be on screen while the
// popup is off. With a height of 220 and its centre 110 below the top edge, it sits flush with
// that edge.
void BuildTopBar(tt::Scene& scene, GalleryPopup& popup, tt::Transform& hudCanvas) {
    tt::GameObject& bar = BuildPanel(scene, hudCanvas, {.name = gallery_names::GALLERY_TOP_BAR,
                                                        .rect = At({0.5f, 1}, {1080, 220}, {0, -110})});
    tt::Handle<GalleryPopup> self(&popup);
    BuildIconButton(scene, bar.transform(), gallery_names::EXIT_GALLERY_BUTTON, {0, 0.5f}, {110, 0}, 140, SKY, "gallery")
        .onClick.AddListener([self] { if (self) self->BackToGalleryMenu(); });
    popup.galleryTopBar = &bar;
    bar.SetActive(false);
}

}  // namespace

// A null collection is allowed and gives a popup with an empty grid. The popup comes back with its
// root and top bar inactive, and the references stay valid as long as the scene keeps those
// objects.
GalleryPopup& BuildGalleryPopup(tt::Scene& scene, tt::Transform& popupCanvas, tt::Transform& hudCanvas,
                                std::shared_ptr<const LevelGalleryUICollection> collection,
                                std::shared_ptr<SpriteLibrary> sprites) {
    PopupCard frame = BuildPopupCard(scene, popupCanvas, gallery_names::GALLERY_POPUP, CARD_SIZE, "Gallery",
                                     gallery_names::GALLERY_CLOSE_BUTTON);
    // Off until shown: the popup wires its frames when it first becomes active, once they all exist.
    frame.root->SetActive(false);
    auto* popup = frame.root->AddComponent<GalleryPopup>();
    popup->canvasGroup = frame.root->GetComponent<tt::CanvasGroup>();
    popup->rectTransform = frame.card;
    popup->levelGalleryUICollection = collection;

    // Covers the same 1000 by 180 strip as the card's title band, with the stars placed to the
    // left and right of the title. Its own canvas group lets the popup fade them apart from the
    // card.
    tt::GameObject& stars = BuildPanel(scene, frame.card->transform(), {.name = "Stars", .rect = Top({CARD_SIZE.x, 180}, -90),
                                                                        .canvasGroup = true});
    for (const auto& [x, size, color] : {std::tuple{-400.0f, 70.0f, YELLOW}, std::tuple{-300.0f, 46.0f, SKY},
                                         std::tuple{300.0f, 46.0f, GREEN}})
        BuildImage(scene, stars.transform(), {.name = "Star", .rect = Centered({size, size}, {x, 0}),
                                              .sprite = Icon("star"), .color = color, .preserveAspect = true});
    popup->penSetCanvasGroup = stars.GetComponent<tt::CanvasGroup>();

    // The image is transparent but still a raycast target, so a drag that starts in a gap between
    // frames has something to hit.
    auto& view = BuildImage(scene, frame.card->transform(), {.name = gallery_names::GALLERY_LIST,
                                                             .rect = Stretch({20, 30, 20, 200}),
                                                             .color = tt::colors::CLEAR, .raycastTarget = true});
    // Clips the frames to the view; without it, rows scrolled out of the list would be drawn over
    // the title band.
    view.gameObject().AddComponent<tt::RectMask2D>();
    // Spans the view's width and hangs from its top edge. With the pivot at the top, any height
    // the content gains extends downwards and the first row stays in place.
    tt::RectTransform& list = BuildRect(scene, view.transform(), "Content",
                                        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 0}});
    auto* grid = list.gameObject().AddComponent<tt::GridLayoutGroup>();
    grid->cellSize = CELL;
    grid->spacing = {40, 40};
    // Five items, for example, make three rows: 3 * 540 + 2 * 40 = 1700 units before padding.
    grid->columns = 2;
    grid->padding = {0, 30, 0, 20};
    auto* scroll = view.gameObject().AddComponent<tt::ScrollRect>();
    scroll->content = &list;
    // Frames are added in the order of galleryItems, so the frame and the item at the same index
    // belong together.
    if (collection) {
        for (std::size_t i = 0; i < collection->galleryItems.size(); ++i)
            popup->galleryItemFrames.push_back(
                &BuildFrame(scene, list.transform(), collection->galleryItems[i], static_cast<int>(i), sprites));
    }
    // Built after the list so that the panel lies over the card.
    BuildDonePanel(scene, *popup, frame.root->transform());
    BuildTopBar(scene, *popup, hudCanvas);
    tt::Handle<GalleryPopup> self(popup);
    // Closes the popup directly. BuildGalleryScreens later sets a listener on this same button
    // that goes through the screen manager.
    frame.close->onClick.AddListener([self] { if (self) self->Close(); });
    popup->closeButton = frame.close;
    return *popup;
}

}  // namespace game
