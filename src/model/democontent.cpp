#include "model/appmodel.h"
