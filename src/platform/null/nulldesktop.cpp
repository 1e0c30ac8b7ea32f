#include "platform/null/nulldesktop.h"
