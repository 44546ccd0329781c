#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace petri {

// Every attached component, grouped by its own class, so that a search by type visits only the
// classes of that type instead of casting every component. Whether a class is of a searched type is
// cast once, on one of its members, and kept.
class TypedComponents {
public:
    void Add(Component& component);
    void Remove(Component& component);

    // Calls visit with every component that is a T, grouped by class.
    template <class T, class F>
    void ForEach(F&& visit) const {
        std::vector<Verdict>& verdicts = _verdicts[detail::TypeKey<T>()];
        verdicts.resize(_classes.size(), Verdict::Unknown);
        for (std::size_t i = 0; i < _classes.size(); ++i) {
            const std::vector<Component*>& members = *_classes[i];
            if (members.empty()) continue;
            if (verdicts[i] == Verdict::Unknown)
                verdicts[i] = dynamic_cast<T*>(members.front()) ? Verdict::Is : Verdict::IsNot;
            if (verdicts[i] == Verdict::Is)
                for (Component* c : members) visit(*c);
        }
    }

private:
    enum class Verdict : unsigned char { Unknown, Is, IsNot };

    std::unordered_map<std::type_index, std::unique_ptr<std::vector<Component*>>> _byClass;
    std::vector<std::vector<Component*>*> _classes;  // in the order they first appeared
    mutable std::unordered_map<const void*, std::vector<Verdict>> _verdicts;  // per searched type, per class
};

}  // namespace petri
