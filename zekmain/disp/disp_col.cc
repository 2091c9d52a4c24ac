// Area and colour getters of the editor screen: each renderer asks here
// where its area lies (from the wanted display state) and in which colours
// it is drawn (palette indexes of the menu-display settings of the record
// the wanted state points at, resolved through that record's palette on
// every call, so that colour edits show at the next redraw).
#include <cstdint>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/key_common/keycode.h"

namespace {

// A fixed 0xRRGGBB value, not a palette index. disp_get_layout_col_sys_err() writes it straight
// into the font colour, so edits to the palette do not change the error text.
constexpr UINT kRed = 0xFF0000;
// Highest index that is looked up, so entries 0 to 14 count. plt() and disp_get_col_plt_num() both
// test against it and must keep the same limit.
constexpr UINT kPaletteLast = 14;

// Palette index to 0xRRGGBB; an index outside the palette is black.
UINT plt(uint8_t index)
{
    // The index is unsigned, so the upper bound is the one test needed: 14 is looked up, while 15
    // gives 0 without reaching the palette.
    if (index > kPaletteLast)
        return 0;
    return zek_init_get_plt_rgb(disp_get_init_data(), index);
}

const _ZEK_INIT_DATA *init() { return disp_get_init_data(); }

// Copies the geometry and leaves both colour fields as they were. A getter that starts here must
// also call set_cols() or setting_cols(), or a local DISP_LAYOUT_COL would keep undefined colours.
void copy_para(DISP_LAYOUT_COL *col, const _DISP_LAYOUT_PARA &p)
{
    col->line = p.line;
    col->column = p.col;
    col->width = p.width;
    col->height = p.height;
}

// Takes finished 0xRRGGBB values, so palette indexes have to pass through plt() first. Line,
// column, width and height stay untouched, which lets callers recolour an area they have already
// placed.
void set_cols(DISP_LAYOUT_COL *col, UINT font, UINT bkgd)
{
    col->font_col = font;
    col->bkgd_col = bkgd;
}

// Font Char1Col and background BkgdCol of the setting screens.
void setting_cols(DISP_LAYOUT_COL *col)
{
    set_cols(col, plt(zek_init_get_set_char1_col(init())), plt(zek_init_get_set_bkgd_col(init())));
}

// Refers to the layout inside the wanted state, so a getter called before the composer has run
// already sees the new geometry.
const _DISP_LAYOUT &layout() { return disp_get_cur_info()->layout; }

UINT store(UINT *dst, UINT value)
{
    // The destination is optional. A caller may pass a null pointer and use the return value
    // alone, as the dialog drawers do for their text colours.
    if (dst)
        *dst = value;
    return value;
}

// The one-line area on the last line of the source area.
void src_last_line(DISP_LAYOUT_COL *col, UINT column, UINT width)
{
    const _DISP_LAYOUT_PARA &id = layout().tc_id;
    col->line = id.line + (id.height ? id.height - 1 : 0);
    col->column = column;
    col->width = width;
    col->height = 1;
}

} // namespace

void disp_get_layout_col_dlg_title(DISP_LAYOUT_COL *col)
{
    copy_para(col, layout().dlg_title);
    // DM-type screens take the area's own colours and other screens take the setting-screen pair.
    // The dialog message, function, edit and scroll getters choose in the same way.
    if (disp_dm_type_check())
        set_cols(col, plt(zek_init_get_dlg_char_col(init())), plt(zek_init_get_dlg_bkgd_col(init())));
    else
        setting_cols(col);
}

void disp_get_layout_col_dlg_msg(DISP_LAYOUT_COL *col)
{
    copy_para(col, layout().dlg_msg);
    if (disp_dm_type_check())
        set_cols(col, plt(zek_init_get_dlg_char_col(init())), plt(zek_init_get_dlg_bkgd_col(init())));
    else
        setting_cols(col);
}

void disp_get_layout_col_popup(DISP_LAYOUT_COL *col)
{
    // The popup keeps its own colour pair on every screen type, so there is no DM-type test here.
    copy_para(col, layout().popup);
    set_cols(col, plt(zek_init_get_popup_char_col(init())), plt(zek_init_get_popup_bkgd_col(init())));
}

void disp_get_layout_col_func(DISP_LAYOUT_COL *col)
{
    copy_para(col, layout().func);
    if (disp_dm_type_check())
        set_cols(col, plt(zek_init_get_func_char_col(init())), plt(zek_init_get_func_bkgd_col(init())));
    else
        setting_cols(col);
}

void disp_get_layout_col_edt_area(DISP_LAYOUT_COL *col)
{
    copy_para(col, layout().edit);
    if (disp_dm_type_check())
        set_cols(col, plt(zek_init_get_edit_char_col(init())), plt(zek_init_get_edit_bkgd_col(init())));
    else
        setting_cols(col);
}

void disp_get_layout_col_edt_mod_red(DISP_LAYOUT_COL *col)
{
    // Same rectangle and background as the DM edit area with a different text colour, so the text
    // can be drawn over that area without a visible box around it.
    copy_para(col, layout().edit);
    set_cols(col, plt(zek_init_get_edit_edm_char_col(init())), plt(zek_init_get_edit_bkgd_col(init())));
}

void disp_get_layout_col_tc_id(DISP_LAYOUT_COL *col)
{
    copy_para(col, layout().tc_id);
    set_cols(col, plt(zek_init_get_src_id_char_col(init())), plt(zek_init_get_src_id_bkgd_col(init())));
}

void disp_get_layout_col_tc_pos(DISP_LAYOUT_COL *col)
{
    copy_para(col, layout().tc_pos);
    set_cols(col, plt(zek_init_get_src_pos_char_col(init())), plt(zek_init_get_src_pos_bkgd_col(init())));
}

void disp_get_layout_col_tc_stat(DISP_LAYOUT_COL *col)
{
    copy_para(col, layout().tc_stat);
    set_cols(col, plt(zek_init_get_src_stat_char_col(init())),
             plt(zek_init_get_src_stat_bkgd_col(init())));
}

void disp_get_layout_col_tc_tc(DISP_LAYOUT_COL *col)
{
    copy_para(col, layout().tc_tc);
    set_cols(col, plt(zek_init_get_src_tc_char_col(init())), plt(zek_init_get_src_tc_bkgd_col(init())));
}

void disp_get_layout_col_tc_src(DISP_LAYOUT_COL *col)
{
    copy_para(col, layout().tc_src);
    set_cols(col, plt(zek_init_get_src_name_char_col(init())),
             plt(zek_init_get_src_name_bkgd_col(init())));
}

void disp_get_layout_col_tc_fcm(DISP_LAYOUT_COL *col)
{
    copy_para(col, layout().tc_fcm);
    set_cols(col, plt(zek_init_get_src_fcm_char_col(init())), plt(zek_init_get_src_fcm_bkgd_col(init())));
}

// Fills six entries in a fixed order: id, position, status, timecode, source name, fcm. The caller
// must supply room for all six and address them by these positions.
void disp_get_layout_col_tc_area(DISP_LAYOUT_COL col[6])
{
    disp_get_layout_col_tc_id(&col[0]);
    disp_get_layout_col_tc_pos(&col[1]);
    disp_get_layout_col_tc_stat(&col[2]);
    disp_get_layout_col_tc_tc(&col[3]);
    disp_get_layout_col_tc_src(&col[4]);
    disp_get_layout_col_tc_fcm(&col[5]);
}

void disp_get_layout_col_scrl(DISP_LAYOUT_COL *col)
{
    copy_para(col, layout().scrl);
    if (disp_dm_type_check())
        set_cols(col, plt(zek_init_get_scrl_char_col(init())), plt(zek_init_get_scrl_bkgd_col(init())));
    else
        setting_cols(col);
}

void disp_get_layout_col_fullscrl_edtarea(DISP_LAYOUT_COL *col)
{
    // Takes the rectangle of the edit area but the colours of the scroll area, so the list looks
    // the same when it spreads into the edit area.
    copy_para(col, layout().edit);
    if (disp_dm_type_check())
        set_cols(col, plt(zek_init_get_scrl_char_col(init())), plt(zek_init_get_scrl_bkgd_col(init())));
    else
        setting_cols(col);
}

void disp_get_layout_col_flist(DISP_LAYOUT_COL *col)
{
    // The file list occupies the edit rectangle, with the setting colours whatever the screen type
    // is.
    copy_para(col, layout().edit);
    setting_cols(col);
}

// The scratch-pad line: in note entry on the DM screen the whole scroll
// area; otherwise the third line of the dialog-message area, moved right.
void disp_get_layout_col_scrpd(DISP_LAYOUT_COL *col)
{
    // Both conditions are needed: note entry on another screen, or another dialog on the DM
    // screen, falls through to the narrow line below the dialog messages.
    if (disp_dm_check() && keycode_get_dlg_mode() == DLG_MODE_NOTE) {
        disp_get_layout_col_scrl(col);
        return;
    }
    // Fetches colours and rectangle together. The lines below then change the rectangle alone, so
    // the pad keeps the dialog message colours.
    disp_get_layout_col_dlg_msg(col);
    // Columns left free at the start of the line: 28 on the DM screen, 26 on the file screen, 31
    // elsewhere.
    UINT shift = 31;
    if (disp_dm_check())
        shift = 28;
    else if (disp_get_type() == DISP_TYP_FILE)
        shift = 26;
    col->line += 2;
    col->height = 1;
    col->column += shift;
    // With a width of 80 and a shift of 28, 52 columns remain. An area no wider than the shift
    // gets width 0, because the unsigned subtraction would otherwise wrap to a huge value.
    col->width = col->width > shift ? col->width - shift : 0;
}

// The system-error line: the scroll area's last line on the DM screen, the
// dialog title's last line elsewhere; red text.
void disp_get_layout_col_sys_err(DISP_LAYOUT_COL *col)
{
    if (disp_dm_check())
        disp_get_layout_col_scrl(col);
    else
        disp_get_layout_col_dlg_title(col);
    if (col->height > 1)
        col->line += col->height - 1;
    col->height = 1;
    // Must come after the area getter, which sets both colours. The background of the underlying
    // area is kept.
    col->font_col = kRed;
}

void disp_get_layout_col_run_time(DISP_LAYOUT_COL *col)
{
    DISP_LAYOUT_COL base;
    UINT offset;
    // The source layout setting decides which field the run time sits beside. That field supplies
    // the start column and the background, while the line comes from src_last_line().
    switch (zek_init_get_src_layout(init())) {
    case 1:
    case 2:
    case 4:
        disp_get_layout_col_tc_pos(&base);
        offset = 1;
        break;
    case 5:
        disp_get_layout_col_tc_tc(&base);
        offset = 43;
        break;
    default:
        disp_get_layout_col_tc_tc(&base);
        offset = 30;
        break;
    }
    // The field is eleven columns wide. In layout 1, a position field at column 40 puts it at
    // column 41.
    src_last_line(col, base.column + offset, 11);
    // src_last_line() sets no colours, so they are added here. Taking the background from the
    // neighbouring field makes the two look like one area.
    set_cols(col, plt(zek_init_get_src_run_time_char_col(init())), base.bkgd_col);
}

void disp_get_layout_col_bkgdrec_num(DISP_LAYOUT_COL *col)
{
    DISP_LAYOUT_COL tc;
    disp_get_layout_col_tc_tc(&tc);
    // The column is counted from the id field, but the background comes from the timecode field,
    // which is why both are read. The text shares the run-time colour.
    src_last_line(col, layout().tc_id.col + 52, 10);
    set_cols(col, plt(zek_init_get_src_run_time_char_col(init())), tc.bkgd_col);
}

void disp_get_layout_col_aud_mon(DISP_LAYOUT_COL *col)
{
    DISP_LAYOUT_COL src;
    disp_get_layout_col_tc_src(&src);
    // Eight columns, starting one to the right of the source name field, whose background is
    // reused.
    src_last_line(col, src.column + 1, 8);
    set_cols(col, plt(zek_init_get_src_aud_mon_char_col(init())), src.bkgd_col);
}

UINT disp_get_col_set_def_char(DISP_LAYOUT_COL *col)
{
    // The colour is resolved even when col is null, because it is also the return value. A given
    // col has its two colours replaced and its rectangle kept.
    UINT font = plt(zek_init_get_set_char1_col(init()));
    if (col)
        set_cols(col, font, plt(zek_init_get_set_bkgd_col(init())));
    return font;
}

UINT disp_get_col_set_chg_char(DISP_LAYOUT_COL *col)
{
    UINT font = plt(zek_init_get_set_char2_col(init()));
    if (col)
        set_cols(col, font, plt(zek_init_get_set_bkgd_col(init())));
    return font;
}

UINT disp_get_col_set_red_char(DISP_LAYOUT_COL *col)
{
    // The text colour is whatever palette entry the Char3 setting selects, so it looks red as long
    // as that entry is red.
    UINT font = plt(zek_init_get_set_char3_col(init()));
    if (col)
        set_cols(col, font, plt(zek_init_get_set_bkgd_col(init())));
    return font;
}

UINT disp_get_col_set_gray_char(DISP_LAYOUT_COL *col)
{
    UINT font = plt(zek_init_get_set_char4_col(init()));
    if (col)
        set_cols(col, font, plt(zek_init_get_set_bkgd_col(init())));
    return font;
}

// This and the one-line getters below hand out a single colour through store(), so each accepts a
// null pointer and returns the value as well.
UINT disp_get_col_set_def_char_font_col(UINT *col) { return store(col, plt(zek_init_get_set_char1_col(init()))); }
UINT disp_get_col_set_chg_char_font_col(UINT *col) { return store(col, plt(zek_init_get_set_char2_col(init()))); }
UINT disp_get_col_set_red_char_font_col(UINT *col) { return store(col, plt(zek_init_get_set_char3_col(init()))); }
UINT disp_get_col_set_gray_char_font_col(UINT *col) { return store(col, plt(zek_init_get_set_char4_col(init()))); }
UINT disp_get_col_set_bkgd_col(UINT *col) { return store(col, plt(zek_init_get_set_bkgd_col(init()))); }
UINT disp_get_bkgd_col_scrl_cur_edt(UINT *col) { return store(col, plt(zek_init_get_scrl_cur_bkgd_col(init()))); }
UINT disp_get_font_col_scrl_cur_edt(UINT *col) { return store(col, plt(zek_init_get_scrl_cur_edit_char_col(init()))); }
UINT disp_get_font_col_scrl_cur_char(UINT *col) { return store(col, plt(zek_init_get_scrl_cur_char_col(init()))); }
UINT disp_get_font_col_dlg_red_title(UINT *col) { return store(col, plt(zek_init_get_dlg_red_char_col(init()))); }

// Screens that are not of the DM type use the Char2 setting, the same colour as
// disp_get_col_set_chg_char().
UINT disp_get_font_col_dlg_err_msg(UINT *col)
{
    if (disp_dm_type_check())
        return store(col, plt(zek_init_get_dlg_err_char_col(init())));
    return store(col, plt(zek_init_get_set_char2_col(init())));
}

UINT disp_get_font_col_gray_popup(UINT *col) { return store(col, plt(zek_init_get_popup_gray_out_char_col(init()))); }
UINT disp_get_font_col_yellow_func(UINT *col) { return store(col, plt(zek_init_get_func_yellow_char_col(init()))); }
UINT disp_get_font_col_edt_err_gph(UINT *col) { return store(col, plt(zek_init_get_edit_err_gph_char_col(init()))); }

// The A and B source colours of the timeline graph apply only while source
// colouring is on; otherwise the caller keeps its own colour.
UINT disp_get_font_col_frm_src_col(UINT *col)
{
    if (zek_init_get_src_col(init()) == 1)
        return store(col, plt(zek_init_get_edit_asrc_gph_char_col(init())));
    // Nothing is written while colouring is off, so the caller must have put its own colour in
    // *col beforehand. A null pointer yields 0, which is black.
    return col ? *col : 0;
}

UINT disp_get_font_col_to_src_col(UINT *col)
{
    if (zek_init_get_src_col(init()) == 1)
        return store(col, plt(zek_init_get_edit_bsrc_gph_char_col(init())));
    return col ? *col : 0;
}

UINT disp_get_font_col_tc_title(UINT *col) { return store(col, plt(zek_init_get_src_title_char_col(init()))); }
UINT disp_get_font_col_tc_normal_stat(UINT *col) { return store(col, plt(zek_init_get_src_stat_char_col(init()))); }
UINT disp_get_font_col_tc_red_stat(UINT *col) { return store(col, plt(zek_init_get_src_rec_stat_char_col(init()))); }
UINT disp_get_font_col_tc_run_time(UINT *col) { return store(col, plt(zek_init_get_src_run_time_char_col(init()))); }

// The range is tested before the cast. An index of 256 would become 0 in eight bits and wrongly
// select the first palette entry.
UINT disp_get_col_plt_num(UINT index) { return index > kPaletteLast ? 0 : plt(static_cast<uint8_t>(index)); }
