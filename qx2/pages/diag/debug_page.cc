// The buttons of the engineering service page (page 9999): each sends its
// command as a local button message to the debug object.
#include "qx2/pages/diag/debug_page.h"

const ButtonDef bt_page9999[] = {
    {33, "Log\nSampling", nullptr, 4, 110, 200, 194, 265, nullptr, nullptr, nullptr,
     {"LOCAL@Tarq Engineering Menu@Log Sampling#*"}, 0, 0},
    {34, "Log\nExtension", nullptr, 1, 205, 200, 289, 265, nullptr, nullptr, nullptr,
     {"LOCAL@Tarq Engineering Menu@Log Extension#*"}, 0, 0},
    {37, "Data\nRecovery\nby force", nullptr, 4, 110, 270, 194, 335, nullptr, nullptr, nullptr,
     {"LOCAL@Tarq Engineering Menu@Data Recovery#*"}, 0, 0},
    {38, "Restore\nData\non HDD", nullptr, 4, 205, 270, 289, 335, nullptr, nullptr, nullptr,
     {"LOCAL@Tarq Engineering Menu@Restore Data#*"}, 0, 0},
    {49, "HDD Fmt\nby force", nullptr, 4, 300, 270, 384, 335, nullptr, nullptr, nullptr,
     {"LOCAL@Tarq Engineering Menu@HDD Format#*"}, 0, 0},
    {54, "Reboot\nPanel", nullptr, 4, 110, 340, 194, 405, nullptr, nullptr, nullptr,
     {"LOCAL@Tarq Engineering Menu@Conf Reboot#*"}, 0, 0},
    {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {}, 0, 0},
};
