/*
 * Every open or close, by name or by pointer, ends in the pointer form of ActivateMenu, which
 * calls Menu::SetActive at once or through a coroutine that waits first. Names resolve through a
 * map filled by Setup, so until Setup has run a lookup by name finds nothing, while calls by
 * pointer do not depend on it. The list and the map hold plain pointers and own no menu.
 */
#include "framework/ui/menu/MenuManager.h"

#include "engine/core/GameObject.h"
#include "framework/ui/menu/Menu.h"

#include <utility>

namespace Vantor::UI::MenuSystem {

void MenuManager::Setup(Core::UIManager* uiManager) {
    _uiManager = uiManager;
    _instance = this;
    _menus = GetComponentsInChildren<Menu>(true);
    _menusDictionary.clear();
    for (Menu* menu : _menus) {
        // try_emplace keeps the first entry, so a later menu of the same name is still set up and
        // hidden below but can be reached only by pointer.
        _menusDictionary.try_emplace(menu->MenuName(), menu);
        menu->SetupMenu(this);
        // With startMenu null, no pointer matches and every menu starts hidden.
        menu->SetActive(menu == startMenu, false, {});
    }
}

// Overwrites the caller's pointer on failure too, leaving it null.
bool MenuManager::TryGetMenu(const std::string& menuName, Menu*& menu) const {
    const auto found = _menusDictionary.find(menuName);
    menu = found == _menusDictionary.end() ? nullptr : found->second;
    return menu != nullptr;
}

void MenuManager::ActivateMenu(const std::string& menuName, bool value, bool useAnimation, float delay,
                               Callback onComplete) {
    Menu* menu = nullptr;
    if (TryGetMenu(menuName, menu)) ActivateMenu(menu, value, useAnimation, delay, std::move(onComplete));
}

void MenuManager::ActivateMenu(Menu* menu, bool value, bool useAnimation, float delay, Callback onComplete) {
    if (!menu) return;
    if (delay <= 0.0f) {
        menu->SetActive(value, useAnimation, std::move(onComplete));
        return;
    }
    // Nothing here cancels a pending wait: an open with delay 0.5 followed by a close with delay 0
    // closes now and opens half a second later.
    StartRoutine(ActivateLater(menu, value, useAnimation, delay, std::move(onComplete)));
}

// Takes onComplete by value so that the coroutine holds its own copy after the caller has
// returned.
Engine::Routine MenuManager::ActivateLater(Menu* menu, bool value, bool useAnimation, float delay,
                                           Callback onComplete) {
    co_await Engine::WaitForSecondsRealtime(delay);
    menu->SetActive(value, useAnimation, std::move(onComplete));
}

void MenuManager::TryOpen(const std::string& menuName, bool useAnimation, float delay, Callback onComplete) {
    ActivateMenu(menuName, true, useAnimation, delay, std::move(onComplete));
}

void MenuManager::TryClose(const std::string& menuName, bool useAnimation, float delay, Callback onComplete) {
    ActivateMenu(menuName, false, useAnimation, delay, std::move(onComplete));
}

void MenuManager::TryOpen(Menu* menu, bool useAnimation, float delay, Callback onComplete) {
    ActivateMenu(menu, true, useAnimation, delay, std::move(onComplete));
}

void MenuManager::TryClose(Menu* menu, bool useAnimation, float delay, Callback onComplete) {
    ActivateMenu(menu, false, useAnimation, delay, std::move(onComplete));
}

} // namespace Vantor::UI::MenuSystem
