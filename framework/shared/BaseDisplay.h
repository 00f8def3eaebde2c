#pragma once
// Base of the framework's text displays (wallets, scores, levels): writes prefix + text + suffix into
// a text label and answers a click with a short punch of its own scale.
//
// A display left without a label takes the one on its own object when it wakes. The click punch runs
// on real time, so it still plays while the game is paused, and only while the widget is Active.

#include "engine/EngineFwd.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/ui/core/Widget.h"

#include <string>

namespace Vantor::Shared {

class BaseDisplay : public UI::Core::Widget, public Engine::IPointerClickHandler {
public:
    std::string prefix;
    std::string suffix;
    bool useClickAnimation = true;
    Engine::Text* text = nullptr;

    void Awake() override;
    void OnPointerClick(const Engine::PointerEventData& data) override;

    // What the display shows, for tools and logs: "Wallet Display => Coins".
    virtual std::string GetDisplayName() const = 0;
    virtual void UpdateText(const std::string& txt);
};

} // namespace Vantor::Shared
