/*
 * Pins what animation graph nodes tell the editor: titles, icons, search names, priorities, and
 * the order and headings of tween fields. One table holds the expected strings per node kind, and
 * a test builds each kind by name through CreateNode and compares it with its row. Further tests
 * change fields and ask again for the title extra and the length. The last test walks a tween's
 * fields with a recording visitor, so that the layout can be compared as one list of strings.
 */
#include "animgraph/animations/ColorTweens.h"
#include "animgraph/animations/TransformTweens.h"
#include "animgraph/core/BaseNode.h"
#include "animgraph/core/NodeFields.h"
#include "animgraph/core/TweenData.h"
#include "animgraph/files/NodeKinds.h"
#include "animgraph/nodes/DelayNode.h"

#include <gtest/gtest.h>

namespace {

// Expected answers of a freshly created node, so they reflect default field values, such as the "
// 0.5s" of a delay whose duration has not been set.
struct EditorStrings {
    std::string_view kind;
    std::string title;
    std::string extra;
    std::string nodeClass;
    std::string searchName;
    std::string icon;
    int priority;
};

// An extra that is not empty begins with its own space. The icon is a bare file name here; the
// test puts the folder in front of it.
const EditorStrings Strings[] = {
    {"AnimationGroupNode", "", " Play", "node-enter", "Animation Clip", "Enter.png", 0},
    {"AutoPlayNode", "Auto Start", " ", "auto-node", "Auto Play", "Auto.png", -10},
    {"DelayNode", "Delay", " 0.5s", "event-node", "Delay", "Auto.png", 0},
    {"TriggerPlayEvent", "Trigger => ", " Play", "node-enter", "Trigger Event", "Restart.png", 0},
    {"EventCallbackNode", "Event Callback", "", "node-event", "Event Callback", "Event.png", 0},
    {"DebugNode", "Debug", "", "node-enter", "Debug", "Restart.png", 0},
    {"CanvasGroupFadeTween", "Canvas Group Fade", "", "node-class", "Canvas Group Fade", "Fade.png", 10},
    {"GraphicColorTween", "Graphic Color", "", "node-class", "Graphic Color", "Color.png", 10},
    {"MoveTween", "Move Tween", " Local", "node-class", "Move Tween", "Move.png", 10},
    {"PunchPositionTween", "Punch Position", "", "node-class", "Punch Position", "Move.png", 10},
    {"PunchRotationTween", "Punch Rotation", "", "node-class", "Punch Rotation", "Rotate.png", 10},
    {"PunchScaleTween", "Punch Scale", "", "node-class", "Punch Scale", "Scale.png", 10},
    {"RectMoveTween", "Rect Move", "", "node-class", "Rect Move", "Move.png", 10},
    {"RotateTween", "Rotate", " Local", "node-class", "Rotate", "Rotate.png", 10},
    {"ScaleTween", "Scale", "", "node-class", "Scale", "Scale.png", 10},
    {"SlideOutBoundsRectTransform", "Slide", "", "node-class", "Slide", "Move.png", 10},
    {"SpriteRendererColorTween", "Sprite Color", "", "node-class", "Sprite Color", "Color.png", 10},
};

TEST(EditorStringsTest, EveryKindAnswersTheEditorWithItsOwnStrings) {
    // The loop below walks the rows and would not notice a kind that has none, so the sizes are
    // compared first: a new kind needs a row here.
    ASSERT_EQ(Kinetra::Files::NodeKindNames().size(), std::size(Strings));
    for (const EditorStrings& expected : Strings) {
        SCOPED_TRACE(expected.kind);
        const auto node = Kinetra::Files::CreateNode(expected.kind);
        // Leaves the test on a null node, because the lines below dereference it.
        ASSERT_TRUE(node);
        EXPECT_EQ(node->Kind(), expected.kind);
        EXPECT_EQ(node->GetNodeTitle(), expected.title);
        EXPECT_EQ(node->GetTitleExtra(), expected.extra);
        EXPECT_EQ(node->GetNodeClass(), expected.nodeClass);
        EXPECT_EQ(node->GetSearchName(), expected.searchName);
        EXPECT_EQ(node->GetIconPath(), "Assets/Plugins/Kinetra/Editor/Gizmos/" + expected.icon);
        EXPECT_EQ(node->GetPriority(), expected.priority);
        EXPECT_EQ(node->NodeName(), "NodeName");
    }
}

TEST(EditorStringsTest, ExtrasFollowTheFieldsTheyShow) {
    Kinetra::Nodes::DelayNode delay(1.25f);
    EXPECT_EQ(delay.GetTitleExtra(), " 1.25s");
    // The extra follows the field as it stands at the call and drops trailing zeros: 1.25 gives "
    // 1.25s" and 2.0 gives " 2s".
    delay.duration = 2.0f;
    EXPECT_EQ(delay.GetTitleExtra(), " 2s");
    Kinetra::Animations::RotateTween rotate;
    // A new RotateTween answers " Local", as its row above shows. With the flag off the extra must
    // be fully empty, not a lone space.
    rotate.local = false;
    EXPECT_EQ(rotate.GetTitleExtra(), "");
}

TEST(NodeLengthTest, TweensLastTheirDelayAndDurationAndDelaysTheirDuration) {
    Kinetra::Animations::CanvasGroupFadeTween fade;
    // The fade keeps its default duration, so 0.2 of delay plus 0.5 of duration makes the expected
    // 0.7.
    fade.delay = 0.2f;
    EXPECT_FLOAT_EQ(fade.GetLength(), 0.7f);
    EXPECT_FLOAT_EQ(Kinetra::Nodes::DelayNode(0.3f).GetLength(), 0.3f);
    EXPECT_FLOAT_EQ(Kinetra::Files::CreateNode("AnimationGroupNode")->GetLength(), 0.0f);
}

} // namespace

namespace {

// Notes the inspector's headers and the fields below each.
class HeaderRecorder final : public Kinetra::Core::NodePortVisitor {
public:
    std::vector<std::string> layout;

    // The brackets keep a heading apart from a field of the same name in the flat list.
    void Header(std::string_view title) override { layout.push_back("[" + std::string(title) + "]"); }
    void Port(std::string_view, Kinetra::Core::NodePort&, const Kinetra::Core::NodePortAttribute&) override {}
    void Target(std::string_view field, Kinetra::Core::NodeTargetBase&,
                Kinetra::Core::CheckForNullAttribute) override {
        layout.emplace_back(field);
    }
    // Declaring Field in this class hides the base class's other overloads of that name, so the
    // using-declaration below brings them back for the remaining field types.
    void Field(std::string_view field, float&) override { layout.emplace_back(field); }
    void Field(std::string_view field, Engine::Ease&) override { layout.emplace_back(field); }
    void Field(std::string_view field, int&) override { layout.emplace_back(field); }
    void Choice(std::string_view field, int&, std::span<const std::string_view>) override {
        layout.emplace_back(field);
    }
    using NodePortVisitor::Field;
};

TEST(EditorStringsTest, TweenFieldsSitUnderTheSettingsLoopAndKindHeaders) {
    Kinetra::Animations::CanvasGroupFadeTween fade;
    HeaderRecorder recorder;
    fade.VisitFields(recorder);
    // Comparing whole lists checks the order as well as the names: shared timing first, then
    // looping, then what belongs to the fade itself.
    EXPECT_EQ(recorder.layout,
              (std::vector<std::string>{"[Settings]", "duration", "delay", "ease", "[Loop]", "loopCount",
                                        "loopType", "[Fade Tween]", "target", "from", "to"}));
    const std::pair<std::string_view, std::string_view> kinds[] = {
        {"GraphicColorTween", "Graphic Color Tween"},
        {"MoveTween", "Move Tween"},
        {"PunchPositionTween", "Punch Position Tween"},
        {"PunchRotationTween", "Punch Rotation Tween"},
        {"PunchScaleTween", "Punch Scale Tween"},
        {"RectMoveTween", "Rect Move Tween"},
        {"RotateTween", "Rotate Tween"},
        {"ScaleTween", "Scale Tween"},
        {"SlideOutBoundsRectTransform", "Slide out Tween"},
        {"SpriteRendererColorTween", "SpriteRenderer Color Tween"},
    };
    for (const auto& [kind, header] : kinds) {
        const auto node = Kinetra::Files::CreateNode(kind);
        // The static_cast is not checked at run time, so the list above may hold only kinds that
        // derive from TweenData.
        EXPECT_EQ(static_cast<const Kinetra::Core::TweenData&>(*node).InspectorHeader(), header);
    }
}

} // namespace
