/*
 * Reads clips from asset data and samples them into poses. Reading checks the keyframes and splits
 * them into separate position, rotation and scale keys for each bone, with bone names turned into
 * indices in a list the caller passes in. For playback, ClipTime turns normalized progress into
 * seconds, and Sample takes those seconds and overwrites the channels that have keys.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace Engine {
namespace {

// Needs at least one key. Times before the first key or after the last hold that key's value. With
// keys at 0, 1 and 3, time 2 mixes the last two at (2 - 1) / (3 - 1) = 0.5; a time exactly on a
// key gives that key's value.
template <class Value, class Mix>
Value SampleKeys(const std::vector<AnimationClip::Key<Value>>& keys, float time, Mix mix) {
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float moment, const auto& key) { return moment < key.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const auto before = after - 1;
    // Key times strictly increase, so the span is never empty.
    return mix(before->value, after->value, (time - before->time) / (after->time - before->time));
}

glm::vec3 MixVectors(const glm::vec3& from, const glm::vec3& to, float weight) {
    return glm::mix(from, to, weight);
}

glm::quat MixRotations(const glm::quat& from, const glm::quat& to, float weight) {
    return glm::slerp(from, to, weight);
}

// New names go at the end, so indices already given to other tracks stay valid.
int BoneIndex(std::vector<std::string>& boneNames, const std::string& name) {
    const auto found = std::find(boneNames.begin(), boneNames.end(), name);
    if (found != boneNames.end()) return static_cast<int>(found - boneNames.begin());
    boneNames.push_back(name);
    return static_cast<int>(boneNames.size()) - 1;
}

AnimationClip::BoneTrack ReadTrack(const AssetReader& bones, const std::string& name, float length,
                                   std::vector<std::string>& boneNames) {
    AnimationClip::BoneTrack track;
    track.bone = BoneIndex(boneNames, name);
    const std::vector<AssetReader> keys = bones.Objects(name);
    if (keys.empty()) bones.Fail(name, "a bone needs at least one keyframe");
    // Below every allowed time, so a first keyframe at 0 passes the order check.
    float previous = -1.0f;
    for (const AssetReader& key : keys) {
        if (!key.Has("time")) key.Fail("time", "missing");
        const float time = key.Float("time", 0.0f);
        if (time < 0.0f || time > length) {
            key.Fail("time", "must be from 0 to the clip's length");
        }
        if (time <= previous) key.Fail("time", "must be later than the keyframe before");
        previous = time;
        if (!key.Has("position") && !key.Has("rotation") && !key.Has("scale")) {
            key.Fail("time", "the keyframe sets none of \"position\", \"rotation\" and \"scale\"");
        }
        // A keyframe may set only some channels, so the three key lists can differ in length, and
        // each stays in time order.
        if (key.Has("position")) track.positions.push_back({time, key.Vec3("position", {})});
        if (key.Has("rotation")) {
            // The asset holds Euler angles in degrees.
            track.rotations.push_back({time, glm::quat(glm::radians(key.Vec3("rotation", {})))});
        }
        if (key.Has("scale")) track.scales.push_back({time, key.Vec3("scale", {})});
    }
    return track;
}

} // namespace

// When looping, 2.25 gives a quarter of the length and -0.25 three quarters, while exactly 1 wraps
// to the start. Otherwise progress holds at either end.
float AnimationClip::ClipTime(double normalizedTime) const {
    const double progress =
        loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0, 1.0);
    return static_cast<float>(progress) * length;
}

// The pose needs an entry for each bone index in the tracks. Channels without keys keep what the
// caller put there.
void AnimationClip::Sample(float clipTime, std::span<BonePose> pose) const {
    for (const BoneTrack& track : tracks) {
        BonePose& bone = pose[static_cast<std::size_t>(track.bone)];
        if (!track.positions.empty()) bone.position = SampleKeys(track.positions, clipTime, MixVectors);
        if (!track.rotations.empty()) bone.rotation = SampleKeys(track.rotations, clipTime, MixRotations);
        if (!track.scales.empty()) bone.scale = SampleKeys(track.scales, clipTime, MixVectors);
    }
}

AnimationClip AnimationClip::Read(const AssetReader& reader, std::vector<std::string>& boneNames) {
    AnimationClip clip;
    if (!reader.Has("length")) reader.Fail("length", "missing");
    clip.length = reader.Float("length", clip.length);
    // Written as a negation so that NaN is refused too.
    if (!(clip.length > 0.0f)) reader.Fail("length", "must be more than 0 seconds");
    clip.loop = reader.Bool("loop", clip.loop);
    const AssetReader bones = reader.Object("bones");
    for (const std::string& name : bones.Keys()) {
        clip.tracks.push_back(ReadTrack(bones, name, clip.length, boneNames));
    }
    return clip;
}

} // namespace Engine
