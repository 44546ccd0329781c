#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/FieldValidator.h"
#include "engine/assets/FieldWriter.h"

namespace petri {

// A data asset kind known by name.
struct AssetKind {
    std::string name;
    std::type_index type;
    std::unique_ptr<Asset> (*create)() = nullptr;
    void (*read)(Asset&, FieldReader&) = nullptr;
    void (*write)(Asset&, FieldWriter&) = nullptr;
    // The asset's rules and those of the records nested in it; path is the JSON path of its fields.
    void (*validate)(Asset&, FieldValidator&, const std::string& path) = nullptr;
};

// Every data asset kind that content may name, by its class's own name; registered like components.
class AssetRegistry {
public:
    template <class T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<Asset, T> && std::is_default_constructible_v<T>);
        AssetKind kind{std::move(name), typeid(T)};
        kind.create = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); };
        kind.read = [](Asset& asset, FieldReader& reader) { static_cast<T&>(asset).Fields(reader); };
        kind.write = [](Asset& asset, FieldWriter& writer) { static_cast<T&>(asset).Fields(writer); };
        kind.validate = [](Asset& asset, FieldValidator& validator, const std::string& path) {
            validator.Check(static_cast<T&>(asset), path);
        };
        Add(std::move(kind));
    }

    static const AssetKind* Find(std::string_view name);
    static const AssetKind* Find(std::type_index type);

private:
    static void Add(AssetKind kind);
};

}  // namespace petri
