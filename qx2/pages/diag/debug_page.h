// The page-table row of the engineering service page (page 9999).
#pragma once

#include "qx2/runtime/page.h"

extern const PageTable PageRow_Debug;
