#pragma once
// The passive ladder as its schematic connects the listed elements, and its transducer loss.

#include "core/element_values.h"

namespace tombax {

// Transducer loss in dB at `hertz` of the ladder of type druh ('D', 'H', 'P', 'Z') and
// topology ('P' Pi: a shunt arm first; 'T': a series arm first) with the elements of the
// list, between the source resistance r_source and the load resistance r_load. Arm k holds
// element k: low pass a series L or a shunt C, high pass a series C or a shunt L; band pass
// L_k and C_k in series (series arm) or in parallel to ground (shunt arm); band reject L_k
// and C_k in parallel (series arm) or in series to ground (shunt arm).
double LadderLossDb(const ElementList& list, char druh, char topologie, double r_source,
                    double r_load, double hertz);

}  // namespace tombax
