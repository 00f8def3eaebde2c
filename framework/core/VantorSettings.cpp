/*
 * Reads the settings from their asset, handing the reader each field's current value as the
 * fallback for its key.
 */
#include "framework/core/VantorSettings.h"

namespace Vantor::Core {

void VantorSettings::Read(const Engine::AssetReader& reader) {
    gameName = reader.String("gameName", gameName);
    privacyPolicy = reader.String("privacyPolicy", privacyPolicy);
    instagramLink = reader.String("instagramLink", instagramLink);
    facebookLink = reader.String("facebookLink", facebookLink);
    domain = reader.String("domain", domain);
}

} // namespace Vantor::Core
