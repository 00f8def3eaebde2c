#pragma once
// Opens web addresses in the user's browser through SDL.

#include "engine/app/Application.h"

namespace Engine::Backend {

class SdlUrlOpener final : public IUrlOpener {
public:
    void OpenUrl(std::string_view url) override;
};

} // namespace Engine::Backend
