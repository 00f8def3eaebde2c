/*
 * Records the local pose of each named bone, overwrites it with sampled clip poses, and puts it
 * back at the end. Bind has to run before Apply, which otherwise has no bones to pose; it also
 * sizes the two scratch buffers that Apply fills on each call.
 */
#include "engine/animation/AnimatorRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

void SetPose(Transform& transform, const BonePose& pose) {
    transform.SetLocalPosition(pose.position);
    transform.SetLocalRotation(pose.rotation);
    transform.SetLocalScale(pose.scale);
}

} // namespace

std::vector<std::string> AnimatorRig::Bind(const GameObject& root,
                                           const std::vector<std::string>& boneNames) {
    // Restores the old bones before any pose is read, so that rebinding in the middle of a clip
    // does not record an animated pose as the rest pose.
    Unbind();
    std::vector<std::string> missing;
    for (const std::string& name : boneNames) {
        Bone bone;
        if (GameObject* found = root.FindDescendant(name)) {
            const Transform& transform = found->GetTransform();
            bone = {found, {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()}};
        } else {
            missing.push_back(name);
        }
        // Added even when nothing was found, because clip tracks refer to bones by their position
        // in boneNames.
        _bones.push_back(bone);
    }
    _from.resize(_bones.size());
    _to.resize(_bones.size());
    _bound = true;
    return missing;
}

void AnimatorRig::Unbind() {
    for (const Bone& bone : _bones) {
        if (GameObject* object = bone.object.Get()) SetPose(object->GetTransform(), bone.rest);
    }
    _bones.clear();
    _bound = false;
}

void AnimatorRig::Apply(ClipAt from, std::optional<ClipAt> to, float weight) {
    // Starting both buffers from rest means a bone keyed in only one of the two clips blends to or
    // from its rest pose.
    for (std::size_t i = 0; i < _bones.size(); ++i) _from[i] = _bones[i].rest;
    from.clip->Sample(from.time, _from);
    if (to) {
        for (std::size_t i = 0; i < _bones.size(); ++i) _to[i] = _bones[i].rest;
        to->clip->Sample(to->time, _to);
    }
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        GameObject* object = _bones[i].object.Get();
        if (!object) continue;
        SetPose(object->GetTransform(), to ? BlendPoses(_from[i], _to[i], weight) : _from[i]);
    }
}

} // namespace Engine
