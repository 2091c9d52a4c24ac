// Empty forms of the effects-processor status boxes: the draws leave their
// boxes as they are and the status tables hold only their end rows, so that
// the program links while the boxes are built. Each function and table here
// is replaced by its real form.
#include "qx2/pages/vqe/st_vqe.h"

const StatusDef st_vqe_status[] = {
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};

int st_drw_vqe_status_local(StatusBox *) { return 0; }
int st_drw_vqe_status_global(StatusBox *) { return 0; }
int st_drw_vqe_localtrgt_status(StatusBox *) { return 0; }
int st_drw_vqe_localsrc_status(StatusBox *) { return 0; }
int st_drw_vqe_glbtrgt_status(StatusBox *) { return 0; }
int st_drw_vqe_glbsrc_status(StatusBox *) { return 0; }

int st_drw_vqestatus_value(StatusBox *, const char *, int, int kind) { return kind > 3 ? -1 : 0; }

int st_drw_vqestatus_rect(int, int) { return 0; }

const char *const vqe_bank_str[4] = {"P/P", "M/E-1", "M/E-2", "M/E-3"};

const StatusDef st_status_vqe_status[] = {
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};
const StatusDef st_status_vqe_status_pp[] = {
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};
const StatusDef st_status_vqe_status_mp2[] = {
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};

int st_drw_status_vqe_status(StatusBox *) { return 0; }
int st_drw_status_vqe_status_mp2(StatusBox *) { return 0; }
int st_drw_status_vqe_status_list(int, StatusBox *, const VqeUsageList *) { return 0; }
