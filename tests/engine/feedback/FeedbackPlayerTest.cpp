// The player: delays on each effect's own clock, stopping, the trace, and effects whose objects are gone.

#include "engine/feedback/CameraShake.h"
#include "engine/feedback/ParticleEffect.h"
#include "engine/feedback/ScalePunch.h"
#include "engine/feedback/ScreenFlash.h"
#include "engine/feedback/SoundEffect.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/trace/Trace.h"
#include "engine/ui/Image.h"
#include "tests/engine/feedback/FeedbackFixture.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using Engine::ParticleEffect;
using Engine::ParticleEffectSettings;
using Fendra::Testing::Exactly;
using ::testing::IsEmpty;

class FeedbackPlayerTest : public Fendra::Testing::FeedbackFixture {
protected:
    // A burst of `count` long-lived particles, so that the count alive tells which bursts have come out.
    Engine::FeedbackEffect& AddBurst(int count, float delay) {
        // The callers use counts of 1, 10 and 100, so the digits of the total show which bursts
        // came out: 11 means the first two and not the third. The 100 s lifetime outlasts these
        // tests, so no particle dies and lowers the sum.
        Engine::ParticleBurst burst;
        burst.count = count;
        burst.lifetime = 100.0f;
        return player->Add<ParticleEffect>(ParticleEffectSettings{.system = sparks, .burst = burst})
            .SetDelay(delay);
    }
};

// Delays of 0.25 s and 0.5 s are two and four frames. The count therefore stays at 1 after the
// first frame, reaches 11 on the second and 111 on the fourth. The player is finished by then
// although the particles live on: an emitted burst does not keep it playing.
TEST_F(FeedbackPlayerTest, EachEffectBeginsAfterItsOwnDelay) {
    AddBurst(1, 0.0f);
    AddBurst(10, 0.25f);
    AddBurst(100, 0.5f);
    player->Play();
    EXPECT_EQ(sparks->AliveCount(), 1) << "no delay: at once";
    RunFrames(1, FrameStep);
    EXPECT_EQ(sparks->AliveCount(), 1);
    RunFrames(1, FrameStep);
    EXPECT_EQ(sparks->AliveCount(), 11);
    EXPECT_TRUE(player->IsPlaying());
    RunFrames(2, FrameStep);
    EXPECT_EQ(sparks->AliveCount(), 111);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(FeedbackPlayerTest, APausedGameHoldsEffectsOnItsClockAndNotThoseInRealTime) {
    AddBurst(1, 0.25f);
    AddBurst(10, 0.25f).SetFollowsTimeScale(false);
    auto& flash = player->Add<Engine::ScreenFlash>(Engine::ScreenFlashSettings{.duration = 0.5f});
    Engine::Time::SetTimeScale(0.0f);
    player->Play();
    Advance(1.0);
    EXPECT_EQ(sparks->AliveCount(), 10);
    EXPECT_FLOAT_EQ(flash.FlashImage()->Color().a, 0.6f) << "the flash waits at its start";
    EXPECT_TRUE(player->IsPlaying());

    Engine::Time::SetTimeScale(1.0f);
    Advance(0.25);
    EXPECT_EQ(sparks->AliveCount(), 11);
    EXPECT_FLOAT_EQ(flash.FlashImage()->Color().a, 0.3f);
    Advance(0.25);
    EXPECT_FALSE(player->IsPlaying());
}

// One frame in, the flash has begun and the burst still has 0.125 s to wait, so a single Stop
// meets both states. The second that follows is well past the delay and would reveal a burst that
// was merely postponed.
TEST_F(FeedbackPlayerTest, StoppingEndsWhatRunsAndCancelsWhatWaits) {
    auto& flash = player->Add<Engine::ScreenFlash>();
    AddBurst(10, 0.25f);
    player->Play();
    RunFrames(1, FrameStep);
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(flash.FlashImage()->Enabled());
    Advance(1.0);
    EXPECT_EQ(sparks->AliveCount(), 0);
}

// The second burst has no delay, so it would show up at once if it joined the running play. The
// next play emits both: 1 from before plus 1 plus 10 makes 12.
TEST_F(FeedbackPlayerTest, EffectsAddedWhilePlayingJoinTheNextPlay) {
    AddBurst(1, 0.0f);
    player->Play();
    AddBurst(10, 0.0f);
    Advance(0.5);
    EXPECT_EQ(sparks->AliveCount(), 1);
    player->Play();
    EXPECT_EQ(sparks->AliveCount(), 12);
}

TEST_F(FeedbackPlayerTest, EveryPlayIsTracedAndADisabledPlayerPlaysNothing) {
    // Declared before the writer, so the writer is destroyed first and the folder after it.
    const Fendra::Testing::TempFolder folder;
    Engine::TraceOpenResult opened = Engine::TraceWriter::Open(folder / "run.trace");
    ASSERT_TRUE(opened.writer);
    Engine::Trace::Install(opened.writer.get());
    Engine::CaptureLogSink log;
    AddBurst(1, 0.0f);
    player->Play();
    player->Play({0.0f, 1.0f, 0.0f});
    player->SetEnabled(false);
    // Adds neither a particle nor a trace line, which is why both counts below are 2 after three
    // calls; what it leaves is the log message.
    player->Play();
    Engine::Trace::Uninstall();

    EXPECT_EQ(sparks->AliveCount(), 2);
    EXPECT_TRUE(log.Contains(
        "Feedback not played: the FeedbackPlayer on 'Hit Feedback' is disabled or its object inactive"));
    // The writer is still alive here, so this relies on the lines having reached the file by now.
    std::ifstream file(folder / "run.trace");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(file, line);) {
        nlohmann::json entry = nlohmann::json::parse(line);
        // Entries of other types may share the trace, so the feedback ones are picked out before
        // counting.
        if (entry["type"] == "feedback") lines.push_back(entry);
    }
    ASSERT_EQ(lines.size(), 2u);
    for (const nlohmann::json& line : lines) EXPECT_EQ(line["object"], "Hit Feedback");
}

TEST_F(FeedbackPlayerTest, EffectsWhoseObjectsAreGoneDoNothing) {
    Engine::GameObject& hud = runtime.Scenes().ActiveScene()->CreateGameObject("Hud");
    auto& image = hud.AddComponent<Engine::Image>();
    player->Add<Engine::CameraShake>();
    player->Add<Engine::ScreenFlash>(Engine::ScreenFlashSettings{.image = &image});
    player->Add<Engine::ScalePunch>(Engine::ScalePunchSettings{.target = fighter});
    player->Add<Engine::SoundEffect>(Engine::SoundEffectSettings{.source = speaker, .clip = hit.get()});
    AddBurst(5, 0.0f);
    // The last object carries both the sparks and the speaker, so four destructions take away what
    // all five effects act on.
    for (Engine::GameObject* gone : {&camera->GetGameObject(), fighter, &hud, &sparks->GetGameObject()})
        Engine::Destroy(*gone);
    RunFrames(1, FrameStep);

    player->Play();
    Advance(1.0);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THAT(device.Played(), IsEmpty());
    // The flash must not make an overlay of its own to replace the image that went with the Hud.
    EXPECT_EQ(player->GetGameObject().ChildCount(), 0u);
    EXPECT_TRUE(Exactly(player->GetTransform().LocalScale(), glm::vec3(1.0f)))
        << "nothing punched in place of the fighter";
}

TEST_F(FeedbackPlayerTest, AnObjectGoingMidwayEndsItsEffectQuietly) {
    player->Add<Engine::CameraShake>();
    player->Add<Engine::ScalePunch>(Engine::ScalePunchSettings{.target = fighter});
    player->Play();
    RunFrames(1, FrameStep);
    // The fixture's camera and fighter pointers are not cleared by this, so nothing after these
    // two lines may use them.
    Engine::Destroy(camera->GetGameObject());
    Engine::Destroy(*fighter);
    Advance(1.0);
    EXPECT_FALSE(player->IsPlaying());
}

} // namespace
