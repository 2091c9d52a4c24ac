// Key-frame regions and the key-frame timeline object (kind 9): the menu's
// model of the switcher's key-frame regions, fed by the status frames of
// the binary timeline link, the key-frame status area of the title bar and
// the Time Line page.
#pragma once

#include "qx2/objects/objects.h"

#include <cstdint>

constexpr int KF_REGION_MAX = 64;
constexpr int KF_KEYFRAME_MAX = 999;
constexpr uint32_t KF_TIMELINE_PAGE = 0x61110000;

// Values of the key-frame frames (command 0x84) from the daemon.
constexpr int32_t KF_VAL_SELECTION = 0x200AA;
constexpr int32_t KF_VAL_RUNNING = 0x1000AA;
constexpr int32_t KF_VAL_FULL = 0x1100AA;
// Data bytes a frame needs before its key-frame list (full status), and in
// all (selection, running state).
constexpr int KF_FULL_HEAD = 39;
constexpr int KF_SELECTION_LEN = 7;
constexpr int KF_RUNNING_LEN = 12;

struct KFKeyFrame {
    int32_t duration; // frames to the next key frame (11 bits)
    int32_t pflag;
};

struct KFRegion {
    const char *name;
    int32_t code;
    int32_t effect;
    char effect_name[9];
    int32_t lflag;
    int32_t selected, assigned, display;
    int32_t start, delay, end, fourth;
    int32_t free_kf, count, loop_start, loop_end, loop_count;
    int32_t loop, loop_counter;
    int32_t now, now_kf, run; // run: 0 stopped, 1 forward, -1 backward
    KFKeyFrame kf[1000];      // entry 0 is not used
    int32_t row_redraw, tl_redraw;
};

extern const char *const RegionNameTable[KF_REGION_MAX];
// The region indexes in the order regions are listed for assignment.
extern const uint8_t TlAssign_TBL_List[KF_REGION_MAX];
extern int GL_TimelineDrawInterval;

// Status frame of message 128: value, its data and the number of data
// bytes the frame holds. 0 when taken (or ignored: unknown value or region
// code), -1 when refused as too short (logged, nothing touched).
int KF_StatusDecode(int32_t value, const uint8_t *data, int length);
// A whole frame as it comes on the binary timeline link (16-bit
// little-endian count, command, 32-bit value, data) of length bytes;
// 0 taken, -1 refused.
int KF_DecodeFrame(const uint8_t *frame, int length);

int KF_IsRegionSelected(int index);
int KF_IsRegionAssigned(int index);
const char *KF_GetRegionName(int index);
KFRegion *KF_GetRegionStatus(int index);
int KF_InsertRegionPriority(int position, int region);
int KF_DefaultRegionPriority();
int KF_InitPriority();
// The code of the reference region and the time scale (frame counts).
int KF_GetRefRegion();
int KF_GetScale(int *start, int *end);
// The record on Time Line row 0-9 (null outside), and the scroll position.
const KFRegion *KF_GetRow(int row);
int KF_GetRegionScroll();
// The record in offer position 0-63 of the Time Line (null outside).
const KFRegion *KF_GetOffered(int position);
// Short name of the status area ("M/E-1S", "VQE1G"), at most 15
// characters, into out.
void KF_ShortName(const char *name, char *out, int size);
// x of a time on the Time Line scale.
int KF_TimeToX(int t);

// The Time Line page's pair.
int kf_tl_create(int flag);
int kf_tl_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
extern const PageProcDef kf_tl;
// Its knob column: knob 1 scrolls the rows, on panel knob 0.
extern const KnobDef nb_kf_tl[];

// Status lines of the all-page display in the right block of the title bar.
int AllPageSet_disp(int mode);
