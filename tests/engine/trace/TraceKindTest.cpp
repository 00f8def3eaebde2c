// A kind's line, byte for byte: the traces kept as golden files hold every kind to the same bytes, so a
// kind must write its names in their declared order and each value in the JSON form of its field type.

#include "engine/trace/TraceKind.h"

#include "engine/trace/Trace.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace Engine {
namespace {

using TraceFieldTypes::Flag;
using TraceFieldTypes::Integer;
using TraceFieldTypes::Number;
using TraceFieldTypes::Text;

class TraceKindTest : public ::testing::Test {
protected:
    TraceKindTest() {
        TraceOpenResult opened = TraceWriter::Open(File());
        EXPECT_FALSE(opened.error) << *opened.error;
        _writer = std::move(opened.writer);
        Trace::Install(_writer.get());
    }
    ~TraceKindTest() override { Trace::Uninstall(); }

    std::filesystem::path File() const { return _folder / "run.trace"; }

    std::string Written() const {
        std::ifstream stream(File(), std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    Fendra::Testing::TempFolder _folder;
    std::unique_ptr<TraceWriter> _writer;
};

TEST_F(TraceKindTest, WritesItsFieldsInDeclaredOrderEachInTheFormOfItsType) {
    constexpr TraceKind<Flag, Integer, Number, Text> Probe{"probe", {"flag", "whole", "number", "text"}};
    Probe(true, 3, 2.0f, "a");
    Probe(false, -1, 0.1f, std::string("b"));
    EXPECT_EQ(Written(),
              "{\"frame\":0,\"time\":0.0,\"type\":\"probe\",\"flag\":true,\"whole\":3,\"number\":2.0,"
              "\"text\":\"a\"}\n"
              "{\"frame\":0,\"time\":0.0,\"type\":\"probe\",\"flag\":false,\"whole\":-1,"
              "\"number\":0.10000000149011612,\"text\":\"b\"}\n");
}

} // namespace
} // namespace Engine
