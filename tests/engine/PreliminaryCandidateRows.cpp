// The stand-in table for the engine tests, until the built-in one is part of the build.
#include "fixtures/PreliminaryCandidateRows.h"
