#pragma once
#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"

namespace petri {

// Describes one pool: the template it copies and how many copies to prepare. The descriptor itself is
// the pool's key, so two descriptors naming one template are two pools.
class PoolableObjectData : public Asset {
public:
    template <class V>
    void Fields(V& v) {
        v("initCount", _initCount);
        v("prefab", _prefab);
    }

    // The pool copies its template, and prepares no negative number of copies.
    std::vector<FieldProblem> Validate() const override {
        std::vector<FieldProblem> problems;
        if (!_prefab) problems.push_back({"prefab", "needs a template to copy"});
        if (_initCount < 0) problems.push_back(OutOfRange("initCount", _initCount, "a pool prepares 0 or more copies"));
        return problems;
    }

    int InitCount() const { return _initCount; }
    const Template& Prefab() const { return _prefab; }

private:
    int _initCount = 10;
    Template _prefab;
};

}  // namespace petri
