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

constexpr glm::vec2 CardSize{280.0f, 330.0f};
constexpr glm::vec2 BarSize{230.0f, 34.0f};

} // namespace

Engine::GameObject& BuildSkinCard(Engine::GameObject& parent, glm::vec2 anchor, glm::vec2 position) {
    Engine::GameObject& object = Element(parent, "Skin Card", anchor, position, CardSize);
    Picture(object, "Rounded", Palette::Panel);
    auto& card = object.AddComponent<Player::PlayerHandSkinCard>();
    card.image = &Picture(Element(object, "Picture", {0.5f, 1.0f}, {0.0f, -20.0f}, {190.0f, 190.0f}),
                          "Icon_Glove", Palette::White);

    Engine::GameObject& bar = Element(object, "Progress", {0.5f, 0.0f}, {0.0f, 80.0f}, BarSize);
    Picture(bar, "Rounded", Palette::Shade);
    auto& slider = bar.AddComponent<Engine::Slider>();
    slider.SetInteractable(false);
    Engine::GameObject& fill = bar.CreateChild("Fill");
    auto& fillRect = fill.UseTransform<Engine::RectTransform>();
    fillRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    fillRect.SetSizeDelta({0.0f, 0.0f});
    Engine::Image& fillImage = Picture(fill, "Rounded", Palette::Gold);
    fillImage.SetFillMethod(Engine::ImageFillMethod::Horizontal);
    slider.SetFillRect(&fillRect);
    card.slider = &slider;

    Engine::GameObject& equipped = Element(object, "Equipped", {0.5f, 0.0f}, {0.0f, 18.0f}, {240.0f, 50.0f});
    card.equippedText = &Label(equipped, 44.0f, {0.5f, 0.5f});
    card.equippedText->SetText("equipped");
    AttachNamedGraph(object, GraphedThing::Object, "Skin Card");
    return object;
}

} // namespace Fendra::Scenes
