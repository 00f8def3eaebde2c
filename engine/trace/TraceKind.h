#pragma once
// One kind of trace line as a typed call: its type, and its fields' names in the order they are
// written, each with a parameter of its own. A layer declares each kind once, as a constant of its
// TraceKinds.h,
//   inline constexpr TraceKind<Text, Flag> Haptic{"haptic", {"preset", "played"}};
// calls it where the thing happens, Haptic(name, played), and lists it in that header's All, the list
// the documentation of the trace is checked against. A type whose lines carry different fields (a
// phase that adds one) is declared once per set of fields.

#include "engine/trace/Trace.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace Engine {

// The field types under the names a list of kinds reads best with.
namespace TraceFieldTypes {
using Text = std::string_view;
using Number = double;
using Integer = std::int64_t;
using Flag = bool;
} // namespace TraceFieldTypes

// A kind as the documentation lists it.
struct TraceKindSchema {
    std::string_view type;
    std::span<const std::string_view> fields;
};

template <TraceFieldType... Values>
class TraceKind {
public:
    // Takes exactly one name per field: a name left out would otherwise be written as an empty one.
    template <std::size_t Count>
    constexpr TraceKind(std::string_view type, const std::string_view (&fields)[Count]) : _type(type) {
        static_assert(Count == sizeof...(Values), "a trace kind names each of its fields once");
        for (std::size_t field = 0; field < Count; ++field) _fields[field] = fields[field];
    }

    void operator()(Values... values) const {
        if (Trace::Enabled()) Write(std::index_sequence_for<Values...>{}, values...);
    }

    constexpr TraceKindSchema Schema() const { return {_type, _fields}; }

private:
    template <std::size_t... Field>
    void Write(std::index_sequence<Field...>, Values... values) const {
        Trace::Record(_type, {TraceField(_fields[Field], values)...});
    }

    std::string_view _type;
    std::array<std::string_view, sizeof...(Values)> _fields{};
};

} // namespace Engine
