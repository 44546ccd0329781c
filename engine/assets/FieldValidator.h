#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/FieldProblem.h"
#include "engine/assets/FieldTraits.h"
#include "engine/assets/LoadError.h"

namespace petri {

std::string JsonPathJoin(const std::string& path, std::string_view key);

// A record with rules its field list cannot state: value ranges, rules across fields, what the
// templates it names must carry.
template <class T>
concept HasValidate = requires(const T& t) {
    { t.Validate() } -> std::same_as<std::vector<FieldProblem>>;
};

// Walks a loaded record's field list and reports the broken rules of the record and of every record
// nested in it (plain structs, alone or in arrays), each at its own JSON path. Records named by
// reference (data assets, templates, objects) are checked where they are defined.
class FieldValidator {
public:
    FieldValidator(std::string file, std::vector<LoadError>& errors) : _file(std::move(file)), _errors(errors) {}

    // path: the JSON path of the record's fields.
    template <class T>
    void Check(T& record, const std::string& path) {
        const std::string outer = std::exchange(_path, path);
        if constexpr (HasFields<T>) record.Fields(*this);
        if constexpr (HasValidate<T>)
            for (const FieldProblem& problem : record.Validate())
                _errors.push_back({_file, problem.field.empty() ? path : path + "/" + problem.field, problem.reason});
        _path = outer;
    }

    template <class T>
    void operator()(std::string_view name, T& field) {
        Visit(field, JsonPathJoin(_path, name));
    }
    template <class T>
    void Inject(T&) {}

private:
    template <class T>
    void Visit(T& value, const std::string& path) {
        if constexpr (IsVector<T>::value) {
            if constexpr (!std::is_same_v<typename T::value_type, bool>)
                for (std::size_t i = 0; i < value.size(); ++i) Visit(value[i], path + "/" + std::to_string(i));
        } else if constexpr (std::is_class_v<T> && (HasFields<T> || HasValidate<T>)) {
            Check(value, path);
        }
    }

    std::string _file;
    std::vector<LoadError>& _errors;
    std::string _path;
};

}  // namespace petri
