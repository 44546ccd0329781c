#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/data/RecordTraits.h"

namespace petri {

// Writes a plain record as a JSON object: its fields in listed order, enumerations as integers,
// a field holding nothing as the empty form of its type.
class JsonRecordWriter {
public:
    template <HasFields T>
    static nlohmann::ordered_json Write(const T& source) {
        JsonRecordWriter writer;
        // Fields only lists the members; the writer reads them.
        const_cast<T&>(source).Fields(writer);
        return std::move(writer._object);
    }

    template <class F>
    void operator()(std::string_view name, const F& field) {
        _object[std::string(name)] = Value(field);
    }

private:
    template <class F>
    static nlohmann::ordered_json Value(const F& field) {
        if constexpr (std::is_same_v<F, bool> || std::is_arithmetic_v<F> || std::is_same_v<F, std::string>) {
            return field;
        } else if constexpr (std::is_enum_v<F>) {
            return static_cast<std::underlying_type_t<F>>(field);
        } else if constexpr (IsVector<F>::value) {
            auto array = nlohmann::ordered_json::array();
            for (const auto& element : field) array.push_back(Value(element));
            return array;
        } else if constexpr (record::Nullable<F>) {
            return field ? Value(*field) : Value(typename record::NullableValue<F>::type{});
        } else {
            static_assert(HasFields<F>, "a stored field must be a value, a list, or a record with Fields");
            return Write(field);
        }
    }

    nlohmann::ordered_json _object = nlohmann::ordered_json::object();
};

}  // namespace petri
