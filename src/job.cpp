#include "job.h"

JobVariables job;
