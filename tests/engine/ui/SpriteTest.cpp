// Sprites as the core knows them: names of built-in shapes or of pictures in the sprites folder, whose
// sizes come from their files' headers.

#include "engine/ui/Sprite.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "tests/engine/ui/InterfaceFixture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The first 24 bytes of a PNG file of that size: all that is read of it here.
std::string PngStart(std::uint32_t width, std::uint32_t height) {
    // The length is given because the literal holds zero bytes, at which a plain C string would
    // end. The 16 bytes are the 8 byte PNG signature, the chunk length 13 and the chunk type.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const std::uint32_t side : {width, height}) {
        // PNG stores its numbers with the highest byte first, so 64 becomes 00 00 00 40.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((side >> shift) & 0xFF);
    }
    // The remaining five bytes of the header chunk, from bit depth to interlacing, complete its 13
    // bytes of data.
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

class IconAsset final : public Engine::DataAsset {
public:
    // The same text as the "type" in the JSON files written by the last test.
    static constexpr std::string_view AssetType = "IconAsset";
    Engine::Sprite icon{"Circle"};

protected:
    // The current icon is passed as the fallback, so a file without the field leaves "Circle" in
    // place.
    void Read(const Engine::AssetReader& reader) override { icon = Engine::ReadSprite(reader, "icon", icon); }
};

// Points the global resource root at a temporary folder for the length of one test. The old root
// is saved before it is replaced and put back afterwards, so other tests do not look for their
// files here.
class SpriteTest : public Fendra::Testing::InterfaceFixture {
protected:
    SpriteTest() : _previousRoot(Engine::Resources::Root()) {
        assets.Write("sprites/Icon_Wide.png", PngStart(64, 32));
        assets.Write("sprites/menu/Icon_Tall.png", PngStart(10, 200));
        assets.Write("sprites/readme.txt", "not a picture");
        assets.Write("Icon_Outside.png", PngStart(8, 8));
        Engine::Resources::SetRoot(assets.Path());
    }
    // Members are destroyed after this body, so the root has already left the temporary folder
    // when that object goes.
    ~SpriteTest() override {
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot(_previousRoot);
    }

    // Searches from the newest line back, as lines of other levels may follow the error. With no
    // error it returns a text that makes a failed match easy to read.
    std::string LastError() const {
        for (auto line = log.Lines().rbegin(); line != log.Lines().rend(); ++line) {
            if (line->level == Engine::LogLevel::Error) return line->text;
        }
        return "(no error)";
    }

    Fendra::Testing::TempFolder assets;
    Engine::CaptureLogSink log;

private:
    std::filesystem::path _previousRoot;
};

TEST_F(SpriteTest, PicturesAreThePngFilesBelowTheSpritesFolderSizedByTheirHeaders) {
    // Names carry neither folder nor extension: the picture in the menu subfolder is plain
    // "Icon_Tall".
    EXPECT_THAT(Engine::Resources::SpriteNames(), ElementsAre("Icon_Tall", "Icon_Wide"));
    // The empty name counts as existing too; it stands for having no sprite at all.
    for (const char* name : {"Icon_Wide", "Icon_Tall", "Circle", "Rounded", ""}) {
        EXPECT_TRUE(Engine::SpriteExists(name)) << name;
    }
    // One lies outside the sprites folder, one is not a PNG file, one differs from the built-in
    // shape only in case, and one has no file.
    for (const char* name : {"Icon_Outside", "readme", "circle", "Icon_Missing"}) {
        EXPECT_FALSE(Engine::SpriteExists(name)) << name;
    }
    EXPECT_EQ(Engine::SpriteNativeSize("Icon_Wide"), glm::ivec2(64, 32));
    EXPECT_EQ(Engine::SpriteNativeSize("Icon_Tall"), glm::ivec2(10, 200));
    EXPECT_EQ(Engine::SpriteNativeSize("Circle"), std::nullopt) << "a shape has no size of its own";
    EXPECT_EQ(Engine::SpriteNativeSize("Icon_Missing"), std::nullopt);
    // Asking about a missing name is an ordinary question and logs nothing.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_THAT(
        Engine::UnknownSpriteMessage("Icon_Missing"),
        HasSubstr(
            "no sprite \"Icon_Missing\": it is not a built-in shape (Circle, Rounded, Ring) and there is "
            "no picture " +
            (assets.Path() / "sprites" / "Icon_Missing.png").string()));
}

TEST_F(SpriteTest, DamagedOrSharedPictureFilesHaveNoSizeAndTheErrorNamesThem) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    };
    // Each row fails for its own reason. The cut file ends after 20 bytes, inside the height; the
    // GIF is long enough but has the wrong signature; the last height is 2^31, one more than PNG
    // allows and than a signed 32-bit integer holds.
    const Case cases[] = {
        {"Empty", "", "is not a PNG picture"},
        {"Cut", PngStart(4, 4).substr(0, 20), "is not a PNG picture"},
        {"Gif", "GIF89a" + std::string(30, '\0'), "is not a PNG picture"},
        {"Flat", PngStart(0, 16), "the PNG header gives an impossible size, 0x16"},
        {"Huge", PngStart(16, 0x80000000u), "the PNG header gives an impossible size, 16x2147483648"},
    };
    for (const Case& test : cases) {
        assets.Write("sprites/" + std::string(test.name) + ".png", test.bytes);
    }
    // Both files are sound, so only the name they share can be at fault: a lookup by name cannot
    // choose between them.
    assets.Write("sprites/a/Twin.png", PngStart(4, 4));
    assets.Write("sprites/b/Twin.png", PngStart(4, 4));
    Engine::Resources::SetRoot(assets.Path());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The query has to come before the LastError checks, as it is what leaves this file's
        // error as the newest one.
        EXPECT_EQ(Engine::SpriteNativeSize(test.name), std::nullopt);
        EXPECT_THAT(LastError(), HasSubstr(std::string(test.name) + ".png"));
        EXPECT_THAT(LastError(), HasSubstr(test.error));
    }
    EXPECT_FALSE(Engine::SpriteExists("Twin"));
    EXPECT_THAT(LastError(), HasSubstr("the name \"Twin\" is used by several files"));
}

TEST_F(SpriteTest, AnImageTakesItsPicturesSizeWithItsAnchorsPinnedAndShapesKeepTheirs) {
    LoadScene("Interface", [](Engine::Scene& scene) {
        Engine::GameObject& canvas = AddCanvas(scene).GetGameObject();
        Engine::GameObject& icon = AddElement(canvas, "Icon", {100.0f, 100.0f}, {40.0f, 40.0f});
        auto& rect = static_cast<Engine::RectTransform&>(icon.GetTransform());
        // Parted in x, so the icon starts out stretched across half of the canvas. Its sizeDelta
        // is then not its width, which is why SetNativeSize has to bring the anchors together.
        rect.SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
        icon.AddComponent<Engine::Image>();
        AddImage(canvas, "Circle", {300.0f, 300.0f}, {40.0f, 40.0f});
    });
    // The test relies on this finding the icon and not the circle, which already has a sprite.
    auto* icon = Engine::FindObjectOfType<Engine::Image>();
    ASSERT_NE(icon, nullptr);
    auto& rect = static_cast<Engine::RectTransform&>(icon->GetTransform());

    EXPECT_FALSE(icon->SetNativeSize()) << "no sprite yet";
    icon->SetSprite({"Icon_Wide"});
    ASSERT_TRUE(icon->SetNativeSize());
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(64.0f, 32.0f));
    // Only with equal anchors does a sizeDelta of 64 by 32 mean a size of 64 by 32.
    EXPECT_EQ(rect.AnchorMax(), rect.AnchorMin());
    EXPECT_EQ(rect.ScreenRect().max - rect.ScreenRect().min, glm::vec2(64.0f, 32.0f))
        << "a canvas unit is a pixel of the picture";

    icon->SetSprite({"Circle"});
    EXPECT_FALSE(icon->SetNativeSize());
    icon->SetSprite({"Icon_Missing"});
    EXPECT_FALSE(icon->SetNativeSize());
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(64.0f, 32.0f)) << "unchanged by a refusal";
}

TEST_F(SpriteTest, APictureFieldNamingNoSpriteIsAFaultOfTheFileNamingTheField) {
    assets.Write("icons/Good.json", R"({"type": "IconAsset", "icon": "Icon_Tall"})");
    assets.Write("icons/Shape.json", R"({"type": "IconAsset", "icon": "Rounded"})");
    assets.Write("icons/Plain.json", R"({"type": "IconAsset"})");
    assets.Write("icons/Typo.json", R"({"type": "IconAsset", "icon": "Icon_Tal"})");
    assets.Write("icons/Number.json", R"({"type": "IconAsset", "icon": 7})");
    Engine::Resources::SetRoot(assets.Path());

    EXPECT_EQ(Engine::Resources::Load<IconAsset>("Good")->icon.name, "Icon_Tall");
    EXPECT_EQ(Engine::Resources::Load<IconAsset>("Shape")->icon.name, "Rounded");
    EXPECT_EQ(Engine::Resources::Load<IconAsset>("Plain")->icon.name, "Circle") << "absent keeps the default";
    // Checked before the faulty files are loaded, so that the three good ones are shown to log
    // nothing.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);

    // A bad field fails the whole asset: the load gives null and does not fall back to the default
    // icon.
    EXPECT_EQ(Engine::Resources::Load<IconAsset>("Typo"), nullptr);
    EXPECT_THAT(LastError(), HasSubstr("Typo.json: field \"icon\": no sprite \"Icon_Tal\""));
    EXPECT_EQ(Engine::Resources::Load<IconAsset>("Number"), nullptr);
    EXPECT_THAT(LastError(), HasSubstr("Number.json: field \"icon\": expected a string"));
}

} // namespace
