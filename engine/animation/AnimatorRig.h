#pragma once
// The bones an animator poses: the descendants of its object named like the bones its controller's
// clips key, each found once and posed every frame from one clip, or from two blended in a cross-fade.
//
// A bone's pose as it was found is its rest pose: channels the playing clips do not key are set back
// to it, so a state that leaves a bone alone puts it back where it started. Unbinding restores every
// bone's rest pose. Bones destroyed since they were found are passed over.

#include "engine/EngineFwd.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class AnimatorRig {
public:
    struct ClipAt {
        const AnimationClip* clip;
        float time; // seconds into the clip
    };

    bool IsBound() const { return _bound; }
    // Finds each bone as the first descendant of `root` (depth first, inactive ones too) with its name;
    // returns the names no descendant carries.
    std::vector<std::string> Bind(const GameObject& root, const std::vector<std::string>& boneNames);
    void Unbind();

    // Poses the bones from `from`, blended towards `to` by `weight` when there is one.
    void Apply(ClipAt from, std::optional<ClipAt> to, float weight);

private:
    struct Bone {
        WeakRef<GameObject> object;
        BonePose rest;
    };

    std::vector<Bone> _bones; // by the controller's bone index
    std::vector<BonePose> _from;
    std::vector<BonePose> _to;
    bool _bound = false;
};

} // namespace Engine
