// Calls a member function with a default-made value for each parameter (0, null, empty text,
// empty stack, zeroed record), for tests that call every operation of a long interface.
#pragma once

#include <tuple>
#include <type_traits>

template <class C, class R, class... A> R CallWithDefaults(C* object, R (C::*function)(A...)) {
    std::tuple<std::remove_cvref_t<A>...> args{};
    return std::apply([&](auto&... a) -> R { return (object->*function)(a...); }, args);
}

// The same for a function with variable arguments: none are passed after the fixed ones.
template <class C, class R, class... A> R CallWithDefaults(C* object, R (C::*function)(A..., ...)) {
    std::tuple<std::remove_cvref_t<A>...> args{};
    return std::apply([&](auto&... a) -> R { return (object->*function)(a...); }, args);
}
