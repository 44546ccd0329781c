/*
 * Logs a failed lookup with the wanted type, the owner's concrete class and its object's name.
 */
#include "engine/inject/FieldInjector.h"

#include "engine/assets/TypeName.h"
#include "engine/core/Log.h"

namespace petri {

void FieldInjector::ReportMissing(std::type_index type) const {
    Log::Error("Nothing is bound for {} to inject into {} on \"{}\".", TypeName(type), TypeName(typeid(_owner)),
               _owner.gameObject().Name());
}

}  // namespace petri
