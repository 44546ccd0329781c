#pragma once
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace petri {

// A callback list. An invocation runs over the callbacks present when it began, so callbacks may
// add or remove callbacks (their own included) while it runs. Subscribing twice invokes twice;
// removal takes the most recently added match, identified by the subscriber's object and method,
// or by the key returned from Add.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;
    using Key = std::size_t;

    Event() = default;
    // A copied component starts with no subscribers, as a fresh instance would.
    Event(const Event&) {}
    Event& operator=(const Event&) {
        _entries.clear();
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // A free callback; remove it with the returned key.
    Key Add(Callback callback) { return Push(Identity{nullptr, {}, ++_nextKey}, std::move(callback)); }

    // A member callback, removable by the same object and method.
    template <class T>
    void Add(T* target, void (T::*method)(Args...)) {
        Push(IdentityOf(target, method), [target, method](Args... args) { (target->*method)(args...); });
    }

    bool Remove(Key key) { return RemoveWhere([key](const Identity& id) { return id.key == key && id.target == nullptr; }); }

    template <class T>
    bool Remove(T* target, void (T::*method)(Args...)) {
        const Identity wanted = IdentityOf(target, method);
        return RemoveWhere([&wanted](const Identity& id) { return id == wanted; });
    }

    // Removes every callback of one subscriber object.
    void RemoveAll(const void* target) {
        std::erase_if(_entries, [target](const std::shared_ptr<Entry>& e) { return e->id.target == target; });
    }

    void Invoke(Args... args) const {
        if (_entries.empty()) return;
        if (_entries.size() == 1) {
            auto only = _entries.front();  // keeps the callback alive if it removes itself
            only->callback(args...);
            return;
        }
        const auto snapshot = _entries;
        for (const auto& entry : snapshot) entry->callback(args...);
    }

    std::size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }

private:
    struct Identity {
        const void* target;
        std::array<unsigned char, 2 * sizeof(void*)> method;
        Key key;
        bool operator==(const Identity&) const = default;
    };
    struct Entry {
        Identity id;
        Callback callback;
    };

    template <class T>
    static Identity IdentityOf(T* target, void (T::*method)(Args...)) {
        static_assert(sizeof(method) <= 2 * sizeof(void*));
        Identity id{target, {}, 0};
        std::memcpy(id.method.data(), &method, sizeof(method));
        return id;
    }

    Key Push(Identity id, Callback callback) {
        _entries.push_back(std::make_shared<Entry>(Entry{id, std::move(callback)}));
        return id.key;
    }

    template <class Pred>
    bool RemoveWhere(Pred pred) {
        auto it = std::find_if(_entries.rbegin(), _entries.rend(), [&](const auto& e) { return pred(e->id); });
        if (it == _entries.rend()) return false;
        _entries.erase(std::next(it).base());
        return true;
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    Key _nextKey = 0;
};

}  // namespace petri
