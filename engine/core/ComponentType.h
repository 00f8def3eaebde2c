#pragma once
// The table behind Component::As<T>(): what a component is, found without run-time type information.
//
// Each concrete component type has one table, made when the first component of that type is added.
// It keeps, for every type asked for so far (a component class or an interface), where that type's
// part lies inside the concrete type, or that the concrete type has none. The first question about a
// pair asks dynamic_cast; every later one is an index into the table. Tables are read and filled on the
// main thread, as components are.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Engine {

class ComponentType {
public:
    template <class Concrete>
    static const ComponentType& Of() {
        static const ComponentType type;
        return type;
    }

    // The part of type T of `object`, whose concrete type this table is for; null when it has none.
    template <class T, class Base>
    T* Find(Base& object) const {
        using Plain = std::remove_cv_t<T>;
        const std::size_t index = IndexOf<Plain>();
        if (index >= _offsets.size()) _offsets.resize(index + 1, Unknown);
        std::int32_t& offset = _offsets[index];
        if (offset == Unknown) offset = OffsetIn<T>(object);
        if (offset == Absent) return nullptr;
        if constexpr (std::is_base_of_v<Base, Plain>) {
            return static_cast<T*>(&object);
        } else {
            using Byte = std::conditional_t<std::is_const_v<Base>, const unsigned char, unsigned char>;
            return reinterpret_cast<T*>(reinterpret_cast<Byte*>(&object) + offset);
        }
    }

private:
    static constexpr std::int32_t Unknown = INT32_MIN;
    static constexpr std::int32_t Absent = INT32_MAX;

    ComponentType() = default;

    // Numbers the types asked for, from 0, in the order they are first asked for.
    static std::size_t NextIndex();

    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }

    template <class T, class Base>
    static std::int32_t OffsetIn(Base& object) {
        T* part = dynamic_cast<T*>(&object);
        if (part == nullptr) return Absent;
        return static_cast<std::int32_t>(reinterpret_cast<const unsigned char*>(part) -
                                         reinterpret_cast<const unsigned char*>(&object));
    }

    mutable std::vector<std::int32_t> _offsets;
};

} // namespace Engine
