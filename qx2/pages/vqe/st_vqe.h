// Effects-processor status boxes: the 3D-parameter tables and mode boxes,
// and the channel usage list of the VQE Status pages.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/vqe/st_vqe_comstatus.h"

#include <cstdint>

extern const StatusDef st_vqe_status[];
int st_drw_vqe_status_local(StatusBox *box);
int st_drw_vqe_status_global(StatusBox *box);
int st_drw_vqe_localtrgt_status(StatusBox *box);
int st_drw_vqe_localsrc_status(StatusBox *box);
int st_drw_vqe_glbtrgt_status(StatusBox *box);
int st_drw_vqe_glbsrc_status(StatusBox *box);
// One item's three values; -1 for a kind above 3.
int st_drw_vqestatus_value(StatusBox *box, const char *name, int item, int kind);
// The empty mode panel at x, y.
int st_drw_vqestatus_rect(int x, int y);

// Channel usage list.
struct VqeUsageRow {
    int32_t mark;     // 1: marked
    const char *bank; // null: the channel is free
    const char *key;
    const char *type;
};
struct VqeUsageList {
    VqeUsageRow row[8];
};
extern const char *const vqe_bank_str[4];
extern const StatusDef st_status_vqe_status[];
extern const StatusDef st_status_vqe_status_pp[];
extern const StatusDef st_status_vqe_status_mp2[];
int st_drw_status_vqe_status(StatusBox *box);
int st_drw_status_vqe_status_mp2(StatusBox *box);
int st_drw_status_vqe_status_list(int mode, StatusBox *box, const VqeUsageList *list);
