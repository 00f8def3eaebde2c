#include "engine/backend/web/BrowserPage.h"

#include <emscripten.h>

namespace {

// clang-format off (the scripts are JavaScript, which it would take apart as C++)
// The sound of the page is emscripten's OpenAL, one Web Audio context per OpenAL context, made by the
// game inside the first gesture. Chromium counts a pointer release, a touch's end, a click or a key as
// the gesture that may start sound (not a touch's start).
EM_JS(void, fendra_page_listen, (void* page), {
    const contexts = function() {
        return typeof AL == "undefined"
                   ? []
                   : Object.values(AL.contexts).map(function(context) { return context.audioCtx; });
    };
    let gestured = false;
    const unlock = function() {
        if (document.hidden) return;
        if (!gestured) {
            gestured = true;
            _fendra_page_first_gesture(page);
        }
        contexts().forEach(function(audio) {
            if (audio.state != "running") audio.resume();
        });
    };
    const visibility = function() {
        contexts().forEach(function(audio) {
            if (document.hidden)
                audio.suspend();
            else
                audio.resume();
        });
        _fendra_page_visibility(page, document.hidden ? 0 : 1);
    };
    const leaving = function() { _fendra_page_leaving(page); };
    const restored = function() { _fendra_page_context_restored(page); };
    const gestures = [ "pointerup", "touchend", "click", "keydown" ];
    gestures.forEach(function(type) { document.addEventListener(type, unlock, true); });
    document.addEventListener("visibilitychange", visibility);
    window.addEventListener("pagehide", leaving);
    Module.canvas.addEventListener("webglcontextrestored", restored);
    Module.fendraPageListeners = function() {
        gestures.forEach(function(type) { document.removeEventListener(type, unlock, true); });
        document.removeEventListener("visibilitychange", visibility);
        window.removeEventListener("pagehide", leaving);
        Module.canvas.removeEventListener("webglcontextrestored", restored);
    };
});

EM_JS(void, fendra_page_stop_listening, (), {
    if (Module.fendraPageListeners) Module.fendraPageListeners();
    delete Module.fendraPageListeners;
});

// The page around the game may be a bare one (a test's), without these.
EM_JS(void, fendra_page_show_game, (), {
    if (Module.fendraPage) Module.fendraPage.started();
});

EM_JS(void, fendra_page_show_notice, (const char* text), {
    if (Module.fendraPage) Module.fendraPage.notice(UTF8ToString(text));
});

EM_JS(void, fendra_page_show_fatal, (const char* text), {
    if (Module.fendraPage) Module.fendraPage.fatal(UTF8ToString(text));
});

// clang-format on

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void fendra_page_visibility(void* page, int visible) {
    static_cast<Engine::Backend::BrowserPage*>(page)->OnVisibilityChanged(visible != 0);
}

EMSCRIPTEN_KEEPALIVE void fendra_page_leaving(void* page) {
    static_cast<Engine::Backend::BrowserPage*>(page)->OnLeaving();
}

EMSCRIPTEN_KEEPALIVE void fendra_page_context_restored(void* page) {
    static_cast<Engine::Backend::BrowserPage*>(page)->OnContextRestored();
}

EMSCRIPTEN_KEEPALIVE void fendra_page_first_gesture(void* page) {
    static_cast<Engine::Backend::BrowserPage*>(page)->OnFirstGesture();
}
}

namespace Engine::Backend {

BrowserPage::BrowserPage() { fendra_page_listen(this); }

BrowserPage::~BrowserPage() { fendra_page_stop_listening(); }

void BrowserPage::ShowGame() { fendra_page_show_game(); }

void BrowserPage::ShowNotice(const std::string& text) { fendra_page_show_notice(text.c_str()); }

void BrowserPage::ShowFatalError(const std::string& text) { fendra_page_show_fatal(text.c_str()); }

void BrowserPage::OnVisibilityChanged(bool visible) {
    if (onVisibilityChanged) onVisibilityChanged(visible);
}

void BrowserPage::OnLeaving() {
    if (onLeaving) onLeaving();
}

void BrowserPage::OnContextRestored() {
    if (onContextRestored) onContextRestored();
}

void BrowserPage::OnFirstGesture() {
    if (onFirstGesture) onFirstGesture();
}

} // namespace Engine::Backend
