/*
 * Reads a list of bones from an asset and checks each one before keeping it. Parents are looked up
 * among the bones kept so far, which gives the order Ragdoll::Build relies on: a parent has its
 * body before a child is jointed to it.
 */
#include "engine/ragdoll/RagdollProfile.h"

#include <algorithm>

namespace Engine {
namespace {

MuscleGroup ReadGroup(const AssetReader& bone) {
    const std::string name = bone.String("group", MuscleGroupName(MuscleGroup::Spine));
    for (MuscleGroup group : {MuscleGroup::Head, MuscleGroup::Arms, MuscleGroup::Legs, MuscleGroup::Spine}) {
        if (name == MuscleGroupName(group)) return group;
    }
    bone.Fail("group", "\"" + name + "\" is not one of Head, Arms, Legs, Spine");
}

} // namespace

void RagdollProfile::Read(const AssetReader& reader) {
    for (const AssetReader& bone : reader.Objects("bones")) {
        RagdollBone read;
        read.name = bone.String("name", "");
        if (read.name.empty()) bone.Fail("name", "a bone needs a name");
        read.parent = bone.String("parent", "");
        // The bone being read is not in _bones yet, so one that names itself as its parent is
        // refused, unless an earlier bone has the same name.
        const bool parentListed =
            read.parent.empty() || std::any_of(_bones.begin(), _bones.end(), [&](const RagdollBone& earlier) {
                return earlier.name == read.parent;
            });
        if (!parentListed) bone.Fail("parent", "\"" + read.parent + "\" is not a bone listed before it");
        read.group = ReadGroup(bone);
        read.size = bone.Vec3("size", read.size);
        read.mass = bone.Float("mass", read.mass);
        // Written as a negation so that NaN, which fails every comparison, is refused too.
        if (!(read.mass > 0.0f)) bone.Fail("mass", "must be above 0");
        read.joint = bone.Vec3("joint", read.joint);
        read.swingLimit = bone.Float("swingLimit", read.swingLimit);
        read.twistLimit = bone.Float("twistLimit", read.twistLimit);
        _bones.push_back(std::move(read));
    }
}

} // namespace Engine
