#pragma once
// The enemy's body skins, the builds (proportions, colours and trim) it draws from, read from the data
// asset assets/enemy/EnemyBuilds.json:
//
//     {"type": "EnemyBuilds", "builds": [
//       {"name": "Brawler", "torsoShape": "Capsule", "torsoScale": [0.52, 0.36, 0.32],
//        "headScale": [0.3, 0.3, 0.3], "fistScale": [0.23, 0.23, 0.23],
//        "body": {"color": [0.78, 0.16, 0.14], "specular": 0.25},
//        "trim": {"color": [0.98, 0.78, 0.22], "specular": 0.5}}]}
//
// A build needs a name and at least one build is needed. "torsoShape" is Box, Sphere, Capsule or
// Cylinder; scales run from 0.05 to 2 and colours and specular from 0 to 1 (a value outside is warned of
// and held to the range); a build without "trim" wears its body's material on its trim. The enemy draws
// among the builds in their order in the file.

#include "engine/assets/DataAsset.h"
#include "game/enemy/EnemyBodySkin.h"

#include <span>
#include <string_view>
#include <vector>

namespace Fendra::EnemySystem {

class EnemyBuilds final : public Engine::DataAsset {
public:
    static constexpr std::string_view AssetType = "EnemyBuilds";

    std::span<const EnemyBodySkin> Skins() const { return _skins; }

protected:
    void Read(const Engine::AssetReader& reader) override;

private:
    std::vector<EnemyBodySkin> _skins;
};

// The skins of the asset "EnemyBuilds"; none after an error line when it cannot be read.
std::span<const EnemyBodySkin> EnemyBodySkins();

} // namespace Fendra::EnemySystem
