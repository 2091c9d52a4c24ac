// File screen: the title with the sort marker, up to 32 rows of the
// directory or of the memory-card devices, the row pointer, the comment of
// the entry under the cursor and the scanning notice, each a part of the
// render pass; and the file daemon's result codes on the dialog error line.
#include "zekmain/disp/disp_file.h"

#include <cstdio>
#include <cstring>

#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/resume/zek_resume.h"

// The makers and mark functions only set bits in a render record; drawing happens later, when
// dsp_if_file_main walks those bits and calls the matching entry of DspFileFunc. Each part then
// fetches the dialog mode, the directory page or the device list afresh, writes its text in
// character cells relative to the screen layout, and hands the touched rectangle to the flush
// list. Makers start with a fresh record, so they must mark their parts after that. The parts
// share cells: the comment and the scanning notice lie inside the list rectangle, so they have to
// be drawn after the list.
const char *const Disp_File_Title[4] = {
    "PROJECT NAME     EDL    SIZE KB      MODIFIED        COMMENT",
    "EDL NAME        EDIT    SIZE KB      MODIFIED        COMMENT",
    "DEVICE NAME                       SIZE KB    USED KB    FREE KB",
    "NAME            TYPE    SIZE KB      MODIFIED        COMMENT",
};

// Indexed by the DSP_IF_FILE_ part numbers, which are also the bit numbers of the mark word, so
// the order here must follow that enum.
const DSP_FILE_FUNC DspFileFunc[DSP_IF_FILE_MAX] = {
    dsp_if_file_title, dsp_if_file_data, dsp_if_file_cursor, dsp_if_file_comment, dsp_if_file_usbscan,
};

namespace {

constexpr int kListLine = 3;     // first row
constexpr int kListRows = 32;    // rows of the list
constexpr int kListCol = 5;      // rows start here
// A directory row is 16 + 2 + 5 + 1 + 9 + 2 + 16 + 2 = 53 columns up to the comment, and 40 more
// for the comment, which gives 93.
constexpr int kListWidth = 93;   // columns of a row
constexpr int kCursorCol = 3;    // row pointer
// Row start 5 plus the 53 columns in front of the comment. It must move together with the format
// in dir_row, because dsp_if_file_comment overwrites just this stretch of a row that dir_row has
// drawn.
constexpr int kCommentCol = 58;  // comment of a directory row
constexpr int kCommentWidth = 40;
constexpr int kHeaderLine = 2;
constexpr int kHeaderCol = 7;
constexpr int kErrInternal = 49; // "INTERNAL ERROR"
const char kScanText[] = "\"SCANNING USB STRAGE DEVICE\"";

UINT grey_col()
{
    UINT c = 0;
    return disp_get_col_set_gray_char_font_col(&c);
}

UINT chg_col()
{
    UINT c = 0;
    return disp_get_col_set_chg_char_font_col(&c);
}

void text_at(const DISP_LAYOUT_COL *l, int line, int col, const char *text, int font, UINT fg)
{
    EGL_TextS(static_cast<int>(l->line) + line, static_cast<int>(l->column) + col, text, font, fg);
}

void fill_at(const DISP_LAYOUT_COL *l, int line, int col, int width, int height)
{
    EGL_FillRectS(static_cast<int>(l->line) + line, static_cast<int>(l->column) + col, width, height, l->bkgd_col);
}

// Takes the same cell coordinates as text_at and fill_at, so a caller can pass the rectangle it
// has just drawn.
void flush_at(const DISP_LAYOUT_COL *l, int line, int col, int width, int height)
{
    dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, l->line + static_cast<UINT>(line), l->column + static_cast<UINT>(col),
                         static_cast<UINT>(width), static_cast<UINT>(height));
}

// A size in KB in 9 columns; blanks when it does not fit.
void kb9(char *dst, size_t size, long long kb)
{
    // The limits are the widest values that fit 9 characters: nine digits, or a minus sign and
    // eight digits. Anything wider would push the columns to its right out of line.
    if (kb > 999999999LL || kb < -99999999LL)
        std::snprintf(dst, size, "%9s", "");
    else
        std::snprintf(dst, size, "%9lld", kb);
}

// A fixed-size name field copied to a terminated string.
void copy_field(char *dst, size_t size, const char *src, size_t src_size)
{
    // The source need not be terminated: strnlen stops at the field's end. A text too long for the
    // destination is cut to leave room for the zero, so size must be at least 1.
    size_t n = strnlen(src, src_size);
    if (n >= size)
        n = size - 1;
    std::memcpy(dst, src, n);
    dst[n] = 0;
}

// In these two steps the screen lists devices instead of directory entries; title, list and cursor
// all switch on this test.
bool device_list(int step) { return step == DLG_STEP_SCAN_USB || step == DLG_STEP_SEL_USB_DEV; }

// An absent or empty name matches nothing, so a blank directory field is not taken for a hit when
// no name is stored.
bool same_name(const char *field, size_t field_size, const char *name)
{
    if (!name || !name[0])
        return false;
    char a[64];
    copy_field(a, sizeof a, field, field_size);
    return std::strcmp(a, name) == 0;
}

// The entry is the project or EDL that the resume data names.
bool resume_entry(const _FloDirItem *item)
{
    if (!item)
        return false;
    const char *proj = zek_ProjResumeGetProj();
    if (item->type == FloFileTypeProjDir)
        return same_name(item->name, sizeof item->name, proj);
    if (item->type == FloFileTypeEdlDir) {
        const char *tmp = file_get_tmp_proj();
        // An EDL name alone is not enough, as two projects may hold EDLs of the same name. The
        // resume project must also be the one file_get_tmp_proj gives, the same name the title
        // shows above an EDL list.
        if (!proj || !proj[0] || !tmp || std::strcmp(proj, tmp) != 0)
            return false;
        return same_name(item->name, sizeof item->name, zek_ProjResumeGetEDL());
    }
    return false;
}

// The 5-column type of a directory row.
void type_column(char *dst, size_t size, const _FloDirItem *item, int mode)
{
    switch (item->type) {
    case FloFileTypeSetup: std::snprintf(dst, size, "SETUP"); break;
    case FloFileTypeInit: std::snprintf(dst, size, "INIT "); break;
    case FloFileTypeEdl:
    case FloFileTypeEdlPack: std::snprintf(dst, size, " EDL "); break;
    case FloFileTypeProj: std::snprintf(dst, size, "PROJ "); break;
    case FloFileTypeTxt:
        // Text files are labelled by the dialog that lists them, not by anything in the entry
        // itself.
        std::snprintf(dst, size, "%s",
                      mode == DLG_MODE_AUTO_REC_LOG ? " LOG "
                      : mode == DLG_MODE_REELSUM    ? "REEL "
                      : mode == DLG_MODE_GAP        ? " GAP "
                                                    : " TXT ");
        break;
    case FloFileTypeDir: std::snprintf(dst, size, "<DIR>"); break;
    case FloFileTypeProjDir:
    case FloFileTypeEdlDir:
        // For projects and EDLs the column holds a count instead of a type, under the EDL or EDIT
        // header. A negative count shows as blanks, while 0 is printed as a number.
        if (item->num < 0)
            std::snprintf(dst, size, "%5s", "");
        else
            std::snprintf(dst, size, "%4d ", static_cast<int>(item->num));
        break;
    default: std::snprintf(dst, size, "%5s", ""); break;
    }
}

// One directory row: name, type, the empty size column, time and comment.
void dir_row(char *dst, size_t size, const _FloDirItem *item, int mode)
{
    char name[sizeof item->name + 1];
    copy_field(name, sizeof name, item->name, sizeof item->name);
    // The range test relies on the numeric order of the file types from Setup to Other. Names
    // outside it, such as projects and EDLs, are shown as they are stored.
    if (item->type >= FloFileTypeSetup && item->type <= FloFileTypeOther)
        file_sub_extension(name);
    char type[16];
    type_column(type, sizeof type, item, mode);
    char time[sizeof item->time + 1];
    copy_field(time, sizeof time, item->time, sizeof item->time);
    char comment[sizeof item->comment + 1];
    copy_field(comment, sizeof comment, item->comment, sizeof item->comment);
    // Widths carry both a minimum and a maximum, so a long name is cut and a short one padded; the
    // comment then starts at column 53 of the row whatever the entry holds.
    std::snprintf(dst, size, "%-16.16s  %-5.5s %9s  %-16.16s  %.40s", name, type, "", time, comment);
}

void usb_row(char *dst, size_t size, const _FloUsbItem *item)
{
    char name[sizeof item->name + 1];
    copy_field(name, sizeof name, item->name, sizeof item->name);
    char total[16], used[16], free_kb[16];
    kb9(total, sizeof total, item->total);
    kb9(used, sizeof used, item->used);
    // Widened before the subtraction, so the difference is formed in 64 bits. The three numbers
    // end at columns 47, 58 and 69, right under the ends of their headers.
    kb9(free_kb, sizeof free_kb, static_cast<long long>(item->total) - item->used);
    std::snprintf(dst, size, "%-32.32s  %s  %s  %s", name, total, used, free_kb);
}

void layout_of_screen(DISP_LAYOUT_COL *l) { disp_get_layout_col_flist(l); }

// Screen type 19 with a fresh render record.
void enter_screen()
{
    disp_set_type(DISP_TYP_FILE);
    dsp_if_init_data();
}

} // namespace

// ---- screen makers and marks -----------------------------------------------

void disp_cur_file_main(int mode, int step)
{
    (void)step;
    enter_screen();
    if (mode == DLG_MODE_FILE_OP) {
        // In the file-operation mode the dialog title comes from the operation being served, whose
        // mode is kept by the file operation and not by the key code.
        int op_mode = 0, op_step = 0;
        file_op_get_dlg(&op_mode, &op_step);
        disp_set_dlg_title(static_cast<int>(disp_get_title_indx(op_mode)));
    }
    dsp_if_file_trg(DSP_IF_FILE_TITLE);
    dsp_if_file_trg(DSP_IF_FILE_DATA);
    dsp_if_file_trg(DSP_IF_FILE_CURSOR);
    // Sets the current function-key set again, which leaves the choice of keys unchanged.
    disp_set_func(disp_get_func());
    dsp_if_all_dsp_trg();
}

void disp_file_usb_main()
{
    enter_screen();
    dsp_if_file_trg(DSP_IF_FILE_TITLE);
    dsp_if_all_dsp_trg();
}

void disp_file_main()
{
    enter_screen();
    dsp_if_file_trg(DSP_IF_FILE_TITLE);
    dsp_if_all_dsp_trg();
}

void disp_file_title() { dsp_if_file_trg(DSP_IF_FILE_TITLE); }
void disp_file_usb_data() { dsp_if_file_trg(DSP_IF_FILE_DATA); }
void disp_file_dir_data() { dsp_if_file_trg(DSP_IF_FILE_DATA); }
void disp_file_cursor() { dsp_if_file_trg(DSP_IF_FILE_CURSOR); }
void disp_file_comment() { dsp_if_file_trg(DSP_IF_FILE_COMMENT); }

// The letters map to consecutive title numbers: 'C' gives 115, 'D' 116 and so on to 'H' with 120.
int disp_file_dlg_title(int letter)
{
    if (letter >= 'C' && letter <= 'H')
        return 115 + (letter - 'C');
    return 0;
}

void disp_file_err_res(int status, int beep)
{
    // Codes 43-45 have texts in the daemon's table but are shown as internal
    // errors like every other code outside 1-42.
    if (status < 1 || status > 42) {
        disp_set_dlg_err(kErrInternal, beep);
        return;
    }
    disp_set_dlg_err_str(0, file_err_res_text(status), beep);
}

// Either pointer may be null when the caller wants just one of the values. All parts ask through
// here, so that they agree on which dialog they are drawing.
void dsp_if_file_get_dlg(int *mode, int *step)
{
    int m = keycode_get_dlg_mode();
    int s = keycode_get_dlg_step();
    if (m == DLG_MODE_FILE_OP)
        file_op_get_dlg(&m, &s);
    if (mode)
        *mode = m;
    if (step)
        *step = s;
}

int dsp_if_file_get_dir_type(int mode)
{
    switch (mode) {
    case DLG_MODE_PROJ:
    case DLG_MODE_EDL_MOVE:
    case DLG_MODE_EDL_COPY: return FloFileTypeProjDir;
    case DLG_MODE_EDL:
    case DLG_MODE_MERGE_EDL: return FloFileTypeEdlDir;
    case DLG_MODE_SETUP:
    case DLG_MODE_INITIAL: {
        // Setup and initial-data dialogs depend on the current project: with one chosen they list
        // its level of EDLs, without one they list the projects.
        const char *proj = file_get_cur_proj();
        return proj && proj[0] ? FloFileTypeEdlDir : FloFileTypeProjDir;
    }
    case DLG_MODE_AUTO_REC_LOG:
    case DLG_MODE_REELSUM:
    case DLG_MODE_GAP: return FloFileTypeTxt;
    default: return FloFileTypeDir;
    }
}

// ---- renderer ----------------------------------------------------------------

void dsp_if_file_main(DSP_IF_DATA *data)
{
    if (!data)
        return;
    DISP_LAYOUT_COL l{};
    layout_of_screen(&l);
    // A reference into the record, so clearing a bit below takes effect there at once.
    UINT &flags = data->base_data.file.file_main_flg;
    for (UINT part = 0; part < DSP_IF_FILE_MAX; part++)
        if (flags & (1u << part)) {
            DspFileFunc[part](&l, 1);
            // Cleared one by one after drawing, so unmarked parts are left alone and a marked part
            // is drawn once per mark.
            flags &= ~(1u << part);
        }
}

// Chooses the headline and the column header together: device list, contents of one device,
// project list, EDL list or the system disk. The marker for the sort order is added last, except
// on the device list, which returns early.
void dsp_if_file_title(const DISP_LAYOUT_COL *l, int clear)
{
    if (clear) {
        // 58 columns reach the end of the free-space text, which starts at column 41 and is 9 + 8
        // characters long. The header stretch of 63 is the length of the longest header, the one
        // for devices.
        fill_at(l, 0, 0, 58, 1);
        fill_at(l, kHeaderLine, kHeaderCol, 63, 1);
    }
    int mode = 0, step = 0;
    dsp_if_file_get_dlg(&mode, &step);
    char text[128];
    int header = DISP_FILE_TITLE_FILE;
    // Column of the marker behind the name header: header column 7, plus the length of the
    // heading, plus one blank. NAME gives 7 + 4 + 1 = 12, EDL NAME 16 and PROJECT NAME 20.
    int name_col = 12;
    if (device_list(step)) {
        text_at(l, 0, 0, "== USB DEVICE ==", 0, l->font_col);
        text_at(l, kHeaderLine, kHeaderCol, Disp_File_Title[DISP_FILE_TITLE_USB], 0, l->font_col);
        flush_at(l, 0, 0, 70, 3);
        return;
    }
    const _FILE_DISP_DIR *dir = file_get_disp_dir_data();
    if (dir->dev == 1) {
        const _FloUsbItem *usb = file_get_cur_usb();
        // With no current device the title keeps an empty name and 0 KB free. The sizeof does not
        // evaluate the pointer, so a null one does no harm here.
        char name[sizeof usb->name + 1] = "";
        long long free_kb = 0;
        if (usb) {
            copy_field(name, sizeof name, usb->name, sizeof usb->name);
            free_kb = static_cast<long long>(usb->total) - usb->used;
        }
        std::snprintf(text, sizeof text, "== %s ==", name);
        text_at(l, 0, 0, text, 0, l->font_col);
        char kb[16];
        kb9(kb, sizeof kb, free_kb);
        std::snprintf(text, sizeof text, "%s KB FREE", kb);
        text_at(l, 0, 41, text, 0, l->font_col);
    } else {
        switch (dsp_if_file_get_dir_type(mode)) {
        case FloFileTypeProjDir:
            text_at(l, 0, 0, "== PROJECT LIST ==", 0, l->font_col);
            header = DISP_FILE_TITLE_PROJ;
            name_col = 20;
            break;
        case FloFileTypeEdlDir: {
            const char *proj = file_get_tmp_proj();
            std::snprintf(text, sizeof text, "== %.32s ==", proj ? proj : "");
            text_at(l, 0, 0, text, 0, l->font_col);
            header = DISP_FILE_TITLE_EDL;
            name_col = 16;
            break;
        }
        default: text_at(l, 0, 0, "== SYSTEM HDD ==", 0, l->font_col); break;
        }
    }
    text_at(l, kHeaderLine, kHeaderCol, Disp_File_Title[header], 0, l->font_col);
    // Orders 0 and 1 put the marker behind the name heading, 2 and 3 behind MODIFIED, which ends
    // at column 51 in the three directory headers. The letter tells the two directions apart and
    // is drawn with font 2. Any other order shows no marker.
    switch (dir->order) {
    case 0: text_at(l, kHeaderLine, name_col, "u", 2, grey_col()); break;
    case 1: text_at(l, kHeaderLine, name_col, "t", 2, grey_col()); break;
    case 2: text_at(l, kHeaderLine, 53, "u", 2, grey_col()); break;
    case 3: text_at(l, kHeaderLine, 53, "t", 2, grey_col()); break;
    default: break;
    }
    flush_at(l, 0, 0, 70, 3);
}

// Draws one page of at most 32 rows. Directory pages come ready cut in disp_data, indexed from 0
// for the first visible row, so start_pos and end_pos serve only to give the number of rows.
void dsp_if_file_data(const DISP_LAYOUT_COL *l, int clear)
{
    if (clear)
        fill_at(l, kListLine, kListCol, kListWidth, kListRows);
    int mode = 0, step = 0;
    dsp_if_file_get_dlg(&mode, &step);
    char row[160];
    int rows = 0;
    if (device_list(step)) {
        const _FloUsbInfo *usb = file_get_usb_info();
        if (usb && usb->items)
            for (int k = 0; k < usb->num && k < kListRows; k++) {
                usb_row(row, sizeof row, &usb->items[k]);
                text_at(l, kListLine + k, kListCol, row, 0, l->font_col);
                rows++;
            }
    } else {
        const _FILE_DISP_DIR *dir = file_get_disp_dir_data();
        // Both positions are inclusive: 10 to 14 makes 5 rows. An end before the start gives zero
        // or less and the loop draws nothing.
        int count = dir->end_pos - dir->start_pos + 1;
        if (count > kListRows)
            count = kListRows;
        for (int k = 0; k < count; k++) {
            const _FloDirItem *item = dir->disp_data[k];
            if (!item)
                break;
            dir_row(row, sizeof row, item, mode);
            text_at(l, kListLine + k, kListCol, row, 0, resume_entry(item) ? chg_col() : l->font_col);
            rows++;
        }
    }
    // After clearing, the whole list area must be flushed, or rows of a longer earlier page would
    // stay visible below the new ones. Without clearing, only the rows just drawn have changed.
    if (clear)
        flush_at(l, kListLine, kListCol, kListWidth, kListRows);
    else if (rows > 0)
        flush_at(l, kListLine, kListCol, kListWidth, rows);
}

void dsp_if_file_cursor(const DISP_LAYOUT_COL *l, int clear)
{
    if (clear) {
        fill_at(l, kListLine, kCursorCol, 1, kListRows);
        // Flushed before the position is checked, so the old pointer disappears even when there is
        // no row to point at.
        flush_at(l, kListLine, kCursorCol, 1, kListRows);
    }
    int mode = 0, step = 0;
    dsp_if_file_get_dlg(&mode, &step);
    bool usb = device_list(step);
    const _FILE_DISP_DIR *dir = file_get_disp_dir_data();
    int row = usb ? file_get_cur_usb_dev_cur_pos() : dir->cur_pos;
    if (row <= 0 || row > kListRows)
        return;
    UINT fg = l->font_col;
    if (!usb && resume_entry(dir->disp_data[row - 1]))
        fg = chg_col();
    text_at(l, kListLine + row - 1, kCursorCol, "x", 2, fg);
    flush_at(l, kListLine + row - 1, kCursorCol, 1, 1);
}

// Redraws the comment of a single row without touching the rest of the list. It does nothing when
// there is no current entry or when that entry is not on the visible page.
void dsp_if_file_comment(const DISP_LAYOUT_COL *l, int clear)
{
    const _FloDirItem *cur = file_get_cur_dir();
    if (!cur)
        return;
    const _FILE_DISP_DIR *dir = file_get_disp_dir_data();
    int row = -1;
    for (int k = 0; k < kListRows; k++)
        if (dir->disp_data[k] == cur) {
            row = k;
            break;
        }
    if (row < 0)
        return;
    int line = kListLine + row;
    if (clear)
        fill_at(l, line, kCommentCol, kCommentWidth, 1);
    char comment[sizeof cur->comment + 1];
    copy_field(comment, sizeof comment, cur->comment, sizeof cur->comment);
    text_at(l, line, kCommentCol, comment, 0, resume_entry(cur) ? chg_col() : l->font_col);
    flush_at(l, line, kCommentCol, kCommentWidth, 1);
}

void dsp_if_file_usbscan(const DISP_LAYOUT_COL *l, int clear)
{
    // The notice is 28 characters long with its quotes and sits over the 21st list row; the next
    // cleared redraw of the list removes it.
    constexpr int line = 23, col = 27, width = 28;
    if (clear)
        fill_at(l, line, col, width, 1);
    text_at(l, line, col, kScanText, 0, l->font_col);
    flush_at(l, line, col, width, 1);
}
