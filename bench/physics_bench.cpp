// Cost of the physics: a frame of two fighters walking an arena floor among 20 static colliders, single
// controller moves, and sphere queries against 1,000 colliders. Heap allocations are counted, to show
// that moves and queries into a reused list allocate nothing. The yes/no query is set beside two floors
// over the same shapes with the same exact test: a uniform grid that stops at its first hit, and Bullet's
// own bounding-box tree query.

#include "bench/support/AllocationCounter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/ShapeDistance.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Fendra::Bench::AllocationCount;

constexpr double Frame = 1.0 / 60.0;

// Walks a circle around the middle of the arena, under gravity, as a fighter circling its opponent.
class CirclingWalker final : public Engine::Component {
public:
    explicit CirclingWalker(float phase) : _phase(phase) {}

    void Update() override {
        // The result is used without a null check, so a walker only works on an object that
        // already has a controller; BuildArena adds the controller first. The lookup runs every
        // frame and is part of the time that ArenaFrame measures.
        auto* controller = GetComponent<Engine::CharacterController>();
        const float deltaTime = Engine::Time::DeltaTime();
        // The walking direction is the tangent (-sin, cos) at this angle. At speed 5 and 0.8
        // radians per second, an unhindered path has a radius of 5 / 0.8 = 6.25. The phase shifts
        // where on the circle a walker begins.
        const float angle = Engine::Time::Now() * 0.8f + _phase;
        // On the ground the old speed is dropped, but one frame of gravity is still added, so the
        // controller keeps being pressed down: at 1/60 s that is 20 / 60 = 0.33 units per second.
        // In the air the speed builds up from frame to frame.
        _fallSpeed = (controller->IsGrounded() ? 0.0f : _fallSpeed) + 20.0f * deltaTime;
        const glm::vec3 walk(-std::sin(angle) * 5.0f, -_fallSpeed, std::cos(angle) * 5.0f);
        controller->Move(walk * deltaTime);
    }

private:
    float _phase;
    float _fallSpeed = 0.0f;
};

// A floor, 20 pillars, crates and posts in a ring the fighters' circles cross, and two fighters.
void BuildArena(Engine::Scene& scene) {
    scene.CreateGameObject("floor").AddComponent<Engine::PlaneCollider>();
    for (int i = 0; i < 20; ++i) {
        // A tenth of pi per step, so 20 steps close the ring. At radius 4, neighbouring centres
        // are about 1.25 apart.
        const float angle = static_cast<float>(i) * 0.314159f;
        const glm::vec3 place(std::cos(angle) * 4.0f, 0.0f, std::sin(angle) * 4.0f);
        Engine::GameObject& object = scene.CreateGameObject("obstacle");
        object.GetTransform().SetPosition(place);
        // A different yaw for each obstacle, so the boxes do not all face the same way.
        object.GetTransform().SetEulerAngles({0.0f, static_cast<float>(i) * 17.0f, 0.0f});
        // The kinds take turns, which gives 7 boxes, 7 spheres and 6 capsules. Each centre is
        // raised by half the shape's height (0.75, 0.4 and 1), so that the shapes stand on the
        // floor instead of being sunk into it.
        if (i % 3 == 0) {
            object.AddComponent<Engine::BoxCollider>(glm::vec3(0.8f, 1.5f, 0.8f), glm::vec3(0, 0.75f, 0));
        } else if (i % 3 == 1) {
            object.AddComponent<Engine::SphereCollider>(0.4f, glm::vec3(0, 0.4f, 0));
        } else {
            object.AddComponent<Engine::CapsuleCollider>(0.3f, 2.0f, Engine::CapsuleDirection::Y,
                                                         glm::vec3(0, 1, 0));
        }
    }
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject& fighter = scene.CreateGameObject("fighter");
        // Both start inside the ring, at distance 3 from the middle against its radius of 4. Their
        // phases differ by half a turn, so they walk in opposite directions.
        fighter.GetTransform().SetPosition({i == 0 ? -3.0f : 3.0f, 0.0f, 0.0f});
        fighter.AddComponent<Engine::CharacterController>(0.4f, 1.8f, glm::vec3(0, 0.9f, 0));
        fighter.AddComponent<CirclingWalker>(i == 0 ? 0.0f : 3.14159f);
    }
}

// Time and heap allocations per unit of work: a frame, a move or a query.
void ReportPer(benchmark::State& state, const std::string& unit, std::size_t unitsPerIteration,
               std::size_t allocations) {
    // Must run after the timing loop, when the iteration count is final. With 1,000 iterations of
    // 256 queries each, this is 256,000 units.
    const auto units = static_cast<double>(state.iterations()) * static_cast<double>(unitsPerIteration);
    // A rate counter divides the units by the elapsed time, and the invert flag turns that into
    // seconds per unit: 256,000 queries in 0.256 s are shown as one microsecond.
    state.counters["per_" + unit] =
        benchmark::Counter(units, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_" + unit] = static_cast<double>(allocations) / units;
}

void ArenaFrame(benchmark::State& state) {
    Engine::Runtime runtime;
    runtime.Scenes().AddScene("Arena", BuildArena);
    runtime.Scenes().LoadScene("Arena");
    // These two frames run before the count is taken, so that what the load and the first frames
    // allocate is not charged to the measured ones.
    runtime.Tick(Frame);
    runtime.Tick(Frame);
    const std::size_t before = AllocationCount();
    for (auto _ : state) runtime.Tick(Frame);
    // The difference is worked out before ReportPer's body runs, so the counters it adds to the
    // state are not counted as allocations of the frame.
    ReportPer(state, "frame", 1, AllocationCount() - before);
}

BENCHMARK(ArenaFrame)->Unit(benchmark::kMicrosecond);

// One controller walking into a post of the ring, pressed onto the floor: every move slides twice.
void ControllerMove(benchmark::State& state) {
    // Obstacle 5 of the ring is a capsule of radius 0.3 at about (0, 0, 4). The mover has radius
    // 0.4, so from z = 3.25 the gap is 0.75 - 0.7 = 0.05. The step of 0.08 along z is longer than
    // that and runs into the post. Changing the ring, the radii or the step can take this contact
    // away.
    const glm::vec3 start(0.0f, 0.0f, 3.25f);
    Engine::Runtime runtime;
    Engine::CharacterController* fighter = nullptr;
    // The pointer is filled in when the scene is built, so the load and the tick must come before
    // the loop that uses it.
    runtime.Scenes().AddScene("Arena", [&fighter, start](Engine::Scene& scene) {
        BuildArena(scene);
        Engine::GameObject& object = scene.CreateGameObject("mover");
        object.GetTransform().SetPosition(start);
        fighter = &object.AddComponent<Engine::CharacterController>(0.4f, 1.8f, glm::vec3(0, 0.9f, 0));
    });
    runtime.Scenes().LoadScene("Arena");
    runtime.Tick(Frame);
    const glm::vec3 step(0.02f, -0.05f, 0.08f);
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        fighter->Move(step);
        // Back to the start, so that every move meets the same obstacles; a teleport is one transform write.
        fighter->GetTransform().SetPosition(start);
    }
    benchmark::DoNotOptimize(fighter->Velocity());
    ReportPer(state, "move", 1, AllocationCount() - before);
}

BENCHMARK(ControllerMove)->Unit(benchmark::kNanosecond);

// 1,000 colliders of every kind over a 100 by 100 field, probed at random spots with a radius of 2.
class QueryField {
public:
    QueryField() {
        _runtime.Scenes().AddScene("Field", [](Engine::Scene& scene) {
            // Fixed seeds, here and for the probes below, give every benchmark the same field and
            // the same probes. Without that, times and hit shares could not be compared.
            std::mt19937 random(3);
            std::uniform_real_distribution<float> spot(-50.0f, 50.0f);
            for (int i = 0; i < 1000; ++i) {
                Engine::GameObject& object = scene.CreateGameObject("collider");
                object.GetTransform().SetPosition({spot(random), 0.0f, spot(random)});
                // Spread over four layers, so that a mask of two layers takes in 500 of the 1,000
                // colliders.
                object.SetLayer(i % 4);
                if (i % 3 == 0) object.AddComponent<Engine::BoxCollider>(glm::vec3(1.0f, 2.0f, 1.0f));
                if (i % 3 == 1) object.AddComponent<Engine::SphereCollider>(0.5f);
                if (i % 3 == 2) object.AddComponent<Engine::CapsuleCollider>(0.4f, 2.0f);
            }
        });
        _runtime.Scenes().LoadScene("Field");
        _runtime.Tick(Frame);
        std::mt19937 random(5);
        std::uniform_real_distribution<float> spot(-50.0f, 50.0f);
        for (glm::vec3& probe : probes) probe = {spot(random), 0.5f, spot(random)};
    }

    std::vector<glm::vec3> probes = std::vector<glm::vec3>(256);

    // The world shapes of the field's colliders, for the floors.
    std::vector<Engine::ColliderShape> Shapes() const {
        // Copies of the shapes as they are now: a floor built from them does not follow later
        // changes to the scene. The world is reached through the static Current() and not through
        // _runtime, so this field's world has to be the current one.
        std::vector<Engine::ColliderShape> shapes;
        for (const Engine::Collider* collider : Engine::PhysicsWorld::Current().Colliders())
            shapes.push_back(collider->WorldShape());
        return shapes;
    }

private:
    Engine::Runtime _runtime;
};

void OverlapSphereInto(benchmark::State& state) {
    QueryField field;
    std::vector<Engine::Collider*> results;
    // Room reserved before counting, so that the list need not grow inside the loop. The field has
    // 0.1 colliders per square unit and a probe reaches roughly 2.5 units, about 20 square units,
    // so around two results are usual and 64 is ample.
    results.reserve(64);
    std::size_t found = 0;
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        for (const glm::vec3& probe : field.probes)
            found += Engine::Physics::OverlapSphere(probe, 2.0f, results);
    }
    ReportPer(state, "query", field.probes.size(), AllocationCount() - before);
    state.counters["found_per_query"] =
        static_cast<double>(found) /
        (static_cast<double>(state.iterations()) * static_cast<double>(field.probes.size()));
}

BENCHMARK(OverlapSphereInto)->Unit(benchmark::kMicrosecond);

void OverlapSphereView(benchmark::State& state) {
    QueryField field;
    std::size_t found = 0;
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        for (const glm::vec3& probe : field.probes) {
            // Only the size is taken, within the same expression, and no list is passed in. The
            // mask lets through half of the field, so the time is not for the same work as in
            // OverlapSphereInto.
            found += Engine::Physics::OverlapSphere(probe, 2.0f, Engine::LayerMask::Of({0, 1})).size();
        }
    }
    benchmark::DoNotOptimize(found);
    ReportPer(state, "query", field.probes.size(), AllocationCount() - before);
}

BENCHMARK(OverlapSphereView)->Unit(benchmark::kMicrosecond);

// The yes/no queries allocate nothing; the share of probes that hit tells that all of them agree.
void ReportHits(benchmark::State& state, const QueryField& field, std::size_t hits) {
    ReportPer(state, "query", field.probes.size(), 0);
    // The zero passed above is a placeholder and not a measurement, so its counter is taken out
    // again. The key must match the one ReportPer builds from the unit.
    state.counters.erase("allocs_per_query");
    // With 2 iterations over 256 probes and 384 hits, the share is 384 / 512 = 0.75.
    state.counters["hit_share"] = static_cast<double>(hits) / (static_cast<double>(state.iterations()) *
                                                               static_cast<double>(field.probes.size()));
}

void CheckSphere(benchmark::State& state) {
    QueryField field;
    std::size_t hits = 0;
    for (auto _ : state) {
        for (const glm::vec3& probe : field.probes) hits += Engine::Physics::CheckSphere(probe, 2.0f) ? 1 : 0;
    }
    ReportHits(state, field, hits);
}

BENCHMARK(CheckSphere)->Unit(benchmark::kMicrosecond);

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    // Boxes that just touch count as meeting, in line with the exact test, which accepts a
    // distance of zero.
    bool Meets(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
};

// Empty for a shape that is not a sphere, capsule or box. Both floors dereference the result
// unchecked, which holds because QueryField creates only those three kinds.
std::optional<Bounds> BoundsOf(const Engine::ColliderShape& shape) {
    if (const auto* sphere = std::get_if<Engine::SphereShape>(&shape))
        return Bounds{sphere->center - sphere->radius, sphere->center + sphere->radius};
    if (const auto* capsule = std::get_if<Engine::CapsuleShape>(&shape)) {
        return Bounds{glm::min(capsule->start, capsule->end) - capsule->radius,
                      glm::max(capsule->start, capsule->end) + capsule->radius};
    }
    if (const auto* box = std::get_if<Engine::BoxShape>(&shape)) {
        const glm::mat3 axes = glm::mat3_cast(box->rotation);
        // Each rotated axis adds its absolute share to the reach along x, y and z. A box with half
        // extents of 1 turned by 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
        const glm::vec3 reach = glm::abs(axes[0]) * box->halfExtents.x +
                                glm::abs(axes[1]) * box->halfExtents.y +
                                glm::abs(axes[2]) * box->halfExtents.z;
        return Bounds{box->center - reach, box->center + reach};
    }
    return std::nullopt;
}

// The exact test every query of this file makes.
bool SphereMeets(const Engine::SphereShape& sphere, const Engine::ColliderShape& shape) {
    // The distance is worked out only if MayReach does not rule the shape out. A capsule whose two
    // ends coincide is a sphere, which lets Separate serve here.
    return Engine::MayReach(shape, sphere) &&
           Engine::Separate(Engine::CapsuleShape{sphere.center, sphere.center, sphere.radius}, shape)
                   .distance <= 0.0f;
}

// Square cells over the field, each listing the shapes whose boxes reach into it.
class UniformGrid {
public:
    static constexpr float Cell = 4.0f;
    static constexpr float Origin = -56.0f;
    // 28 cells of 4 units cover -56 to 56 on x and z, which leaves a margin around the field's -50
    // to 50 for the size of the shapes and the reach of the probes. The three constants must be
    // changed together.
    static constexpr int Cells = 28;

    explicit UniformGrid(std::vector<Engine::ColliderShape> shapes)
        : _shapes(std::move(shapes)), _cells(Cells * Cells) {
        for (std::size_t i = 0; i < _shapes.size(); ++i) {
            const Bounds bounds = *BoundsOf(_shapes[i]);
            _bounds.push_back(bounds);
            // A shape is listed in every cell its box touches: one from x = 3.5 to 4.5 falls into
            // columns 14 and 15. Cells are stored row by row, and the index i stands for the same
            // shape in _shapes and _bounds.
            for (int z = CellOf(bounds.min.z); z <= CellOf(bounds.max.z); ++z) {
                for (int x = CellOf(bounds.min.x); x <= CellOf(bounds.max.x); ++x)
                    _cells[static_cast<std::size_t>(z * Cells + x)].push_back(static_cast<int>(i));
            }
        }
    }

    // A shape listed in several cells may be tested more than once, which is harmless for a yes/no
    // answer but would spoil a count. A probe of radius 2 is as wide as a cell, so it looks into
    // two columns and two rows.
    bool Any(const Engine::SphereShape& sphere) const {
        const Bounds reach{sphere.center - sphere.radius, sphere.center + sphere.radius};
        for (int z = CellOf(reach.min.z); z <= CellOf(reach.max.z); ++z) {
            for (int x = CellOf(reach.min.x); x <= CellOf(reach.max.x); ++x) {
                for (const int i : _cells[static_cast<std::size_t>(z * Cells + x)]) {
                    const auto index = static_cast<std::size_t>(i);
                    // The cells ignore height, so the box test also sorts out shapes above or
                    // below the sphere before the exact test.
                    if (_bounds[index].Meets(reach) && SphereMeets(sphere, _shapes[index])) return true;
                }
            }
        }
        return false;
    }

private:
    static int CellOf(float coordinate) {
        // Coordinate 0 gives 56 / 4 = cell 14. Anything outside the grid is put into the edge
        // cell, for shapes and probes alike, so the index stays in range and overlapping ones
        // still share a cell.
        return std::clamp(static_cast<int>(std::floor((coordinate - Origin) / Cell)), 0, Cells - 1);
    }

    std::vector<Engine::ColliderShape> _shapes;
    std::vector<Bounds> _bounds;
    std::vector<std::vector<int>> _cells;
};

void CheckSphereGridFloor(benchmark::State& state) {
    QueryField field;
    const UniformGrid grid(field.Shapes());
    std::size_t hits = 0;
    for (auto _ : state) {
        for (const glm::vec3& probe : field.probes) hits += grid.Any({probe, 2.0f}) ? 1 : 0;
    }
    ReportHits(state, field, hits);
}

BENCHMARK(CheckSphereGridFloor)->Unit(benchmark::kMicrosecond);

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(btVector3(bounds.min.x, bounds.min.y, bounds.min.z),
                                btVector3(bounds.max.x, bounds.max.y, bounds.max.z));
}

// Bullet's tree of the shapes' boxes, balanced, asked through its own query.
class BulletTree {
public:
    explicit BulletTree(std::vector<Engine::ColliderShape> shapes) : _shapes(std::move(shapes)) {
        // The leaves hold pointers into _shapes, so the vector must not grow or be replaced while
        // the tree is in use.
        for (Engine::ColliderShape& shape : _shapes) _tree.insert(VolumeOf(*BoundsOf(shape)), &shape);
        // Rebuilds the tree from all its leaves, so its form does not depend on the order of
        // insertion.
        _tree.optimizeTopDown();
    }

    bool Any(const Engine::SphereShape& sphere) const {
        // Bullet calls Process for each leaf whose box meets the volume and offers no way to stop
        // the walk. After the first hit the flag only saves the exact tests; the rest of the tree
        // is still visited.
        struct FirstHit final : btDbvt::ICollide {
            const Engine::SphereShape* sphere = nullptr;
            bool found = false;
            void Process(const btDbvtNode* leaf) override {
                if (!found)
                    found = SphereMeets(*sphere, *static_cast<const Engine::ColliderShape*>(leaf->data));
            }
        } hit;
        // A local class cannot use the parameter of the enclosing function, so the sphere is
        // handed over by pointer before the query starts.
        hit.sphere = &sphere;
        _tree.collideTV(_tree.m_root,
                        VolumeOf({sphere.center - sphere.radius, sphere.center + sphere.radius}), hit);
        return hit.found;
    }

private:
    std::vector<Engine::ColliderShape> _shapes;
    btDbvt _tree;
};

void CheckSphereBulletFloor(benchmark::State& state) {
    QueryField field;
    // Built before the loop, so that only the queries are timed and not the building of the tree.
    const BulletTree tree(field.Shapes());
    std::size_t hits = 0;
    for (auto _ : state) {
        for (const glm::vec3& probe : field.probes) hits += tree.Any({probe, 2.0f}) ? 1 : 0;
    }
    ReportHits(state, field, hits);
}

BENCHMARK(CheckSphereBulletFloor)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
