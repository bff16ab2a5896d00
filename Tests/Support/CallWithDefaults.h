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

// The same with a value of one's own per parameter: make(std::type_identity<T>()) answers the
// value for each parameter type T (without reference and const).
template <class C, class R, class... A, class Make> R CallWithValues(C* object, R (C::*function)(A...), [[maybe_unused]] Make make) {
    std::tuple<std::remove_cvref_t<A>...> args{make(std::type_identity<std::remove_cvref_t<A>>())...};
    return std::apply([&](auto&... a) -> R { return (object->*function)(a...); }, args);
}

template <class C, class R, class... A, class Make> R CallWithValues(C* object, R (C::*function)(A..., ...), [[maybe_unused]] Make make) {
    std::tuple<std::remove_cvref_t<A>...> args{make(std::type_identity<std::remove_cvref_t<A>>())...};
    return std::apply([&](auto&... a) -> R { return (object->*function)(a...); }, args);
}
