/*
 * Turns the builds asset into a list of skins and hands out a view of it. Read goes through the
 * builds one by one, and the small readers below it each check one piece, holding numbers to a
 * range and failing on a name or shape that cannot be used. EnemyBodySkins loads the asset and
 * returns a span over its own list, so the skins must not outlive the asset.
 */
#include "game/enemy/EnemyBodySkins.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

#include <string>

namespace Fendra::EnemySystem {
namespace {

// The lower limit is above 0, so no part can be flattened to nothing or mirrored by a negative
// scale.
constexpr float SmallestScale = 0.05f;
constexpr float LargestScale = 2.0f;

// The plane is a floor, not a torso.
constexpr Engine::PrimitiveShape TorsoShapes[] = {Engine::PrimitiveShape::Box, Engine::PrimitiveShape::Sphere,
                                                  Engine::PrimitiveShape::Capsule,
                                                  Engine::PrimitiveShape::Cylinder};

Engine::PrimitiveShape ReadTorsoShape(const Engine::AssetReader& build, Engine::PrimitiveShape fallback) {
    // A missing shape takes the fallback's name and goes through the same search, so the fallback
    // must itself be in TorsoShapes.
    const std::string name = build.String("torsoShape", std::string(Engine::PrimitiveShapeName(fallback)));
    for (const Engine::PrimitiveShape shape : TorsoShapes) {
        if (Engine::PrimitiveShapeName(shape) == name) return shape;
    }
    // Nothing is returned after this, so Fail must not come back to the caller.
    build.Fail("torsoShape", "'" + name + "' is not Box, Sphere, Capsule or Cylinder");
}

Engine::Material ReadMaterial(const Engine::AssetReader& reader) {
    Engine::Material material;
    material.color = reader.Vec3InRange("color", material.color, 0.0f, 1.0f);
    material.specular = reader.FloatInRange("specular", material.specular, 0.0f, 1.0f);
    return material;
}

EnemyBodySkin ReadBuild(const Engine::AssetReader& reader) {
    EnemyBodySkin skin;
    skin.name = reader.String("name", "");
    if (skin.name.empty()) reader.Fail("name", "a build needs a name");
    EnemyBodyMesh& mesh = skin.bodySkin;
    mesh.torsoShape = ReadTorsoShape(reader, mesh.torsoShape);
    mesh.torsoScale = reader.Vec3InRange("torsoScale", mesh.torsoScale, SmallestScale, LargestScale);
    mesh.headScale = reader.Vec3InRange("headScale", mesh.headScale, SmallestScale, LargestScale);
    mesh.fistScale = reader.Vec3InRange("fistScale", mesh.fistScale, SmallestScale, LargestScale);
    skin.material1 = ReadMaterial(reader.Object("body"));
    // Without a trim the second material stays empty, and the enemy then passes on the body's
    // material alone.
    if (reader.Has("trim")) skin.material2 = ReadMaterial(reader.Object("trim"));
    return skin;
}

} // namespace

void EnemyBuilds::Read(const Engine::AssetReader& reader) {
    for (const Engine::AssetReader& build : reader.Objects("builds")) _skins.push_back(ReadBuild(build));
    if (_skins.empty()) reader.Fail("builds", "the enemy needs at least one build");
}

std::span<const EnemyBodySkin> EnemyBodySkins() {
    const EnemyBuilds* builds = Engine::Resources::Load<EnemyBuilds>("EnemyBuilds");
    if (!builds) {
        Engine::Debug::LogError("No asset 'EnemyBuilds' was found; the enemy keeps its plain look");
        return {};
    }
    return builds->Skins();
}

} // namespace Fendra::EnemySystem
