/*
 * Builds one vacancy, storing id 0 when no club is given.
 */
#include "simulation/Job.h"

#include "model/Club.h"

Job::Job(Club* club, int32_t exp) : _clubID(club ? club->_clubID : 0), _club(club), _expiry(exp) {}
