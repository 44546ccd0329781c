/*
 * Turns JSON into typed values, with a record's own Fields list driving the work. FieldReader
 * looks up each listed name, notes it as taken and hands the value to ReadValue, which picks a
 * branch by the field's type at compile time. A nested record gets its own FieldReader, so the
 * recursion follows the data. Problems go to the shared ReadContext with the JSON path of the
 * value, and reading carries on with the next field. ReportUnknownKeys must come after Fields,
 * since it compares the object's keys with the taken ones.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/FieldTraits.h"
#include "engine/assets/Json.h"
#include "engine/assets/ReadContext.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeName.h"
#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Quat.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace petri {

// "/a/b" + key, escaped as a JSON pointer.
std::string JsonPathJoin(const std::string& path, std::string_view key);

template <class T>
void ReadValue(const Json& json, T& out, const std::string& path, ReadContext& context);

// Visits a field list and fills each field found in a JSON object; keys no field takes are errors.
class FieldReader {
public:
    // The object and the context are held by reference and must outlive the reader.
    FieldReader(const Json& object, std::string path, ReadContext& context)
        : _object(object), _path(std::move(path)), _context(context) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        const auto it = _object.find(std::string(name));
        // A missing key is no error: the field keeps the value it had, such as its default.
        if (it == _object.end()) return;
        // Noted before the value is read, so a key with a bad value is reported for that value and
        // not also as unknown.
        _taken.emplace_back(name);
        ReadValue(*it, field, JsonPathJoin(_path, name), _context);
    }
    // There is no name here, so nothing is read and no key counts as taken.
    template <class T>
    void Inject(T&) {}

    void ReportUnknownKeys() const;

private:
    const Json& _object;
    std::string _path;
    ReadContext& _context;
    std::vector<std::string> _taken;
};

namespace detail {

// On failure out may be partly filled, so callers read into a local array and assign their field
// only when this returns true. A bad element is reported at its own index: [1, "a", 3] at "/pos"
// gives an error at "/pos/1".
template <std::size_t N>
bool ReadFloats(const Json& json, float (&out)[N], const std::string& path, ReadContext& context, std::string_view expected) {
    if (!json.is_array() || json.size() != N) {
        context.Mismatch(path, expected, json);
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (!json[i].is_number()) {
            context.Mismatch(JsonPathJoin(path, std::to_string(i)), "a number", json[i]);
            return false;
        }
        out[i] = json[i].get<float>();
    }
    return true;
}

void ReadColor(const Json& json, Color& out, const std::string& path, ReadContext& context);

template <class E>
void ReadEnum(const Json& json, E& out, const std::string& path, ReadContext& context) {
    std::optional<E> value;
    if (json.is_string()) {
        value = EnumFromName<E>(json.get_ref<const std::string&>());
    } else if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        // A number counts only if it equals a table entry, so a cast can't produce a value outside
        // the table.
        for (const auto& [v, name] : EnumTable<E>::entries)
            if (static_cast<std::int64_t>(v) == number) value = v;
    } else {
        return context.Mismatch(path, "a value name or number", json);
    }
    if (value) {
        out = *value;
        return;
    }
    // Reached for an unknown name or number alike; out is left as it was and the message lists the
    // valid names.
    std::string names;
    for (const auto& [v, name] : EnumTable<E>::entries) names += (names.empty() ? "" : ", ") + std::string(name);
    context.Error(path, json.dump() + " is not a " + TypeName(typeid(E)) + " (" + names + ")");
}

}  // namespace detail

// The order of branches matters: bool is also an integral type, so it must be tested before the
// integer branch, or true and false would be refused.
template <class T>
void ReadValue(const Json& json, T& out, const std::string& path, ReadContext& context) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return context.Mismatch(path, "true or false", json);
        out = json.get<bool>();
    } else if constexpr (NamedEnum<T>) {
        detail::ReadEnum(json, out, path, context);
    } else if constexpr (std::is_integral_v<T>) {
        if (!json.is_number_integer()) return context.Mismatch(path, "an integer", json);
        const auto number = json.get<std::int64_t>();
        // Checked before the cast, which would otherwise wrap: 300 for an 8-bit unsigned field is
        // an error instead of becoming 44.
        if (!std::in_range<T>(number)) return context.Error(path, json.dump() + " is out of range");
        out = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return context.Mismatch(path, "a number", json);
        out = json.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return context.Mismatch(path, "a string", json);
        out = json.get<std::string>();
    } else if constexpr (std::is_same_v<T, Vec2>) {
        float v[2];
        if (detail::ReadFloats(json, v, path, context, "[x, y]")) out = {v[0], v[1]};
    } else if constexpr (std::is_same_v<T, Vec3>) {
        float v[3];
        if (detail::ReadFloats(json, v, path, context, "[x, y, z]")) out = {v[0], v[1], v[2]};
    } else if constexpr (std::is_same_v<T, Quat>) {
        float v[3];
        if (detail::ReadFloats(json, v, path, context, "Euler degrees [x, y, z]")) out = Quat::Euler(v[0], v[1], v[2]);
    } else if constexpr (std::is_same_v<T, Color>) {
        detail::ReadColor(json, out, path, context);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return context.Mismatch(path, "an array", json);
        // The array sets the length: two entries over a vector of three leave two. Elements
        // already present are not reset, so a record element that omits a key keeps what that
        // index held.
        out.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            // vector<bool> hands out proxies, not bool&, so each element goes through a local; one
            // that fails to read becomes false.
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                bool element = false;
                ReadValue(json[i], element, JsonPathJoin(path, std::to_string(i)), context);
                out[i] = element;
            } else {
                ReadValue(json[i], out[i], JsonPathJoin(path, std::to_string(i)), context);
            }
        }
    } else if constexpr (std::is_same_v<T, Template>) {
        // An explicit null clears the field, while a wrong type or an unknown name leaves it
        // unchanged.
        if (json.is_null()) {
            out = Template();
        } else if (!json.is_string()) {
            context.Mismatch(path, "a template name or null", json);
        } else if (const TemplateSlot* slot = context.FindTemplate(json.get_ref<const std::string&>())) {
            out = Template(slot);
        } else {
            context.Error(path, "no template named " + json.dump());
        }
    } else if constexpr (AssetPointer<T>) {
        using Kind = Pointee<T>;
        if (json.is_null()) {
            out = nullptr;
        } else if (!json.is_string()) {
            context.Mismatch(path, "a data asset name or null", json);
        } else if (const Asset* asset = context.FindAsset(json.get_ref<const std::string&>())) {
            // An asset of another kind makes the cast give null, so here the field ends up null as
            // well as the error being reported.
            out = dynamic_cast<const Kind*>(asset);
            if (!out) context.Error(path, json.dump() + " is a " + TypeName(typeid(*asset)) + ", not a " + TypeName(typeid(Kind)));
        } else {
            context.Error(path, "no data asset named " + json.dump());
        }
    } else if constexpr (ObjectPointer<T> || IsRef<T>::value) {
        // The context gets the field itself, not only the JSON, because a reference may name an
        // object that is resolved after the entries are built.
        context.RequestReference(out, json, path);
    } else if constexpr (HasFields<T>) {
        if (!json.is_object()) return context.Mismatch(path, "an object", json);
        FieldReader nested(json, path, context);
        out.Fields(nested);
        // Run for each nested object, so a misspelt key is reported at its full path inside the
        // record.
        nested.ReportUnknownKeys();
    } else {
        // The condition depends on T, so it fails only when a field of an unsupported type is
        // actually read.
        static_assert(kUnsupportedField<T>, "this field type cannot be read from content");
    }
}

}  // namespace petri
