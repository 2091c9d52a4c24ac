// The buttons of the engineering service page (page 9999): each sends its
// command as a local button message to the debug object.
#include "qx2/pages/diag/debug_page.h"

#include "qx2/pages/diag/diag.h"

const ButtonDef bt_page9999[] = {
    {.id = 33, .caption = "Log\nSampling", .type = BT_EXECUTE, .x1 = 110, .y1 = 200, .x2 = 194, .y2 = 265,
     .command = {"LOCAL@Tarq Engineering Menu@Log Sampling#*"}},
    {.id = 34, .caption = "Log\nExtension", .type = BT_TOGGLE, .x1 = 205, .y1 = 200, .x2 = 289, .y2 = 265,
     .command = {"LOCAL@Tarq Engineering Menu@Log Extension#*"}},
    {.id = 37, .caption = "Data\nRecovery\nby force", .type = BT_EXECUTE, .x1 = 110, .y1 = 270, .x2 = 194, .y2 = 335,
     .command = {"LOCAL@Tarq Engineering Menu@Data Recovery#*"}},
    {.id = 38, .caption = "Restore\nData\non HDD", .type = BT_EXECUTE, .x1 = 205, .y1 = 270, .x2 = 289, .y2 = 335,
     .command = {"LOCAL@Tarq Engineering Menu@Restore Data#*"}},
    {.id = 49, .caption = "HDD Fmt\nby force", .type = BT_EXECUTE, .x1 = 300, .y1 = 270, .x2 = 384, .y2 = 335,
     .command = {"LOCAL@Tarq Engineering Menu@HDD Format#*"}},
    {.id = 54, .caption = "Reboot\nPanel", .type = BT_EXECUTE, .x1 = 110, .y1 = 340, .x2 = 194, .y2 = 405,
     .command = {"LOCAL@Tarq Engineering Menu@Conf Reboot#*"}},
    {},
};

const PageProcDef pc_page9999 = {pc_service_proc, nullptr};
