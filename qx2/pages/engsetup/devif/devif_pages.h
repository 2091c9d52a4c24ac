// The Device Interface pages after GPI Input: the H/L Set pages, GPI
// Output and DCU Serial Port Assign.
#pragma once

#include "qx2/pages/engsetup/devif/gpi_hlset.h"
#include "qx2/pages/engsetup/devif/gpi_output.h"
#include "qx2/pages/engsetup/devif/dcu_serial.h"
