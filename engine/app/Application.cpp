/*
 * Hands web addresses to the current URL opener; anything else is refused with a warning.
 */
#include "engine/app/Application.h"

#include "engine/log/Debug.h"

namespace Engine {

bool Application::OpenURL(std::string_view url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    if (!web) {
        Debug::LogWarning("Refused to open '" + std::string(url) +
                          "': only http and https addresses are opened");
        return false;
    }
    // Without an opener the answer is false too, but nothing is logged.
    IUrlOpener* opener = UrlOpener();
    if (opener) opener->OpenUrl(url);
    return opener != nullptr;
}

} // namespace Engine
