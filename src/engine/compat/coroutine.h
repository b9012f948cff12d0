#pragma once
// C++20 coroutines under one name, rp::coro: the standard header where the C++ library has
// it, and the experimental one (the same types in their older home) in the library of the
// browser build.
#if __has_include(<coroutine>)
#include <coroutine>
namespace rp {
namespace coro = std;
}  // namespace rp
#else
#include <experimental/coroutine>
namespace rp {
namespace coro = std::experimental;
}  // namespace rp
#endif
