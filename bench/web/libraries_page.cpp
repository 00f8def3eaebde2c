// The floor's page with the libraries the game links besides SDL2 and WebGL, for the size of the
// download they bring (bench/browser_bench.sh): beside bench/web/empty_page.cpp, a start-up that opens
// a SQLite store in memory and writes and reads it, steps a Bullet world of a sphere falling onto a
// box, and opens an OpenAL context, so that the linker keeps what the game's use of them keeps.

#include <AL/alc.h>
#include <btBulletDynamicsCommon.h>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

namespace {

int StoredValue() {
    sqlite3* store = nullptr;
    if (sqlite3_open(":memory:", &store) != SQLITE_OK) return -1;
    sqlite3_exec(store, "CREATE TABLE items (key TEXT PRIMARY KEY, value INTEGER)", nullptr, nullptr,
                 nullptr);
    sqlite3_exec(store, "INSERT INTO items VALUES ('coins', 7)", nullptr, nullptr, nullptr);
    sqlite3_stmt* read = nullptr;
    int value = -1;
    if (sqlite3_prepare_v2(store, "SELECT value FROM items WHERE key = ?", -1, &read, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(read, 1, "coins", -1, SQLITE_STATIC);
        if (sqlite3_step(read) == SQLITE_ROW) value = sqlite3_column_int(read, 0);
    }
    sqlite3_finalize(read);
    sqlite3_close(store);
    return value;
}

float FallenHeight() {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    btBoxShape groundShape(btVector3(5.0f, 0.5f, 5.0f));
    btDefaultMotionState groundMotion(btTransform(btQuaternion::getIdentity(), btVector3(0.0f, -0.5f, 0.0f)));
    btRigidBody ground(btRigidBody::btRigidBodyConstructionInfo(0.0f, &groundMotion, &groundShape));
    btSphereShape ballShape(0.5f);
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    ballShape.calculateLocalInertia(1.0f, inertia);
    btDefaultMotionState ballMotion(btTransform(btQuaternion::getIdentity(), btVector3(0.0f, 3.0f, 0.0f)));
    btRigidBody ball(btRigidBody::btRigidBodyConstructionInfo(1.0f, &ballMotion, &ballShape, inertia));
    world.addRigidBody(&ground);
    world.addRigidBody(&ball);
    for (int step = 0; step < 60; ++step) world.stepSimulation(1.0f / 60.0f);
    world.removeRigidBody(&ball);
    world.removeRigidBody(&ground);
    return ball.getCenterOfMassPosition().y();
}

bool OpensSound() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return false;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return context != nullptr;
}

// Runs before the empty page's main(), which knows nothing of it.
const bool UsedLibraries = [] {
    std::printf("libraries_page: stored %d, the ball at %.2f m, sound %s\n", StoredValue(), FallenHeight(),
                OpensSound() ? "on" : "off");
    return true;
}();

} // namespace
