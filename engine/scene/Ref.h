#pragma once
#include <memory>

#include "engine/scene/Object.h"

namespace petri {

// A weak handle to a game object or component: reads as null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _handle(object ? object->RefHandle() : nullptr) {}
    Ref(T& object) : _handle(object.RefHandle()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _handle && *_handle ? static_cast<T*>(*_handle) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { _handle.reset(); }

private:
    std::shared_ptr<Object*> _handle;
};

}  // namespace petri
