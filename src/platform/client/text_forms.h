// Reading the short texts that come from the host and the platform.
#pragma once

#include "framework/core/strings.h"
