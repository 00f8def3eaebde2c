/*
 * Builds the widget tree of the card and wires it to one PlayerHandSkinCard component.
 * BuildSkinCard makes the panel and adds the component, then passes it by reference to
 * BuildDetails and BuildUnlock, which fill its pointers as they create each widget. The two views
 * are siblings that cover the same panel, so one can be shown without the other. Nothing here
 * reads progress or picks a skin; that is left to the component.
 */
#include "game/scenes/SkinCard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerHandSkinCard.h"
#include "game/scenes/InterfaceBuilders.h"
#include "game/scenes/InterfaceGraphs.h"

namespace Fendra::Scenes {
namespace {

constexpr float PictureSize = 230.0f;
constexpr float UnlockPictureSize = 290.0f;
constexpr float BurstSize = 330.0f;
constexpr float TextLeft = 300.0f;
// With a card 840 wide this gives 840 - 300 - 40 = 500, which keeps a margin of 40 at the right
// edge.
constexpr float TextWidth = SkinCardSize.x - TextLeft - 40.0f;
constexpr glm::vec2 BarSize{TextWidth, 40.0f};

void BuildProgressBar(Engine::GameObject& details, Player::PlayerHandSkinCard& card) {
    Engine::GameObject& bar = Element(details, "Progress", {0.0f, 0.5f}, {TextLeft, -10.0f}, BarSize);
    Picture(bar, "Rounded", Palette::Shade);
    auto& slider = bar.AddComponent<Engine::Slider>();
    // The bar only displays progress, so the player must not be able to drag it.
    slider.SetInteractable(false);
    Engine::GameObject& fill = bar.CreateChild("Fill");
    auto& fillRect = fill.UseTransform<Engine::RectTransform>();
    // Anchors on the bar's corners with a zero size delta keep the fill exactly as large as the
    // bar.
    fillRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    fillRect.SetSizeDelta({0.0f, 0.0f});
    Engine::Image& fillImage = Picture(fill, "Rounded", Palette::Gold);
    fillImage.SetFillMethod(Engine::ImageFillMethod::Horizontal);
    slider.SetFillRect(&fillRect);
    card.slider = &slider;
}

void BuildDetails(Engine::GameObject& object, Player::PlayerHandSkinCard& card) {
    Engine::GameObject& details = Stretched(object, "Details");
    card.details = &details;
    card.image = &Picture(Element(details, "Picture", {0.0f, 0.5f}, {40.0f, 0.0f}, glm::vec2(PictureSize)),
                          "Icon_Glove", Palette::White);
    // The name and the fraction are created without text; the component writes them through these
    // pointers.
    card.nameText = &Label(Element(details, "Name", {0.0f, 1.0f}, {TextLeft, -40.0f}, {TextWidth, 80.0f}),
                           FontSize::Button, {0.0f, 0.5f});
    BuildProgressBar(details, card);
    card.progressText =
        &Label(Element(details, "Fraction", {0.0f, 0.0f}, {TextLeft, 40.0f}, {TextWidth, 70.0f}),
               FontSize::Body, {0.0f, 0.5f});
}

void BuildUnlock(Engine::GameObject& object, Player::PlayerHandSkinCard& card) {
    Engine::GameObject& unlock = Stretched(object, "Unlock");
    card.unlockView = &unlock;
    Engine::GameObject& burst = Element(unlock, "Burst", {0.0f, 0.5f}, {10.0f, 0.0f}, glm::vec2(BurstSize));
    Picture(burst, "Circle", Palette::Gold);
    Engine::GameObject& glove =
        Element(burst, "Glove", {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(UnlockPictureSize));
    card.unlockImage = &Picture(glove, "Icon_Glove", Palette::White);
    // Moved 20 to the right and made 20 narrower, so the text still ends at 320 + 480 = 800, in
    // line with the details view.
    Engine::GameObject& title =
        Element(unlock, "New Gloves", {0.0f, 1.0f}, {TextLeft + 20.0f, -60.0f}, {TextWidth - 20.0f, 110.0f});
    InDisplayFace(Label(title, FontSize::Button, {0.0f, 0.5f})).SetText("New gloves!");
    Label(Element(unlock, "Worn Next", {0.0f, 0.0f}, {TextLeft + 20.0f, 60.0f}, {TextWidth - 20.0f, 110.0f}),
          FontSize::Small, {0.0f, 0.5f})
        .SetText("Worn from the next level");
    // Starts hidden, so a new card shows its details first.
    unlock.SetActive(false);
}

} // namespace

Engine::GameObject& BuildSkinCard(Engine::GameObject& parent, glm::vec2 anchor, glm::vec2 position) {
    Engine::GameObject& object = Element(parent, "Skin Card", anchor, position, SkinCardSize);
    Picture(object, "Rounded", Palette::Panel);
    // Added with its pointers still empty; a new widget that the component drives has to be wired
    // in one of the two builders below.
    auto& card = object.AddComponent<Player::PlayerHandSkinCard>();
    BuildDetails(object, card);
    BuildUnlock(object, card);
    AttachNamedGraph(object, GraphedThing::Object, "Skin Card");
    return object;
}

} // namespace Fendra::Scenes
