#pragma once
// The motion a state plays: how long it lasts, whether it repeats, and the poses it gives the bones
// of a simple rig as keyframes, interpolated in between (see AnimatorController.h for the format).
//
// Each bone has up to three channels (position, rotation, scale), keyed separately: a keyframe sets
// only the channels it names. A channel with no keys leaves the bone's rest pose alone; before its
// first key and after its last it holds that key's value. Rotations are interpolated the short way
// round, so keys more than 180 degrees apart about an axis need a key in between.

#include "engine/animation/BonePose.h"
#include "engine/assets/AssetReader.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {

struct AnimationClip {
    template <class Value>
    struct Key {
        float time; // seconds from the start of the clip
        Value value;
    };

    struct BoneTrack {
        // Index in the controller's list of bone names.
        int bone = 0;
        std::vector<Key<glm::vec3>> positions;
        std::vector<Key<glm::quat>> rotations;
        std::vector<Key<glm::vec3>> scales;
    };

    float length = 1.0f; // seconds, more than 0
    bool loop = false;
    std::vector<BoneTrack> tracks;

    // The clip time, in seconds, of a state's normalized time: looping clips wrap round, the others
    // hold their last pose once they are over.
    float ClipTime(double normalizedTime) const;

    // Sets the keyed channels of `pose`, indexed by bone, to their values at `clipTime`; channels the
    // clip does not key keep what they held.
    void Sample(float clipTime, std::span<BonePose> pose) const;

    // Reads a "clip" object. Bones are found in `boneNames` by name, and added to it when new.
    static AnimationClip Read(const AssetReader& reader, std::vector<std::string>& boneNames);
};

} // namespace Engine
