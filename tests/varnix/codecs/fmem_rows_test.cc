// The rows of the frame memory's Edit, Clip, Folder, Animation, External
// HDD and External Device tables and of the Status rows they add, as the
// tables give them (region, command words, codecs, scale type, numeric
// arguments, initial-read flags and descent), and the frame-memory items of
// the switcher address map: the keys of each table, one place for the
// relative and absolute keys of a value, and reports landing where the
// reads find them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "tests/varnix/support/fmem_kit.h"
#include "varnix/codecs/swr_dec.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/menutree/swr_std.h"
#include "varnix/menutree/switcher/me/key_pattern.h"

using namespace fmem_kit;

namespace {

class FmemRows : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
};

// Prefixes for the paths below. The sign @ separates the levels of the menu tree and each prefix
// ends in one, so a row's name goes straight behind it: V + "PROC1" is Frame Mem@Edit@Freeze@Video
// Process@PROC1. F, C and V are built from other constants and have to follow them, as these are
// initialised in the order they are written.
const std::string E = "Frame Mem@Edit@";
const std::string F = E + "Freeze@";
const std::string C = E + "Composite@";
const std::string V = F + "Video Process@";
const std::string CL = "Frame Mem@Clip@";
const std::string FO = "Frame Mem@Folder@";
const std::string AN = "Frame Mem@Animation@";
const std::string ST = "Frame Mem@Status@";
const std::string H = "Frame Mem@External HDD@";
const std::string D = "Frame Mem@External Device@";

// The read flags expected besides 0. Both have the bits 0x0006, and V6 adds 0x1000. In row_cases
// V6 stands on rows under Clip, on Folder Status and on File Name Data, and I6 on rows under Edit,
// Animation and External HDD.
constexpr uint16_t I6 = 0x0006;
constexpr uint16_t V6 = 0x1006;

// What the analysis of one path has to give. scv is -1 where a row has no scale type, and dec is
// nullptr for rows that have an encoder but no decoder, such as Clip@Delete. arg1 and arg2 come
// from the named rows passed on the way down, not from the last row alone.
struct RowCase {
    std::string path;
    uint8_t ea;
    uint16_t cmd1, cmd2;
    uint16_t readflags;
    int16_t scv;
    EncFunc enc;
    DecFunc dec;
    uint16_t arg1, arg2;
};

// The numbers follow from the commondata of the rows a path passes through, which
// TablesHoldTheirRowsInOrder checks: 0x6xxxx gives arg1, 0x7xxxx gives arg2 and 0x2xxxx gives ea,
// with the low bits as the value. Play@FM3&4 passes 0x60082 and so has arg1 0x82; Freeze Enable
// carries 0x70001, hence its arg2 of 1; Auto Extract carries 0x20020, hence ea 0x20.
std::vector<RowCase> row_cases()
{
    // Several paths lead to the same command words. Freeze Enable, Ext Clip Enable and Edit Enable
    // all go to 0x04 and 0x00 and are told apart by arg2 1, 9 and 2, with arg1 0 for PROC1 and 1
    // for PROC2. Type@Ptrn Key and Pattern Adjust@Pattern Select reach pattern, softness and size
    // with the same words and arguments, so a change to one has to be made to the other.
    return {
        // Edit@Freeze.
        {F + "Freeze Enable@PROC2", 0x14, 0x04, 0x00, I6, -1, ktr_enc_fmem_enable, ktr_dec_fmem_enable, 1, 1},
        {F + "Ext Clip Enable@PROC1", 0x14, 0x04, 0x00, I6, -1, ktr_enc_fmem_enable, ktr_dec_fmem_enable, 0, 9},
        {C + "Edit Enable@PROC2", 0x14, 0x04, 0x00, I6, -1, ktr_enc_fmem_enable, ktr_dec_fmem_enable, 1, 2},
        {F + "V/K Mode", 0x14, 0x00, 0x12, I6, -1, ktr_enc_byte_std, ktr_dec_byte_std, 0, 0},
        {V + "PROC1", 0x1E, 0x00, 0x00, I6, -1, ktr_enc_fmem_videoprocess, ktr_dec_byte_std, 0, 0},
        {V + "Video Gain@PROC2", 0x1E, 0x20, 0x00, 0, 22, ktr_enc_fmem_videoprocess_an, ktr_dec_short_std, 1, 0},
        {V + "Y Gain@PROC1", 0x1E, 0x21, 0x00, 0, 22, ktr_enc_fmem_videoprocess_an, ktr_dec_short_std, 0, 0},
        {V + "C Gain@PROC1", 0x1E, 0x22, 0x00, 0, 22, ktr_enc_fmem_videoprocess_an, ktr_dec_short_std, 0, 0},
        {V + "Hue Delay@PROC1", 0x1E, 0x24, 0x00, 0, 20, ktr_enc_fmem_videoprocess_an, ktr_dec_short_std, 0, 0},
        {V + "Black Level@PROC1", 0x1E, 0x23, 0x00, 0, 25, ktr_enc_fmem_videoprocess_an, ktr_dec_short_std, 0, 0},
        {V + "Unity@PROC2", 0x1E, 0x00, 0x00, 0, -1, ktr_enc_fmem_videoprocess_default, nullptr, 1, 0},
        {F + "Box Mask@PROC2", 0x14, 0x02, 0x10, I6, -1, ktr_enc_fmem_boxmask, ktr_dec_fmem_boxmask, 1, 0},
        {F + "Box Mask@Top@PROC1", 0x14, 0x08, 0x40, 0, 18, ktr_enc_fmem_boxmask_an, ktr_dec_short_std, 0, 0},
        {F + "Box Mask@Left@PROC1", 0x14, 0x08, 0x42, 0, 18, ktr_enc_fmem_boxmask_an, ktr_dec_short_std, 0, 0},
        {F + "Box Mask@Right@PROC1", 0x14, 0x08, 0x43, 0, 18, ktr_enc_fmem_boxmask_an, ktr_dec_short_std, 0, 0},
        {F + "Box Mask@Bottom@PROC2", 0x14, 0x08, 0x41, 0, 18, ktr_enc_fmem_boxmask_an, ktr_dec_short_std, 1, 0},
        {F + "Mask Link", 0x14, 0x02, 0x60, I6, -1, ktr_enc_byte_std, ktr_dec_byte_std, 0, 0},
        {F + "Freeze@Frame@PROC1", 0x14, 0x01, 0x00, I6, -1, ktr_enc_fmem_freeze, ktr_dec_fmem_freeze, 0, 1},
        {F + "Freeze@Field@PROC2", 0x14, 0x01, 0x00, I6, -1, ktr_enc_fmem_freeze, ktr_dec_fmem_freeze, 1, 2},
        {F + "Freeze@Off@PROC1", 0x14, 0x01, 0x00, I6, -1, ktr_enc_fmem_freeze, ktr_dec_fmem_freeze, 0, 0},
        {F + "Freeze@Undo@PROC2", 0x14, 0x01, 0x20, I6, -1, ktr_enc_fmem_freezeundo, ktr_dec_fmem_freezeundo, 1, 0},
        {F + "Store@PROC1", 0x14, 0x01, 0x01, I6, -1, ktr_enc_fmem_store, ktr_dec_fmem_store, 0, 0},
        {F + "StoreV3", 0x14, 0x01, 0x81, 0, -1, ktr_enc_fmem_storev3, nullptr, 0, 0},
        // Edit@Composite.
        {C + "Frgd Color@PROC2", 0x14, 0x02, 0x00, I6, -1, ktr_enc_fmem_byte_std, ktr_dec_byte_std, 1, 0},
        {C + "Frgd Color@PROC1@Luminance", 0x14, 0x08, 0x00, 0, 76, ktr_enc_fmem_matte_an, ktr_dec_fmem_matte_an, 0,
         0},
        {C + "Frgd Color@PROC2@Saturation", 0x14, 0x08, 0x00, 0, 76, ktr_enc_fmem_matte_an, ktr_dec_fmem_matte_an, 1,
         1},
        {C + "Frgd Color@PROC1@Hue", 0x14, 0x08, 0x00, 0, 81, ktr_enc_fmem_matte_an, ktr_dec_fmem_matte_an, 0, 2},
        {C + "Frgd Color@Lum@PROC1", 0x14, 0x08, 0x00, 0, 76, ktr_enc_fmem_matte_an, ktr_dec_fmem_matte_an, 0, 0},
        {C + "Frgd Color@Sat@PROC2", 0x14, 0x08, 0x00, 0, 76, ktr_enc_fmem_matte_an, ktr_dec_fmem_matte_an, 1, 1},
        {C + "Frgd Color@Hue@PROC2", 0x14, 0x08, 0x00, 0, 81, ktr_enc_fmem_matte_an, ktr_dec_fmem_matte_an, 1, 2},
        {C + "Bkgd Black@PROC1", 0x14, 0x02, 0x01, I6, -1, ktr_enc_fmem_bkgdblack, ktr_dec_fmem_bkgdblack, 0, 0},
        {C + "Type@PROC2", 0x14, 0x02, 0x20, I6, -1, ktr_enc_fmem_type, ktr_dec_fmem_type, 1, 0},
        {C + "Type@Ptrn Key@Softness", 0x14, 0x18, 0xA7, 0, 3, ktr_enc_short_std, ktr_dec_short_std, 0, 0},
        {C + "Type@Ptrn Key@Size", 0x14, 0x18, 0xF0, 0, 3, ktr_enc_short_std, ktr_dec_short_std, 0, 0},
        {C + "Type@Ptrn Key@Pattern", 0x14, 0x10, 0x00, 0, -1, ktr_enc_fmem_pattern, ktr_dec_fmem_pattern, 0, 0},
        {C + "Type@Ext Key@Key Clip@PROC1", 0x14, 0x08, 0x10, 0, 43, ktr_enc_fmem_vkmode_an, ktr_dec_short_std, 0, 0},
        {C + "Type@Ext Key@Key Gain@PROC2", 0x14, 0x08, 0x11, 0, 18, ktr_enc_fmem_vkmode_an, ktr_dec_short_std, 1, 1},
        {C + "Type@Mix@Mix Rate@PROC2", 0x14, 0x08, 0x20, 0, 3, ktr_enc_fmem_vkmode_an, ktr_dec_short_std, 1, 0},
        {C + "Key Invert", 0x14, 0x18, 0x04, I6, -1, ktr_enc_byte_std, ktr_dec_byte_std, 0, 0},
        {C + "Pattern Adjust@Pattern Select@Pattern", 0x14, 0x10, 0x00, 0, -1, ktr_enc_fmem_pattern,
         ktr_dec_fmem_pattern, 0, 0},
        {C + "Pattern Adjust@Pattern Select@Softness", 0x14, 0x18, 0xA7, 0, 3, ktr_enc_short_std, ktr_dec_short_std,
         0, 0},
        {C + "Pattern Adjust@Pattern Select@Size", 0x14, 0x18, 0xF0, 0, 3, ktr_enc_short_std, ktr_dec_short_std, 0, 0},
        {C + "Pattern Adjust@Multi", 0x14, 0x10, 0x00, I6, -1, ktr_enc_fmem_multi, ktr_dec_byte_std, 0, 0},
        {C + "Pattern Adjust@Multi@H Multi", 0x14, 0x10, 0xB4, 0, 128, ktr_enc_short_std, ktr_dec_short_std, 0, 0},
        {C + "Pattern Adjust@Multi@V Multi", 0x14, 0x10, 0xB5, 0, 128, ktr_enc_short_std, ktr_dec_short_std, 0, 0},
        {C + "Pattern Adjust@Multi@Invert Type", 0x14, 0x10, 0x06, I6, -1, ktr_enc_byte_std, ktr_dec_byte_std, 0, 0},
        {C + "Pattern Adjust@Position", 0x14, 0x10, 0x15, I6, -1, ktr_enc_byte_std, ktr_dec_byte_std, 0, 0},
        {C + "Pattern Adjust@Position@Position H", 0x14, 0x10, 0x86, 0, 18, ktr_enc_position_an, ktr_dec_position_an_h,
         0, 0},
        {C + "Pattern Adjust@Position@Position V", 0x14, 0x10, 0x86, 0, 18, ktr_enc_position_an, ktr_dec_position_an_v,
         1, 0},
        {C + "Pattern Adjust@Aspect", 0x14, 0x10, 0x17, I6, -1, ktr_enc_byte_std, ktr_dec_byte_std, 0, 0},
        {C + "Pattern Adjust@Aspect@Aspect", 0x14, 0x10, 0xA0, 0, 18, ktr_enc_short_std, ktr_dec_short_std, 0, 0},
        {C + "Pattern Adjust@Rotation Angle", 0x14, 0x10, 0x03, I6, -1, ktr_enc_byte_std, ktr_dec_byte_std, 0, 0},
        {C + "Pattern Adjust@Rotation Angle@Angle", 0x14, 0x10, 0xB3, 0, 18, ktr_enc_short_std, ktr_dec_short_std, 0,
         0},
        // Edit@Frame to Field Conv.
        {E + "Frame to Field Conv@Convert@Field2@PROC1", 0x14, 0x02, 0x40, 0, -1, ktr_enc_fmem_filedconv,
         ktr_dec_byte_std, 0, 1},
        {E + "Frame to Field Conv@Undo@PROC2", 0x14, 0x01, 0x22, I6, -1, ktr_enc_fmem_byte_std, ktr_dec_byte_std, 1,
         0},
        {E + "Frame to Field Conv@Status@PROC1", 0x14, 0x02, 0x42, I6, -1, ktr_enc_fmem_byte_std, ktr_dec_byte_std, 0,
         0},
        // Clip.
        {CL + "Pair@FM5&6", 0x14, 0x00, 0x20, V6, -1, ktr_enc_fmem_clippair, ktr_dec_byte_std, 4, 0},
        {CL + "Recall@FM8", 0x14, 0x40, 0x00, V6, -1, ktr_enc_fmem_cliprecall, ktr_dec_fmem_cliprecall, 7, 0},
        {CL + "Loop@FM1", 0x14, 0x00, 0x18, V6, -1, ktr_enc_fmem_cliploop, ktr_dec_byte_std, 0, 0},
        {CL + "Play@FM2", 0x14, 0x41, 0x00, V6, -1, ktr_enc_fmem_clipplay, ktr_dec_byte_std, 1, 0},
        {CL + "Play@FM3&4", 0x14, 0x41, 0x00, V6, -1, ktr_enc_fmem_clipplay, ktr_dec_byte_std, 0x82, 0},
        {CL + "Out Time@FM1", 0x14, 0x42, 0x00, V6, -1, ktr_enc_fmem_clipouttime, ktr_dec_fmem_clipouttime, 0, 0},
        {CL + "Rec@PROC2", 0x14, 0x01, 0x18, V6, -1, ktr_enc_fmem_cliprec, ktr_dec_fmem_cliprec, 1, 0},
        {CL + "Rec Name@PROC1", 0x14, 0x01, 0x1B, V6, -1, ktr_enc_fmem_cliprecname, ktr_dec_fmem_cliprecname, 0, 0},
        {CL + "Rec Len@PROC1", 0x14, 0x01, 0x19, V6, -1, ktr_enc_fmem_clipreclen, ktr_dec_fmem_clipreclen, 0, 0},
        {CL + "Delete", 0x14, 0x03, 0x11, 0, -1, ktr_enc_fmem_clipdelete, nullptr, 0, 0},
        {CL + "Rename", 0x14, 0x03, 0x10, 0, -1, ktr_enc_fmem_cliprename, nullptr, 0, 0},
        {CL + "Couple", 0x14, 0x03, 0x12, 0, -1, ktr_enc_byte_std, nullptr, 0, 0},
        {CL + "Separate", 0x14, 0x03, 0x13, 0, -1, ktr_enc_byte_std, nullptr, 0, 0},
        {CL + "Rename Sequence", 0x14, 0x03, 0x08, 0, -1, ktr_enc_byte_std, nullptr, 0, 0},
        {CL + "Start TC@FM4", 0x14, 0x43, 0x00, V6, -1, ktr_enc_fmem_clipstarttc, ktr_dec_fmem_clipstarttc, 3, 0},
        {CL + "Stop TC@FM4", 0x14, 0x44, 0x00, V6, -1, ktr_enc_fmem_clipstarttc, ktr_dec_fmem_clipstarttc, 3, 0},
        {CL + "Ancillary Playback Enable", 0x14, 0x03, 0x14, 0, -1, ktr_enc_fmem_ancillaryplaybackenable, nullptr, 0,
         0},
        {CL + "Internal Table", 0x14, 0x00, 0x08, 0, -1, ktr_enc_fmem_internaltable, nullptr, 0, 0},
        {CL + "Auto Extract@Start", 0x20, 0x08, 0x30, 0, -1, ktr_enc_fmem_autoextract, nullptr, 0, 0},
        {CL + "Auto Extract@Cancel", 0x20, 0x08, 0x31, 0, -1, ktr_enc_fmem_autoextract, nullptr, 0, 0},
        // Folder.
        {FO + "Rename", 0x14, 0x03, 0x20, 0, -1, ktr_enc_fmem_folderrename, nullptr, 0, 0},
        {FO + "Delete", 0x14, 0x03, 0x21, 0, -1, ktr_enc_fmem_folderdelete, nullptr, 0, 0},
        {FO + "Move Still", 0x14, 0x03, 0x22, 0, -1, ktr_enc_fmem_foldermovestill, nullptr, 0, 0},
        {FO + "Move Clip", 0x14, 0x03, 0x23, 0, -1, ktr_enc_fmem_foldermoveclip, nullptr, 0, 0},
        {FO + "Freeze Folder Set", 0x14, 0x03, 0x24, 0, -1, ktr_enc_fmem_freesefolderset, ktr_dec_byte_std, 0, 0},
        // Status.
        {ST + "Folder Status@0", 0x14, 0x00, 0x90, V6, -1, ktr_enc_byte_std_with_numarg1, ktr_dec_fmem_folderstatus, 0,
         0},
        {ST + "Folder Status@173", 0x14, 0x00, 0x90, V6, -1, ktr_enc_byte_std_with_numarg1, ktr_dec_fmem_folderstatus,
         173, 0},
        {ST + "Folder Name Sense", 0x14, 0x00, 0x91, 0, -1, ktr_enc_fmem_foldernamesense, ktr_dec_fmem_foldernamesense,
         0, 0},
        {ST + "FTP Put Info", 0x14, 0x04, 0x83, 0, -1, ktr_enc_fmem_ftpputinfo, nullptr, 0, 0},
        {ST + "FTP Put Info@SWR1", 0x14, 0x04, 0x83, 0, -1, ktr_enc_fmem_ftpputinfo, nullptr, 1, 0},
        {ST + "FTP Put Info@SWR2", 0x14, 0x04, 0x83, 0, -1, ktr_enc_fmem_ftpputinfo, nullptr, 2, 0},
        {ST + "FTP Put Reserve", 0x14, 0x04, 0x84, 0, -1, ktr_enc_fmem_ftpputreserve, nullptr, 0, 0},
        {ST + "FTP Put Reserve@SWR2", 0x14, 0x04, 0x84, 0, -1, ktr_enc_fmem_ftpputreserve, nullptr, 2, 0},
        // Animation.
        {AN + "Record@Record@PROC1", 0x14, 0x01, 0x10, I6, -1, ktr_enc_fmem_anioperation, ktr_dec_fmem_anioperation, 0,
         1},
        {AN + "Record@Stop@PROC2", 0x14, 0x01, 0x10, I6, -1, ktr_enc_fmem_anioperation, ktr_dec_fmem_anioperation, 1,
         0},
        {AN + "Record@Name@PROC2", 0x14, 0x01, 0x13, I6, -1, ktr_enc_fmem_anifilename, ktr_dec_fmem_anifilename, 1, 0},
        {AN + "Create Key Frame@Append@FM8", 0x14, 0x22, 0x05, I6, -1, ktr_enc_fmem_createclipdata,
         ktr_dec_fmem_createclipdata, 7, 1},
        {AN + "Create Key Frame@Create@FM1", 0x14, 0x22, 0x05, I6, -1, ktr_enc_fmem_createclipdata,
         ktr_dec_fmem_createclipdata, 0, 0},
        {AN + "Create Key Frame@Clip Data@FM2", 0x14, 0x22, 0x05, I6, -1, ktr_enc_fmem_createclipdata,
         ktr_dec_fmem_createclipdata, 1, 0},
        // External HDD.
        {H + "Status", 0x20, 0x08, 0x10, 0, -1, ktr_enc_byte_std, ktr_dec_byte_std, 0, 0},
        {H + "Busy", 0x20, 0x08, 0x12, I6, -1, ktr_enc_byte_std, ktr_dec_byte_std, 0, 0},
        {H + "Model Name", 0x20, 0x08, 0x11, 0, -1, ktr_enc_byte_std, ktr_dec_fmem_hddmodelname, 0, 0},
        {H + "Partition Info", 0x20, 0x08, 0x14, 0, -1, ktr_enc_byte_std, ktr_dec_byte_std, 0, 0},
        {H + "Partition Name@15", 0x20, 0x08, 0x15, 0, -1, ktr_enc_byte_std_with_numarg1, ktr_dec_fmem_hddname, 15, 0},
        {H + "Directory Info@1", 0x20, 0x08, 0x16, 0, -1, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std, 1, 0},
        {H + "Directory Name@7@1", 0x20, 0x08, 0x17, 0, -1, ktr_enc_fmem_hdddirectoryname, ktr_dec_fmem_hddname, 7, 1},
        {H + "Restore", 0x20, 0x08, 0x1A, 0, -1, ktr_enc_fmem_hddevent, nullptr, 0, 0},
        {H + "Restore Append", 0x20, 0x08, 0x2A, 0, -1, ktr_enc_fmem_hddevent, nullptr, 0, 0},
        {H + "Restore Cancel", 0x20, 0x08, 0x1B, 0, -1, ktr_enc_fmem_hddevent, nullptr, 0, 0},
        {H + "Backup", 0x20, 0x08, 0x1C, 0, -1, ktr_enc_fmem_hddevent, nullptr, 0, 0},
        {H + "Backup Append", 0x20, 0x08, 0x2C, 0, -1, ktr_enc_fmem_hddevent, nullptr, 0, 0},
        {H + "Backup Cancel", 0x20, 0x08, 0x1D, 0, -1, ktr_enc_fmem_hddevent, nullptr, 0, 0},
        {H + "Format", 0x20, 0x08, 0x1E, 0, -1, ktr_enc_fmem_hddevent, nullptr, 0, 0},
        {H + "15 Partition Format", 0x20, 0x08, 0x2E, 0, -1, ktr_enc_fmem_hddevent, nullptr, 0, 0},
        {H + "File Num@9@0", 0x20, 0x08, 0x18, 0, -1, ktr_enc_fmem_hddfilenum, ktr_dec_short_std, 9, 0},
        {H + "File Num@9@1", 0x20, 0x08, 0x18, 0, -1, ktr_enc_fmem_hddfilenum, ktr_dec_short_std, 9, 1},
        // External Device.
        {D + "Backup to DDR/VTR", 0x20, 0x08, 0x40, 0, -1, ktr_enc_fmem_vtrevent, nullptr, 0, 0},
        {D + "Backup to DDR/VTR Cancel", 0x20, 0x08, 0x41, 0, -1, ktr_enc_fmem_vtrevent, nullptr, 0, 0},
        {D + "Restore from DDR/VTR", 0x20, 0x08, 0x42, 0, -1, ktr_enc_fmem_vtrevent, nullptr, 0, 0},
        {D + "Restore from DDR/VTR Cancel", 0x20, 0x08, 0x43, 0, -1, ktr_enc_fmem_vtrevent, nullptr, 0, 0},
        {D + "File Name Data", 0x20, 0x08, 0x44, V6, -1, ktr_enc_byte_std, ktr_dec_fmem_fmvtrfilename, 0, 0},
    };
}

// Runs each path through analyze_client_arg and compares the result with its case. The command id
// is a get even for rows without a decoder, so the analysis of the path has to succeed for those
// too.
TEST_F(FmemRows, RowsCarryTheirWords)
{
    for (const RowCase &c : row_cases()) {
        SCOPED_TRACE(c.path);
        ClientCmdData_t r;
        // The record starts zeroed, so an argument that no row on the path sets is compared as 0;
        // FTP Put Info without a switcher name expects just that.
        memset(&r, 0, sizeof r);
        // The analysis is given a writable, null-terminated buffer, so the path is copied and the
        // terminator, which the iterators leave out, is added by hand.
        std::vector<char> buf(c.path.begin(), c.path.end());
        buf.push_back('\0');
        ASSERT_EQ(analyze_client_arg(CMDID_GET, &r, buf.data()), 0);
        ASSERT_NE(r.cmdargp, nullptr);
        EXPECT_EQ(r.pid, 3);
        EXPECT_EQ(r.ea, c.ea);
        EXPECT_EQ(r.cmdargp->cmd1, c.cmd1);
        EXPECT_EQ(r.cmdargp->cmd2, c.cmd2);
        EXPECT_EQ(r.cmdargp->readflags, c.readflags);
        EXPECT_EQ(r.cmdargp->scvindex, c.scv);
        EXPECT_EQ(r.cmdargp->encfunc, c.enc);
        EXPECT_EQ(r.cmdargp->decfunc, c.dec);
        EXPECT_EQ(r.num_arg1, c.arg1);
        EXPECT_EQ(r.num_arg2, c.arg2);
    }
}

// The rows of a table in order, with the commondata and descent of the
// rows that lead further.
struct TableRow {
    const char *name;
    uint32_t commondata;
    // Compared with descflags: the read flags with which the initial read goes on into the child,
    // 0 where it does not.
    uint16_t descend;
    bool child;
};

// Compares a table with the expected rows, one by one, up to the row whose name is null. A table
// that is too long fails inside the loop and one that is too short fails at the count behind it,
// so added, missing and reordered rows all show. Of child only its presence is compared; the
// child's own rows need a call of their own.
void expect_table(const CmdString_t *t, const std::vector<TableRow> &rows)
{
    size_t i = 0;
    for (; t[i].name != nullptr; i++) {
        // Checked before rows[i] is read, as a surplus table row would index past the end. The
        // ASSERT leaves this helper only, and the test goes on to its next table.
        ASSERT_LT(i, rows.size()) << t[i].name;
        SCOPED_TRACE(t[i].name);
        EXPECT_STREQ(t[i].name, rows[i].name);
        EXPECT_EQ(t[i].commondata, rows[i].commondata);
        EXPECT_EQ(t[i].descflags, rows[i].descend);
        EXPECT_EQ(t[i].child != nullptr, rows[i].child);
    }
    EXPECT_EQ(i, rows.size());
}

TEST_F(FmemRows, TablesHoldTheirRowsInOrder)
{
    expect_table(FrameMemV02_tbl, {{"Freeze", 0, I6, true},
                                   {"Composite", 0, I6, true},
                                   {"Frame to Field Conv", 0, I6, true},
                                   {"Paint", 0, 0, false},
                                   {"Animation", 0, 0, false}});
    expect_table(FrameMemV02H01_tbl, {{"Freeze Enable", 0x70001, I6, true},
                                      {"Ext Clip Enable", 0x70009, 0, true},
                                      {"V/K Mode", 0, 0, false},
                                      {"Video Process", 0x2001E, I6, true},
                                      {"Box Mask", 0, I6, true},
                                      {"Mask Link", 0, 0, false},
                                      {"Freeze", 0, I6, true},
                                      {"Store", 0, I6, true},
                                      {"StoreV3", 0, 0, false}});
    // The initial read descends into Frame and Undo only.
    expect_table(FrameMemV02H01C21_tbl, {{"Frame", 0x70001, I6, true},
                                         {"Field", 0x70002, 0, true},
                                         {"Off", 0x70000, 0, true},
                                         {"Undo", 0, I6, true}});
    expect_table(FrameMemV02H02_tbl, {{"Edit Enable", 0x70002, 0, true},
                                      {"Frgd Color", 0, I6, true},
                                      {"Bkgd Black", 0, I6, true},
                                      {"Type", 0, I6, true},
                                      {"Key Invert", 0, 0, false},
                                      {"Input Adjust", 0, 0, true},
                                      {"Pattern Adjust", 0, I6, true}});
    // There are two routes to one value: PROC and then the colour part, or the part and then PROC.
    // The PROC rows set arg1 and the part rows set arg2, so the order does not matter: PROC2 with
    // Sat gives 1 and 1 either way.
    expect_table(FrameMemV02H02C03_tbl, {{"PROC1", 0x60000, 0, true},
                                         {"PROC2", 0x60001, 0, true},
                                         {"Lum", 0x70000, 0, true},
                                         {"Sat", 0x70001, 0, true},
                                         {"Hue", 0x70002, 0, true}});
    expect_table(FrameMemV02H02C06_tbl, {{"Pattern Select", 0, 0, true},
                                         {"Multi", 0, I6, true},
                                         {"Position", 0, 0, true},
                                         {"Aspect", 0, 0, true},
                                         {"Rotation Angle", 0, 0, true}});
    EXPECT_EQ(FrameMemV02H02C05_tbl[0].name, nullptr);
    expect_table(FrameMemV02H03_tbl,
                 {{"Convert", 0, 0, true}, {"Undo", 0, I6, true}, {"Status", 0, I6, true}});
    expect_table(FrameMemV05_tbl, {{"Record", 0, I6, true}, {"Create Key Frame", 0, I6, true}});
    expect_table(FrameMemV05H01_tbl,
                 {{"Record", 0x70001, I6, true}, {"Stop", 0x70000, 0, true}, {"Name", 0, I6, true}});
    // Create and Clip Data carry the same 0x70000, so both end at arg2 0 with the same command
    // words; Append differs with 1. Append is also the one row here that the initial read descends
    // into.
    expect_table(FrameMemV05H02_tbl, {{"Append", 0x70001, I6, true},
                                      {"Create", 0x70000, 0, true},
                                      {"Clip Data", 0x70000, 0, true}});
    // Region 0x14 for the rows under Clip and Folder. Auto Extract has 0x20020 instead, matching
    // the ea of 0x20 that row_cases expects for Start and Cancel.
    const uint32_t EA14 = 0x20014;
    expect_table(FrameMemV07_tbl, {{"Pair", EA14, V6, true},
                                   {"Recall", EA14, V6, true},
                                   {"Loop", EA14, V6, true},
                                   {"Play", EA14, V6, true},
                                   {"Out Time", EA14, V6, true},
                                   {"Rec", EA14, V6, true},
                                   {"Rec Name", EA14, V6, true},
                                   {"Rec Len", EA14, V6, true},
                                   {"Delete", EA14, 0, false},
                                   {"Rename", EA14, 0, false},
                                   {"Couple", EA14, 0, false},
                                   {"Separate", EA14, 0, false},
                                   {"Rename Sequence", EA14, 0, false},
                                   {"Start TC", EA14, V6, true},
                                   {"Stop TC", EA14, V6, true},
                                   {"Ancillary Playback Enable", EA14, 0, false},
                                   {"Internal Table", EA14, 0, false},
                                   {"Auto Extract", 0x20020, 0, true}});
    // A single memory is its number less one; a pair is 0x80 plus the number of its first memory
    // less one, so FM3&4 is 0x80 + 2 = 0x82. The low bytes are the keys that the address map holds
    // under 0x41, so the two lists have to change together.
    expect_table(FrameMemV07H04_tbl, {{"FM1", 0x60000, 0, false},
                                      {"FM2", 0x60001, 0, false},
                                      {"FM3", 0x60002, 0, false},
                                      {"FM4", 0x60003, 0, false},
                                      {"FM5", 0x60004, 0, false},
                                      {"FM6", 0x60005, 0, false},
                                      {"FM7", 0x60006, 0, false},
                                      {"FM8", 0x60007, 0, false},
                                      {"FM1&2", 0x60080, 0, false},
                                      {"FM3&4", 0x60082, 0, false},
                                      {"FM5&6", 0x60084, 0, false},
                                      {"FM7&8", 0x60086, 0, false}});
    // Here the pairs go without the 0x80: the value is just the index of the first memory, 4 for
    // FM5&6, which is the arg1 that row_cases expects for Pair@FM5&6.
    expect_table(FrameMemV07H01_tbl, {{"FM1&2", 0x60000, 0, false},
                                      {"FM3&4", 0x60002, 0, false},
                                      {"FM5&6", 0x60004, 0, false},
                                      {"FM7&8", 0x60006, 0, false}});
    expect_table(FrameMemV08_tbl, {{"Rename", EA14, 0, false},
                                   {"Delete", EA14, 0, false},
                                   {"Move Still", EA14, 0, false},
                                   {"Move Clip", EA14, 0, false},
                                   {"Freeze Folder Set", EA14, 0, false}});
    expect_table(FrameMemV06_tbl, {{"Status", 0, 0, false},
                                   {"Busy", 0, 0, false},
                                   {"Model Name", 0, 0, false},
                                   {"Partition Info", 0, 0, false},
                                   {"Partition Name", 0, 0, true},
                                   {"Directory Info", 0, 0, true},
                                   {"Directory Name", 0, 0, true},
                                   {"Restore", 0, 0, false},
                                   {"Restore Append", 0, 0, false},
                                   {"Restore Cancel", 0, 0, false},
                                   {"Backup", 0, 0, false},
                                   {"Backup Append", 0, 0, false},
                                   {"Backup Cancel", 0, 0, false},
                                   {"Format", 0, 0, false},
                                   {"15 Partition Format", 0, 0, false},
                                   {"File Num", 0, 0, true}});
    expect_table(FrameMemV06H02C0301_tbl, {{"1", 0x70001, 0, false}});
    expect_table(FrameMemV06H02C0401_tbl, {{"0", 0x70000, 0, false}, {"1", 0x70001, 0, false}});
    expect_table(FrameMemV09_tbl, {{"Backup to DDR/VTR", 0, 0, false},
                                   {"Backup to DDR/VTR Cancel", 0, 0, false},
                                   {"Restore from DDR/VTR", 0, 0, false},
                                   {"Restore from DDR/VTR Cancel", 0, 0, false},
                                   {"File Name Data", 0, 0, false}});
    // The switcher rows count from 1 and leave 0 to the path without a switcher: FTP Put Info
    // gives arg1 0, with @SWR1 it is 1 and with @SWR2 it is 2.
    expect_table(FrameMemV00H00C01_tbl, {{"SWR1", 0x60001, 0, false}, {"SWR2", 0x60002, 0, false}});
    expect_table(FrameMemV00H00C02_tbl, {{"SWR1", 0x60001, 0, false}, {"SWR2", 0x60002, 0, false}});
    // The partitions 1-15, the folder blocks 0-45 and 128-173.
    for (const CmdString_t *t : {FrameMemV06H02C01_tbl, FrameMemV06H02C02_tbl, FrameMemV06H02C03_tbl,
                                 FrameMemV06H02C04_tbl}) {
        // Row n carries 0x60001 + n, from 0x60001 to 0x6000F, so partition numbers start at 1 and
        // arg1 equals the number in the path: Partition Name@15 has arg1 15.
        int n = 0;
        for (; t[n].name != nullptr; n++)
            EXPECT_EQ(t[n].commondata, 0x60001u + static_cast<uint32_t>(n)) << t[n].name;
        EXPECT_EQ(n, 15);
    }
    int blocks = 0;
    // The value is checked against the number in the row's own name and not against its position,
    // as the numbers have a gap between 45 and 128. Row 173 has to carry 0x600AD, since 173 is
    // 0xAD.
    for (const CmdString_t *row = FrameMemV00H00C03_tbl; row->name != nullptr; row++, blocks++) {
        int n = atoi(row->name);
        EXPECT_TRUE((n >= 0 && n <= 45) || (n >= 128 && n <= 173)) << row->name;
        EXPECT_EQ(row->commondata, 0x60000u + static_cast<uint32_t>(n)) << row->name;
        EXPECT_EQ(row->readflags, V6) << row->name;
    }
    // There are 46 blocks in each of the two ranges. The loop looks only at rows that exist, so
    // without the count a missing row would pass.
    EXPECT_EQ(blocks, 92);
}

// ---- the address map ---------------------------------------------------------------

class FmemAddr : public ::testing::Test {
protected:
    // The writes and reads below share no handle: what mirror_write stores is found again by
    // ktr_bridgefunc_bufaccess through state common to the process, which therefore has to start
    // anew for each test.
    void SetUp() override { reset(); }
};

// The keys of a 256-row table that lead to an item or a further table.
std::set<int> keys_of(const KtrAddrRow *t)
{
    std::set<int> keys;
    // The loop looks for no end mark, so t has to be non-null and have all 256 rows; a shorter
    // table would be read past its end.
    for (int k = 0; k < 256; k++)
        if (t[k].decoder != nullptr || t[k].child != nullptr)
            keys.insert(k);
    return keys;
}

// Both ends are included, so range(0, 7) holds the keys of the eight memories; with a above b the
// set is empty.
std::set<int> range(int a, int b)
{
    std::set<int> s;
    for (int k = a; k <= b; k++)
        s.insert(k);
    return s;
}

// The map is walked by the bytes of an address: cmd1 picks a row of KtrFMem_tbl, cmd2 a row of its
// child and, where there is a further child, the next byte a row in that. keys_of gives the
// complete set of a level, so an item added to one of these levels without a change here fails as
// much as a lost one.
TEST_F(FmemAddr, TablesHoldTheItemsTheEncodersAddress)
{
    const KtrAddrRow *fm = KtrFMem_tbl.data();
    EXPECT_EQ(keys_of(fm[0x00].child), (std::set<int>{0x00, 0x01, 0x08, 0x12, 0x14, 0x18, 0x20, 0x22, 0x24, 0x26,
                                                      0x80, 0x81, 0x90, 0x91, 0xA0}));
    EXPECT_EQ(keys_of(fm[0x00].child[0x18].child), range(0, 7));
    EXPECT_EQ(keys_of(fm[0x01].child),
              (std::set<int>{0x00, 0x01, 0x10, 0x13, 0x18, 0x19, 0x1B, 0x20, 0x22, 0x83, 0x84, 0x85}));
    EXPECT_EQ(keys_of(fm[0x02].child), (std::set<int>{0x00, 0x01, 0x10, 0x20, 0x40, 0x42, 0x60}));
    EXPECT_EQ(keys_of(fm[0x03].child), (std::set<int>{0x00, 0x01, 0x14, 0x22, 0x24}));
    EXPECT_EQ(keys_of(fm[0x04].child), (std::set<int>{0x00, 0x02}));
    EXPECT_EQ(keys_of(fm[0x08].child).size(), 16u);
    EXPECT_EQ(keys_of(fm[0x08].child[0x00].child), (std::set<int>{0x00, 0x01, 0x02, 0x08, 0x09, 0x0A}));
    // Both pattern banks use one child table, so the offset in a row cannot keep them apart; cmd1
    // has to enter into the place as well, which PlacesAreKeptApart checks with 0x10 and 0x18.
    EXPECT_EQ(fm[0x10].child, fm[0x18].child);
    // Eight plain keys and seven pairs that differ in bit 3, such as 0x86 and 0x8E: 22 keys for 15
    // values, the count that RelativeAndAbsoluteKeysShareTheirPlace arrives at.
    EXPECT_EQ(keys_of(fm[0x10].child),
              (std::set<int>{0x00, 0x03, 0x04, 0x06, 0x15, 0x17, 0x22, 0x23, 0x86, 0x8E, 0xA0, 0xA8, 0xA7, 0xAF,
                             0xB3, 0xBB, 0xB4, 0xBC, 0xB5, 0xBD, 0xF0, 0xF8}));
    EXPECT_EQ(keys_of(fm[0x22].child[0x03].child), (std::set<int>{0x05}));
    EXPECT_EQ(keys_of(fm[0x40].child), range(0, 7));
    std::set<int> play = range(0, 7);
    play.insert({0x80, 0x82, 0x84, 0x86});
    EXPECT_EQ(keys_of(fm[0x41].child), play);
    for (int c1 : {0x42, 0x43, 0x44})
        EXPECT_EQ(keys_of(fm[c1].child), range(0, 7)) << c1;
    // Bit 7 of cmd1 names the same items.
    for (int c1 : {0x00, 0x01, 0x02, 0x03, 0x04, 0x08, 0x10, 0x18, 0x22, 0x40, 0x41, 0x42, 0x43, 0x44})
        EXPECT_EQ(fm[c1 | 0x80].child, fm[c1].child) << c1;

    // The set-up items of the frame memory: 24 keys and the auto store that
    // the Key/Wipe set-up reads (0x00), under 08 and 88.
    const KtrAddrRow *fmsetup = KtrSetup_tbl[0x08].child;
    ASSERT_NE(fmsetup, nullptr);
    EXPECT_EQ(KtrSetup_tbl[0x88].child, fmsetup);
    std::set<int> setup = {0x10, 0x11, 0x12, 0x14, 0x15, 0x16, 0x17, 0x18, 0x1A, 0x1B, 0x1C, 0x1D,
                           0x1E, 0x2A, 0x2C, 0x2E, 0x20, 0x30, 0x31, 0x40, 0x41, 0x42, 0x43, 0x44};
    // A number given twice in the list above would vanish in the set, so the size checks the list
    // itself. 0x00 is added afterwards so that it does not count among the 24.
    EXPECT_EQ(setup.size(), 24u);
    setup.insert(0x00);
    EXPECT_EQ(keys_of(fmsetup), setup);
    EXPECT_EQ(fmsetup[0x00].decoder, ktr_dec_byte);
}

// The relative and absolute keys of one value name one place.
TEST_F(FmemAddr, RelativeAndAbsoluteKeysShareTheirPlace)
{
    const KtrAddrRow *an = KtrFMem_tbl[0x08].child;
    // Setting 0x08 turns one key of a value into its other key, 0x41 into 0x49. With different
    // offsets, a value reported under one key would not be found under the other; the key gain
    // case of lands() goes through such a pair, 0x11 and 0x19.
    for (int k : {0x10, 0x11, 0x20, 0x40, 0x41, 0x42, 0x43})
        EXPECT_EQ(an[k].offset, an[k | 0x08].offset) << k;
    const KtrAddrRow *ptn = KtrFMem_tbl[0x10].child;
    for (int k : {0x86, 0xA0, 0xA7, 0xB3, 0xB4, 0xB5, 0xF0})
        EXPECT_EQ(ptn[k].offset, ptn[k | 0x08].offset) << k;
    // Distinct values keep distinct places.
    std::set<uint32_t> places;
    // These are the fifteen values with their twins left out. The set drops repeated offsets, so
    // two values that shared a place would leave fewer than 15.
    for (int k : {0x00, 0x03, 0x04, 0x06, 0x15, 0x17, 0x22, 0x23, 0x86, 0xA0, 0xA7, 0xB3, 0xB4, 0xB5, 0xF0})
        places.insert(ptn[k].offset);
    EXPECT_EQ(places.size(), 15u);
}

struct Lands {
    const char *what;
    // Both messages begin with the switcher, a 3 and the count of the bytes that follow; then come
    // region, cmd1, cmd2 and any index bytes. The clip loop report has 5 bytes behind its count:
    // 0x14, 0x00, 0x18, the index 0x05 for FM6 and the value 0x83. Its query drops the value and
    // so counts 4.
    Bytes report;
    Bytes query;
    Bytes value; // the bytes the read puts behind the query (16-bit values in host order)
};

// memcpy keeps the machine's byte order, so 0x1234 becomes 34 12 on a little-endian machine, while
// the reports carry it as 12 34.
Bytes host16(uint16_t v)
{
    Bytes b(2);
    memcpy(b.data(), &v, 2);
    return b;
}

// A report of each item, then a read of its query: the read finds the
// reported value.
std::vector<Lands> lands()
{
    // Several reports have bit 7 of cmd1 set while the query has it clear, 0x84 against 0x04 for
    // the enable, so these cases also show that both name one item. The 16-bit items are expected
    // in host order, whereas values such as the clip out time 81 00 10 have to come back byte for
    // byte. The clip rec case uses switcher 2 and region 0x15, so the second ones are run too.
    return {
        {"clip loop of FM6", {1, 3, 5, 0x14, 0x00, 0x18, 0x05, 0x83}, {1, 3, 4, 0x14, 0x00, 0x18, 0x05}, {0x83}},
        {"V/K mode", {1, 3, 4, 0x14, 0x80, 0x12, 0x01}, {1, 3, 3, 0x14, 0x00, 0x12}, {0x01}},
        {"a key gain reported relative is read absolute", {1, 3, 5, 0x14, 0x08, 0x11, 0x12, 0x34},
         {1, 3, 3, 0x14, 0x08, 0x19}, host16(0x1234)},
        {"pattern softness of bank 0x18", {1, 3, 5, 0x14, 0x18, 0xAF, 0x00, 0x10}, {1, 3, 3, 0x14, 0x18, 0xA7},
         host16(0x0010)},
        {"enable", {1, 3, 4, 0x15, 0x84, 0x00, 0x09}, {1, 3, 3, 0x15, 0x04, 0x00}, {0x09}},
        {"clip out time", {1, 3, 6, 0x14, 0x42, 0x07, 0x81, 0x00, 0x10}, {1, 3, 3, 0x14, 0x42, 0x07},
         {0x81, 0x00, 0x10}},
        {"clip rec", {2, 3, 7, 0x15, 0x01, 0x18, 0x82, 0x03, 0x00, 0x04}, {2, 3, 3, 0x15, 0x01, 0x18},
         {0x82, 0x03, 0x00, 0x04}},
        {"folder name 11", {1, 3, 12, 0x14, 0x00, 0x91, 0x0B, 'A', 'B', 0, 0, 0, 0, 0, 0},
         {1, 3, 4, 0x14, 0x00, 0x91, 0x0B}, {'A', 'B', 0, 0, 0, 0, 0, 0}},
        {"freeze folder", {1, 3, 4, 0x14, 0x83, 0x24, 0x02}, {1, 3, 3, 0x14, 0x03, 0x24}, {0x02}},
        {"partition name 15", {1, 3, 12, 0x20, 0x08, 0x15, 0x0F, 'P', '1', '5', ' ', ' ', ' ', ' ', ' '},
         {1, 3, 4, 0x20, 0x08, 0x15, 0x0F}, {'P', '1', '5', ' ', ' ', ' ', ' ', ' '}},
        {"directory info 3", {1, 3, 5, 0x20, 0x88, 0x16, 0x03, 0x07}, {1, 3, 4, 0x20, 0x08, 0x16, 0x03}, {0x07}},
        {"directory name of partition 0",
         {1, 3, 13, 0x20, 0x88, 0x17, 0x00, 0x01, 'D', 'I', 'R', ' ', ' ', ' ', ' ', ' '},
         {1, 3, 5, 0x20, 0x08, 0x17, 0x00, 0x01}, {'D', 'I', 'R', ' ', ' ', ' ', ' ', ' '}},
        {"file count of partition 15", {1, 3, 7, 0x20, 0x88, 0x18, 0x0F, 0x01, 0x12, 0x34},
         {1, 3, 5, 0x20, 0x08, 0x18, 0x0F, 0x01}, host16(0x1234)},
        {"recorder file name", {1, 3, 11, 0x20, 0x08, 0x44, 'F', 'I', 'L', 'E', 0, 0, 0, 0},
         {1, 3, 3, 0x20, 0x08, 0x44}, {'F', 'I', 'L', 'E', 0, 0, 0, 0}},
        {"key-frame clip data of this panel", {1, 3, 6, 0x14, 0x22, 0x06, 0x05, 0x00, 0x11},
         {1, 3, 5, 0x14, 0x22, 0x06, 0x05, 0x00}, {0x11}},
    };
}

TEST_F(FmemAddr, ReportsLandWhereTheReadsFindThem)
{
    for (const Lands &l : lands()) {
        SCOPED_TRACE(l.what);
        // Each case starts from a reset, so a read cannot be satisfied by a value that an earlier
        // case left. The panel record is put in after it and so is there for both the report and
        // the read.
        reset();
        fmem_kit::panel_record(1, 0);
        ASSERT_GE(mirror_write(l.report), 0);
        Bytes q = l.query;
        size_t at = q.size();
        // The read writes its answer behind the query in the same buffer, so the buffer needs room
        // for it; at keeps the offset at which the value has to begin.
        q.resize(q.size() + 200);
        ASSERT_GE(ktr_bridgefunc_bufaccess(RD_DATA, q.data()), 0);
        EXPECT_EQ(Bytes(q.begin() + static_cast<long>(at), q.begin() + static_cast<long>(at + l.value.size())),
                  l.value);
        // The read also raises the count byte to cover the value. The clip loop query is 7 bytes
        // long with count 4; with one byte of value the count is 5, and 5 + 3 = 7 + 1.
        EXPECT_EQ(q[2] + 3u, at + l.value.size());
    }
}

// Every plain item of the frame memories' tables and of their set-up items
// (the shape decoders; the notices and the named feature items are read in
// the decoder tests): all written with values of their own, then each read
// back. An item that overlapped another would read the other's value.
struct Item {
    Bytes address; // region and the address bytes, index bytes 0
    unsigned width;
    int order; // 0 as stored, 2 a 16-bit and 4 a 32-bit value in host order
};

// Collects the items from the map itself, so a new plain item in the ranges below is covered
// without a change here. An address is kept if the walk ends at a leaf, the decoder has a shape
// and the place is not taken yet. Keys are tried in rising order, so of two keys for one value the
// lower is kept: 0xA7 stays and 0xAF is dropped.
std::vector<Item> plain_items()
{
    std::vector<Item> items;
    std::set<uint32_t> places;
    auto add = [&](Bytes address) {
        Bytes m = {1, 3, static_cast<uint8_t>(address.size())};
        m.insert(m.end(), address.begin(), address.end());
        KtrAddrWalk w{};
        if (ktr_addr_walk(m.data(), &w) != 0 || w.leaf == nullptr)
            return;
        const KtrShape *s = ktr_shape_of(w.decoder);
        // The order of the two tests matters: a place is recorded only once the item is known to
        // have a shape, so a feature item does not block a plain one at the same offset.
        if (s == nullptr || !places.insert(w.offset).second)
            return; // a feature item, or the absolute twin of a value
        // An indexed item is taken with 0 in all its index bytes, so its other indexes are not
        // tried. The walk above ran on the address without these bytes; address is a copy, so
        // appending to it leaves the caller's bytes alone.
        for (unsigned i = 0; i < s->index_bytes; i++)
            address.push_back(0);
        int order = 0;
        if (w.decoder == ktr_dec_short || w.decoder == ktr_dec_short_with_numarg1)
            order = 2;
        if (w.decoder == ktr_dec_long)
            order = 4;
        items.push_back({address, s->width, order});
    };
    for (uint8_t region : {0x14, 0x15}) {
        const KtrAddrRow *fm = KtrFMem_tbl.data();
        // cmd1 stops at 0x7F because the same key with bit 7 set leads to the same items, as
        // TablesHoldTheItemsTheEncodersAddress checks; going on to 0xFF would add no new place.
        for (int c1 = 0; c1 < 0x80; c1++) {
            if (fm[c1].child == nullptr)
                continue;
            for (int c2 = 0; c2 < 256; c2++) {
                const KtrAddrRow &r = fm[c1].child[c2];
                if (r.child == nullptr) {
                    add({region, static_cast<uint8_t>(c1), static_cast<uint8_t>(c2)});
                    continue;
                }
                for (int b4 = 0; b4 < 256; b4++)
                    if (r.child[b4].decoder != nullptr)
                        add({region, static_cast<uint8_t>(c1), static_cast<uint8_t>(c2), static_cast<uint8_t>(b4)});
            }
        }
    }
    for (int c2 = 0; c2 < 256; c2++)
        add({0x20, 0x08, static_cast<uint8_t>(c2)});
    return items;
}

TEST_F(FmemAddr, EveryItemKeepsItsValue)
{
    std::vector<Item> items = plain_items();
    // An empty or nearly empty list would let both loops pass with next to nothing checked.
    ASSERT_GT(items.size(), 100u);
    auto value_of = [](size_t n, unsigned width) {
        Bytes v(width);
        // The bytes depend on item and position, modulo 256: item 2 with two bytes gets 2 * 13 + 1
        // = 27 and 27 + 7 = 34. As 13 is odd, the first byte repeats only after 256 items, so
        // neighbours in the list differ.
        for (unsigned i = 0; i < width; i++)
            v[i] = static_cast<uint8_t>(n * 13 + i * 7 + 1);
        return v;
    };
    // All items are written before the first is read. With a read right after each write, an item
    // that overlapped a later one would still return its own value and the overlap would go
    // unseen.
    for (size_t n = 0; n < items.size(); n++) {
        Bytes m = {1, 3, static_cast<uint8_t>(items[n].address.size() + items[n].width)};
        m.insert(m.end(), items[n].address.begin(), items[n].address.end());
        Bytes v = value_of(n, items[n].width);
        m.insert(m.end(), v.begin(), v.end());
        ASSERT_GE(mirror_write(m), 0) << hex(m);
    }
    for (size_t n = 0; n < items.size(); n++) {
        const Item &it = items[n];
        Bytes q = {1, 3, static_cast<uint8_t>(it.address.size())};
        q.insert(q.end(), it.address.begin(), it.address.end());
        size_t at = q.size();
        q.resize(at + 64);
        ASSERT_GE(ktr_bridgefunc_bufaccess(RD_DATA, q.data()), 0) << hex(it.address);
        Bytes want = value_of(n, it.width);
        // Values go out high byte first and are read in host order, which is the reverse on a
        // little-endian machine: if item 2 is a 16-bit value, it is sent as 27, 34 and read as 34,
        // 27.
        if (it.order != 0)
            std::reverse(want.begin(), want.end()); // host order of this machine
        EXPECT_EQ(Bytes(q.begin() + static_cast<long>(at), q.begin() + static_cast<long>(at + it.width)), want)
            << hex(it.address);
    }
}

// The two frame memories, the two switchers and the two pattern banks keep
// their own values.
TEST_F(FmemAddr, PlacesAreKeptApart)
{
    // The five messages are all written before the first read, so a shared place would show as a
    // value overwritten by a later write. The first three differ in region or switcher besides
    // their value, the last two in the bank, cmd1 0x10 against 0x18.
    ASSERT_GE(mirror_write({1, 3, 4, 0x14, 0x02, 0x20, 0x03}), 0);
    ASSERT_GE(mirror_write({1, 3, 4, 0x15, 0x02, 0x20, 0x04}), 0);
    ASSERT_GE(mirror_write({2, 3, 4, 0x14, 0x02, 0x20, 0x05}), 0);
    ASSERT_GE(mirror_write({1, 3, 5, 0x14, 0x10, 0xA7, 0x00, 0x01}), 0);
    ASSERT_GE(mirror_write({1, 3, 5, 0x14, 0x18, 0xA7, 0x00, 0x02}), 0);
    // Returns the whole buffer, query and answer, so with a query of 3 header and 3 address bytes
    // the value starts at index 6.
    auto read1 = [](Bytes q) {
        q.resize(q.size() + 16);
        ktr_bridgefunc_bufaccess(RD_DATA, q.data());
        return q;
    };
    EXPECT_EQ(read1({1, 3, 3, 0x14, 0x02, 0x20})[6], 0x03);
    EXPECT_EQ(read1({1, 3, 3, 0x15, 0x02, 0x20})[6], 0x04);
    EXPECT_EQ(read1({2, 3, 3, 0x14, 0x02, 0x20})[6], 0x05);
    // The value was written under 0xA7 and is read under its twin 0xAF. It was sent as 00 01, and
    // index 6 holds the 01 because the read gives host order, which puts the low byte first on a
    // little-endian machine.
    EXPECT_EQ(read1({1, 3, 3, 0x14, 0x10, 0xAF})[6], 0x01);
    EXPECT_EQ(read1({1, 3, 3, 0x14, 0x18, 0xAF})[6], 0x02);
}

} // namespace
