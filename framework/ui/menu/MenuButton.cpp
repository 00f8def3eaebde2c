/*
 * Turns a click into requests to the menu registry, after the base button's feedback. A CloseMe
 * button looks up the hierarchy for its menu, while a Custom one works from its two name lists.
 */
#include "framework/ui/menu/MenuButton.h"

#include "framework/ui/menu/Menu.h"
#include "framework/ui/menu/MenuManager.h"

namespace Vantor::UI::MenuSystem {

std::string_view MenuButton::TypeName() const {
    return menuButtonType == MenuButtonType::CloseMe ? "CloseMe" : "Custom";
}

std::string MenuButton::GetButtonName() const {
    if (menuButtonType != MenuButtonType::Custom) return "Menu Button - " + std::string(TypeName());
    std::string name = "Button";
    // Only the first name of each list shows: opening "A" and closing "B" gives "Button - Open =>
    // A - Close => B".
    if (!toOpen.empty() && !toOpen.front().empty()) name += " - Open => " + toOpen.front();
    if (!toClose.empty() && !toClose.front().empty()) name += " - Close => " + toClose.front();
    return name;
}

void MenuButton::Click() {
    SimpleButton::Click();
    if (menuButtonType == MenuButtonType::CloseMe) {
        Menu* menu = GetComponentInParent<Menu>(true);
        MenuManager* registry = menu ? menu->GetMenuManager() : nullptr;
        // The menu's own registry is preferred, the shared one is the fallback. With no menu above
        // the button the request does nothing, as ActivateMenu ignores null.
        if (!registry) registry = MenuManager::Instance();
        if (registry) registry->ActivateMenu(menu, false, true, 0.0f, {});
        return;
    }
    MenuManager* registry = MenuManager::Instance();
    if (!registry) return;
    // Opens come before closes, so a name in both lists ends up closed.
    for (const std::string& name : toOpen) {
        if (!name.empty()) registry->TryOpen(name, true, 0.0f, {});
    }
    for (const std::string& name : toClose) {
        if (!name.empty()) registry->TryClose(name, true, 0.0f, {});
    }
}

} // namespace Vantor::UI::MenuSystem
