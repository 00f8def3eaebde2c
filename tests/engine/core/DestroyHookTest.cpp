// What keeps records about objects learns of their end through their destroy hook, with the number it
// left on them, so that it can drop those records before the object is gone.

#include "tests/support/RuntimeFixture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Hooks objects and components, destroys them, and checks which marks the hook was told and when.
// Hook, Move and Unhook open the base class's SetHook and SetMark to the tests, and told gathers
// the marks in the order the calls arrive. Destroy just asks for the end, so a frame has to run
// before told is read.
class RecordingHook : public Engine::DestroyHook {
public:
    void Hook(Engine::Object& object, std::uint32_t mark) { SetHook(object, this, mark); }
    void Move(Engine::Object& object, std::uint32_t mark) { SetMark(object, mark); }
    void Unhook(Engine::Object& object) { SetHook(object, nullptr); }

    std::vector<std::uint32_t> told;

private:
    void OnObjectDestroyed(Engine::Object& object) override {
        // The hook and the mark can still be read from the object during this call, which is how
        // the hook knows which record to drop.
        EXPECT_EQ(HookOf(object), this) << "the object is still hooked while the hook hears of it";
        told.push_back(MarkOf(object));
    }
};

class DestroyHookTest : public Fendra::Testing::RuntimeFixture {
protected:
    RecordingHook hook;
};

TEST_F(DestroyHookTest, AHookedObjectTellsItsHookItsLatestMarkWhenItGoesAtTheEndOfTheFrame) {
    Engine::GameObject* doomed = nullptr;
    Engine::GameObject* unhooked = nullptr;
    LoadScene("Arena", [&](Engine::Scene& scene) {
        doomed = &scene.CreateGameObject("doomed");
        unhooked = &scene.CreateGameObject("unhooked");
    });
    hook.Hook(*doomed, 1);
    // Move changes the mark and leaves the hook in place, so 7 is told and the earlier 1 is not.
    hook.Move(*doomed, 7);
    hook.Hook(*unhooked, 9);
    // Once unhooked, the object goes silently, and its 9 must not turn up in told.
    hook.Unhook(*unhooked);

    Engine::Destroy(*doomed);
    Engine::Destroy(*unhooked);
    EXPECT_TRUE(hook.told.empty()) << "destroys wait for the end of the frame";
    RunFrames(1);
    EXPECT_EQ(hook.told, std::vector<std::uint32_t>{7});
}

TEST_F(DestroyHookTest, AHookedComponentTellsItsHookWhenItsObjectGoes) {
    Engine::GameObject* owner = nullptr;
    LoadScene("Arena", [&](Engine::Scene& scene) {
        owner = &scene.CreateGameObject("owner");
        owner->AddComponent<Engine::Component>();
    });
    // The hook sits on the component while the destroy below names its owner, so the call shows
    // that components end along with their object.
    hook.Hook(*owner->GetComponent<Engine::Component>(), 4);

    Engine::Destroy(*owner);
    RunFrames(1);
    EXPECT_EQ(hook.told, std::vector<std::uint32_t>{4});
}

} // namespace
