#pragma once
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace petri {

// A callback with an identity, so a set of callbacks can tell duplicates apart: a member callback
// equals any other one calling the same method on the same object; a free callback equals only its
// own copies.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <class T>
    Action(T* target, void (T::*method)(Args...)) : _target(target) {
        static_assert(sizeof(method) <= sizeof(_method));
        std::memcpy(_method.data(), &method, sizeof(method));
        if (target) _function = [target, method](Args... args) { (target->*method)(args...); };
    }

    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Action> && !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
                 std::is_invocable_r_v<void, F&, Args...>)
    Action(F function) : _function(std::move(function)) {
        if (_function) _key = ++_lastKey;
    }

    void operator()(Args... args) const { _function(args...); }
    explicit operator bool() const { return static_cast<bool>(_function); }

    bool operator==(const Action& other) const {
        return _target == other._target && _method == other._method && _key == other._key;
    }

    std::size_t Hash() const {
        std::size_t h = std::hash<const void*>{}(_target) ^ (std::hash<std::size_t>{}(_key) << 1);
        for (unsigned char byte : _method) h = h * 131 + byte;
        return h;
    }

private:
    const void* _target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> _method{};
    std::size_t _key = 0;
    std::function<void(Args...)> _function;

    static inline std::size_t _lastKey = 0;
};

}  // namespace petri

template <class... Args>
struct std::hash<petri::Action<Args...>> {
    std::size_t operator()(const petri::Action<Args...>& action) const { return action.Hash(); }
};
