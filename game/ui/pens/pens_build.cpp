/*
 * Builds two popups out of the shared popup card: a scrolling grid of pen slots and the offer of a
 * new pen. In both, the root is switched off before the popup component is added, then the parts
 * are created and stored in the component's handles. Slots get their fixed look here, while
 * PencilSkin::Init later supplies the pen picture, the lock state and the marks. Button callbacks
 * hold handles and check them, so a press after the popup or slot is destroyed has no effect.
 */
#include "game/ui/pens/pens_build.h"

#include <array>

#include "engine/core/scene.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_build.h"
#include "game/ui/gallery/gallery_names.h"
#include "game/ui/gallery/popup_card.h"
#include "game/ui/pens/skin_popup.h"
#include "game/ui/pens/unlock_pen_popup.h"

namespace game {

namespace {

using namespace tt::ui;
using namespace popup_look;

constexpr glm::vec2 SKIN_CARD{1000, 1560};
// Serves as both the slot's own size and the grid's cell size, so the two can't drift apart.
constexpr glm::vec2 SLOT{280, 340};
constexpr int CONFETTI_FLAKES = 30;

const std::array<tt::Color, 4> SLOT_COLORS{tt::ColorFromHex("#DDF3FF"), tt::ColorFromHex("#FFF1C9"),
                                           tt::ColorFromHex("#E3F7D8"), tt::ColorFromHex("#FFE1EE")};

// Badge and icon are descendants of the veil, so switching the returned object off hides the whole
// lock.
tt::GameObject& BuildVeil(tt::Scene& scene, tt::Transform& slot, const char* name, tt::Color disc, const char* icon) {
    tt::GameObject& veil = BuildPanel(scene, slot, {.name = name, .rect = Stretch(), .color = LOCK_VEIL,
                                                    .cornerRadius = 48});
    auto& badge = BuildImage(scene, veil.transform(), {.name = "Badge", .rect = Centered({120, 120}, {0, 40}),
                                                       .color = disc, .cornerRadius = 60});
    BuildImage(scene, badge.transform(), {.name = "Icon", .rect = Centered({78, 78}), .sprite = Icon(icon),
                                          .preserveAspect = true});
    return veil;
}

// The order of creation is also the layering: ring, face with its veils and ad icon, then the
// tick. The index picks a colour and must not be negative.
PencilSkin& BuildSlot(tt::Scene& scene, tt::Transform& list, const PenSkinItem& item, int index,
                      std::shared_ptr<SpriteLibrary> sprites) {
    tt::RectTransform& root = BuildRect(scene, list, gallery_names::PenSlotName(item.idPen), Centered(SLOT));
    auto* slot = root.gameObject().AddComponent<PencilSkin>();
    slot->sprites = std::move(sprites);
    // Insets of -10 push the ring 10 units past the face on each side, so it shows as a border.
    // Its radius of 58 is the face's 48 plus those 10, which keeps the corners parallel.
    slot->selectedImage = &BuildImage(scene, root.transform(), {.name = "SelectedRing", .rect = Stretch({-10, -10, -10, -10}),
                                                                .color = GREEN, .cornerRadius = 58})
                               .gameObject();
    // Four colours repeat along the list: slot 3 takes the last one, slot 4 starts again at the
    // first, and slot 5 takes the second.
    auto& face = BuildButton(scene, root.transform(), {.name = "Face", .rect = Stretch(),
                                                       .color = SLOT_COLORS[index % SLOT_COLORS.size()],
                                                       .cornerRadius = 48});
    slot->button = &face;
    // Has no sprite yet; PencilSkin::Init sets it from the item's mainPicture when the library and
    // the name are there.
    slot->imagePen = &BuildImage(scene, face.transform(), {.name = "Pen", .rect = Centered({150, 280}),
                                                           .preserveAspect = true});
    // Both veils start switched on and cover the face; PencilSkin::Init turns them on or off
    // before the list is used.
    tt::GameObject& level = BuildVeil(scene, face.transform(), "LevelLock", ORANGE, "lock");
    slot->TextUnlock = &BuildText(scene, level.transform(), {.name = "Text", .rect = Centered({260, 70}, {-0, -70}),
                                                             .fontSize = 46, .color = tt::colors::WHITE});
    slot->unlockLevel = &level;
    slot->unlockAds = &BuildVeil(scene, face.transform(), "AdLock", PURPLE, "ad");
    // BuildVeil paints with LOCK_VEIL, so the ad lock gets its own tint afterwards.
    slot->unlockAds->GetComponent<tt::UIImage>()->color = AD_VEIL;
    // A child of the face and not of the ad veil, which is why the slot keeps a separate handle
    // and has to switch the two together.
    auto& adIcon = BuildImage(scene, face.transform(), {.name = "AdIcon", .rect = At({1, 1}, {84, 84}, {-36, -36}),
                                                        .color = YELLOW, .cornerRadius = 42});
    BuildImage(scene, adIcon.transform(), {.name = "Icon", .rect = Centered({56, 56}), .sprite = Icon("play"),
                                           .preserveAspect = true});
    slot->adsImange = &adIcon.gameObject();
    // Hangs on the slot root beside the face, so it can lie over the face's corner and be switched
    // together with the ring.
    auto& tick = BuildImage(scene, root.transform(), {.name = "SelectedTick", .rect = At({1, 1}, {96, 96}, {-20, -20}),
                                                      .color = GREEN, .cornerRadius = 48});
    BuildImage(scene, tick.transform(), {.name = "Icon", .rect = Centered({62, 62}), .sprite = Icon("done"),
                                         .preserveAspect = true});
    slot->selectedIcon = &tick.gameObject();
    tt::Handle<PencilSkin> handle(slot);
    face.onClick.AddListener([handle] { if (handle) handle->OnClickButton(); });
    return *slot;
}

}  // namespace

// Without a collection the popup is still built, but has no slots, and InitSkinPopup returns early
// in the same case.
SkinPopup& BuildSkinPopup(tt::Scene& scene, tt::Transform& popupCanvas,
                          std::shared_ptr<const LevelGalleryUICollection> collection,
                          std::shared_ptr<SpriteLibrary> sprites) {
    PopupCard frame = BuildPopupCard(scene, popupCanvas, gallery_names::SKIN_POPUP, SKIN_CARD, "Pens",
                                     gallery_names::SKIN_CLOSE_BUTTON);
    frame.root->SetActive(false);  // wires its slots when first shown
    // The object is already off here, so OnEnable, which does its wiring a single time, runs at
    // the first Show and finds the pencils list filled. Adding the component to an active object
    // could spend that one run on an empty list.
    auto* popup = frame.root->AddComponent<SkinPopup>();
    popup->canvasGroup = frame.root->GetComponent<tt::CanvasGroup>();
    // The slide moves the card, while the canvas group taken from the root fades the whole popup.
    popup->rectTransform = frame.card;
    popup->levelGalleryUICollection = collection;
    // The decoration has its own canvas group because Show passes it on separately, as the late
    // group of the slide-in.
    tt::GameObject& decor = BuildPanel(scene, frame.card->transform(), {.name = "Stars", .rect = Top({SKIN_CARD.x, 180}, -90),
                                                                        .canvasGroup = true});
    BuildImage(scene, decor.transform(), {.name = "Pen", .rect = Centered({70, 70}, {-250, 0}), .sprite = Icon("pen"),
                                          .color = ORANGE, .preserveAspect = true});
    popup->penSetCanvasGroup = decor.GetComponent<tt::CanvasGroup>();

    // The clear image draws nothing but takes pointer hits, so a drag that begins in a gap between
    // slots can still scroll. The mask clips rows that run past the view.
    auto& view = BuildImage(scene, frame.card->transform(), {.name = gallery_names::PEN_LIST, .rect = Stretch({20, 30, 20, 200}),
                                                             .color = tt::colors::CLEAR, .raycastTarget = true});
    view.gameObject().AddComponent<tt::RectMask2D>();
    // Anchored along the view's top edge with its pivot there too, so added rows extend downward
    // and the first row stays at the top.
    tt::RectTransform& list = BuildRect(scene, view.transform(), "Content",
                                        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 0}});
    auto* grid = list.gameObject().AddComponent<tt::GridLayoutGroup>();
    // Three cells of 280 and two gaps of 40 take 920 of the card's 1000 units; a wider slot or a
    // fourth column would not fit.
    grid->cellSize = SLOT;
    grid->spacing = {40, 44};
    grid->columns = 3;
    grid->padding = {0, 30, 0, 24};
    view.gameObject().AddComponent<tt::ScrollRect>()->content = &list;
    if (collection) {
        // Slot i is made from item i, and InitSkinPopup pairs them by the same index, so nothing
        // may be skipped or reordered here. The sprite library pointer is copied for each slot,
        // hence no move.
        for (std::size_t i = 0; i < collection->penSkinItems.size(); ++i)
            popup->pencils.push_back(
                &BuildSlot(scene, list.transform(), collection->penSkinItems[i], static_cast<int>(i), sprites));
    }
    tt::Handle<SkinPopup> self(popup);
    frame.close->onClick.AddListener([self] { if (self) self->Close(); });
    popup->closeButton = frame.close;
    return *popup;
}

// The pen, progress fill, number, buttons and notice are built here in a neutral state;
// UnlockPenPopup gets handles to them and the catalogue and sprites it works from.
UnlockPenPopup& BuildUnlockPenPopup(tt::Scene& scene, tt::Transform& popupCanvas,
                                    std::shared_ptr<const LevelGalleryUICollection> collection,
                                    std::shared_ptr<SpriteLibrary> sprites) {
    PopupCard frame = BuildPopupCard(scene, popupCanvas, gallery_names::UNLOCK_PEN_POPUP, {900, 1320}, "A new pen!",
                                     "UnlockPenCloseButton");
    frame.close->gameObject().SetActive(false);  // Next and "No, thanks" close it
    frame.root->SetActive(false);
    auto* popup = frame.root->AddComponent<UnlockPenPopup>();
    popup->canvasGroup = frame.root->GetComponent<tt::CanvasGroup>();
    popup->levelGalleryUICollection = collection;
    popup->sprites = std::move(sprites);
    tt::Transform& card = frame.card->transform();

    // A radius of 260, half the side, makes the square a disc. It shares the centre {0, 150} with
    // the pen holder.
    BuildImage(scene, card, {.name = "Glow", .rect = Centered({520, 520}, {0, 150}), .color = tt::ColorFromHex("#FFF1C9"),
                             .cornerRadius = 260});
    // The pen art is tall and thin; the holder doubles it so the reveal reads from afar.
    tt::RectTransform& holder = BuildRect(scene, card, "PenHolder", Centered({10, 10}, {0, 150}));
    // At a scale of 1.7 the 77 by 512 art covers about 131 by 870 units of the 1320-unit-high
    // card.
    holder.transform().SetLocalScale(glm::vec3(1.7f));
    // Has the same rectangle as the pen above it, so where the pen's vertical fill has not
    // reached, this dim shape shows in its place.
    auto& backdrop = BuildImage(scene, holder.transform(), {.name = "PenShadow", .rect = Centered({77, 512}),
                                                            .color = {0.23f, 0.20f, 0.33f, 0.22f}});
    auto& pen = BuildImage(scene, holder.transform(), {.name = "Pen", .rect = Centered({77, 512})});
    pen.type = tt::UIImage::Type::Filled;
    pen.fillMethod = tt::FillMethod::Vertical;
    popup->penBackgroundImange = &backdrop;
    popup->penImange = &pen;

    // The bar spans x from -370 to 250, and the number's box, 200 wide around 350, begins exactly
    // at 250. Widening either one makes them overlap.
    tt::RectTransform& bar = BuildRect(scene, card, "Progress", Centered({620, 90}, {-60, -250}));
    BuildImage(scene, bar.transform(), {.name = "Track", .rect = Stretch(), .sprite = Icon("pill"), .color = TRACK});
    auto& fill = BuildImage(scene, bar.transform(), {.name = "Fill", .rect = Stretch(), .sprite = Icon("pill"),
                                                     .color = YELLOW});
    // A filled image is cut off at the fill amount, so the pill keeps its rounded left end instead
    // of being squeezed at low progress.
    fill.type = tt::UIImage::Type::Filled;
    fill.fillMethod = tt::FillMethod::Horizontal;
    popup->progressImange = &fill;
    popup->numberText = &BuildText(scene, card, {.name = gallery_names::UNLOCK_PEN_NUMBER,
                                                 .rect = Centered({200, 100}, {350, -250}), .text = "0%",
                                                 .fontSize = 64, .color = INK});

    tt::Handle<UnlockPenPopup> self(popup);
    // Shared by "No, thanks" and Next, so both leave through the same Close.
    auto close = [self] { if (self) self->Close(); };
    popup->buttonGet = &BuildButton(scene, card, {.name = gallery_names::UNLOCK_PEN_GET, .rect = Bottom({520, 150}, 230),
                                                  .color = GREEN, .cornerRadius = 75, .label = "Get it!",
                                                  .labelSize = 62, .onClick = [self] { if (self) self->GetPenByReward(); }});
    BuildImage(scene, popup->buttonGet->transform(), {.name = "AdIcon", .rect = At({0, 0.5f}, {90, 90}, {70, 0}),
                                                      .sprite = Icon("ad"), .preserveAspect = true});
    popup->buttonLoseIt = &BuildButton(scene, card, {.name = gallery_names::UNLOCK_PEN_LOSE_IT,
                                                     .rect = Bottom({420, 90}, 90), .color = tt::colors::CLEAR,
                                                     .label = "No, thanks", .labelSize = 46, .labelColor = INK_SOFT,
                                                     .onClick = close});
    // Placed between the heights of the other two buttons and overlapping both, so it should not
    // be visible along with them.
    popup->buttonNext = &BuildButton(scene, card, {.name = gallery_names::UNLOCK_PEN_NEXT, .rect = Bottom({460, 150}, 170),
                                                   .color = SKY, .cornerRadius = 75, .label = "Next", .labelSize = 62,
                                                   .onClick = close});

    tt::GameObject& noti = BuildPanel(scene, card, {.name = "NewPenNotice", .rect = Centered({640, 110}, {0, -120}),
                                                    .color = YELLOW, .cornerRadius = 55, .canvasGroup = true});
    BuildText(scene, noti.transform(), {.name = "Text", .rect = Stretch(), .text = "It's yours! Have fun!",
                                        .fontSize = 52, .color = INK});
    // The handle is taken before the notice goes off; the popup has to switch the object on as
    // well as raise its alpha to show it.
    popup->notiPanel = noti.GetComponent<tt::CanvasGroup>();
    noti.SetActive(false);
    // Parented to the root and not to the card, so the burst is not tied to the card's rectangle.
    popup->confettiVFX = &BuildConfettiBurst(scene, frame.root->transform(), CONFETTI_FLAKES);
    return *popup;
}

}  // namespace game
