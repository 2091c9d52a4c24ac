// Log module of the macro pages and the macro text file: they share the
// switch of the register pages.
#pragma once

#include "qx2/runtime/log_modules.h"

inline constexpr int LOGMOD_MACRO_PAGES = LOGMOD_REGISTER_PAGES;
