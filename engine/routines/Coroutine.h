#pragma once
// The coroutine support library as std::coroutine_handle, std::suspend_always and the rest. Older
// libc++ versions (13, which emscripten ships) have it only as <experimental/coroutine>, in
// std::experimental; there its names are brought into std, where the rest of the code expects them.
// Include this instead of <coroutine>.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace std
#endif
