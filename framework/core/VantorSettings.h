/*
 * Holds the game's name, links and domain as strings that callers read through const getters, with
 * defaults in place until Read changes them.
 */
#pragma once
// The framework's settings asset, loaded by the name "Settings".

#include "engine/assets/DataAsset.h"

#include <string>

namespace Vantor::Core {

class VantorSettings final : public Engine::DataAsset {
public:
    static constexpr std::string_view AssetType = "VantorSettings";

    const std::string& GameName() const { return gameName; }
    const std::string& PrivacyPolicy() const { return privacyPolicy; }
    const std::string& InstagramLink() const { return instagramLink; }
    const std::string& FacebookLink() const { return facebookLink; }
    const std::string& Domain() const { return domain; }

protected:
    void Read(const Engine::AssetReader& reader) override;

private:
    std::string gameName = "Game Name";
    std::string privacyPolicy = "https://www.example.com/privacy-policy";
    // Members are initialised in declaration order, so privacyPolicy must stay above the two links
    // that copy it. They are separate copies: a later change to privacyPolicy does not reach them.
    std::string instagramLink = privacyPolicy;
    std::string facebookLink = privacyPolicy;
    std::string domain = "com.example.game";
};

} // namespace Vantor::Core
