// What the Output sub pages (Video Clip, V Blank / Through, Safe Title)
// keep and share among themselves: their output tables, the link-B test by
// source name, and the small readers and senders they have in common.
#pragma once

#include "qx2/pages/engsetup/swr/outsub/swr_outsub.h"

#include <cstddef>
#include <cstdint>

namespace swroutsub {

// ---- link B by source name
struct LinkBNameEntry {
    char name[20];
    uint8_t flags;
};
static_assert(sizeof(LinkBNameEntry) == 21);
extern const LinkBNameEntry LinkBName_Table[26];

// 1 in dual-link operation or 3D mode.
int LinkBMode();
// Output row 0-47 whose source is called `name` is on link B: only in
// dual-link operation or 3D mode; a link-B output always is, any other
// when its name stands in LinkBName_Table with a flag sharing a bit with
// LinkB_Mask (searched from the first entry in dual-link operation, from
// "Color Corrector 2" in 3D mode).
int isLinkB_ByName(int row, const char *name);
// Model 256 and row 24-47 (outputs 25-48).
int isUpper256(int row);
// Stores the source name `text` of output row 0-47 of list 1 into name:
// in dual-link operation or 3D mode "VQE Monitor Video" reads "VQE
// Monitor", the row is greyed when its source is on link B and a link-B
// output row then reads "--"; rows of outputs 25-48 of model 256 are greyed.
void StoreRowName(int row, const char *text, char *name, size_t size);

// ---- readers
// The text [text, text+len) is a plain decimal 1-48: the output number.
// 0 when it is not (no sign, no blanks, no leading zero).
int OutputNumber(const char *text, size_t len);
// The text is a decimal number: optional sign, digits, optional point
// with digits (at least one digit in all).
int IsDecimal(const char *text);
// Cuts a value to a sane length for a log line.
const char *LogCut(const char *text, char *buf, size_t size);

// ---- Video Clip
struct OutClipRow {
    char number[4];
    char name[20];
    char white[8];
    char dark[8];
    char chroma[8];
};
static_assert(sizeof(OutClipRow) == 48);
extern OutClipRow OutClip[48];
// 1 while the adjustable knob table is shown, else 0.
extern int OutClip_Type;
// Output number (1-48) of the output the page works on.
extern int OutClip_AddedPort;
// Output number (1-48) whose three level paths are subscribed, 0 none:
// kept apart from OutClip_Type so that every "add" gets its "remove".
extern int OutClip_Subscribed;
extern int OutClipButtonsRedraw;

// ---- V Blank / Through
struct OutBlankRow {
    char number[4];
    char name[20];
    char mask[16];
    char mask2[16];
    char through[8];
};
static_assert(sizeof(OutBlankRow) == 64);
extern OutBlankRow OutBlank[48];
extern int SwitcherOutputVblankNowline;
extern int OutblankButtonsRedraw;
// The Mask End range over every switcher of this panel (6..41 with none).
void MaskEndRange(int *min, int *max);

// ---- Safe Title
struct SwiOutSafRow {
    char no[64];
    char name[64];
    char box1[64];
    char box1adj[64];
    char box1size[64];
    char box2[64];
    char box2adj[64];
    char box2size[64];
    char box2lum[64];
    char cross[64];
    char grid[64];
    char gridadj[64];
    char gridsize[64];
    char safetitle[64];
    int32_t boxsel;
};
static_assert(sizeof(SwiOutSafRow) == 900);
extern SwiOutSafRow SwiOutSafStatus[48];
extern const char *const SwiOutSafPagepath;
extern const char *const SwiOutSafParameter[12];
extern int SwiOutSafNowline, SwiOutSafOldline;
extern char SwiOutSafOldst[3][64]; // previous safetitle, box1, box2
extern int SwiOutSafKnobType;      // 0 none yet, 1 Output No, 2 Box1, 3 Box2
extern int SwiOutSafBoxSel;        // -1 or the box bits at the last reset
extern int SwiOutSafBoxType;       // 1 or 2 after Box1/Box2 knobs, 0 after a reset
extern int SwiOutSafTable;         // 1 or 2: the list and button table in use

// Item recognition of a safe-title path (after the page path): the index
// into SwiOutSafParameter and the output number, or -1 when the path
// names no item or its number is not a decimal 1-48 (*bad_number set).
int SafeTitleItem(const char *path, int *output, int *bad_number);

// The state of each page back to start-up.
void VideoClip_Reset();
void VBlank_Reset();
void SafeTitle_Reset();

} // namespace swroutsub
