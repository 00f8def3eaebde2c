#pragma once
// RagdollProfile: the bodies and joints of a rig's ragdoll as a data asset, so that every character
// built on one rig shares them:
//
//   {"type": "RagdollProfile", "bones": [
//     {"name": "Torso", "group": "Spine", "size": [0.5, 0.7, 0.3], "mass": 20},
//     {"name": "Head", "parent": "Torso", "group": "Head", "size": [0.3, 0.3, 0.3], "mass": 5,
//      "joint": [0, -0.2, 0], "swingLimit": 40, "twistLimit": 30}]}
//
// Fields left out keep RagdollBone's defaults; "group" is one of Head, Arms, Legs, Spine. A bone's
// parent must be listed before it.

#include "engine/assets/DataAsset.h"
#include "engine/ragdoll/RagdollBone.h"

#include <string_view>
#include <vector>

namespace Engine {

class RagdollProfile final : public DataAsset {
public:
    static constexpr std::string_view AssetType = "RagdollProfile";

    const std::vector<RagdollBone>& Bones() const { return _bones; }

protected:
    void Read(const AssetReader& reader) override;

private:
    std::vector<RagdollBone> _bones;
};

} // namespace Engine
