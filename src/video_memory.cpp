#include "video_memory.h"

VideoMemory video;
