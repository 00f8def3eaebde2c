// The renderer's toon look read back from the screen: the two-tone light, the ink outlines, the sky's
// gradient, the blend modes and what a frame counts.

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/backend/window/WindowTestSupport.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

namespace {

using Engine::PrimitiveShape;
using Engine::Backend::Image;

// Draws small scenes and reads the look back from single pixels, pixel counts and the renderer's
// own tallies. Stage loads a scene with a camera and a sun and lets the test add its objects;
// DrawScene then gathers and draws whatever state the scene is in. Most tests keep pointers into
// the scene, change a material, the light or the camera between draws and compare the images.
// Stage must therefore run before DrawScene or any use of the camera and light. Brightness sums
// the three channels, so it runs from 0 to 765.
int Brightness(glm::u8vec3 pixel) { return pixel.r + pixel.g + pixel.b; }

class ToonLookTest : public Fendra::Testing::WindowFixture {
protected:
    // A camera 5 in front of the origin looking at it, over a white sky, and the sun from behind it.
    Engine::Camera* camera = nullptr;
    // Both pointers are null until Stage sets them and point to components that the scene holds.
    Engine::Light* light = nullptr;

    // The camera and sun exist before build runs, so a test's own callback may already use them.
    Engine::Scene& Stage(const std::string& name, const std::function<void(Engine::Scene&)>& build) {
        return LoadScene(name, [&](Engine::Scene& scene) {
            Engine::GameObject& eye = scene.CreateGameObject("Camera");
            eye.GetTransform().SetPosition({0, 0, -5});
            camera = &eye.AddComponent<Engine::Camera>();
            camera->SetClearColor({1, 1, 1, 1});
            Engine::GameObject& sun = scene.CreateGameObject("Sun");
            sun.GetTransform().SetPosition({0, 2, -5});
            sun.GetTransform().LookAt({0, 0, 0});
            light = &sun.AddComponent<Engine::Light>();
            build(scene);
        });
    }

    // Gathers the view afresh on each call, which is how changes made through kept pointers reach
    // the next image.
    Image DrawScene() {
        Engine::RenderView view;
        Engine::GatherRenderView(runtime.Scenes(), view);
        return Draw(view);
    }
};

TEST_F(ToonLookTest, ASurfaceFacingTheSunIsLitAndOneTurnedAwayIsInTheShadeTone) {
    Engine::MeshRenderer* floor = nullptr;
    Stage("Floor", [&](Engine::Scene& scene) {
        floor = &scene.CreateGameObject("Floor").AddComponent<Engine::MeshRenderer>(PrimitiveShape::Cylinder);
        floor->GetTransform().SetPosition({0, -1.15f, 0});
        floor->GetTransform().SetLocalScale({9, 0.15f, 9});
        // Without rim and highlight, only the light's two tones can make the difference measured
        // below.
        floor->GetMaterial().rim = 0;
        floor->GetMaterial().specular = 0;
        floor->GetMaterial().color = {0.8f, 0.8f, 0.8f};
    });
    // Close above the wide floor, so that its triangles run on past the camera and have to be
    // clipped.
    camera->GetTransform().SetPosition({0, 0.6f, -1.2f});
    camera->GetTransform().LookAt({0, -1, 1});
    const glm::ivec2 size = window->DrawableSize();
    const Image lit = DrawScene();
    // Aimed straight up from where it stands, the light now travels away from the floor's upper
    // side, which falls into the shade tone.
    light->GetTransform().LookAt(light->GetTransform().Position() + glm::vec3(0, 1, 0));
    const Image shaded = DrawScene();
    // The middle of the view, and the bottom row, where the floor's triangles reach behind the camera.
    for (const glm::ivec2 pixel :
         {size / 2, glm::ivec2(2, 1), glm::ivec2(size.x / 2, 1), glm::ivec2(size.x - 3, 1)}) {
        // The margin of 150 over three channels is an average of 50 in each.
        EXPECT_GT(Brightness(lit.At(pixel.x, pixel.y)), Brightness(shaded.At(pixel.x, pixel.y)) + 150)
            << pixel.x << ", " << pixel.y;
    }
}

// A matte face is lit at its corners and one with a rim or a highlight at every pixel; on a flat face,
// with neither showing, the two agree, in the sun and in the shade.
TEST_F(ToonLookTest, AFlatFaceLooksTheSameLitAtItsCornersAsAtEveryPixel) {
    Engine::MeshRenderer* board = nullptr;
    Stage("Board", [&](Engine::Scene& scene) {
        board = &scene.CreateGameObject("Board").AddComponent<Engine::MeshRenderer>(PrimitiveShape::Box);
        board->GetTransform().SetLocalScale({3, 3, 0.1f});
        board->GetMaterial().color = {0.8f, 0.5f, 0.3f};
        // No ink, so that the board's own surface is all there is to compare.
        board->GetMaterial().outline = 0.0f;
    });
    const glm::ivec2 centre = window->DrawableSize() / 2;
    // The first place is on the camera's side and lights the face in view; the second is behind
    // the board and leaves that face in shade.
    for (const glm::vec3 sunAt : {glm::vec3(0, 2, -5), glm::vec3(0, 2, 5)}) {
        light->GetTransform().SetPosition(sunAt);
        light->GetTransform().LookAt({0, 0, 0});
        // Sets both values every time, so that nothing is left over from the previous combination.
        const auto drawn = [&](float rim, float specular) {
            board->GetMaterial().rim = rim;
            board->GetMaterial().specular = specular;
            return DrawScene().At(centre.x, centre.y);
        };
        const glm::u8vec3 corners = drawn(0.0f, 0.0f);
        // One millionth is not zero, so it selects the lighting at every pixel, yet it adds far
        // less than one step of 255 to the colour.
        for (const auto& [rim, specular] :
             {std::pair(1e-6f, 0.0f), std::pair(0.0f, 1e-6f), std::pair(1e-6f, 1e-6f)}) {
            const glm::u8vec3 pixels = drawn(rim, specular);
            for (int channel = 0; channel < 3; ++channel) {
                // One step of difference is allowed for rounding along the two ways of lighting.
                EXPECT_NEAR(pixels[channel], corners[channel], 1)
                    << "rim " << rim << ", highlight " << specular;
            }
        }
    }
}

// A lit ball ringed by ink, its hull a few pixels wider; with the outline off, or unlit, no ring.
TEST_F(ToonLookTest, LitMeshesGetAnInkOutlineAsWideAsTheirMaterialAsks) {
    Engine::MeshRenderer* ball = nullptr;
    Stage("Ball", [&](Engine::Scene& scene) {
        ball = &scene.CreateGameObject("Ball").AddComponent<Engine::MeshRenderer>(PrimitiveShape::Sphere);
        ball->GetMaterial().color = {0.9f, 0.9f, 0.2f};
        ball->GetMaterial().outline = 0.02f;
    });
    // Counts pixels below 150 of 765. The white sky is at 765, and the ball's plain colour sums to
    // about 510, so mostly ink falls under the limit.
    const auto dark = [](const Image& image) {
        int count = 0;
        for (int y = 0; y < image.size.y; ++y) {
            for (int x = 0; x < image.size.x; ++x) count += Brightness(image.At(x, y)) < 150;
        }
        return count;
    };
    const int inked = dark(DrawScene());
    ball->GetMaterial().outline = 0.0f;
    // Drawn without ink to count the dark pixels that are not part of the ring; the subtraction
    // below removes them.
    const int plain = dark(DrawScene());
    // A ring of 0.02 of the screen's height about a ball of 0.5 seen from 5 away.
    const float radius = 0.5f * 160.0f / std::tan(glm::radians(30.0f)) / std::sqrt(25.0f - 0.25f);
    // The radius above is that of a sphere's silhouette, r / sqrt(d * d - r * r), scaled by half
    // the screen's height over the tangent of half the view angle: about 27.9 pixels. At a height
    // of 320 the ink is 6.4 wide.
    const float width = 0.02f * static_cast<float>(window->DrawableSize().y);
    // The area between two circles: with radii of about 27.9 and 34.3 it is near 1250 pixels, so
    // the tolerance of a fifth allows some 250 either way.
    const float ring = glm::pi<float>() * ((radius + width) * (radius + width) - radius * radius);
    EXPECT_NEAR(static_cast<float>(inked - plain), ring, ring * 0.2f);
    // The width is set again first, so that only the unlit shading can be what keeps the ink away.
    ball->GetMaterial().outline = 0.02f;
    ball->GetMaterial().shading = Engine::Shading::Unlit;
    EXPECT_EQ(dark(DrawScene()), 0) << "unlit things glow and are never inked";
}

TEST_F(ToonLookTest, TheSkyDeepensFromTheClearColourAtTheHorizonToTheZenithAndMeshesHideIt) {
    Stage("Sky", [&](Engine::Scene& scene) {
        scene.CreateGameObject("Box").AddComponent<Engine::MeshRenderer>(PrimitiveShape::Box);
    });
    const glm::ivec2 size = window->DrawableSize();
    // Taken under the plain white sky, as the reference that the box must still match once the
    // gradient is drawn.
    const glm::u8vec3 box = DrawScene().At(size.x / 2, size.y / 2);
    camera->SetClearColor({0.6f, 0.8f, 1.0f, 1.0f});
    camera->SetZenithColor({0.0f, 0.2f, 0.6f, 1.0f});
    const Image sky = DrawScene();
    EXPECT_EQ(sky.At(size.x / 2, size.y / 2), box) << "the box in front of the sky";
    // 0.6 * 255 = 153. The camera looks level, so the horizon is at half the height and this pixel
    // near the bottom is below it.
    EXPECT_NEAR(sky.At(2, 2).r, 153, 2) << "below the horizon, the clear colour";
    // Two pixels above the horizon the gradient has already begun, hence the wider tolerance.
    EXPECT_NEAR(sky.At(2, size.y / 2 + 2).r, 153, 20) << "at the horizon, nearly the clear colour";
    const glm::u8vec3 top = sky.At(2, size.y - 2);
    EXPECT_LT(top.r, 100) << "higher up, deeper";
    // Green falls from 0.8 at the horizon to 0.2 at the zenith, so the top must have less of it
    // than the point at three quarters of the height.
    EXPECT_LT(top.g, sky.At(2, size.y * 3 / 4).g) << "and deepening all the way";
}

// The grid is 4 by 16 cells of two triangles; a cell all below the horizon is left to the clear colour.
TEST_F(ToonLookTest, OnlyTheSkyAboveTheHorizonIsDrawnAndBelowItTheClearColourShows) {
    // Nothing is added to the scene, so every triangle counted below belongs to the sky.
    Stage("Sky", [](Engine::Scene&) {});
    camera->SetClearColor({0.6f, 0.8f, 1.0f, 1.0f});
    camera->SetZenithColor({0.0f, 0.2f, 0.6f, 1.0f});
    const glm::vec3 eye = camera->GetTransform().Position();
    const auto skyTriangles = [&](const glm::vec3& towards) {
        // Relative to the eye, so the argument is a direction. The small z in the steep views
        // keeps them off the exact vertical, where the up direction would not settle the camera's
        // roll.
        camera->GetTransform().LookAt(eye + towards);
        const Image image = DrawScene();
        // The counts are those of the last frame, so they are read after the draw.
        return std::make_pair(renderer->LastFrameCounts().triangles, image);
    };
    const auto [level, levelImage] = skyTriangles({0, 0, 1});
    EXPECT_GT(level, 0);
    // The full grid is 2 * 4 * 16 = 128 triangles; a level view has the horizon across it and must
    // leave some out.
    EXPECT_LT(level, 2 * 4 * 16);
    EXPECT_EQ(skyTriangles({0, 1, 0.01f}).first, 2 * 4 * 16) << "looking up, the sky fills the screen";
    const auto [down, downImage] = skyTriangles({0, -1, 0.01f});
    EXPECT_EQ(down, 0);
    const glm::ivec2 size = window->DrawableSize();
    for (const glm::ivec2 pixel : {glm::ivec2(2, 2), size / 2, size - 3}) {
        // The clear colour {0.6, 0.8, 1.0} times 255, compared exactly, since no gradient is drawn
        // over it.
        EXPECT_EQ(downImage.At(pixel.x, pixel.y), glm::u8vec3(153, 204, 255)) << pixel.x << ", " << pixel.y;
        EXPECT_EQ(downImage.At(pixel.x, pixel.y), levelImage.At(2, 2)) << "below the horizon, as drawn";
    }
}

TEST_F(ToonLookTest, AdditiveParticlesBrightenWhatIsBehindThemAndAlphaOnesCoverIt) {
    Engine::ParticleSystem* particles = nullptr;
    Stage("Sparks", [&](Engine::Scene& scene) {
        Engine::Material red;
        red.color = {1, 0, 0};
        red.shading = Engine::Shading::Unlit;
        Engine::GameObject& wall = scene.CreateGameObject("Wall");
        // Behind the origin as the camera sees it, so the spark is drawn in front of the wall.
        wall.GetTransform().SetPosition({0, 0, 2});
        wall.GetTransform().SetLocalScale({10, 10, 0.1f});
        wall.AddComponent<Engine::MeshRenderer>(PrimitiveShape::Box, red);
        particles = &scene.CreateGameObject("Effects").AddComponent<Engine::ParticleSystem>();
    });
    const glm::ivec2 centre = window->DrawableSize() / 2;
    const auto spark = [&](Engine::BlendMode blend) {
        // Ten seconds pass first so that the spark of the previous call can die out; one left over
        // would mix into the next picture.
        particles->Simulate(10.0f);
        // With no speed and no gravity the single spark stays at the centre, where the pixel is
        // read.
        particles->Emit(
            {.count = 1, .color = {0, 1, 0, 1}, .speed = 0, .gravity = 0, .size = 1, .blend = blend});
        return DrawScene().At(centre.x, centre.y);
    };
    const glm::u8vec3 added = spark(Engine::BlendMode::Additive);
    EXPECT_GT(added.r, 240);
    EXPECT_GT(added.g, 240) << "red and green add up to yellow";
    // Covering replaces the wall's red with green, where adding kept both.
    const glm::u8vec3 mixed = spark(Engine::BlendMode::Alpha);
    EXPECT_LT(mixed.r, 15);
    EXPECT_GT(mixed.g, 240);
}

TEST_F(ToonLookTest, BlendedMeshesShowWhatIsBehindThem) {
    Engine::MeshRenderer* glow = nullptr;
    Stage("Glow", [&](Engine::Scene& scene) {
        Engine::Material blue;
        blue.color = {0, 0, 1};
        blue.shading = Engine::Shading::Unlit;
        Engine::GameObject& wall = scene.CreateGameObject("Wall");
        wall.GetTransform().SetPosition({0, 0, 2});
        wall.GetTransform().SetLocalScale({10, 10, 0.1f});
        wall.AddComponent<Engine::MeshRenderer>(PrimitiveShape::Box, blue);
        Engine::Material red;
        red.color = {1, 0, 0};
        red.shading = Engine::Shading::Unlit;
        red.blend = Engine::BlendMode::Additive;
        red.opacity = 0.5f;
        glow =
            &scene.CreateGameObject("Glow").AddComponent<Engine::MeshRenderer>(PrimitiveShape::Sphere, red);
    });
    const glm::ivec2 centre = window->DrawableSize() / 2;
    const glm::u8vec3 added = DrawScene().At(centre.x, centre.y);
    // Half of 255 is 127.5. Adding leaves the wall's blue whole, which gives about (128, 0, 255).
    EXPECT_NEAR(added.r, 128, 2);
    EXPECT_EQ(added.b, 255);
    glow->GetMaterial().blend = Engine::BlendMode::Alpha;
    const glm::u8vec3 mixed = DrawScene().At(centre.x, centre.y);
    EXPECT_NEAR(mixed.r, 128, 2);
    // Alpha blending also takes half of the wall away, so blue drops from 255 to about 128 while
    // red stays the same.
    EXPECT_NEAR(mixed.b, 128, 2);
}

// Boxes of one kind in one band of distance are one draw; their outlines another.
TEST_F(ToonLookTest, TheRendererCountsAFramesDrawsAndTriangles) {
    std::vector<Engine::MeshRenderer*> boxes;
    Stage("Boxes", [&](Engine::Scene& scene) {
        for (const float x : {-1.0f, 0.0f, 1.0f}) {
            Engine::GameObject& object = scene.CreateGameObject("Box");
            object.GetTransform().SetPosition({x, 0, 0});
            object.GetTransform().SetLocalScale(glm::vec3(0.5f));
            boxes.push_back(&object.AddComponent<Engine::MeshRenderer>(PrimitiveShape::Box));
        }
    });
    DrawScene();
    EXPECT_EQ(renderer->LastFrameCounts().draws, 2);
    // Three boxes of 12 triangles, drawn once for themselves and once for their outlines: 72. The
    // total leaves no room for sky triangles, so the plain white sky adds none.
    EXPECT_EQ(renderer->LastFrameCounts().triangles, 2 * 3 * 12);
    for (Engine::MeshRenderer* box : boxes) box->GetMaterial().outline = 0.0f;
    // Rim and highlight must both be zero for the matte shader; the other two boxes keep theirs.
    boxes[0]->GetMaterial().rim = 0.0f;
    boxes[0]->GetMaterial().specular = 0.0f;
    DrawScene();
    // With the outlines off, the two draws are now the matte box and the remaining pair.
    EXPECT_EQ(renderer->LastFrameCounts().draws, 2) << "the matte box has a shader of its own";
    EXPECT_EQ(renderer->LastFrameCounts().triangles, 3 * 12);
}

} // namespace
