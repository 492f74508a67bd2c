#include "screen/video.h"

VideoMemory video;
