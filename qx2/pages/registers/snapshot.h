// The snapshot register pages' shared machinery: the region table, the
// rows of the lists, the page-family state kept for the whole run, the list
// set-up, filling and selection, the detail strip, and the cross-point hold
// text of a snapshot register (decoded for the lists, built anew by the
// hold pages).
#pragma once

#include <cstddef>
#include <cstdint>

// ---- region table ------------------------------------------------------------

struct SnapshotRegionRow {
    int32_t bit;         // bit in the region bitmap of the commands; -1 ends the table
    int32_t selector;    // id of the region's button in the region selector
    const char *name;    // path word
    const char *caption; // text of the region button
};

constexpr int SNAPSHOT_REGION_COUNT = 25;
constexpr int SNAPSHOT_RTR = 24;
// 25 rows in the order of the cache's snapshot regions, then the end row.
extern const SnapshotRegionRow SnapshotRegion[SNAPSHOT_REGION_COUNT + 1];

// Region classes of the cross-point hold text and the summaries.
enum SnapshotHoldClass : int {
    SSHOLD_ME = 0,   // regions 0-3
    SSHOLD_SUB = 1,  // regions 4-7
    SSHOLD_USER = 2, // regions 8-15
    SSHOLD_VQE = 3,  // regions 16-23
    SSHOLD_RTR = 4,  // region 24
};
// Class of a region index 0-24, -1 outside.
int snapshot_region_class(int region);

// ---- rows ------------------------------------------------------------------

constexpr int SNAPSHOT_ROWS = 99;

struct SnapshotListRow {
    char name[12];
    char mark[4];        // "L", "E", "e" or empty
    char hold_summary[24];
    char hold_text[257]; // field 3 as received, at most 256 characters
    char dissolve[4];
    char auto_trans[4];
    char gpi[4];
    char attribute[12];  // " X" / " x", then " D", " T", " G"
    char region_summary[7][4];
    char clip[4];        // "On" or empty
};

extern SnapshotListRow Snapshot1[SNAPSHOT_ROWS];
extern SnapshotListRow Snapshot2[SNAPSHOT_ROWS];

// ---- page-family state (kept for the whole run) ------------------------------

extern int SnapshotRegion1, SnapshotRegion2;
extern int SnapshotListSel1, SnapshotListSel2;
extern int SnapshotListNum;
extern int SnapshotPaneID1, SnapshotPaneID2;
extern int SnapshotSingleListType; // 0 attribute layout, 1 lock / delete / rename layout
// Copy, move and swap without the register names; also read by the status
// page.
extern int SnapshotWOName;
extern int SnapshotMP2AutoCorrect;

// ---- list machinery ------------------------------------------------------------

int snapshot_single_init();
int snapshot_dual_init();
int snapshot_region1_check();
int snapshot_region2_check();
// Region bitmap of the regions selected in the region selector, 0 when none.
uint32_t snapshot_bitmap();
int snapshot_single_list_read();
int snapshot_dual_list_read();
// region: the region name cut out of the notification's path. The single
// form returns 1 when it changed the first selected row, else 0.
int snapshot_single_list_tly(const char *region, const char *value);
int snapshot_dual_list_tly(const char *region, const char *value);
int snapshot_single_list_sel(int row);
int snapshot_dual_list1_sel(int row);
int snapshot_dual_list2_sel(int row);
int snapshot_single_list_all(int on);
int snapshot_dual_list_all(int on);
int snapshot_single_knob_list(int value);
int snapshot_dual_knob_list1(int value);
int snapshot_dual_knob_list2(int value);
int snapshot_single_knob_num(int value);
int snapshot_dual_knob_num(int value);
int snapshot_detail_draw();
// Request (1) or clear (0) a redraw of the detail strip on the next tick;
// returns the request.
int snapshot_detail_redraw(int on);
// Fill one row from a snapshot list value (7 fields) for the list's region;
// 0, or -1 when the value has too few fields or a number outside 1-99 (the
// row is then untouched). Sets *number to the register number.
int snapshot_fill_row(SnapshotListRow *rows, int region, const char *value, int *number);
// Back to the state at program start (tests).
void Snapshot_ResetState();

// ---- cross-point hold text -------------------------------------------------------

constexpr int XPTHOLD_MAX_FLAGS = 1024;

// Decode a hold text of region 0-24 into one flag (0/1) per bus in the bus
// order of the hold page. Returns the class's flag count (M/E 9, or 8 when
// the bank's configuration select type is 3; Sub 7; user 60; VQE 4; router
// 1024), or -1 when the text does not fit its class (a user text that is
// not 22 characters of its layout, a router text that is not 256 hex
// digits, non-hex digits where hex digits belong); flags is then all 0.
// An empty text holds nothing and is not an error.
int snapshot_xpthold_decode(int region, const char *text, uint8_t *flags /* XPTHOLD_MAX_FLAGS */);
// The hold summary of a decoded text (" A", " B", ..., " Aux", " RTR") and
// the hold mark (" X" all flags set, " x" some, empty none).
int snapshot_xpthold_summary(int region, const uint8_t *flags, int count, char *summary, size_t summary_size,
                             char *mark, size_t mark_size);
// Build the hold text of a region from its flags (the hold page's
// encoding); 0, or -1 when out is too small or the region is unknown.
int snapshot_xpthold_encode(int region, const uint8_t *flags, int count, char *out, size_t out_size);
