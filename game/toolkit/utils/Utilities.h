#pragma once

namespace petri {

// Helpers over lists of scene objects.
class Utilities {
public:
    Utilities() = delete;

    // Sets the active flag of every object of the list, in order; empty entries are skipped.
    template <class List>
    static void SetActive(const List& list, bool active) {
        for (const auto& object : list)
            if (object) object->SetActive(active);
    }
};

}  // namespace petri
