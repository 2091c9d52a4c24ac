// Item renderers of the DM screen's edit-information area (items 0-23).
#include "zekmain/dsp_if/dsp_if_dm_edit.h"

#include <cstdio>
#include <cstring>

#include "zekmain/PNL/timecode.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dlg.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/system/zek_sys.h"
#include "zekmain/system/zek_sys_svc.h"

// Draws the text items of the edit-information area from the current edit, the DC data, the set-up
// record and the file names. A renderer opens an Item for its cells, which clears them in mode 1
// and flushes them when the renderer returns, and then writes text at offsets from the area's
// corner. The effect-type item is the hub: it lays out the labels for the current effect and calls
// the source, transition, wipe and key renderers in mode 0. Splits, switcher events and key events
// are first built as strings by the dsp_if_dm_make functions.
const char *const DspDmStrEffType[8] = {"UNDEF", "CUT", "MIX", "WIPE", "S-MIX", "NAM", "MAN", "KEY"};
// Two runs of six, key-in types and then key-out types; the name is the same for both and the IN
// or OUT is drawn on the line below.
const char *const DspDmStrKeyType[12] = {"CUT", "MIX", "NAM", "S-MIX", "WIPE", "FADE",
                                         "CUT", "MIX", "NAM", "S-MIX", "WIPE", "FADE"};
const char *const DspDmStrKeySel[4] = {"KEY1", "KEY2", "KEY3", "KEY4"};

namespace {

// The logical id that means no source; items test for it before they look up a name.
constexpr LOGID NO_ID = 78;

// An item's rectangle relative to the edit area: cleared in mode 1 and
// flushed in the edit flush area when the item is done.
struct Item {
    const DISP_LAYOUT_COL *col;
    UINT line;
    UINT column;
    UINT width;
    UINT height;
    // The offsets dl and dc count from the corner of the edit area. The object has to be a named
    // local that lives until the drawing is done, since its end triggers the flush.
    Item(const DISP_LAYOUT_COL *c, int dl, int dc, UINT w, UINT h, int mode)
        : col(c), line(c->line + static_cast<UINT>(dl)), column(c->column + static_cast<UINT>(dc)), width(w),
          height(h)
    {
        // Cleared before any early return of the renderer, so an item without data leaves blank
        // cells rather than its old text.
        if (mode)
            EGL_FillRectS(static_cast<int>(line), static_cast<int>(column), static_cast<int>(width),
                          static_cast<int>(height), col->bkgd_col);
    }
    // Runs on every return path, so the cleared cells reach the display even when no text follows.
    ~Item() { dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, line, column, width, height); }
    // Offsets are from the area's corner, not from the item's box, and the text is not cut to the
    // box; callers must keep it inside.
    void text(int dl, int dc, const char *s, int font = 0) const
    {
        EGL_TextS(static_cast<int>(col->line) + dl, static_cast<int>(col->column) + dc, s, font, col->font_col);
    }
};

const char *lgid_name(LOGID id) { return id == NO_ID ? "" : disp_common_get_str_lgid(static_cast<int>(id)); }

void ssff(char *dst, const TCDUR *dur)
{
    // Five blanks are set first, so a null duration gives a blank field of the same width.
    std::snprintf(dst, DISP_SSFF_STR_SIZE, "     ");
    if (dur)
        disp_common_make_ssff(dst, dur);
}

void draw_source(const DISP_LAYOUT_COL *col, int dl, int dc, LOGID id, int mode)
{
    Item it(col, dl, dc, 3, 1, mode);
    if (id != NO_ID)
        it.text(dl, dc, lgid_name(id));
}

} // namespace

void dsp_if_dm_edttag(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    Item it(col, 0, 1, 6, 1, mode);
    const DM_DATA *dm = dm_get_cur_dmdata();
    if (!dm)
        return;
    uint32_t tag = dm_get_edittag(dm);
    // Bit 0 reverses the letter, and either of bits 0 and 1 makes it R: tag 1 is a reversed R, tag
    // 2 a plain R, tag 0 a plain N.
    bool reverse = (tag & 0x1) != 0;
    const char *letter = (tag & 0x3) ? "R" : "N";
    EGL_TextFillRectS(static_cast<int>(col->line), static_cast<int>(col->column) + 1, letter, 0,
                      reverse ? col->bkgd_col : col->font_col, 1, reverse ? col->font_col : col->bkgd_col,
                      EGL_ALIGN_LEFT, 0);
    unsigned num = dm_get_editnum(dm);
    char text[8];
    // A number of 10000 or more is shown as 0000, which keeps the text to the four cells left in
    // the box.
    std::snprintf(text, sizeof(text), "%04u", num >= 10000 ? 0u : num);
    it.text(0, 3, text);
}

void dsp_if_dm_totaltime(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    Item it(col, 0, 20, 14, 1, mode);
    const DC_DATA *dc = dc_get_cur_dcdata();
    // Only status 1 counts as a usable total; otherwise the cells stay blank.
    if (!dc || dc->total.status != 1)
        return;
    it.text(0, 20, "TT", 1);
    char text[DISP_TCDUR_STR_SIZE] = "           ";
    disp_common_make_tcdur(text, &dc->total.time);
    it.text(0, 23, text);
}

void dsp_if_dm_edtmode(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    Item it(col, 1, 1, 18, 1, mode);
    DM_DATA *dm = dm_get_cur_dmdata();
    if (!dm)
        return;
    const uint32_t *bits = dm_get_editmode(dm);
    // The string maker gets a local copy, so the edit's own mode word cannot be changed by it.
    UINT mode_bits = bits ? *bits : 0;
    char text[DISP_DM_EDIT_MODE_STR_SIZE];
    disp_dm_make_edit_mode(text, &mode_bits);
    // Either of the two modes is enough to switch the whole line to the red layout.
    if (mode_bits & ((1u << DM_EDITMODE_1STEDIT) | (1u << DM_EDITMODE_ASSEMBLE))) {
        DISP_LAYOUT_COL red{};
        disp_get_layout_col_edt_mod_red(&red);
        EGL_TextFillRectS(static_cast<int>(it.line), static_cast<int>(it.column), text, 0 | 0x10, red.font_col, 18,
                          red.bkgd_col, EGL_ALIGN_LEFT, 0);
    } else {
        EGL_TextFillRectS(static_cast<int>(it.line), static_cast<int>(it.column), text, 0, col->font_col, 18,
                          col->bkgd_col, EGL_ALIGN_LEFT, 0);
    }
}

void dsp_if_dm_dcbase(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    Item it(col, 1, 24, 1, 2, mode);
    const DM_DATA *dm = dm_get_cur_dmdata();
    // With no current edit the order falls back to video first.
    bool video_first = !dm || dm_get_dmbase(dm) == 0;
    it.text(1, 24, video_first ? "V" : "A");
    it.text(2, 24, video_first ? "A" : "V");
}

void dsp_if_dm_scrltype(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    Item it(col, 2, 7, 7, 1, mode);
    if (get_scroll_type() == SCROLL_TYPE_AUTO)
        it.text(2, 7, "AUT SCR");
}

void dsp_if_dm_efftype(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode)
{
    Item it(col, 3, 1, 22, 3, mode);
    DM_DATA *edit = dm_get_cur_dmdata();
    if (!edit)
        return;
    uint8_t type = dm_get_efftype(edit);
    switch (type) {
    case DM_EFF_CUT:
        // The name table is indexed only inside the listed cases, so an unknown type never reads
        // past its eight entries.
        it.text(3, 1, DspDmStrEffType[type]);
        it.text(3, 16, "SRC", 1);
        dsp_if_dm_frsrc(dm, col, 0);
        break;
    case DM_EFF_MIX:
    case DM_EFF_WIPE:
    case DM_EFF_SMIX:
    case DM_EFF_NAM:
        it.text(3, 1, DspDmStrEffType[type]);
        it.text(3, 17, "FM", 1);
        it.text(4, 17, "TO", 1);
        // The label sits in front of the duration, which dsp_if_dm_tranrate puts at column 10.
        it.text(3, 7, "TR", 1);
        dsp_if_dm_frsrc(dm, col, 0);
        dsp_if_dm_tosrc(dm, col, 0);
        dsp_if_dm_tranrate(dm, col, 0);
        if (type == DM_EFF_WIPE) {
            it.text(4, 7, "PT", 1);
            dsp_if_dm_wipeptrn(dm, col, 0);
            dsp_if_dm_wipedir(dm, col, 0);
        }
        break;
    // Two sources but no transition time.
    case DM_EFF_MAN:
        it.text(3, 1, DspDmStrEffType[type]);
        it.text(3, 16, "BGA", 1);
        it.text(4, 16, "BGB", 1);
        dsp_if_dm_frsrc(dm, col, 0);
        dsp_if_dm_tosrc(dm, col, 0);
        break;
    case DM_EFF_KEY: {
        dsp_if_dm_keysel(dm, col, 0);
        it.text(3, 17, "BG", 1);
        it.text(4, 17, "FG", 1);
        dsp_if_dm_frsrc(dm, col, 0);
        dsp_if_dm_tosrc(dm, col, 0);
        uint8_t key = dm_get_keytype(edit);
        if (key <= DM_KEY_FADE_OUT) {
            it.text(4, 1, DspDmStrKeyType[key]);
            it.text(5, 1, key <= DM_KEY_FADE_IN ? "IN" : "OUT");
            // A cut has no duration, so both the label and the time are left out.
            if (key != DM_KEY_CUT_IN && key != DM_KEY_CUT_OUT) {
                it.text(3, 7, "TR", 1);
                dsp_if_dm_tranrate(dm, col, 0);
            }
            if (key == DM_KEY_WIPE_IN || key == DM_KEY_WIPE_OUT) {
                it.text(4, 7, "PT", 1);
                dsp_if_dm_wipeptrn(dm, col, 0);
                dsp_if_dm_wipedir(dm, col, 0);
            }
        }
        // Called for every key type; the renderer itself drops the types that show no delay.
        dsp_if_dm_kdly(dm, col, 0);
        break;
    }
    default:
        break;
    }
    // Outside the switch, so an audio source is shown with any effect type.
    if (dm_get_audiosrc(edit) != NO_ID)
        dsp_if_dm_adsrc(dm, col, 0);
}

void dsp_if_dm_keysel(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    Item it(col, 3, 1, 4, 1, mode);
    const DM_DATA *dm = dm_get_cur_dmdata();
    // With no edit, 0xFF fails the range test below and no name is drawn.
    uint8_t sel = dm ? dm_get_keysel(dm) : 0xFF;
    if (sel < 4)
        it.text(3, 1, DspDmStrKeySel[sel]);
}

void dsp_if_dm_recsrc(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode)
{
    Item it(col, 1, 20, 3, 1, mode);
    // The recorder comes from the render record, not from the current edit, which only decides on
    // the blinking.
    const LOGID id = dm ? dm->dm_recsrc_id : NO_ID;
    if (id == NO_ID)
        return;
    // The name in its box, blinking while the source plays by pre-read.
    const DM_DATA *edit = dm_get_cur_dmdata();
    const int font = edit && dm_chk_is_pre_read(edit, id) == 1 ? EGL_FONT_BLINK : 0;
    EGL_TextFillRectS(static_cast<int>(it.line), static_cast<int>(it.column), lgid_name(id), font, col->font_col, 3,
                      col->bkgd_col, EGL_ALIGN_LEFT, 0);
}

void dsp_if_dm_frsrc(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    const DM_DATA *dm = dm_get_cur_dmdata();
    draw_source(col, 3, 20, dm ? dm_get_fromsrc(dm) : NO_ID, mode);
}

void dsp_if_dm_tosrc(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    const DM_DATA *dm = dm_get_cur_dmdata();
    draw_source(col, 4, 20, dm ? dm_get_tosrc(dm) : NO_ID, mode);
}

void dsp_if_dm_adsrc(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    // Six cells: the label at 17, a gap, and the three-cell name at 20.
    Item it(col, 5, 17, 6, 1, mode);
    const DM_DATA *dm = dm_get_cur_dmdata();
    LOGID id = dm ? dm_get_audiosrc(dm) : NO_ID;
    if (id == NO_ID)
        return;
    it.text(5, 17, "AS", 1);
    it.text(5, 20, lgid_name(id));
}

void dsp_if_dm_tranrate(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    if (!dm)
        return;
    const TCDUR *dur = nullptr;
    // A key effect has its own transition time, used only if dm_chk_keytrans accepts the edit;
    // other effects use the general one.
    if (dm_get_efftype(dm) != DM_EFF_KEY)
        dur = dm_get_trans(dm);
    else if (dm_chk_keytrans(dm))
        dur = dm_get_keytrans(dm);
    else
        return;
    Item it(col, 3, 10, 5, 1, mode);
    char text[DISP_SSFF_STR_SIZE];
    ssff(text, dur);
    it.text(3, 10, text);
}

void dsp_if_dm_wipeptrn(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    Item it(col, 4, 10, 4, 1, mode);
    const DM_DATA *dm = dm_get_cur_dmdata();
    if (!dm)
        return;
    uint16_t p = dm_get_wipeptn(dm);
    char text[5];
    // Four digits of four bits, highest first: 0x0123 gives "0123". Each digit is expected to be 0
    // to 9.
    for (int i = 0; i < 4; ++i)
        text[i] = static_cast<char>('0' + ((p >> (12 - 4 * i)) & 0xF));
    text[4] = 0;
    it.text(4, 10, text);
}

void dsp_if_dm_wipedir(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    Item it(col, 4, 14, 1, 1, mode);
    const DM_DATA *dm = dm_get_cur_dmdata();
    // Directly behind the four pattern digits at columns 10 to 13; any non-zero direction shows
    // the R.
    if (dm && dm_get_wipedir(dm) != 0)
        it.text(4, 14, "R");
}

void dsp_if_dm_kdly(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    Item it(col, 5, 7, 8, 1, mode);
    DM_DATA *dm = dm_get_cur_dmdata();
    // Key types above wipe-in, that is fade-in and the key-out types, show no delay.
    if (!dm || dm_get_efftype(dm) != DM_EFF_KEY || dm_get_keytype(dm) > DM_KEY_WIPE_IN)
        return;
    const TCDUR *dly = dm_get_keydly(dm);
    // On an NTSC system the minute limit is taken from the 30 non-drop type, otherwise from the
    // system frame rate.
    uint8_t type = zekSysFrameRateIsNTSC() ? static_cast<uint8_t>(TC_TYPE_30ND) : static_cast<uint8_t>(g_zek_frame_rate);
    int32_t minute = TcGetInfField(TCINF_01M, type);
    // The size without the sign, so that negative delays are measured against the minute limit
    // too.
    int32_t mag = dly ? (dly->tcfield < 0 ? -dly->tcfield : dly->tcfield) : 0;
    char text[DISP_SSFF_STR_SIZE];
    ssff(text, dly);
    char line[16];
    // A star marks a delay of one minute or more in either direction. Shorter ones get a blank, so
    // the time starts in the same cell.
    std::snprintf(line, sizeof(line), "%s%s", (minute > 0 && mag >= minute) ? "*" : " ", text);
    it.text(5, 7, "KD", 1);
    it.text(5, 9, line);
}

// Side 0 is the split in and side 1 the split out. The buffer must hold DSP_IF_DM_SPLT_STR_SIZE
// bytes; an empty string means there is no split to show.
void dsp_if_dm_make_splt(char *text, int side, DM_DATA *dm, const DC_DATA *dc)
{
    // Gives the empty result for the early returns and the terminator for the bytes placed one by
    // one below.
    std::memset(text, 0, DSP_IF_DM_SPLT_STR_SIZE);
    if (!dc || side < 0 || side > 1)
        return;
    const DC_SPLIT_INF &info = dc->bkg.split.info[side];
    if (info.type != 3 && info.type != 4)
        return;
    // A non-zero base gives V whatever the type; otherwise type 4 gives M and type 3 gives A.
    text[0] = dc->bkg.split.base != 0 ? 'V' : info.type == 4 ? 'M' : 'A';
    // The letter carries the sign, so the time after it is shown without one: a duration of -30
    // gives A and the time for 30. Zero also gives A.
    text[1] = info.dur > 0 ? 'D' : 'A';
    text[2] = static_cast<char>(0x80);
    text[3] = ' ';
    TCDUR mag{};
    // INT32_MIN has no positive counterpart, so it is replaced by INT32_MAX instead of being
    // negated.
    TcSetPosData(&mag, info.dur < 0 ? (info.dur == INT32_MIN ? INT32_MAX : -info.dur) : info.dur,
                 static_cast<uint8_t>(g_zek_frame_rate));
    char ssff_text[DISP_SSFF_STR_SIZE] = "     ";
    disp_common_make_ssff(ssff_text, &mag);
    // Exactly five characters, at positions 4 to 8; the terminator comes from the memset.
    std::memcpy(text + 4, ssff_text, 5);
    if (!dm || dm_get_split_data_stat(dm, side) != 2)
        return;
    const LOGID src = dm_get_mark_split_src(dm, side);
    // Ids above 76, the no-source value 78 among them, leave the split without a bracket.
    if (src > 76)
        return;
    // Starts at position 9 and adds at most five characters, a name of up to three in brackets, so
    // the text ends at 14.
    std::snprintf(text + 9, DSP_IF_DM_SPLT_STR_SIZE - 9, "(%.3s)", lgid_name(src));
}

// A split: its text of up to 14 characters, starting in font 1. The item
// clears and flushes 14 cells so that a marked source's closing bracket
// never stays behind.
static void split_item(const DISP_LAYOUT_COL *col, int mode, int side, int dc_column)
{
    Item it(col, 2, dc_column, DSP_IF_DM_SPLT_CELLS, 1, mode);
    char text[DSP_IF_DM_SPLT_STR_SIZE];
    dsp_if_dm_make_splt(text, side, dm_get_cur_dmdata(), dc_get_cur_dcdata());
    if (text[0])
        it.text(2, dc_column, text, 1);
}

void dsp_if_dm_spltin(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode) { split_item(col, mode, 0, 26); }
void dsp_if_dm_spltout(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode) { split_item(col, mode, 1, 86); }

// Builds two halves around SW, the first from event check 1 and the second from the event count.
// The text stays empty when neither has anything to show.
void dsp_if_dm_make_swevt(char *text, DM_DATA *dm)
{
    text[0] = 0;
    if (!dm)
        return;
    const SWEVTDATA *sw = dm_get_swevtdata(dm);
    if (!sw)
        return;
    char first[8], second[16];
    // Three states: blank without the event, underscores when enbl is set, and IP otherwise.
    if (dm_chk_evt(dm, 1) != 1)
        std::snprintf(first, sizeof(first), "   ");
    else if (sw->enbl)
        std::snprintf(first, sizeof(first), "___");
    else
        std::snprintf(first, sizeof(first), "IP\x80 ");
    if (sw->cnt == 0)
        std::snprintf(second, sizeof(second), "   ");
    else if (sw->enbl)
        std::snprintf(second, sizeof(second), "___");
    else
        std::snprintf(second, sizeof(second), "%d", static_cast<int>(sw->cnt));
    // The first character is enough for the test, since only the blank form of a half starts with
    // a space.
    if (first[0] == ' ' && second[0] == ' ')
        return;
    // A count of 3 without the first event gives three blanks and SW3. The blanks hold SW in its
    // column, and each half is cut to four characters.
    std::snprintf(text, DSP_IF_DM_SWEVT_STR_SIZE, "%.4sSW%.4s", first, second);
}

void dsp_if_dm_swevt(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    Item it(col, 3, 26, 8, 1, mode);
    char text[DSP_IF_DM_SWEVT_STR_SIZE];
    dsp_if_dm_make_swevt(text, dm_get_cur_dmdata());
    // The text starts in font 1 only when it begins with the IP mark.
    if (text[0])
        it.text(3, 26, text, text[0] == 'I' ? 1 : 0);
}

void dsp_if_dm_mxevt(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    Item it(col, 4, 26, 8, 1, mode);
    DM_DATA *dm = dm_get_cur_dmdata();
    const MXEVTDATA *mx = dm ? dm_get_mxevtdata(dm) : nullptr;
    if (!mx || mx->cnt == 0)
        return;
    char text[16];
    // The three leading blanks put MX at column 29, under the SW of the line above.
    if (mx->enbl)
        std::snprintf(text, sizeof(text), "   MX___");
    else
        std::snprintf(text, sizeof(text), "   MX%u", static_cast<unsigned>(mx->cnt));
    it.text(4, 26, text);
}

void dsp_if_dm_ccrevt(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    Item it(col, 5, 29, 5, 1, mode);
    DM_DATA *dm = dm_get_cur_dmdata();
    const CCRDATA *ccr = dm ? dm_get_ccrdata(dm) : nullptr;
    if (!ccr || !ccr->valid)
        return;
    char text[16] = "CC";
    // Adds the number and a slash for each valid channel; the last slash is removed below. Both
    // channels give CC1/2, channel 1 alone gives CC1, and neither leaves CC.
    for (int ch = 0; ch < 2; ++ch)
        if (dm_chk_ccr_valid(dm, ch))
            std::snprintf(text + std::strlen(text), sizeof(text) - std::strlen(text), "%d/", ch + 1);
    size_t n = std::strlen(text);
    if (n > 2 && text[n - 1] == '/')
        text[n - 1] = 0;
    it.text(5, 29, text);
}

void dsp_if_dm_vpevt(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    Item it(col, 6, 29, 5, 1, mode);
    const DM_DATA *dm = dm_get_cur_dmdata();
    // The set-up switch comes first and needs no current edit; VP ON then hides the per-source
    // mark.
    if (zek_setup_get_avideo_process_data(zek_setup_get_cur_setup_data()) == 1) {
        it.text(6, 29, "VP ON");
        return;
    }
    if (!dm)
        return;
    // One source with the process set is enough, so the search ends at the first hit.
    for (uint32_t id = 0; id <= LOGID_BLACK; ++id) {
        if (dm_chk_swvp(dm, id)) {
            it.text(6, 29, "VP");
            return;
        }
    }
}

// Builds the line of one region: a four-character name and then four key cells. The array regions
// needs DM_KEYEVT_RGN_MAX entries, where bit k stands for key k + 1.
void dsp_if_dm_make_keyevt(char *text, int region, const DM_DATA *dm, const uint8_t *regions)
{
    text[0] = 0;
    if (region < 0 || region >= DM_KEYEVT_RGN_MAX)
        return;
    // Padded to four characters like the ME names, so the key cells line up in all rows.
    if (region == DM_KEYEVT_RGN_PP)
        std::snprintf(text, DSP_IF_DM_KEYEVT_STR_SIZE, "PP  ");
    else
        std::snprintf(text, DSP_IF_DM_KEYEVT_STR_SIZE, "ME%d ", region + 1);
    size_t n = std::strlen(text);
    for (uint32_t k = 0; k < 4; ++k) {
        char c = ' ';
        // A present key shows its number, or a star when its enable is set. Bits 0 and 2 in the
        // first region, with key 3 enabled, give "ME1 1 * ".
        if (regions[region] & (1u << k))
            c = dm && dm_get_keyevt_enable(dm, static_cast<uint32_t>(region), k) != 0 ? '*' : static_cast<char>('1' + k);
        text[n++] = c;
    }
    text[n] = 0;
}

void dsp_if_dm_keyevt(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    Item it(col, 3, 86, 11, 4, mode);
    const DM_DATA *dm = dm_get_cur_dmdata();
    uint8_t regions[DM_KEYEVT_RGN_MAX] = {};
    // The check also fills regions, which the loop and the string maker then read.
    if (!dm || !dm_chk_keyevt_exist(dm, regions))
        return;
    it.text(3, 86, "KY", 1);
    for (int r = 0; r < DM_KEYEVT_RGN_MAX; ++r) {
        if (!regions[r])
            continue;
        char text[DSP_IF_DM_KEYEVT_STR_SIZE];
        dsp_if_dm_make_keyevt(text, r, dm, regions);
        // The line depends on the region number, so a region keeps its row even when those above
        // it are empty. Eight characters from column 89 end at 96, the last cell of the box.
        it.text(3 + r, 89, text);
    }
}

// A name of 8 columns between its two marks, at column 89 of line dl.
static void bracketed_name(const DISP_LAYOUT_COL *col, int mode, int dl, const char *cur, char open, char close)
{
    Item it(col, dl, 89, 10, 1, mode);
    // Eight characters and the terminator; with the two marks the text fills the ten cells of the
    // box.
    char name[9];
    disp_common_make_str(name, cur, 8);
    char text[16];
    std::snprintf(text, sizeof(text), "%c%s%c", open, name, close);
    it.text(dl, 89, text);
}

void dsp_if_dm_proj(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    bracketed_name(col, mode, 0, file_get_cur_proj(), '[', ']');
}

void dsp_if_dm_edl(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *col, int mode)
{
    bracketed_name(col, mode, 1, file_get_cur_edl(), '<', '>');
}
