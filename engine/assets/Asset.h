#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldProblem.h"

namespace petri {

// A data asset: designer content loaded from content/data by name. A derived record lists its fields
// once, `template <class V> void Fields(V& v) { v("Name", _field); ... }`, and that list serves loading
// and inspection. A field that is a `const SomeAsset*` refers to another asset by its name.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& AssetName() const { return _assetName; }
    void SetAssetName(std::string name) { _assetName = std::move(name); }
    // Rules a field list cannot state (ranges, rules across fields, what named templates carry);
    // checked once every template is built. Any problem stops the load.
    virtual std::vector<FieldProblem> Validate() const { return {}; }

private:
    std::string _assetName;
};

}  // namespace petri
