/*
 * Holds the opening scripts as constant text that lives for the whole program. selectParameters
 * draws an index with an equal chance for each entry and may then replace the drawn text with that
 * of a past win; it handles the text whole and does not split it into keywords. The header must
 * stay included here, since its extern declaration gives this const array the external linkage
 * that a namespace-scope const lacks by default.
 */
#include "learning/Openings.h"

// Adjacent literals join with nothing between them, so a continued line must end in a space inside
// its quotes, or two keywords fuse into one. Too few entries would still compile but leave null
// pointers at the end, from which selectParameters would build a std::string. Win records are
// compared by exact text, so an edited entry counts as a new opening beside its old records.
const std::array<const char*, openingCount> openingTable{{
    "drone drone drone drone drone overlord pool drone creep drone drone",
    "drone pool drone drone ling ling ling ling ling ling overlord ling ling ling ling ling ling ling ling ling "
    "ling ling ling ling ling ling ling",
    "drone drone drone drone drone overlord pool drone drone",
    "drone drone drone drone drone overlord pool drone extract drone drone",
    "drone drone drone drone drone overlord drone drone drone pool drone extract hatch ling ling ling ling ling ling "
    "speed",
    "drone drone drone drone drone overlord drone drone drone hatch pool drone drone",
    "drone drone drone drone drone pool drone extract overlord drone ling ling ling ling ling ling lair drone "
    "overlord drone hydra_den hydra hydra hydra hydra ling ling ling ling ling ling ling ling lurker_tech",
    "drone drone drone drone drone overlord drone drone drone hatch pool extract drone drone drone drone ling ling "
    "ling ling ling ling overlord lair drone drone drone speed drone drone drone overlord hydra_den drone drone "
    "drone drone lurker_tech creep drone creep drone sunken sunken drone drone drone drone drone overlord overlord "
    "hydra hydra hydra hydra ling ling ling ling lurker lurker lurker lurker ling ling ling ling",
    "drone drone drone drone overlord drone drone drone hatch pool extract drone drone drone ling ling drone drone "
    "lair overlord drone drone speed drone drone drone drone drone drone drone drone spire drone extract drone "
    "creep drone creep drone sunken sunken overlord overlord muta muta muta muta muta muta muta muta muta muta "
    "muta muta",
    "drone drone drone drone drone pool drone extract overlord drone ling ling ling ling ling ling hydra_den drone "
    "drone drone drone",
    "drone drone drone drone overlord drone drone drone hatch pool drone extract drone drone drone drone drone "
    "drone hydra_den drone overlord drone drone drone grooved_spines hydra hydra hydra hydra hydra hydra hydra "
    "overlord hydra hydra hydra hydra hydra hatch extract",
    "drone drone drone drone overlord drone drone drone hatch pool drone extract drone drone drone drone drone "
    "drone hydra_den drone overlord drone drone drone muscular_augments hydra hydra hydra hydra hydra hydra hydra "
    "overlord hydra hydra hydra hydra hydra hatch extract",
}};
