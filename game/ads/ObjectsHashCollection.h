#pragma once
#include <cstddef>
#include <span>
#include <type_traits>
#include <unordered_set>

namespace petri {

// A collection without duplicates and without order.
template <class T, class Hash = std::hash<T>>
class ObjectsHashCollection {
public:
    std::size_t Count() const { return _collection.size(); }
    bool IsReadOnly() const { return true; }

    // An empty item (a null pointer, an unset callback) is ignored.
    void Add(const T& item) {
        if (!IsEmpty(item)) _collection.insert(item);
    }
    void AddRange(std::span<const T> items) {
        for (const T& item : items) Add(item);
    }
    bool Remove(const T& item) { return _collection.erase(item) > 0; }
    void RemoveRange(std::span<const T> items) {
        for (const T& item : items) Remove(item);
    }
    void Clear() { _collection.clear(); }
    bool Contains(const T& item) const { return _collection.contains(item); }

    // Copies every item into `array` from `arrayIndex` on; copies nothing and answers false when they
    // do not fit.
    bool CopyTo(std::span<T> array, std::size_t arrayIndex) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < _collection.size()) return false;
        for (const T& item : _collection) array[arrayIndex++] = item;
        return true;
    }

    auto begin() const { return _collection.begin(); }
    auto end() const { return _collection.end(); }

protected:
    std::unordered_set<T, Hash> _collection;

private:
    static bool IsEmpty(const T& item) {
        if constexpr (std::is_pointer_v<T> || requires { item.operator bool(); }) return !item;
        else return false;
    }
};

}  // namespace petri
