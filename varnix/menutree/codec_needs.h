// What the codecs need of the menu trees (switcher operation, panel and
// effects processors, Engineering Setup): side tables kept by the tally
// functions, reads the notice rows ask for, and mode queries.
#pragma once

#include <cstdint>

#include "varnix/menutree/switcher/roots/info.h"
#include "varnix/menutree/switcher/snapshot/ss_alldelete.h"
#include "varnix/menutree/vqe/vqe_maint.h"

#include "varnix/menutree/vqe/vqe_feat.h"

// ---- effects processors ----
// ---- switchers ----
// swr_read_self_diag_ether: switcher/roots/info.h.
// ---- the panel's initial read has ended ----
int pnl_initread_ended();

// ---- Engineering Setup side tables ----
// The crosspoint source and pair tables, sigconvert_tbl and their hooks and
// the external bus link tables: engsetup/menu_engsetup_v02.h. The switcher
// outputs, the aux and router assignments, the tally tables and the
// internal bus link hook: the three headers below.
#include "varnix/menutree/engsetup/menu_engsetup_auxrtr.h"
#include "varnix/menutree/engsetup/menu_engsetup_swrout.h"
#include "varnix/menutree/engsetup/menu_engsetup_tally.h"

// Router snapshot registers: the hooks pnl_rtr_ss_* of
// switcher/snapshot/ss_alldelete.h keep them in the snapshot caches.

// Forgets every side table (tests).
void codec_side_tables_clear();
