#pragma once

namespace petri {

// Makes the train's component kinds known to content.
void RegisterTrainKinds();

}  // namespace petri
