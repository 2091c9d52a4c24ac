// What the start-up and the panel link use of the system services, the
// resume files and the performance measurement.
#pragma once

#include <cstdint>

#include "zekmain/resume/zek_resume.h"
#include "zekmain/system/zek_sys_svc.h"

// Performance measurement hooks.
void pfmc_measure(int point);
void pfmc_ui_measure(int point, unsigned aid, unsigned sub);
void pfmc_rcv_start(int value);
void pfmc_rcv_data(int value);
void pfmc_rcv_end();
