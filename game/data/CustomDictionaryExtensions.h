#pragma once
#include "game/data/CustomDictionary.h"

namespace petri {

// Neighbour navigation and insert-or-update over a CustomDictionary. A key is found by its first
// slot, spare slots included; a key that is not an entry wraps (or gives the zero value).
class CustomDictionaryExtensions {
public:
    CustomDictionaryExtensions() = delete;

    template <class K, class V>
    static V GetNextValue(const CustomDictionary<K, V>& dictionary, const K& key, bool isLoop) {
        return Next(dictionary, key, isLoop).second;
    }
    template <class K, class V>
    static K GetNextKey(const CustomDictionary<K, V>& dictionary, const K& key, bool isLoop) {
        return Next(dictionary, key, isLoop).first;
    }
    template <class K, class V>
    static V GetPreviousValue(const CustomDictionary<K, V>& dictionary, const K& key, bool isLoop) {
        return Previous(dictionary, key, isLoop).second;
    }
    template <class K, class V>
    static K GetPreviousKey(const CustomDictionary<K, V>& dictionary, const K& key, bool isLoop) {
        return Previous(dictionary, key, isLoop).first;
    }

    // Updates the entry holding key, else appends one. Only entries are updated: a key that sits in
    // a spare slot alone is appended, so the next growth cannot wipe it.
    template <class K, class V>
    static void AddOrSetValue(CustomDictionary<K, V>& dictionary, const K& key, V value) {
        const int entry = dictionary.FindEntry(key);
        if (entry >= 0)
            dictionary.Set(key, std::move(value));
        else
            dictionary.Add(key, std::move(value));
    }
    // The same outcome as AddOrSetValue.
    template <class K, class V>
    static void ReplaceValueWithKey(CustomDictionary<K, V>& dictionary, const K& key, V value) {
        AddOrSetValue(dictionary, key, std::move(value));
    }

private:
    template <class K, class V>
    static std::pair<K, V> Next(const CustomDictionary<K, V>& dictionary, const K& key, bool isLoop) {
        const int count = dictionary.Count();
        if (count == 0) return {};
        const int p = dictionary.FindKey(key);
        if (p == -1 || p >= count - 1) return isLoop ? dictionary.At(0) : std::pair<K, V>{};
        return dictionary.At(p + 1);
    }
    template <class K, class V>
    static std::pair<K, V> Previous(const CustomDictionary<K, V>& dictionary, const K& key, bool isLoop) {
        const int count = dictionary.Count();
        if (count == 0) return {};
        const int p = dictionary.FindKey(key);
        if (p == -1 || p == 0) return isLoop ? dictionary.At(count - 1) : std::pair<K, V>{};
        return dictionary.At(p - 1);
    }
};

}  // namespace petri
