// The buttons and lists of the recorder backup and restore pages, and the
// texts of the switcher's result codes.
#include "qx2/framemem/pc_fm2_recorder.h"

#include <cstdio>

// The page procedure finds these buttons by constants of its own in pc_fm2_recorder.cc: ids 17 to
// 19 for lamps and graying, and the command text before the # for the strcmp that picks the
// action. An id or path changed only here leaves the button drawn but without its effect. Ids
// count per page: 51 is the file jump here and Append on the restore page.
const ButtonDef bt_fmem2_externaldev_backupddr[] = {
    {.id = 17, .caption = "Clip/Still", .group = "Backup Enable", .type = BT_TOGGLE, .x1 = 112, .y1 = 272, .x2 = 196,
     .y2 = 337, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Ext Dev@Backup DDR@Clip/Still#*"}},
    {.id = 18, .caption = "Ext Clip", .group = "Backup Enable", .type = BT_TOGGLE, .x1 = 210, .y1 = 272, .x2 = 294,
     .y2 = 337, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Ext Dev@Backup DDR@Ext Clip#*"}},
    {.id = 19, .caption = "Backup\nStart", .type = BT_EXECUTE, .x1 = 308, .y1 = 272, .x2 = 392, .y2 = 337,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Ext Dev@Backup DDR@Backup Start#*"}},
    {.id = 51, .caption = "File >\nFile Name\nData", .type = BT_JMP, .x1 = 308, .y1 = 448, .x2 = 392, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {"#71530000"}},
    {},
};

// Replace (52) stands left of Append (51), so the id order is not the screen order. The two groups
// behave differently: restore_type keeps exactly one of Append and Replace on, while both enable
// toggles may be off, which grays Restore Start.
const ButtonDef bt_fmem2_externaldev_restoreddr[] = {
    {.id = 19, .caption = "File >\nFile Name\nData", .type = BT_JMP, .x1 = 308, .y1 = 272, .x2 = 392, .y2 = 337,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {"#71530000"}},
    {.id = 49, .caption = "Clip/Still", .group = "Restore Enable", .type = BT_TOGGLE, .x1 = 112, .y1 = 448, .x2 = 196,
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Ext Dev@Restore DDR@Clip/Still#*"}},
    {.id = 50, .caption = "Ext Clip", .group = "Restore Enable", .type = BT_TOGGLE, .x1 = 210, .y1 = 448, .x2 = 294,
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Ext Dev@Restore DDR@Ext Clip#*"}},
    {.id = 51, .caption = "Append", .group = "Restore Type", .type = BT_TOGGLE, .x1 = 406, .y1 = 448, .x2 = 490,
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Ext Dev@Restore DDR@Append#*"}},
    {.id = 52, .caption = "Replace", .group = "Restore Type", .type = BT_TOGGLE, .x1 = 308, .y1 = 448, .x2 = 392,
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Ext Dev@Restore DDR@Replace#*"}},
    {.id = 53, .caption = "Restore\nStart", .type = BT_EXECUTE, .x1 = 504, .y1 = 448, .x2 = 588, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Ext Dev@Restore DDR@Restore Start#*"}},
    {},
};

// The File Name Data the switcher reports: one row, display only.
const ListDef ls_fmem2_externaldev_backupddr[] = {
    {.id = 1, .columns = 1, .rows = 1, .x = 109, .y = 452, .caption = {"File Name Data"}, .width = {100},
     .single = 1, .report_only = 1},
    {},
};

// Keeps the id 1 of the backup page's list, because take_file_name_data fills the list of either
// page with the same LS_SetData(1, 0, 0, ...) call.
const ListDef ls_fmem2_externaldev_restoreddr[] = {
    {.id = 1, .columns = 1, .rows = 1, .x = 109, .y = 276, .caption = {"File Name Data"}, .width = {100},
     .single = 1, .report_only = 1},
    {},
};

namespace fmrecorder {

namespace {

// Entries are found by comparing the code, not by position, so gaps and any order are fine; of two
// entries with one code the first would win.
struct CodeText {
    int code;
    // Line breaks are set by hand. The page's message buffer holds 256 bytes, and a longer text
    // would be cut there.
    const char *text;
};

// The codes arrive as the fourth field of a result report or the only field of a cancel report:
// "0,0,0,-7" on the backup path shows the text of -7.
const CodeText BackupDDR_Error[] = {
    {-1, "ERROR (-1)."},
    {-2, "External HDD Backup/Restore is\nrunning (-2)."},
    {-3, "FM file auto extraction is running (-3)."},
    {-4, "Clip is recording (-4)."},
    {-5, "FM DDR/VTR Backup/Restore is running (-5)."},
    {-6, "Invalid FM OutCh (-6)."},
    {-7, "Specified FM OutCh was locked (-7)."},
    {-8, "Restore failed, some Clip files cannot be\ndeleted on this board (-8)."},
    {-9, "FM 2nd board not exist (-9)."},
    {-10, "Not enough free register area for Backup\nor Restore process (-10)."},
    {-11, "Prepare failed, not any file was found on\nthis board (-11)."},
    {-12, "Backup failed, not prepared yet (-12)."},
    {-13, "Backup failed, bad Clip id (-13) ."},
    {-14, "Prepare failed, all one Clip create failed\n(-14)."},
    {-15, "Prepare failed, insufficient Clip id (-15)."},
    {-16, "Prepare failed, symbol files create failed\n(-16)."},
    {-17, "Prepare failed, all one Clip recall failed\n(-17)."},
    {-18, "Restore failed, Cannot find symbol files\non this tape (-18)."},
    {-19, "ERROR (-19). Bad register number."},
    {-20, "Restore failed, file name already exist ,\ntry to rename but unsuccessful (-20)."},
    {-21, "Cannot find the File Name Data, please\nload the File Name Data first (-21)."},
    {-22, "Prepare failed, because there is clip\nplaying (-22)."},
};

// These runs succeeded, yet their codes are negative, so the result handlers close the open stage
// as they do for an error; only the icon and the text tell the operator the difference.
const CodeText BackupDDR_Warning[] = {
    {-50, "Success!! But the number of folder\nexceeds the max limit(12) and the files\nexpected for the folders were "
          "restored in\nthe default folder (-50)!"},
    {-51, "Success!! But some still files had been\nrenamed because the same file name\nalready existed (-51)!"},
    {-52, "Success!! But some Clip files had been\nrenamed because the same Clip name\nalready existed (-52)!"},
};

} // namespace

// Every code gets a text: the error table is searched first, then the warnings, then the number
// itself is printed.
const char *backupddr_get_error_message(int code, int *icon, char *buf, size_t size)
{
    // Without room for a text the result is an empty literal instead of buf, and the icon keeps
    // the caller's value.
    if (!buf || size == 0)
        return "";
    for (const CodeText &e : BackupDDR_Error)
        if (e.code == code) {
            if (icon)
                *icon = 2;
            // snprintf cuts a text that is too long and still ends it with a zero.
            std::snprintf(buf, size, "%s", e.text);
            return buf;
        }
    for (const CodeText &e : BackupDDR_Warning)
        if (e.code == code) {
            if (icon)
                *icon = 1;
            std::snprintf(buf, size, "%s", e.text);
            return buf;
        }
    // An unlisted code such as -30 gives "ERROR (-30)." with the error icon.
    if (icon)
        *icon = 2;
    std::snprintf(buf, size, "ERROR (%d).", code);
    return buf;
}

} // namespace fmrecorder
