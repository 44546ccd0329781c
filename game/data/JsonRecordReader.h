/*
 * Matches JSON members to fields by name, with the record's own Fields asking for each one. Read
 * enters ReadRecord, whose reader receives the fields in operator(); ReadValue converts by type
 * and returns to ReadRecord for a nested object. Nested readers share one skipped list and extend
 * the path prefix, so a bad count inside UpgradeLevels is reported as UpgradeLevels/count. A
 * failure is settled at the nearest enclosing named member, and the rest of the record is still
 * read.
 */
#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/data/RecordTraits.h"

namespace petri {

// Fills a record from a JSON object: members present set their fields, absent ones leave the
// defaults, members of other names are ignored, and a member whose value has the wrong shape keeps
// its default and is reported by its path.
class JsonRecordReader {
public:
    using Json = nlohmann::ordered_json;

    // Reads a JSON object into target; gives the paths of the members skipped for their values.
    template <HasFields T>
    static std::vector<std::string> Read(const Json& object, T& target) {
        std::vector<std::string> skipped;
        // A value that is not an object leaves target untouched and adds no path, so an empty
        // result does not prove that anything was read.
        ReadRecord(object, target, "", skipped);
        return skipped;
    }

    template <class F>
    void operator()(std::string_view name, F& field) {
        const auto it = _object.find(name);
        if (it == _object.end()) return;
        const std::string path = _prefix + std::string(name);
        // Reading into a fresh value keeps a failed one away from field. A nested record therefore
        // starts from its type's defaults, not from what field held.
        F value{};
        if (ReadValue(*it, value, path, _skipped))
            field = std::move(value);
        else
            _skipped.push_back(path);
    }

private:
    JsonRecordReader(const Json& object, std::string prefix, std::vector<std::string>& skipped)
        : _object(object), _prefix(std::move(prefix)), _skipped(skipped) {}

    template <class T>
    static bool ReadRecord(const Json& json, T& target, const std::string& prefix, std::vector<std::string>& skipped) {
        if (!json.is_object()) return false;
        JsonRecordReader reader(json, prefix, skipped);
        target.Fields(reader);
        // Runs once the fields are in, skipped ones holding their defaults. A CustomDictionary
        // with 3 keys, 2 values and count 9 ends with 3 values and count 3.
        if constexpr (record::AfterRead<T>) target.OnAfterRead();
        return true;
    }

    template <class I>
    static bool ReadInteger(const Json& json, I& out) {
        using Stored = typename std::conditional_t<std::is_enum_v<I>, std::underlying_type<I>, std::type_identity<I>>::type;
        if (!json.is_number_integer()) return false;
        if (json.is_number_unsigned()) {
            const auto value = json.get<std::uint64_t>();
            // For an int32 field 3000000000 is above 2147483647 and is refused rather than
            // wrapped. An enum is held only to the range of its underlying type, so a number
            // without an enumerator passes.
            if (value > static_cast<std::uint64_t>(std::numeric_limits<Stored>::max())) return false;
            out = static_cast<I>(static_cast<Stored>(value));
            return true;
        }
        const auto value = json.get<std::int64_t>();
        if constexpr (std::is_signed_v<Stored>) {
            if (value < static_cast<std::int64_t>(std::numeric_limits<Stored>::min())) return false;
            if (value > static_cast<std::int64_t>(std::numeric_limits<Stored>::max())) return false;
        } else if (value < 0) {
            return false;
        }
        out = static_cast<I>(static_cast<Stored>(value));
        return true;
    }

    template <class F>
    static bool ReadValue(const Json& json, F& out, const std::string& path, std::vector<std::string>& skipped) {
        if constexpr (std::is_same_v<F, bool>) {
            if (!json.is_boolean()) return false;
            out = json.get<bool>();
            return true;
        } else if constexpr (record::Integer<F>) {
            return ReadInteger(json, out);
        } else if constexpr (std::is_floating_point_v<F>) {
            if (!json.is_number()) return false;
            out = json.get<F>();
            return true;
        } else if constexpr (std::is_same_v<F, std::string>) {
            if (!json.is_string()) return false;
            out = json.get<std::string>();
            return true;
        } else if constexpr (IsVector<F>::value) {
            if (!json.is_array()) return false;
            F list;
            for (const Json& element : json) {
                typename F::value_type value{};
                // One bad element refuses the whole list: [1, "x", 3] for a list of int keeps the
                // default and reports the list's path without an index. A record element with a
                // bad member is still accepted, that member at its default.
                if (!ReadValue(element, value, path, skipped)) return false;
                list.push_back(std::move(value));
            }
            out = std::move(list);
            return true;
        } else if constexpr (record::IsOptional<F>) {
            // JsonRecordWriter writes an empty field as a default value, not as null, so such a
            // field reads back as present. Only a null leaves it empty here.
            if (json.is_null()) {
                out.reset();
                return true;
            }
            typename F::value_type value{};
            if (!ReadValue(json, value, path, skipped)) return false;
            out = std::move(value);
            return true;
        } else if constexpr (record::IsSharedPtr<F>) {
            if (json.is_null()) {
                out.reset();
                return true;
            }
            auto value = std::make_shared<typename F::element_type>();
            if (!ReadValue(json, *value, path, skipped)) return false;
            out = std::move(value);
            return true;
        } else {
            static_assert(HasFields<F>, "a stored field must be a value, a list, or a record with Fields");
            return ReadRecord(json, out, path + "/", skipped);
        }
    }

    const Json& _object;
    std::string _prefix;
    std::vector<std::string>& _skipped;
};

}  // namespace petri
