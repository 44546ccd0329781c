#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/ReferenceScope.h"
#include "engine/assets/Template.h"

namespace petri {

class Asset;
class Content;

// What reading fields needs besides the JSON: the file, where errors go, how names resolve.
class ReadContext {
public:
    // scope is null where object references are not allowed (data assets).
    ReadContext(std::string file, std::vector<LoadError>& errors, const Content& content, ReferenceScope* scope)
        : _file(std::move(file)), _errors(errors), _content(content), _scope(scope) {}

    const std::string& File() const { return _file; }
    void Error(std::string path, std::string reason) { _errors.push_back({_file, std::move(path), std::move(reason)}); }
    // "expected <what>, got <the value>".
    void Mismatch(std::string path, std::string_view expected, const Json& got);

    const Asset* FindAsset(std::string_view name) const;
    const TemplateSlot* FindTemplate(std::string_view name) const;

    template <class Field>
    void RequestReference(Field& field, const Json& value, const std::string& path) {
        if (value.is_null()) {
            field = nullptr;
            return;
        }
        if (!value.is_string()) return Mismatch(path, "a reference path or null", value);
        if (!_scope) return Error(path, "references to objects are only allowed in templates and scenes");
        std::string error;
        auto parsed = ReferencePath::Parse(value.get_ref<const std::string&>(), error);
        if (!parsed) return Error(path, error);
        _scope->Request(field, std::move(*parsed), _file, path);
    }

private:
    std::string _file;
    std::vector<LoadError>& _errors;
    const Content& _content;
    ReferenceScope* _scope;
};

}  // namespace petri
