#pragma once
// The menu registry: at set-up it finds every menu beneath it (inactive ones included, in hierarchy
// order), shows the start menu and hides the others, all without animation; then it opens and closes
// menus by name or by reference, at once or after a delay of real time, so a delayed open still comes
// during a pause. The first menu of a name answers to it; a name no menu carries does nothing and never
// calls back. There is no stack: a page that replaces another closes it itself.

#include "engine/core/Component.h"
#include "framework/VantorFwd.h"
#include "framework/ui/core/IUISetup.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Vantor::UI::MenuSystem {

class MenuManager final : public Engine::Component, public Core::IUISetup {
public:
    using Callback = std::function<void()>;

    static MenuManager* Instance() { return _instance.Get(); }

    Menu* startMenu = nullptr;

    const std::vector<Menu*>& Menus() const { return _menus; }

    Core::UIManager* UIManager() const override { return _uiManager; }
    void Setup(Core::UIManager* uiManager) override;

    bool TryGetMenu(const std::string& menuName, Menu*& menu) const;
    void ActivateMenu(const std::string& menuName, bool value, bool useAnimation, float delay,
                      Callback onComplete);
    void ActivateMenu(Menu* menu, bool value, bool useAnimation, float delay, Callback onComplete);
    void TryOpen(const std::string& menuName, bool useAnimation, float delay, Callback onComplete);
    void TryClose(const std::string& menuName, bool useAnimation, float delay, Callback onComplete);
    void TryOpen(Menu* menu, bool useAnimation, float delay, Callback onComplete);
    void TryClose(Menu* menu, bool useAnimation, float delay, Callback onComplete);

private:
    Engine::Routine ActivateLater(Menu* menu, bool value, bool useAnimation, float delay,
                                  Callback onComplete);

    inline static Engine::WeakRef<MenuManager> _instance;

    Core::UIManager* _uiManager = nullptr;
    std::vector<Menu*> _menus;
    std::map<std::string, Menu*, std::less<>> _menusDictionary;
};

} // namespace Vantor::UI::MenuSystem
