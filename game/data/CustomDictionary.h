#pragma once
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace petri {

// A small map kept as two parallel slot arrays in insertion order, so the stored form is two arrays
// and a count. Slots past Count() are spare and hold the configured default key and value; lookups
// scan every slot, spare ones included, which stored progress relies on.
template <class K, class V>
class CustomDictionary {
public:
    static constexpr int kCachedElementsCount = 10;
    static constexpr int kFillStep = 3;

    // The state a stored dictionary reads back into: no slots, zero defaults, growth by one slot.
    CustomDictionary() = default;

    CustomDictionary(int cachedElementsCount, int fillStep, K defaultKey, V defaultValue)
        : _keys(static_cast<std::size_t>(std::max(cachedElementsCount, 0)), defaultKey),
          _values(_keys.size(), defaultValue),
          _defaultKey(std::move(defaultKey)),
          _defaultValue(std::move(defaultValue)),
          _fillStep(fillStep) {}

    CustomDictionary(K defaultKey, V defaultValue)
        : CustomDictionary(kCachedElementsCount, kFillStep, std::move(defaultKey), std::move(defaultValue)) {}

    // Adopts the arrays: every slot is an entry. A values array of another length is cut or padded
    // with zero values so the two stay parallel.
    CustomDictionary(std::vector<K> keys, std::vector<V> values, int fillStep, K defaultKey, V defaultValue)
        : _keys(std::move(keys)),
          _values(std::move(values)),
          _count(static_cast<int>(_keys.size())),
          _defaultKey(std::move(defaultKey)),
          _defaultValue(std::move(defaultValue)),
          _fillStep(fillStep) {
        _values.resize(_keys.size());
    }

    // Every slot, not trimmed to Count().
    const std::vector<K>& Keys() const { return _keys; }
    const std::vector<V>& Values() const { return _values; }
    int Count() const { return _count; }

    // The pair in slot index; bounded by the slot arrays, not by Count(). Throws std::out_of_range
    // outside them.
    std::pair<K, V> At(int index) const {
        const std::size_t i = SlotIndex(index);
        return {_keys[i], _values[i]};
    }

    // The value of the first slot holding key; the zero value when none does.
    V Get(const K& key) const {
        const int i = FindKey(key);
        return i < 0 ? V{} : _values[static_cast<std::size_t>(i)];
    }
    // The key of the first slot holding value; the zero key when none does.
    K KeyOf(const V& value) const {
        for (std::size_t i = 0; i < _values.size(); ++i)
            if (SlotEquals(_values[i], value)) return _keys[i];
        return K{};
    }
    bool TryGetValue(const K& key, V& value) const {
        const int i = FindKey(key);
        value = i < 0 ? V{} : _values[static_cast<std::size_t>(i)];
        return i >= 0;
    }
    bool HasKey(const K& key) const { return FindKey(key) >= 0; }

    // Replaces the value of the first slot holding key; a key in no slot is not inserted.
    void Set(const K& key, V value) {
        const int i = FindKey(key);
        if (i >= 0) _values[static_cast<std::size_t>(i)] = std::move(value);
    }

    // Appends without looking for the key. The first Add into an empty dictionary also grows, which
    // cuts its arrays to one growth step.
    void Add(K key, V value) {
        if (_count == 0 || _count >= static_cast<int>(_keys.size())) IncSize(_fillStep);
        _keys[static_cast<std::size_t>(_count)] = std::move(key);
        _values[static_cast<std::size_t>(_count)] = std::move(value);
        ++_count;
    }

    // Removes the first entry holding key and closes the gap; the slot moved out of last ends as
    // the zero pair. Only entries count: a key found in a spare slot alone removes nothing.
    void Remove(const K& key) {
        const int found = FindEntry(key);
        if (found < 0) return;
        const std::size_t i = static_cast<std::size_t>(found);
        _keys[i] = _defaultKey;
        _values[i] = _defaultValue;
        for (std::size_t j = i; j + 1 < _keys.size(); ++j) {
            _keys[j] = std::move(_keys[j + 1]);
            _values[j] = std::move(_values[j + 1]);
            _keys[j + 1] = K{};
            _values[j + 1] = V{};
        }
        --_count;
    }

    // Zero values everywhere (not the configured defaults); the slot count stays.
    void Clear() {
        _count = 0;
        std::fill(_keys.begin(), _keys.end(), K{});
        std::fill(_values.begin(), _values.end(), V{});
    }

    // Position of the first entry (a slot below Count()) holding key, or -1.
    int FindEntry(const K& key) const {
        for (int i = 0; i < _count; ++i)
            if (SlotEquals(_keys[static_cast<std::size_t>(i)], key)) return i;
        return -1;
    }

    // Position of the first slot, used or spare, holding key, or -1.
    int FindKey(const K& key) const {
        for (std::size_t i = 0; i < _keys.size(); ++i)
            if (SlotEquals(_keys[i], key)) return static_cast<int>(i);
        return -1;
    }

    // The stored form: every slot and the count.
    template <class Visitor>
    void Fields(Visitor& v) {
        v("keys", _keys);
        v("values", _values);
        v("count", _count);
    }

    // After reading a stored form: keep the arrays parallel and the count within them.
    void OnAfterRead() {
        _values.resize(_keys.size());
        _count = std::clamp(_count, 0, static_cast<int>(_keys.size()));
    }

private:
    template <class T>
    static bool SlotEquals(const T& slot, const T& wanted) {
        // An empty reference never equals what is searched for.
        if constexpr (std::is_pointer_v<T> || requires(const T& t) { t.get(); })
            return slot != nullptr && slot == wanted;
        else
            return slot == wanted;
    }

    std::size_t SlotIndex(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= _keys.size())
            throw std::out_of_range("CustomDictionary slot index out of range");
        return static_cast<std::size_t>(index);
    }

    void IncSize(int step) {
        step = std::max(step, 1);
        const std::size_t size = static_cast<std::size_t>(_count + step);
        _keys.resize(size);
        _values.resize(size);
        for (std::size_t i = static_cast<std::size_t>(_count); i < size; ++i) {
            _keys[i] = _defaultKey;
            _values[i] = _defaultValue;
        }
    }

    std::vector<K> _keys;
    std::vector<V> _values;
    int _count = 0;
    K _defaultKey{};
    V _defaultValue{};
    int _fillStep = 0;
};

}  // namespace petri
