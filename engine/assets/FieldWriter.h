/*
 * Turns live field values back into JSON, mirroring the types FieldReader accepts. A record's
 * Fields list calls the writer once per field; Write picks the JSON form by type at compile time
 * and recurses into arrays and nested records, and the results gather in one object. Describe is
 * the entry point when only a component or asset is at hand, as it finds the kind's write function
 * first.
 */
#pragma once
#include <string>
#include <string_view>

#include "engine/assets/FieldTraits.h"
#include "engine/assets/Json.h"
#include "engine/assets/Template.h"
#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Quat.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace petri {

class Component;
class GameObject;

// Visits a field list and writes the current values as content JSON: for inspection and checks.
// References are written as paths; inside documentRoot they are relative to it, as in a template.
class FieldWriter {
public:
    explicit FieldWriter(const GameObject* documentRoot = nullptr) : _documentRoot(documentRoot) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        _object[std::string(name)] = Write(field);
    }
    template <class T>
    void Inject(T&) {}

    // Refers to the writer's own object, so copy it if it must outlive the writer.
    const Json& Result() const { return _object; }

    // The fields of a registered component or data asset; null for an unregistered kind.
    static Json Describe(Component& component, const GameObject* documentRoot = nullptr);
    static Json Describe(Asset& asset);

private:
    template <class T>
    Json Write(T& value) const {
        if constexpr (NamedEnum<T>) {
            const std::string_view name = EnumName(value);
            // A value with no name in the table is written as its number, so it still shows up.
            return name.empty() ? Json(static_cast<long long>(value)) : Json(std::string(name));
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return Json(value);
        } else if constexpr (std::is_same_v<T, Vec2>) {
            return Json::array({value.x, value.y});
        } else if constexpr (std::is_same_v<T, Vec3>) {
            return Json::array({value.x, value.y, value.z});
        } else if constexpr (std::is_same_v<T, Quat>) {
            const Vec3 euler = value.eulerAngles();
            // Three angles instead of four components, the same shape the reader takes.
            return Json::array({euler.x, euler.y, euler.z});
        } else if constexpr (std::is_same_v<T, Color>) {
            // Four numbers whatever form was read, so channels are not rounded to hex digits.
            return Json::array({value.r, value.g, value.b, value.a});
        } else if constexpr (IsVector<T>::value) {
            Json array = Json::array();
            // Elements of vector<bool> are proxies that can't bind to Write's T&, so they are
            // copied out as bool.
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                for (const bool element : value) array.push_back(element);
            } else {
                for (auto& element : value) array.push_back(Write(element));
            }
            return array;
        } else if constexpr (std::is_same_v<T, Template>) {
            // An unset template becomes null, which the reader takes back as unset; pointers and
            // refs below do the same.
            return value ? Json(value.Name()) : Json();
        } else if constexpr (AssetPointer<T>) {
            return value ? Json(value->AssetName()) : Json();
        } else if constexpr (ObjectPointer<T>) {
            return value ? Json(PathOf(*value)) : Json();
        } else if constexpr (IsRef<T>::value) {
            return value ? Json(PathOf(*value)) : Json();
        } else if constexpr (HasFields<T>) {
            // The document root is passed on, so references deep inside nested records stay
            // relative to it.
            FieldWriter nested(_documentRoot);
            value.Fields(nested);
            return nested._object;
        } else {
            static_assert(kUnsupportedField<T>, "this field type cannot be written as content");
        }
    }
    std::string PathOf(const GameObject& object) const;
    std::string PathOf(const Component& component) const;

    // When null, no ancestor matches it and paths start at the topmost object's name.
    const GameObject* _documentRoot;
    // Starts as an empty object, so a kind without fields gives {} and stays distinct from the
    // null of an unregistered kind.
    Json _object = Json::object();
};

}  // namespace petri
