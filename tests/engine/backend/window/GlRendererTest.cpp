// What the renderer puts on the screen, read back pixel by pixel.

#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/DamageNumbers.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/backend/window/WindowTestSupport.h"
#include "tests/support/TempFolder.h"

#include <glm/gtc/constants.hpp>
#include <gmock/gmock.h>
#include <stb_image.h>

namespace {

using Engine::CanvasDrawItem;
using Engine::ImageFillMethod;
using Engine::PrimitiveShape;
using Engine::Backend::Image;

// The sum of the channels, from 0 for black to 765 for white.
int Brightness(glm::u8vec3 pixel) { return pixel.r + pixel.g + pixel.b; }

CanvasDrawItem Rectangle(glm::vec2 min, glm::vec2 max, glm::vec4 color, std::string_view sprite = {}) {
    CanvasDrawItem item;
    item.min = min;
    item.max = max;
    // The middle of the rectangle, until a test that rotates the item sets another pivot.
    item.pivot = (min + max) / 2.0f;
    item.color = color;
    item.sprite = sprite;
    return item;
}

// A white rectangle turned into a text item: the rectangle is the box the alignment places the
// words in.
CanvasDrawItem Words(std::string_view text, glm::vec2 min, glm::vec2 max, glm::vec2 alignment) {
    CanvasDrawItem item = Rectangle(min, max, {1, 1, 1, 1});
    item.kind = CanvasDrawItem::Kind::Text;
    item.text = text;
    item.fontSize = 32.0f;
    item.alignment = alignment;
    return item;
}

// The mean x of the pixels that differ from the background, and how many there are.
std::pair<float, int> Ink(const Image& image, glm::u8vec3 background) {
    double sum = 0.0;
    int count = 0;
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            // An exact comparison, so the faintly covered pixels along an edge count as ink too.
            if (image.At(x, y) != background) {
                sum += x;
                ++count;
            }
        }
    }
    // A mean of -1 stands for a picture with no ink and avoids dividing by zero.
    return {count ? static_cast<float>(sum / count) : -1.0f, count};
}

class GlRendererTest : public Fendra::Testing::WindowFixture {
protected:
    static constexpr glm::u8vec3 Red{255, 0, 0};

    // Draws a frame with nothing in it and reads a corner, which gives tests the colour that
    // undrawn pixels have.
    glm::u8vec3 Background() { return Draw({}).At(0, 0); }
};

TEST_F(GlRendererTest, RectanglesLandWhereTheDrawListPutsThemCountedFromTheBottomLeft) {
    const glm::u8vec3 background = Background();
    // The half-transparent blue overlaps the red for x from 40 to 60 and y from 30 to 40. The
    // pixel at (50, 35) shows the blend of the two, the one at (80, 35) blue over bare background.
    const Image image = Draw(
        {}, {Rectangle({10, 20}, {60, 50}, {1, 0, 0, 1}), Rectangle({40, 30}, {100, 40}, {0, 0, 1, 0.5f})});
    ASSERT_EQ(image.size, window->DrawableSize());
    EXPECT_EQ(image.At(20, 25), Red);
    EXPECT_EQ(image.At(20, 55), background) << "above it";
    EXPECT_EQ(image.At(5, 25), background) << "left of it";
    EXPECT_EQ(image.At(20, 15), background) << "below it";
    const glm::u8vec3 blended = image.At(50, 35);
    EXPECT_NEAR(blended.r, 128, 2) << "half the blue over the red";
    EXPECT_NEAR(blended.b, 128, 2);
    const glm::u8vec3 overBackground = image.At(80, 35);
    // At half opacity the result is the average of the blue and what was there before.
    EXPECT_NEAR(overBackground.b, (255 + background.b) / 2, 2);
}

TEST_F(GlRendererTest, CirclesAndRoundedCornersAreCutOutWithSoftEdges) {
    const glm::u8vec3 background = Background();
    const Image image = Draw({}, {Rectangle({20, 20}, {120, 120}, {1, 0, 0, 1}, "Circle"),
                                  Rectangle({20, 200}, {220, 280}, {1, 0, 0, 1}, "Rounded")});
    EXPECT_EQ(image.At(70, 70), Red) << "the circle's centre";
    EXPECT_EQ(image.At(70, 21), Red) << "the middle of its edge";
    // The circle has radius 50 about (70, 70), and this pixel is some 68 away from that centre.
    EXPECT_EQ(image.At(22, 22), background) << "its bounding box's corner";
    int partial = 0;
    // Row 30 lies 40 below the centre and so cuts the circle near x = 40 and x = 100. One partly
    // covered pixel at either crossing makes the two asked for.
    for (int x = 20; x < 120; ++x) partial += image.At(x, 30).r > 20 && image.At(x, 30).r < 235;
    EXPECT_GE(partial, 2) << "the edge fades over a pixel instead of stepping";

    EXPECT_EQ(image.At(21, 201), background) << "the rounded corner";
    EXPECT_EQ(image.At(21, 240), Red) << "the straight side";
    EXPECT_EQ(image.At(120, 279), Red);
}

TEST_F(GlRendererTest, FillsCutAcrossUpwardsAndClockwiseFromTheTop) {
    const glm::u8vec3 background = Background();
    const auto filled = [](glm::vec2 min, ImageFillMethod method, float amount) {
        CanvasDrawItem item = Rectangle(min, min + glm::vec2(100, 100), {1, 0, 0, 1});
        item.fillMethod = method;
        item.fillAmount = amount;
        return item;
    };
    const Image image = Draw({}, {filled({10, 10}, ImageFillMethod::Horizontal, 0.5f),
                                  filled({130, 10}, ImageFillMethod::Vertical, 0.25f),
                                  filled({10, 150}, ImageFillMethod::Radial360, 0.25f),
                                  filled({130, 150}, ImageFillMethod::Radial360, 0.0f)});
    // Half of a horizontal fill from x = 10 reaches to 60, so 30 is inside and 90 is not.
    EXPECT_EQ(image.At(30, 60), Red);
    EXPECT_EQ(image.At(90, 60), background);
    // A quarter of a vertical fill covers y from 10 to 35, counted from the bottom.
    EXPECT_EQ(image.At(180, 20), Red);
    EXPECT_EQ(image.At(180, 60), background);
    // The radial fill turns about (60, 200), and a quarter of it is the upper right part. The two
    // pixels after this one lie in the upper left and the lower right.
    EXPECT_EQ(image.At(80, 220), Red) << "the quarter right of twelve o'clock";
    EXPECT_EQ(image.At(40, 220), background);
    EXPECT_EQ(image.At(80, 180), background);
    EXPECT_EQ(image.At(180, 200), background) << "nothing filled";
}

TEST_F(GlRendererTest, RotationTurnsAnElementCounterClockwiseAboutItsPivot) {
    const glm::u8vec3 background = Background();
    // A bar pointing right from its pivot.
    CanvasDrawItem bar = Rectangle({100, 95}, {160, 105}, {1, 0, 0, 1});
    // Moves the pivot from the middle to the bar's left end, so that a turn swings the whole bar
    // round.
    bar.pivot = {100, 100};
    EXPECT_EQ(Draw({}, {bar}).At(140, 100), Red);
    bar.rotation = glm::half_pi<float>();
    const Image up = Draw({}, {bar});
    // A point 40 to the right of the pivot is now 40 above it, at (100, 140).
    EXPECT_EQ(up.At(100, 140), Red) << "a quarter turn counter-clockwise points it up";
    EXPECT_EQ(up.At(140, 100), background);
    bar.rotation = -glm::half_pi<float>();
    EXPECT_EQ(Draw({}, {bar}).At(100, 60), Red) << "and clockwise, down";
}

TEST_F(GlRendererTest, TextIsDrawnWhereItsAlignmentPlacesIt) {
    // A renderer without a readable font draws everything but text, so this is checked before any
    // ink is counted.
    ASSERT_TRUE(renderer->HasText());
    const glm::u8vec3 background = Background();
    const auto [leftX, leftInk] =
        Ink(Draw({}, {Words("Fendra", {0, 100}, {240, 140}, {0, 0.5f})}), background);
    const auto [rightX, rightInk] =
        Ink(Draw({}, {Words("Fendra", {0, 100}, {240, 140}, {1, 0.5f})}), background);
    EXPECT_GT(leftInk, 200);
    // Moving the text may shift its glyphs against the pixel grid and change some edge pixels, so
    // a tenth either way is allowed.
    EXPECT_NEAR(leftInk, rightInk, leftInk / 10);
    // The text moves by the width it leaves free in its box of 240.
    EXPECT_GT(rightX - leftX, 80.0f);
}

TEST_F(GlRendererTest, TextShapesAndPicturesKeepTheDrawListsOrder) {
    ASSERT_TRUE(renderer->HasText());
    // Red under the text, and blue over its left half; then a picture tinted black, and white text over it.
    const Image image = Draw({}, {Rectangle({0, 100}, {240, 140}, {1, 0, 0, 1}),
                                  Words("HHHHHHHH", {0, 100}, {240, 140}, {0.5f, 0.5f}),
                                  Rectangle({0, 100}, {120, 140}, {0, 0, 1, 1}),
                                  Rectangle({0, 200}, {240, 240}, {0, 0, 0, 1}, "Icon_Pause"),
                                  Words("HHHHHHHH", {0, 200}, {240, 240}, {0.5f, 0.5f})});
    // A renderer that drew all shapes first and all text last would leave white over the blue, and
    // leftInk would not be zero.
    int leftInk = 0;
    int rightInk = 0;
    int overPicture = 0;
    for (int x = 0; x < 240; ++x) {
        // Rows 105 to 134 keep clear of the upper and lower edges of the rectangles.
        for (int y = 105; y < 135; ++y) {
            leftInk += x < 120 && image.At(x, y) != glm::u8vec3(0, 0, 255);
            rightInk += x >= 120 && image.At(x, y) != Red;
        }
        // The picture is tinted black, so a pure white pixel over it can come only from the text.
        for (int y = 205; y < 235; ++y) overPicture += image.At(x, y) == glm::u8vec3(255, 255, 255);
    }
    EXPECT_EQ(leftInk, 0) << "the blue drawn after the text hides it";
    EXPECT_GT(rightInk, 50) << "the text drawn after the red shows on it";
    EXPECT_GT(overPicture, 50) << "the white text drawn after the picture shows on it";
}

TEST_F(GlRendererTest, MeshesAreLitFromTheLightsSideAndTheNearestHidesTheRest) {
    Engine::Camera* camera = nullptr;
    Engine::Light* light = nullptr;
    Engine::MeshRenderer* box = nullptr;
    Engine::MeshRenderer* behind = nullptr;
    LoadScene("Lit", [&](Engine::Scene& scene) {
        Engine::GameObject& eye = scene.CreateGameObject("Camera");
        eye.GetTransform().SetPosition({0, 0, -5});
        camera = &eye.AddComponent<Engine::Camera>();
        light = &scene.CreateGameObject("Sun").AddComponent<Engine::Light>();
        Engine::Material red;
        red.color = {0.8f, 0.1f, 0.1f};
        // With rim light and highlights off, the brightness of the face depends on the light's
        // direction without those two adding to it.
        red.rim = 0.0f;
        red.specular = 0.0f;
        // Listed before the box, so that only the depth test can keep it hidden.
        Engine::GameObject& far = scene.CreateGameObject("Far");
        far.GetTransform().SetPosition({0, 0, 3});
        far.GetTransform().SetLocalScale(glm::vec3(3.0f));
        behind = &far.AddComponent<Engine::MeshRenderer>(PrimitiveShape::Sphere);
        box = &scene.CreateGameObject("Box").AddComponent<Engine::MeshRenderer>(PrimitiveShape::Box, red);
    });
    Engine::RenderView view;
    // The view is gathered once here, yet the transform and material changes below show in later
    // frames without gathering again. Disabling a renderer and changing the clear colour are
    // followed by a fresh call.
    Engine::GatherRenderView(runtime.Scenes(), view);
    const glm::ivec2 centre = window->DrawableSize() / 2;

    // Shining the way the camera looks lights the face turned to the camera.
    light->GetTransform().LookAt({0, 0, 1});
    const glm::u8vec3 front = Draw(view).At(centre.x, centre.y);
    // Turned round, the light falls on the far side of the box, so the face in view gets darker.
    light->GetTransform().LookAt({0, 0, -1});
    const glm::u8vec3 back = Draw(view).At(centre.x, centre.y);
    EXPECT_GT(front.r, front.g + 100) << "the red box, not the white sphere behind it";
    EXPECT_GT(front.r, back.r + 40) << "a box seen from inside would be lit the other way round";
    light->GetTransform().LookAt({0, 0, 1});
    // A negative scale reverses the winding of the triangles. Unless the renderer allows for that,
    // culling would drop the outside and show the inside.
    box->GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Draw(view).At(centre.x, centre.y), front) << "a mirrored box still shows its outside";
    box->GetTransform().SetLocalScale({1, 1, 1});
    // The pixel is 42 above the centre. The box's front face, 4.5 away, reaches about 31 pixels
    // up, while the sphere of radius 1.5, 8 away, reaches about 53.
    EXPECT_NE(Draw(view).At(centre.x, centre.y + 42), Background()) << "the sphere around it";

    box->GetMaterial().shading = Engine::Shading::Unlit;
    const glm::u8vec3 unlit = Draw(view).At(centre.x, centre.y);
    // Unlit shows the material's colour as it is: 0.8 * 255 is 204, and 0.1 * 255 rounds to 26.
    EXPECT_NEAR(unlit.r, 204, 1);
    EXPECT_NEAR(unlit.g, 26, 1);

    behind->SetEnabled(false);
    camera->SetClearColor({0, 1, 0, 1});
    Engine::GatherRenderView(runtime.Scenes(), view);
    EXPECT_EQ(Draw(view).At(2, 2), glm::u8vec3(0, 255, 0)) << "the camera's clear colour";
}

TEST_F(GlRendererTest, AMeshWhoseCentreIsOutOfViewStillShowsThePartThatReachesIn) {
    Engine::MeshRenderer* bar = nullptr;
    LoadScene("Edge", [&](Engine::Scene& scene) {
        Engine::GameObject& eye = scene.CreateGameObject("Camera");
        eye.GetTransform().SetPosition({0, 0, -5});
        eye.AddComponent<Engine::Camera>();
        // The view is about 4.3 wide where the bar lies; the bar reaches from 1.5 to 5.5 across it.
        Engine::GameObject& barObject = scene.CreateGameObject("Bar");
        // Half of the view is about 2.15 wide, so the bar's centre at 3.5 is outside it and the
        // stretch from 1.5 to 2.15 is what shows. Culling by the centre alone would lose it.
        barObject.GetTransform().SetPosition({3.5f, 0, 0});
        barObject.GetTransform().SetLocalScale({4.0f, 0.5f, 0.5f});
        bar = &barObject.AddComponent<Engine::MeshRenderer>(PrimitiveShape::Box);
    });
    Engine::RenderView view;
    Engine::GatherRenderView(runtime.Scenes(), view);
    const Image image = Draw(view);
    // The bar is half a unit high across the middle: the corner shows the camera's clear colour.
    const glm::u8vec3 background = image.At(0, 0);
    EXPECT_GT(Ink(image, background).second, 100);
    // The bar now runs from 5.5 to 9.5, all of it past the edge. The view is not gathered again,
    // as the renderer follows the moved transform.
    bar->GetTransform().SetPosition({7.5f, 0, 0});
    EXPECT_EQ(Ink(Draw(view), background).second, 0) << "wholly out of view";
}

TEST_F(GlRendererTest, ASphereSmallOnTheScreenKeepsItsOutlineWithinHalfAPixel) {
    Engine::MeshRenderer* ball = nullptr;
    LoadScene("Far", [&](Engine::Scene& scene) {
        Engine::GameObject& eye = scene.CreateGameObject("Camera");
        eye.GetTransform().SetPosition({0, 0, -5});
        eye.AddComponent<Engine::Camera>();
        Engine::Material red;
        red.color = {1, 0, 0};
        // Flat red, so shading cannot bring part of the ball close to the background and out of
        // the ink count.
        red.shading = Engine::Shading::Unlit;
        ball =
            &scene.CreateGameObject("Ball").AddComponent<Engine::MeshRenderer>(PrimitiveShape::Sphere, red);
    });
    Engine::RenderView view;
    Engine::GatherRenderView(runtime.Scenes(), view);
    // Seen from `distance`, a sphere of radius R shows as a disc of f R / sqrt(distance^2 - R^2) pixels,
    // f being the pixels a unit spans one unit away: 160 / tan(30 degrees) in this window.
    const float pixelsPerUnit = 160.0f / std::tan(glm::radians(30.0f));
    for (const float distance : {3.0f, 7.0f, 20.0f}) {
        // The camera stands at z = -5, so this puts the ball's centre exactly distance away from
        // it.
        ball->GetTransform().SetPosition({0, 0, distance - 5.0f});
        // The sphere's radius is 0.5, its square 0.25. The disc comes to about 47, 20 and 7 pixels
        // in radius at the three distances.
        const float radius = pixelsPerUnit * 0.5f / std::sqrt(distance * distance - 0.25f);
        const Image image = Draw(view);
        const int ink = Ink(image, image.At(0, 0)).second;
        // Within half a pixel all round: the area of a band one pixel wide about the outline.
        EXPECT_NEAR(ink, glm::pi<float>() * radius * radius, glm::two_pi<float>() * radius * 0.5f)
            << distance << " away, " << radius << " pixels in radius";
    }
}

TEST_F(GlRendererTest, ParticlesDamageNumbersAndBlobShadowsShowUp) {
    Engine::Camera* camera = nullptr;
    Engine::ParticleSystem* particles = nullptr;
    Engine::DamageNumbers* numbers = nullptr;
    LoadScene("Effects", [&](Engine::Scene& scene) {
        Engine::GameObject& eye = scene.CreateGameObject("Camera");
        eye.GetTransform().SetPosition({0, 1, -5});
        camera = &eye.AddComponent<Engine::Camera>();
        Engine::GameObject& effects = scene.CreateGameObject("Effects");
        particles = &effects.AddComponent<Engine::ParticleSystem>();
        numbers = &effects.AddComponent<Engine::DamageNumbers>();
    });
    Engine::RenderView view;
    Engine::GatherRenderView(runtime.Scenes(), view);
    // Taken while there are no effects yet, as the colour that ink is told apart from.
    const glm::u8vec3 sky = Draw(view).At(0, 0);

    Engine::ParticleBurst burst;
    burst.position = {0, 1, 0};
    // With no speed and no gravity the particles stay at the burst's position, where the pixel is
    // read.
    burst.speed = 0.0f;
    burst.gravity = 0.0f;
    burst.size = 1.0f;
    burst.color = {0, 1, 0, 1};
    particles->Emit(burst);
    // Screen points count from the bottom left, as At does, so the result can be used as a pixel
    // position.
    const glm::vec3 seen = camera->WorldToScreenPoint(burst.position, window->DrawableSize());
    const glm::u8vec3 spark = Draw(view).At(static_cast<int>(seen.x), static_cast<int>(seen.y));
    EXPECT_GT(spark.g, spark.r + 100);
    EXPECT_GT(spark.g, spark.b + 100);
    // Ten seconds on, the particles have to be gone, or they would count as ink along with the
    // number.
    particles->Simulate(10.0f);

    // Two equal digits balance about their middle, so the mean x of the ink is the middle of the
    // number.
    numbers->Spawn({0, 1, 0}, 88);
    const auto [x, ink] = Ink(Draw(view), sky);
    EXPECT_GT(ink, 50);
    EXPECT_NEAR(x, seen.x, 10.0f) << "centred on the hit";

    // Looking straight down from under a ball in the air: its shadow alone is in sight.
    Engine::Material white;
    // Unlit white ground shows as plain white, so whatever darkens it is the shadow.
    white.shading = Engine::Shading::Unlit;
    Engine::MeshRenderer* ground = nullptr;
    Engine::GameObject* ball = nullptr;
    LoadScene("Shadow", [&](Engine::Scene& scene) {
        ground = &scene.CreateGameObject("Ground").AddComponent<Engine::MeshRenderer>(PrimitiveShape::Plane,
                                                                                      white);
        ground->GetTransform().SetLocalScale(glm::vec3(20.0f));
        ball = &scene.CreateGameObject("Ball");
        // The ball's underside is at height 1 and the camera at 0.9 looks down, so the ball itself
        // is behind the camera.
        ball->GetTransform().SetPosition({0, 1.5f, 0});
        ball->AddComponent<Engine::MeshRenderer>(PrimitiveShape::Sphere);
        Engine::GameObject& eye = scene.CreateGameObject("Camera");
        eye.GetTransform().SetPosition({0, 0.9f, 0});
        // The view runs straight down the y axis, so z is given as the up direction; one parallel
        // to the view could not fix the camera's turn.
        eye.GetTransform().LookAt({0, 0, 0}, {0, 0, 1});
        eye.AddComponent<Engine::Camera>();
    });
    Engine::GatherRenderView(runtime.Scenes(), view);
    const glm::ivec2 centre = window->DrawableSize() / 2;
    const glm::u8vec3 shaded = Draw(view).At(centre.x, centre.y);
    // The ball is hidden and the view gathered again, so the second frame differs by the missing
    // shadow alone.
    ball->SetActive(false);
    Engine::GatherRenderView(runtime.Scenes(), view);
    const glm::u8vec3 plain = Draw(view).At(centre.x, centre.y);
    EXPECT_EQ(plain, glm::u8vec3(255, 255, 255));
    EXPECT_LT(Brightness(shaded), Brightness(plain) - 60);
}

TEST_F(GlRendererTest, ScreenshotsAreSavedAsPngFilesTopRowFirst) {
    Fendra::Testing::TempFolder folder;
    const glm::ivec2 size = window->DrawableSize();
    renderer->Render({}, {Rectangle({0, 0}, {20, 20}, {1, 0, 0, 1})}, size);
    // The frame is read before the buffers are swapped, since the back buffer's contents are
    // undefined after a swap.
    const Image frame = Engine::Backend::CaptureFrame(size);
    window->SwapBuffers();
    // SavePng returns an error message when it fails and nothing when it succeeds.
    ASSERT_FALSE(Engine::Backend::SavePng(frame, folder / "shot.png"));

    int width = 0, height = 0, channels = 0;
    // The last argument asks for three channels whatever the file holds, which the indexing by 3
    // below depends on.
    unsigned char* pixels = stbi_load((folder / "shot.png").c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(glm::ivec2(width, height), size);
    const auto pixel = [&](int x, int row) {
        // Rows of the decoded file start at the top. Widening the row first does the index
        // arithmetic in size_t.
        const unsigned char* p = pixels + (static_cast<std::size_t>(row) * width + x) * 3;
        return glm::u8vec3(p[0], p[1], p[2]);
    };
    // In the frame the square covers y from 0 to 19; in the file those are the last 20 rows.
    EXPECT_EQ(pixel(5, height - 5), Red) << "the bottom-left square is in the file's last rows";
    EXPECT_NE(pixel(5, 5), Red);
    // The pixel lambda reads from this memory, so it must not be called past this point.
    stbi_image_free(pixels);

    // The folder does not exist, so the file cannot be written, and the message has to name the
    // whole path.
    const auto error = Engine::Backend::SavePng(frame, folder / "no" / "such" / "shot.png");
    ASSERT_TRUE(error);
    EXPECT_THAT(*error, ::testing::HasSubstr((folder / "no" / "such" / "shot.png").string()));
}

TEST_F(GlRendererTest, EachFaceSetsItsOwnTextAndAFaceThatCannotBeReadTakesTheOthers) {
    const glm::u8vec3 background = Background();
    CanvasDrawItem words = Words("FENDRA", {0, 100}, {240, 140}, {0.5f, 0.5f});
    // No face has been set on the item yet, so this frame shows the default, the text face.
    const Image text = Draw({}, {words});
    words.face = Engine::FontFace::Display;
    const Image display = Draw({}, {words});
    int differing = 0;
    for (int x = 0; x < 240; ++x)
        for (int y = 100; y < 140; ++y) differing += text.At(x, y) != display.At(x, y);
    EXPECT_GT(differing, 100) << "the display face is not the text face";

    // The sink has to be in place before the renderer is built, as a font that cannot be read is
    // logged in the constructor.
    Engine::CaptureLogSink log;
    Engine::Backend::FontFiles fonts = Engine::Backend::BundledFonts();
    fonts[static_cast<std::size_t>(Engine::FontFace::Display)] = "/no/such/display.otf";
    Engine::Backend::GlRenderer oneFace(fonts, 0);
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_THAT(log.Lines()[0].text, ::testing::HasSubstr("/no/such/display.otf"));
    const glm::ivec2 size = window->DrawableSize();
    // The item still asks for the display face, so the text face has to step in for it.
    oneFace.Render({}, {words}, size);
    const Image fallback = Engine::Backend::CaptureFrame(size);
    window->SwapBuffers();
    // Compares the mean x and the number of inked pixels, which match when the same glyphs land in
    // the same place.
    EXPECT_EQ(Ink(fallback, background), Ink(text, background)) << "set in the text face";
}

TEST_F(GlRendererTest, AFontThatCannotBeReadIsNamedOnTheLogAndOnlyTextIsLeftOut) {
    Engine::CaptureLogSink log;
    Engine::Backend::GlRenderer textless({"/no/such/text.ttf", "/no/such/display.otf"});
    EXPECT_FALSE(textless.HasText());
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    // The faces are reported in the order of the list, the text face first.
    EXPECT_THAT(log.Lines()[0].text, ::testing::HasSubstr("/no/such/text.ttf"));
    EXPECT_THAT(log.Lines()[1].text, ::testing::HasSubstr("/no/such/display.otf"));

    const glm::ivec2 size = window->DrawableSize();
    // The words come first in the list, so leaving them out must not stop the square after them
    // from being drawn.
    textless.Render(
        {}, {Words("lost", {0, 0}, {240, 100}, {0.5f, 0.5f}), Rectangle({0, 200}, {10, 210}, {1, 0, 0, 1})},
        size);
    const Image image = Engine::Backend::CaptureFrame(size);
    window->SwapBuffers();
    EXPECT_EQ(image.At(5, 205), Red);
    // The square is 10 by 10, which makes 100 pixels; a single pixel of text would raise the
    // count.
    EXPECT_EQ(Ink(image, image.At(0, 0)).second, 100) << "the square and nothing more";
}

} // namespace
