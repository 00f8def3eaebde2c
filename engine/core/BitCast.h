#pragma once
// The bits of one trivially copyable value read as another type of the same size, as std::bit_cast
// does; older standard libraries (libc++ 13, emscripten's) lack it.

#include <cstring>
#include <type_traits>

namespace Engine {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) To BitCast(const From& from) {
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

} // namespace Engine
