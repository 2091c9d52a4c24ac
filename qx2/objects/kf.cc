// Key-frame regions: the table of the 48 regions of the switcher's
// key-frame effects, kept current by the status frames of the binary
// timeline link, the key-frame status area in the title bar's right block,
// the Time Line page (page procedure pair kf_tl) and the object kind 9
// slot that hands a page's messages to its pair.
#include "qx2/objects/kf.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/timecode.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// Status frames enter through KF_DecodeFrame or KF_Proc, and KF_StatusDecode picks one of three
// decoders, which write the shared Region table and raise redraw marks instead of drawing.
// rebuild_order turns assignment, display mode and RegionPriority into tlPriority, and take_rows
// copies a window of ten pointers from it into tlDisp. kf_tl_proc draws the marked rows on a tick
// once GL_TimelineDrawInterval is exceeded, while KF_DrawTopArea draws the reference region from
// the same records. KF_Init has to run first, because the row pointers are null until its
// rebuild_order fills them.
int GL_TimelineDrawInterval = 0;

// Maps region index to link code; the two differ, for example index 3 has code 0 and index 46 has
// code 4. Codes from 240 up mark entries without a real region, so a code from a frame must go
// through region_of_code before it can serve as an index.
const uint8_t RegionCodeTable[KF_REGION_MAX] = {
    1, 2, 3, 0, 8, 9, 10, 11, 12, 13, 14, 15, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17,
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37,
    0x38, 0x39, 0x3A, 0x3B, 0x40, 0x41, 0x42, 5, 6, 7, 4, 0x45, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0,
    0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xFE,
};

// Indexed like RegionCodeTable. KF_ShortName relies on the "Sub" and "GLB" endings, and
// KF_DrawTopArea compares with "MACRO", so a renamed entry changes how the status area shows it.
const char *const RegionNameTable[KF_REGION_MAX] = {
    "M/E-1", "M/E-2", "M/E-3", "P/P", "USER1", "USER2", "USER3", "USER4", "USER5", "USER6",
    "USER7", "USER8", "VQE1", "VQE2", "VQE3", "VQE4", "VQE5", "VQE6", "VQE7", "VQE8",
    "VQE1 GLB", "VQE2 GLB", "VQE3 GLB", "VQE4 GLB", "VQE5 GLB", "VQE6 GLB", "VQE7 GLB", "VQE8 GLB",
    "DEV1", "DEV2", "DEV3", "DEV4", "DEV5", "DEV6", "DEV7", "DEV8", "DEV9", "DEV10", "DEV11", "DEV12",
    "P-BUS", "GPI", "RTR", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "P/P Sub", "MACRO",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
};

// Order in which the default priority and the Timeline Assign page list the
// assigned regions.
const uint8_t TlAssign_TBL_List[KF_REGION_MAX] = {
    0, 43, 1, 44, 2, 45, 3, 46, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
    22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 47, 48, 49,
    50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63,
};

namespace {

constexpr int kRows = 10;
// Index of the last record, code 0xFE with an empty name, which fills list positions and rows that
// have no region.
constexpr int kBlank = 63;
// 66 is 0x42, also the code at index 42; with that reference, ref_record falls back to record 0,
// while draw_row still colours the region's row as the reference.
constexpr int kNoRegionCode = 66; // never matches the reference region

KFRegion Region[KF_REGION_MAX];
// Region indexes in display order, top first; 255 marks an empty slot, so entries need a valid()
// check before they index Region.
uint8_t RegionPriority[KF_REGION_MAX];
KFRegion *tlPriority[KF_REGION_MAX];
KFRegion *tlDisp[kRows];
int RegionScroll = 0;
int RefRegion = -1;
int tlSTime = 0, tlETime = 0;
int tlSETime_redraw = 0;
int tlSTimeShown = -1, tlETimeShown = -1;
const PageProcDef *KeyFrame = nullptr;
int DrawCount = 0;
int PrevPressed = -1;

bool valid(int i) { return i >= 0 && i < KF_REGION_MAX; }

int be16(const uint8_t *p) { return (p[0] << 8) | p[1]; }
// Reads the two nibbles as decimal digits: 0x45 gives 45.
int bcd(int b) { return ((b >> 4) & 0x0F) * 10 + (b & 0x0F); }

// A four-byte BCD time code as a frame count.
int tc_frames(const uint8_t *p)
{
    // The top bit of the first byte is the sign, and the masks strip the bits that are not digits.
    // Bytes 81 00 10 05 become "-01:00:10:05".
    char t[20];
    std::snprintf(t, sizeof t, "%s%02d:%02d:%02d:%02d", (p[0] & 0x80) ? "-" : "", bcd(p[0] & 0x3F),
                  bcd(p[1] & 0x7F), bcd(p[2] & 0x7F), bcd(p[3] & 0x3F));
    return TC2Frame(t);
}

KFRegion *region_of_code(int code)
{
    // Several placeholder entries share code 0xF0, so a match there would pick an arbitrary one;
    // such codes count as unknown.
    if (code >= 240)
        return nullptr;
    for (auto &r : Region)
        if (r.code == code)
            return &r;
    return nullptr;
}

void mark_rows()
{
    for (auto &r : Region)
        r.row_redraw = 1;
}

// Refills the ten visible rows from RegionScroll on. Positions past the end of the list show the
// blank record, so a scroll value up to 63 stays within bounds. The new set of rows may span other
// times, hence the request for a new scale.
void take_rows()
{
    for (int a = 0; a < kRows; a++) {
        int p = RegionScroll + a;
        tlDisp[a] = p < KF_REGION_MAX ? tlPriority[p] : &Region[kBlank];
        tlDisp[a]->row_redraw = 1;
    }
    tlSETime_redraw = 1;
}

bool in_priority(int region)
{
    for (uint8_t p : RegionPriority)
        if (p == region)
            return true;
    return false;
}

// Closes the gap at the given slot and frees the last one, so a caller that is scanning must look
// at the same slot again.
void remove_priority(int at)
{
    for (int i = at; i < KF_REGION_MAX - 1; i++)
        RegionPriority[i] = RegionPriority[i + 1];
    RegionPriority[KF_REGION_MAX - 1] = 255;
}

// Brings RegionPriority in line with the assigned and display fields, then derives the offered
// list and the visible rows. The setters for those fields do not call it, so their changes show
// only after a later rebuild, such as through KF_InitPriority.
void rebuild_order()
{
    // New regions are inserted at the top, so counting down leaves the lowest index first: if 0
    // and 4 are both new, 4 goes in first and 0 then lands above it.
    for (int i = KF_REGION_MAX - 1; i >= 0; i--) {
        const KFRegion &r = Region[i];
        if (r.assigned && r.display != 2) {
            if (in_priority(i))
                continue;
            for (int k = KF_REGION_MAX - 1; k > 0; k--)
                RegionPriority[k] = RegionPriority[k - 1];
            RegionPriority[0] = static_cast<uint8_t>(i);
        } else {
            // An unassigned region or one with display mode 2 loses its place; when it comes back
            // it enters at the top again.
            for (int k = 0; k < KF_REGION_MAX;) {
                if (RegionPriority[k] == i)
                    remove_priority(k);
                else
                    k++;
            }
        }
    }
    // Starting from blanks keeps every pointer usable, whatever number of regions is listed below.
    for (auto &p : tlPriority)
        p = &Region[kBlank];
    int n = 0;
    if (GL_TimelineDisplayPriority) {
        // The first pass takes the selected regions and the second the rest, each in priority
        // order. Display mode 1 is still listed here, unlike in the other branch, which takes mode
        // 0 alone.
        for (int pass = 0; pass < 2; pass++)
            for (uint8_t p : RegionPriority)
                if (valid(p) && (Region[p].selected != 0) == (pass == 0))
                    tlPriority[n++] = &Region[p];
    } else {
        for (uint8_t p : RegionPriority)
            if (valid(p) && Region[p].display == 0)
                tlPriority[n++] = &Region[p];
    }
    take_rows();
}

// Zeroing the record leaves the region unassigned, unselected and in display mode 0, so it is not
// listed until KF_SetRegionAssigned and a rebuild.
void init_record(int i)
{
    KFRegion &r = Region[i];
    std::memset(&r, 0, sizeof r);
    r.name = RegionNameTable[i];
    r.code = RegionCodeTable[i];
    std::memcpy(r.effect_name, "--------", 9);
    r.row_redraw = r.tl_redraw = 1;
}

// ---- status decoder

int decode_selection(const uint8_t *d, int len)
{
    if (len < KF_SELECTION_LEN) {
        Log_Output(3, LOGMOD_KF, "KF: selection frame of %d bytes refused", len);
        return -1;
    }
    // This is a link code, not an index, and it is compared with the code field of the records.
    RefRegion = d[0];
    bool sel[KF_REGION_MAX] = {};
    auto bit = [&](int byte, int b) { return (d[byte] >> b) & 1; };
    // In bytes 1 and 2 the bit position follows the region code: byte 1 bit 0 is code 0 at index
    // 3, bits 1 to 3 are codes 1 to 3 at indexes 0 to 2, and bits 4 to 7 are the Sub regions with
    // codes 4 to 7.
    sel[3] = bit(1, 0);
    for (int k = 0; k < 3; k++) {
        sel[k] = bit(1, 1 + k);
        sel[43 + k] = bit(1, 5 + k);
    }
    sel[46] = bit(1, 4);
    for (int k = 0; k < 8; k++) {
        sel[4 + k] = bit(2, k);
        // One bit selects both a VQE region and its GLB partner eight indexes further on.
        sel[12 + k] = sel[20 + k] = bit(3, k);
        sel[28 + k] = bit(5, k);
    }
    for (int k = 0; k < 6; k++)
        sel[36 + k] = bit(6, k);
    sel[42] = bit(6, 6);
    sel[47] = bit(6, 7);
    bool changed = false;
    for (int i = 0; i < KF_REGION_MAX; i++) {
        if (Region[i].selected != static_cast<int>(sel[i]))
            changed = true;
        Region[i].selected = sel[i];
    }
    // Rows are marked even when no selection changed, because the reference region may have moved
    // and it sets the colour of the name.
    mark_rows();
    if (changed) {
        // The selected fields must be stored before this, since the order can depend on them; the
        // message goes out after the rows are up to date.
        rebuild_order();
        SendMessage(LMSG_REGSELCHANGE, 0, 0, 0, 0);
    }
    // Counted after the rebuild, on the rows now visible: three selected rows give an interval of
    // 30. Scrolling does not recompute it, so the value holds until the next selection frame.
    int n = 0;
    for (const KFRegion *r : tlDisp)
        if (r->selected)
            n++;
    GL_TimelineDrawInterval = 10 * n;
    Log_Output(2, LOGMOD_KF, "GL_TimelineDrawInterval = %d", GL_TimelineDrawInterval);
    return 0;
}

// Updates the position, direction and loop counter of one region. A frame for an unknown code is
// ignored with result 0, whereas a short frame returns -1.
int decode_running(const uint8_t *d, int len)
{
    if (len < KF_RUNNING_LEN) {
        Log_Output(3, LOGMOD_KF, "KF: running-state frame of %d bytes refused", len);
        return -1;
    }
    KFRegion *r = region_of_code(d[0]);
    if (!r)
        return 0;
    int kf = be16(d + 7);
    r->now = tc_frames(d + 3);
    // Bit 0 says running and bit 4 reverse: 0x01 gives 1, 0x11 gives -1, and 0x10 alone gives 0.
    r->run = (d[9] & 1) ? ((d[9] & 0x10) ? -1 : 1) : 0;
    r->loop = (d[11] >> 7) & 1;
    r->loop_counter = d[11] & 0x7F;
    // Only the time line band is marked, since the name box shows nothing that this frame changes.
    r->tl_redraw = 1;
    if (kf != r->now_kf) {
        r->now_kf = kf;
        SendMessage(LMSG_REGIONSTATUS, reinterpret_cast<intptr_t>(r), 0, 0, 0);
    }
    return 0;
}

// Replaces the effect data and key-frame list of one region. Both length checks come before the
// first write, so a refused frame leaves the record as it was.
int decode_full(const uint8_t *d, int len)
{
    if (len < KF_FULL_HEAD) {
        Log_Output(3, LOGMOD_KF, "KF: full-status frame of %d bytes refused", len);
        return -1;
    }
    // The count is limited before the length check, so a larger count is cut to KF_KEYFRAME_MAX
    // and the frame has to hold just that many two-byte entries.
    int count = std::min(be16(d + 16), KF_KEYFRAME_MAX);
    if (KF_FULL_HEAD + 2 * count > len) {
        Log_Output(3, LOGMOD_KF, "KF: full-status frame of %d bytes cannot hold %d key frames, refused", len, count);
        return -1;
    }
    KFRegion *r = region_of_code(d[0]);
    if (!r)
        return 0;
    int effect = be16(d + 1);
    bool changed = effect != r->effect || count != r->count;
    r->effect = effect;
    std::memcpy(r->effect_name, d + 3, 8);
    r->effect_name[8] = 0;
    r->lflag = (d[11] >> 1) & 1;
    r->free_kf = be16(d + 12);
    r->count = count;
    int first = tc_frames(d + 18);
    r->delay = tc_frames(d + 22);
    // The frame carries the time of the first key frame; the start lies earlier by the delay. With
    // a first key frame at 500 and a delay of 50, start is 450, and draw_keyframes adds the delay
    // back.
    r->start = first - r->delay;
    r->end = tc_frames(d + 26);
    r->fourth = tc_frames(d + 30);
    r->loop_start = be16(d + 34);
    r->loop_end = be16(d + 36) & 0x7FFF;
    r->loop_count = d[38];
    // Entries are numbered from 1. The duration has 11 bits, three of them in the first byte:
    // bytes 85 10 give pflag 1 and duration 0x510, or 1296.
    for (int k = 1; k <= count; k++) {
        const uint8_t *e = d + KF_FULL_HEAD + 2 * (k - 1);
        r->kf[k].pflag = (e[0] >> 7) & 1;
        r->kf[k].duration = ((e[0] & 0x07) << 8) | e[1];
    }
    // Clears what a longer effect may have left behind the new last key frame.
    for (int k = count + 1; k < 1000; k++)
        r->kf[k] = {};
    r->row_redraw = 1;
    tlSETime_redraw = 1;
    if (changed)
        SendMessage(LMSG_REGIONSTATUS, reinterpret_cast<intptr_t>(r), 0, 0, 0);
    return 0;
}

// ---- Time Line page

constexpr uint32_t kGreyText = 0xC8C8C8, kOrange = 0xE48B1B, kWhite = 0xFFFFFF;

// Top of row a: row 0 starts at 76 and row 9 at 481, where row_h gives 44 instead of 45.
int row_y(int a) { return 76 + 45 * a; }
// Height of a row's band: 45 pixels, the last row one less, so that it
// stops above the work area's frame (its inner bottom line at y 525).
int row_h(int y) { return std::min(45, 524 - y + 1); }

// Shade for step j of a gradient; a loop loses its red part, so j = 6 gives 0x606060 normally and
// 0x006060 inside a loop.
uint32_t grey(int j, bool loop)
{
    uint32_t v = static_cast<uint32_t>(16 * j);
    return (loop ? 0 : v << 16) | (v << 8) | v;
}

bool in_scale(int t) { return t >= tlSTime && t <= tlETime; }

// Walks the key frames while adding up their durations, because the entries hold no absolute
// times. The first one stands at start plus delay.
void draw_keyframes(const KFRegion *r, int y)
{
    int t = r->start + r->delay;
    for (int k = 1; k <= r->count && k <= KF_KEYFRAME_MAX; k++) {
        int ks = t, ke = t + r->kf[k].duration;
        // The time must advance before the skip below, or all later key frames would shift left.
        t = ke;
        if (ke < tlSTime || ks > tlETime)
            continue;
        int xs = std::max(KF_TimeToX(ks), 150);
        // Nothing follows the last key frame, so its bar shrinks to one column whatever its
        // duration says.
        int xe = k == r->count ? xs : std::min(KF_TimeToX(ke), 650);
        xe = std::max(xe, xs);
        bool loop = r->loop && k >= r->loop_start && k < r->loop_end;
        for (int j = 0; j < 7; j++) {
            TDL_LineHS(xs, y + 21 - j, xe - xs + 1, grey(j, loop));
            TDL_LineHS(xs, y + 22 + j, xe - xs + 1, grey(j, loop));
        }
        // The key frame itself lies left of the scale; the visible tail of its bar is drawn, but
        // no marker.
        if (ks < tlSTime)
            continue;
        int x = xs;
        // The shades run the other way round than in the bar, dark at the edges and lighter in the
        // middle, so that the key frame's column stands out.
        for (int j = 0; j < 7; j++) {
            TDL_LineHS(x, y + 15 + j, 1, grey(j, false));
            TDL_LineHS(x, y + 28 - j, 1, grey(j, false));
        }
        for (int i = 0; i < 4; i++)
            TDL_LineHS(x - i, y + 30 + i, 2 * i + 1, kWhite);
        if (r->kf[k].pflag)
            TDL_SymbolS(x - 3, y + 3, "P", 3, kOrange);
        if (r->loop && k == r->loop_start) {
            char s[24];
            if (r->loop_count == 0)
                std::snprintf(s, sizeof s, "inf");
            else
                std::snprintf(s, sizeof s, "%d/%d", r->loop_counter, r->loop_count);
            TDL_SymbolS(x + 3, y + 3, s, 3, 0x00DDD4);
        }
        // Key frames on the same time: how many, at the first of them.
        if (r->kf[k].duration == 0 && k < r->count && (k == 1 || r->kf[k - 1].duration != 0)) {
            // Counts on while the key frame before the next one has no duration. With durations 0,
            // 0, 20 for key frames 3, 4 and 5, n reaches 3, as all three share one time.
            int n = 1;
            while (k + n <= r->count && r->kf[k + n - 1].duration == 0)
                n++;
            char s[8];
            std::snprintf(s, sizeof s, "%d", n);
            TDL_SymbolS(x + 5, y + 33, s, 3, kWhite);
        }
    }
}

void draw_position(const KFRegion *r, int y)
{
    if (!in_scale(r->now))
        return;
    int x = KF_TimeToX(r->now);
    // A stopped region gets a short yellow mark three pixels wide; a running one gets a red line
    // through the full band and an arrow head in its direction.
    if (r->run == 0) {
        for (int d = -1; d <= 1; d++)
            TDL_LineVS(x + d, y + 15, 15, 0xFFFF00);
        return;
    }
    TDL_LineVS(x, y, row_h(y), 0xFF0000);
    TDL_LineVS(x + 1, y, row_h(y), 0xFF0000);
    for (int c = 0; c < 6; c++) {
        // The columns shrink from 11 pixels to 1 as they move away from the line, so the arrow
        // points right for forward and left for reverse.
        int cx = r->run > 0 ? x + 1 + c : x - 1 - c;
        TDL_LineVS(cx, y + 17 + c, 11 - 2 * c, 0x00FFFF);
    }
}

void draw_timeline(int a)
{
    const KFRegion *r = tlDisp[a];
    int y = row_y(a);
    int h = row_h(y);
    TDL_FillRectS(99, y, 700, y + h - 1, (a % 2) ? 0x000000 : 0x100E18);
    // A placeholder record gets just the band and its two border lines, which also wipes what the
    // row showed before.
    if (r->code < 240) {
        char s[32];
        TDL_SymbolS(102, y + 8, Frame2TC(r->delay, 2), 3, kGreyText);
        std::snprintf(s, sizeof s, "%-2d/%-2d", r->now_kf, r->count);
        TDL_SymbolPS(102, y + 24, 7, s, 3, kGreyText);
        TDL_SymbolS(656, y + 12, Frame2TC(r->end, 3), 1, kGreyText);
        TDL_SymbolS(656, y + 25, Frame2TC(r->fourth, 3), 1, kOrange);
        if (r->delay > 0) {
            int x1 = std::clamp(KF_TimeToX(r->start), 150, 650);
            int x2 = std::clamp(KF_TimeToX(r->start + r->delay), 150, 650);
            TDL_LineHS(x1, y + 28, x2 - x1 + 1, 0x003296);
        }
        draw_keyframes(r, y);
        draw_position(r, y);
    }
    TDL_LineVS(150, y, h, 0xB4B4B4);
    TDL_LineVS(650, y, h, 0xB4B4B4);
    TDL_UpdateRect(99, y, 700, y + h - 1);
    tlDisp[a]->tl_redraw = 0;
}

// Draws the name box and then the band as well, so both marks of the record are clear afterwards
// and a caller need not call draw_timeline too.
void draw_row(int a)
{
    const KFRegion *r = tlDisp[a];
    int y = row_y(a);
    TDL_FillRectS(4, y + 2, 92, y + 43, 0x323049);
    TDL_LineHS(4, y + 2, 89, 0x1E1C35);
    TDL_LineVS(4, y + 2, 42, 0x1E1C35);
    TDL_LineHS(4, y + 43, 89, 0x645871);
    TDL_LineVS(92, y + 2, 42, 0x645871);
    if (r->code < 240) {
        // The reference colour takes precedence over the selected one; with no reference yet, -1
        // matches no code.
        uint32_t c = r->code == RefRegion ? 0x00FFFF : r->selected ? kWhite : 0x59566F;
        TDL_SymbolWS(10, y + 9, 78, r->name, 5, c);
        char s[24];
        std::snprintf(s, sizeof s, "# %d", r->effect);
        TDL_SymbolS(20, y + 25, s, 3, c);
        if (r->lflag)
            TDL_SymbolS(64, y + 25, " L", 3, c);
    }
    tlDisp[a]->row_redraw = 0;
    draw_timeline(a);
    TDL_UpdateRect(0, y + 2, 98, y + 43);
}

void draw_scale_end(int x1, int t)
{
    TDL_FillRectS(x1, 535, x1 + 70, 546, 0x323049);
    TDL_SymbolS(x1, 535, Frame2TC(t, 4), 3, kWhite);
    TDL_UpdateRect(x1, 535, x1 + 70, 546);
}

// Redraws an end label when its time differs from the one last shown; force is for a freshly drawn
// page, where the old labels are gone.
void draw_scale(bool force)
{
    if (force || tlSTime != tlSTimeShown)
        draw_scale_end(117, tlSTime);
    if (force || tlETime != tlETimeShown)
        draw_scale_end(617, tlETime);
    tlSTimeShown = tlSTime;
    tlETimeShown = tlETime;
}

// Fits the scale to the visible rows. Starts of 0 or less are passed over, since blank records
// hold 0: starts 0, 300, 250 with ends 0, 900, 700 give a scale from 250 to 900.
void compute_scale()
{
    int s = 0, e = 0;
    bool any = false;
    for (const KFRegion *r : tlDisp)
        if (r->start > 0 && (!any || r->start < s)) {
            s = r->start;
            any = true;
        }
    for (const KFRegion *r : tlDisp)
        e = std::max(e, r->end);
    // Keeps the end from lying before the start; if both are equal, KF_TimeToX places all times at
    // the left edge.
    e = std::max(e, s);
    if (s != tlSTime || e != tlETime) {
        // A new scale moves everything in the bands, so all visible rows are marked, not just the
        // one whose data changed.
        tlSTime = s;
        tlETime = e;
        for (int a = 0; a < kRows; a++)
            tlDisp[a]->tl_redraw = 1;
    }
    tlSETime_redraw = 0;
}

void draw_all()
{
    // The scale comes first because the rows convert their times with it.
    compute_scale();
    for (int a = 0; a < kRows; a++)
        draw_row(a);
    draw_scale(true);
}

// ---- status area

bool macro_hides_area()
{
    if (!GL_MenuMacro_Edit)
        return false;
    uint32_t top = GL_NowPage >> 24;
    // While a macro is edited, the area stays visible on pages with top byte 0x61 or 0x71, apart
    // from the macro file page and the four pages listed below.
    bool own = (top == 0x61 || top == 0x71) && GL_NowPage != PAGE_MENU_MACRO_FILE;
    for (uint32_t p : {0x61130000u, 0x61140000u, 0x61150000u, 0x61170000u})
        if (GL_NowPage == p)
            own = false;
    return !own;
}

// Never returns null: with no reference yet, or an unknown one, the first record stands in.
KFRegion *ref_record()
{
    if (RefRegion != kNoRegionCode)
        for (auto &r : Region)
            if (r.code == RefRegion && r.code < 240)
                return &r;
    return &Region[0];
}

} // namespace

// ---- regions

int KF_Init()
{
    for (int i = 0; i < KF_REGION_MAX; i++)
        init_record(i);
    // 255 must fill the slots before the rebuild, as zeros would be read as region 0.
    std::memset(RegionPriority, 255, sizeof RegionPriority);
    RegionScroll = 0;
    RefRegion = -1;
    rebuild_order();
    tlSTime = TC2Frame("01:00:00:00");
    tlETime = TC2Frame("01:00:10:00");
    tlSTimeShown = tlETimeShown = -1;
    // rebuild_order raised this flag through take_rows; clearing it afterwards keeps the
    // ten-second default scale until a later change asks for a new one.
    tlSETime_redraw = 0;
    return 0;
}

int KF_InitCommand()
{
    for (int i = 0; i < KF_REGION_MAX; i++) {
        uint8_t code = RegionCodeTable[i];
        // Codes 4 to 7, the Sub regions, are left to KF_InitCommand_MP2; placeholders have no
        // counterpart on the link.
        if (code >= 240 || (code >= 4 && code <= 7))
            continue;
        const uint8_t data[4] = {1, code, 1, 0};
        Net_SendBinCommand(4, 0x008200AA, data, 4);
    }
    Net_SendBinCommand(4, 0x008100AA, nullptr, 0);
    return 0;
}

int KF_InitCommand_MP2()
{
    for (int i = 0; i < KF_REGION_MAX; i++) {
        uint8_t code = RegionCodeTable[i];
        if (code < 4 || code > 7)
            continue;
        const uint8_t data[4] = {1, code, 1, 0};
        Net_SendBinCommand(4, 0x008200AA, data, 4);
    }
    // Here the code is sent as data, one command for each Sub region, while KF_InitCommand sends a
    // single command without data.
    for (uint8_t b : {5, 6, 7, 4})
        Net_SendBinCommand(4, 0x008100AA, &b, 1);
    return 0;
}

int KF_IsRegionSelected(int index) { return valid(index) ? Region[index].selected : 0; }

int KF_SetRegionAssigned(int index, int flag)
{
    if (!valid(index))
        return -1;
    Region[index].assigned = flag ? 1 : 0;
    return 0;
}

int KF_IsRegionAssigned(int index) { return valid(index) ? Region[index].assigned : 0; }
int KF_GetRegionAssigned(int index) { return valid(index) ? Region[index].assigned : -1; }

// Mode 0 lists the region, mode 1 lists it only while GL_TimelineDisplayPriority is set, and mode
// 2 takes it out of the order at the next rebuild.
int KF_SetRegionDisplay(int index, int mode)
{
    if (!valid(index) || mode < 0 || mode > 2)
        return -1;
    Region[index].display = mode;
    return 0;
}

int KF_GetRegionDisplay(int index) { return valid(index) ? Region[index].display : 2; }
const char *KF_GetRegionName(int index) { return valid(index) ? Region[index].name : nullptr; }
KFRegion *KF_GetRegionStatus(int index) { return valid(index) ? &Region[index] : nullptr; }

// Writes a single slot without a rebuild or a search for duplicates, so a caller can load a whole
// order and then apply it with KF_InitPriority.
int KF_SetRegionPriority(int position, int region)
{
    if (!valid(position) || (!valid(region) && region != 255))
        return -1;
    RegionPriority[position] = static_cast<uint8_t>(region);
    return 0;
}

int KF_GetRegionPriority(int position) { return valid(position) ? RegionPriority[position] : 255; }

// Moves a region to a position and makes it visible. Inserting 44 at 1 into 0, 43, 1, 44 gives 0,
// 44, 43, 1. If the old place was above the new one, closing the gap moves the region up by one.
// An unassigned region is dropped again by the rebuild.
int KF_InsertRegionPriority(int position, int region)
{
    if (!valid(position) || !valid(region))
        return -1;
    for (int k = KF_REGION_MAX - 1; k > position; k--)
        RegionPriority[k] = RegionPriority[k - 1];
    RegionPriority[position] = static_cast<uint8_t>(region);
    for (int k = 0; k < KF_REGION_MAX; k++)
        if (k != position && RegionPriority[k] == region) {
            remove_priority(k);
            break;
        }
    Region[region].display = 0;
    rebuild_order();
    return 0;
}

int KF_DefaultRegionPriority()
{
    for (auto &r : Region)
        r.display = 0;
    std::memset(RegionPriority, 255, sizeof RegionPriority);
    int n = 0;
    // All assigned regions are entered here in the table's order, so the rebuild finds none
    // missing and leaves that order alone.
    for (uint8_t i : TlAssign_TBL_List)
        if (Region[i].assigned)
            RegionPriority[n++] = i;
    rebuild_order();
    return 0;
}

int KF_InitPriority()
{
    rebuild_order();
    return 0;
}

int KF_GetRefRegion() { return RefRegion; }

int KF_GetScale(int *start, int *end)
{
    if (start)
        *start = tlSTime;
    if (end)
        *end = tlETime;
    return 0;
}

const KFRegion *KF_GetRow(int row) { return (row >= 0 && row < kRows) ? tlDisp[row] : nullptr; }
int KF_GetRegionScroll() { return RegionScroll; }
const KFRegion *KF_GetOffered(int position) { return valid(position) ? tlPriority[position] : nullptr; }

// Maps the scale linearly to pixels 150 to 650: with a scale of 100 to 300, time 150 gives 275.
// Times outside the scale give positions outside that range, which callers have to clip.
int KF_TimeToX(int t)
{
    if (tlETime <= tlSTime)
        return 150;
    double x = 150.0 + static_cast<double>(t - static_cast<double>(tlSTime)) /
                           static_cast<double>(tlETime - static_cast<double>(tlSTime)) * 500.0;
    // Keeps the value within what an int can hold before the cast.
    x = std::clamp(x, -100000.0, 100000.0);
    return static_cast<int>(x);
}

// Shortens a name to its stem plus one letter: "M/E-1 Sub" becomes "M/E-1S" and "VQE1 GLB" becomes
// "VQE1G". Other names pass through, cut to 15 characters; a null name gives an empty string.
void KF_ShortName(const char *name, char *out, int size)
{
    if (size <= 0)
        return;
    char buf[64];
    ktr_strncpy(buf, name ? name : "", sizeof buf);
    for (const char *tag : {"Sub", "GLB"}) {
        char *p = std::strstr(buf, tag);
        if (!p)
            continue;
        if (p > buf && p[-1] == ' ')
            p--;
        p[0] = tag[0];
        p[1] = 0;
        break;
    }
    buf[15] = 0;
    ktr_strncpy(out, buf, size);
}

// ---- status frames

int KF_StatusDecode(int32_t value, const uint8_t *data, int length)
{
    if (!data || length < 0) {
        Log_Output(3, LOGMOD_KF, "KF: frame 0x%X without data refused", static_cast<unsigned>(value));
        return -1;
    }
    switch (value) {
    case KF_VAL_SELECTION: return decode_selection(data, length);
    case KF_VAL_RUNNING: return decode_running(data, length);
    case KF_VAL_FULL: return decode_full(data, length);
    default: return 0;
    }
}

// Unpacks a raw frame: a 16-bit count, low byte first, then the command byte 0x84, a four-byte
// value and the data. The count excludes its own two bytes, so a count of 13 needs 15 bytes and
// carries 8 bytes of data.
int KF_DecodeFrame(const uint8_t *frame, int length)
{
    if (!frame || length < 2)
        return -1;
    int count = frame[0] | (frame[1] << 8);
    if (count < 5 || count + 2 > length || frame[2] != 0x84) {
        Log_Output(3, LOGMOD_KF, "KF: frame of count %d in %d bytes refused", count, length);
        return -1;
    }
    auto value = static_cast<int32_t>(frame[3] | (frame[4] << 8) | (frame[5] << 16) |
                                      (static_cast<uint32_t>(frame[6]) << 24));
    return KF_StatusDecode(value, frame + 7, count - 5);
}

// ---- object kind 9

int KF_Create(const void *def, intptr_t arg)
{
    (void)arg;
    // A definition installs a page's pair and opens it with 1; null closes the current pair with 0
    // and forgets it. Installing over an open pair does not send that pair a close.
    if (def) {
        KeyFrame = static_cast<const PageProcDef *>(def);
        if (KeyFrame->create)
            KeyFrame->create(1);
        return 0;
    }
    if (KeyFrame && KeyFrame->create)
        KeyFrame->create(0);
    KeyFrame = nullptr;
    return 1;
}

int KF_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    // Frame data is decoded here whether or not a page is installed, so the region table stays
    // current; the page's procedure does not receive this message.
    if (msg == MSG_KEYFRAMEDATA) {
        // cx is the frame's count less 9: the data after the command and
        // value are count - 5 bytes, all of them received.
        KF_StatusDecode(static_cast<int32_t>(ax), reinterpret_cast<const uint8_t *>(bx), static_cast<int>(cx) + 4);
        return 0;
    }
    if (KeyFrame && KeyFrame->proc)
        KeyFrame->proc(msg, ax, bx, cx, dx);
    return 0;
}

// ---- Time Line page

int kf_tl_create(int flag)
{
    if (!flag)
        return 0;
    TDL_FillRectS(97, 530, 702, 550, 0x323049);
    rebuild_order();
    int n = 0;
    // The listed regions stand at the front of tlPriority, so the first placeholder ends the
    // count. Fourteen regions leave a scroll range of 0 to 4.
    while (n < KF_REGION_MAX && tlPriority[n]->code < 240)
        n++;
    int top = std::max(n - kRows, 0);
    NB_SetMinMax(1, 0, top);
    // The list may have become shorter since the page was last open, so the old position is
    // limited before the knob and the rows take it.
    RegionScroll = std::min(RegionScroll, top);
    NB_SetVar(1, RegionScroll);
    take_rows();
    DrawCount = 0;
    draw_all();
    TDL_UpdateRect(97, 530, 702, 550);
    return 0;
}

int kf_tl_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == MSG_TICK) {
        DrawCount += static_cast<int>(ax);
        // Marks collect until the sum exceeds the interval: at 30, with ticks of 10, the fourth
        // tick draws. Without selected rows the interval is 0 and each tick with a positive step
        // draws.
        if (DrawCount <= GL_TimelineDrawInterval)
            return 0;
        DrawCount = 0;
        // Has to come before the marks are read below, as a new scale marks further rows.
        if (tlSETime_redraw)
            compute_scale();
        // The blank record stands on several rows: every row that shows a
        // marked record is drawn before the marks clear.
        bool row[kRows], line[kRows];
        for (int a = 0; a < kRows; a++) {
            row[a] = tlDisp[a]->row_redraw != 0;
            // draw_row includes the band, so a row due for full drawing is left out here.
            line[a] = !row[a] && tlDisp[a]->tl_redraw != 0;
        }
        for (int a = 0; a < kRows; a++)
            if (row[a])
                draw_row(a);
        for (int a = 0; a < kRows; a++)
            if (line[a])
                draw_timeline(a);
        draw_scale(false);
    } else if (msg == LMSG_KNOBVAR && ax == 1) {
        // Only the rows and their marks change here; the drawing follows on a later tick.
        RegionScroll = std::clamp(static_cast<int>(bx), 0, KF_REGION_MAX - 1);
        take_rows();
    }
    return 0;
}

const PageProcDef kf_tl = {kf_tl_proc, kf_tl_create};

// The 1 is the knob number that kf_tl_create uses to set the range and that kf_tl_proc expects in
// ax.
const KnobDef nb_kf_tl[] = {
    {1, "Scroll", 0x10, 0, 0, "Panel@Common@Knob0", 10},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

// ---- status area

int KF_DrawTopArea(int pressed)
{
    if (macro_hides_area())
        return 1;
    if (GL_NowPage == PAGE_ALL_PAGE_DISPLAY) {
        AllPageSet_disp(-1);
        return 0;
    }
    if (GL_AllPageDisplayMode)
        return 1;
    KFRegion *r = ref_record();
    int down = (pressed != 0 && pressed != 777) ? 1 : 0;
    if (down == PrevPressed && pressed != 777 && !r->row_redraw && !r->tl_redraw)
        return 1;
    PrevPressed = down;
    TDL_PutS(508, 6, GFX_Get(down ? "KF_on" : "KF_off"));
    char s[64];
    std::snprintf(s, sizeof s, "Effect#: %d (%s)", r->effect, r->effect_name);
    TDL_SymbolS(515, 16, s, 4, kWhite);
    std::snprintf(s, sizeof s, "Free KF: %d", r->free_kf);
    TDL_SymbolS(700, 16, s, 4, kWhite);
    const char *name = r->name ? r->name : "";
    if (!std::strcmp(name, "MACRO")) {
        TDL_SymbolS(518, 40, name, 7, 0x00FFFF);
    } else {
        char n[16];
        KF_ShortName(name, n, sizeof n);
        TDL_SymbolS(515, 36, n, 8, 0x00FFFF);
    }
    std::snprintf(s, sizeof s, "KF# %d / %d", r->now_kf, r->count);
    TDL_SymbolS(590, 41, s, 4, kWhite);
    TDL_SymbolPS(680, 36, 10, Frame2TC(r->now, 4), 8, kWhite);
    TDL_UpdateRect(508, 6, 797, 65);
    // On the Time Line page the marks must survive, because its tick handler still needs them to
    // redraw the region's row.
    if (GL_NowPage != KF_TIMELINE_PAGE)
        r->row_redraw = r->tl_redraw = 0;
    return 0;
}

// ---- all-page display status (the right block of the title bar)

int AllPageSet_disp(int mode)
{
    static int loops = 0;
    TDL_FillRectS(508, 6, 645, 63, 0x45425B);
    char s[48];
    std::snprintf(s, sizeof s, "Mem: %d", get_ramsize());
    TDL_SymbolS(512, 9, s, 3, kWhite);
    const char *m = (GL_AllPageDisplayBtn & 0x10) ? "Run" : (GL_AllPageDisplayBtn & 8) ? "Step" : "Stop";
    std::snprintf(s, sizeof s, "%08X %s", GL_NowPage, m);
    TDL_SymbolS(512, 27, s, 3, kWhite);
    // A negative mode, as passed by KF_DrawTopArea, redraws with the loop count kept from the last
    // call that set one.
    if (mode >= 0)
        loops = mode;
    std::snprintf(s, sizeof s, "Loop: %d", loops);
    TDL_SymbolS(512, 45, s, 3, kWhite);
    TDL_UpdateRect(508, 6, 645, 63);
    return 0;
}
