#pragma once
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace petri {

// Takes any field; only used to ask whether a type has a field list.
struct FieldProbe {
    template <class T>
    void operator()(std::string_view, T&) {}
    template <class T>
    void Inject(T&) {}
};

template <class T>
concept HasFields = std::is_class_v<T> && requires(T& t, FieldProbe& v) { t.Fields(v); };

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;

// A data asset by name.
template <class T>
concept AssetPointer = std::is_pointer_v<T> && std::is_base_of_v<Asset, Pointee<T>>;

// An object or component inside a template or scene.
template <class T>
concept ObjectPointer = std::is_pointer_v<T> && std::is_base_of_v<Object, Pointee<T>>;

template <class>
inline constexpr bool kUnsupportedField = false;

}  // namespace petri
