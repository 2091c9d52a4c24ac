// Writer of the XML settings files.
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/file_utility/fu_InitAuxSetup.h"
#include "zekmain/file_utility/fu_cnv.h"
#include "zekmain/file_utility/key_InitKeyFunc.h"

namespace {


// Writes the settings records as one XML document, its sections in a fixed order. The public
// functions lead to write_document, which picks sections by the bits of a mask and by which
// records are given, and calls a write function for each group. Those build their output from
// open_tag, close_tag and the leaf helpers, which turn stored values into text. They share one
// Out, whose failed flag stays set after the first write error, so output stops there and the
// error is returned once at the end. fu_saveInitAuxSetupFile adds the handling of the file itself.
#define FU_ROWS(t) static_cast<int>(sizeof(t) / sizeof((t)[0]))

// The order is that of the key tables: write_key_tables splits the index into t / 4 and t % 4, so
// entry 5, QwertyShift, names table[1][1].
const char *const k_key_tables[8] = {"DedicatedNormal", "DedicatedShift", "DedicatedControl", "DedicatedSftCtl",
                                     "QwertyNormal",    "QwertyShift",    "QwertyControl",    "QwertySftCtl"};
// Room of an escaped reel name: that of a port name.
constexpr int k_reel_room = 9;
// Paired by index with the first five bytes of SetMenu in write_display.
const char *const k_setting_menu[5] = {"BkgdColor", "CharColor1", "CharColor2", "CharColor3", "CharColor4"};

// The stream and its error state. The writers return nothing: a failed fprintf sets the flag and
// later calls do nothing, so no check is needed between elements. None of the writers closes fp.
struct Out {
    FILE *fp;
    bool failed;
};

void open_tag(Out &o, const char *name)
{
    if (o.failed)
        return;
    if (std::fprintf(o.fp, "<%s>\n", name) < 0)
        o.failed = true;
}

void close_tag(Out &o, const char *name)
{
    if (o.failed)
        return;
    if (std::fprintf(o.fp, "</%s>\n", name) < 0)
        o.failed = true;
}

// Prints the value as it stands. Text that may hold "<" or "&" has to be escaped before it gets
// here, as leaf_escaped and leaf_label do.
void leaf(Out &o, const char *name, const char *value)
{
    if (o.failed)
        return;
    if (std::fprintf(o.fp, "<%s>%s</%s>\n", name, value, name) < 0)
        o.failed = true;
}

void leaf_int(Out &o, const char *name, long value)
{
    char buf[32];
    // The longest 64-bit value has 19 digits and a sign, well within the 32 bytes.
    std::snprintf(buf, sizeof buf, "%ld", value);
    leaf(o, name, buf);
}

void leaf_dec(Out &o, const char *name, uint32_t value)
{
    char buf[16] = "";
    uint32_t v = value;
    // A failed conversion gives an empty element instead of leaving the element out.
    if (fu_cnvStr2Num(buf, 0, &v, FU_CNV_NUM2DEC) != 0)
        buf[0] = 0;
    leaf(o, name, buf);
}

// Searches from the first row, so the first of several rows with equal data wins. A value found in
// no row gives an empty string and not a null pointer, so the result can be printed directly.
const char *keyword_of(const FU_STR_DATA *table, int rows, uint8_t value)
{
    for (int i = 0; i < rows; i++)
        if (table[i].data == value)
            return table[i].str;
    return "";
}

// rows comes from FU_ROWS, which has to be given the array itself and not a pointer to it. A value
// outside the table is written as an empty element.
void leaf_kw(Out &o, const char *name, const FU_STR_DATA *table, int rows, uint8_t value)
{
    leaf(o, name, keyword_of(table, rows, value));
}

// Keyword elements of the display layout: a value out of the table is
// written as the first keyword.
void leaf_kw_first(Out &o, const char *name, const FU_STR_DATA *table, int rows, uint8_t value)
{
    const char *kw = keyword_of(table, rows, value);
    // An empty string is how keyword_of says "no match", so the first row steps in. The table must
    // have at least one row.
    leaf(o, name, kw[0] != 0 ? kw : table[0].str);
}

void leaf_switch(Out &o, const char *name, uint8_t value) { leaf_kw(o, name, onOff, FU_ROWS(onOff), value); }

void leaf_tc(Out &o, const char *name, const ZEK_TC8 &field, int mode)
{
    TCBASE tc;
    // The bytes are copied into a TCBASE, so the field is never read through a pointer of another
    // type. ZEK_TC8 must be at least as large as TCBASE and laid out alike.
    std::memcpy(&tc, &field, sizeof tc);
    char buf[16] = "";
    if (fu_cnvTC2HMSF(&tc, buf, 0, nullptr, mode) != 0)
        buf[0] = 0;
    leaf(o, name, buf);
}

void leaf_device(Out &o, const char *name, int id)
{
    char buf[16] = "";
    // The converter takes the address of a single byte, so the ID is narrowed first; the device
    // slots 0 to 89 fit in it.
    uint8_t v = static_cast<uint8_t>(id);
    if (fu_cnvDevID2Str(&v, buf, 0, 2) != 0)
        buf[0] = 0;
    leaf(o, name, buf);
}

void leaf_logical(Out &o, const char *name, int32_t id)
{
    char buf[16] = "";
    // Only the low byte of the 32-bit ID is converted: 0x0105 is written as ID 5.
    uint8_t v = static_cast<uint8_t>(id & 0xFF);
    if (fu_cnvLogID2Str(&v, buf, 0, 2) != 0)
        buf[0] = 0;
    leaf(o, name, buf);
}

// An escaped name; left out when the name fills its whole field or its
// escaped form does not fit `room` (terminator included). Reel names are
// escaped into the room of a port name, so that a short name with an "&"
// or "<" is still carried; the loader decodes it back into its field.
void leaf_escaped(Out &o, const char *name, const uint8_t *field, int size, int room)
{
    char src[FU_ENTITY_MAX + 1];
    // The field may lack a terminator, so it is copied whole and a zero is set behind it. size
    // must not exceed FU_ENTITY_MAX, the last index of src.
    std::memcpy(src, field, static_cast<size_t>(size));
    src[size] = 0;
    // Without a zero in the field strlen gives size itself: in a field of 7 a name of 7 bytes is
    // left out, one of 6 is written.
    if (std::strlen(src) > static_cast<size_t>(size - 1))
        return;
    char buf[FU_ENTITY_MAX + 1] = "";
    // An empty name skips the conversion and is written as an empty element, which a reader can
    // tell from an element left out.
    if (src[0] != 0 && fu_cnvEntity2ASCII(buf, src, size, room, 1) != 0)
        return;
    leaf(o, name, buf);
}

// The label is the operator's own text: "<" and "&" are written as their
// entities so that the label cannot end the element or begin markup; every
// other character stands as typed.
void leaf_label(Out &o, const uint8_t *label)
{
    // The longest entity has 5 characters, so 9 label bytes grow to at most 45, plus the
    // terminator.
    char buf[9 * 5 + 1];
    int n = 0;
    // The label may fill all 9 bytes without a zero, so both limits are needed. "A<B" comes out as
    // 1 + 4 + 1 = 6 characters.
    for (int i = 0; i < 9 && label[i] != 0; i++) {
        const char *add = label[i] == '<' ? "&lt;" : label[i] == '&' ? "&amp;" : nullptr;
        if (add != nullptr) {
            std::memcpy(buf + n, add, std::strlen(add));
            n += static_cast<int>(std::strlen(add));
        } else {
            buf[n++] = static_cast<char>(label[i]);
        }
    }
    buf[n] = 0;
    leaf(o, "KeyLabel", buf);
}

// Reads exactly 8 bytes from b and writes them in hex without leading zeros, so 0x0A becomes "a".
// The longest result is 8 times 2 digits and 7 spaces, 23 characters.
void leaf_block(Out &o, const char *name, const uint8_t *b)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%x %x %x %x %x %x %x %x", b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
    leaf(o, name, buf);
}

// Palette indexes are stored from 0 but written from 1, with at least two digits: 0 becomes PLT01
// and 11 becomes PLT12.
void leaf_palette_ref(Out &o, const char *name, uint8_t index)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "PLT%.2d", index + 1);
    leaf(o, name, buf);
}

const char *event_name(uint16_t event)
{
    for (const FU_NAME_EVENT &row : name2event)
        if (row.event == event)
            return row.name;
    return "";
}

// Both sections are written even when all three texts are null; a null text leaves out just its
// own element.
void write_header(Out &o, const char *time, const char *model, const char *version)
{
    open_tag(o, "FileInfo");
    if (time != nullptr)
        leaf(o, "TimeCreation", time);
    close_tag(o, "FileInfo");
    open_tag(o, "ControlSystem");
    if (model != nullptr)
        leaf(o, "ModelName", model);
    if (version != nullptr)
        leaf(o, "VersionInfo", version);
    close_tag(o, "ControlSystem");
}

// Each flag adds one group of elements; with none set the section is written empty.
void write_initial_condition(Out &o, const _ZEK_INIT_DATA *init, bool sys_part, bool exe_part, bool edl_part)
{
    open_tag(o, "InitialCondition");
    const _ZEK_INIT_SYS &sys = init->Sys_Data;
    if (sys_part) {
        // The frame rate is derived from the type of the pre-roll time: 1 and 2 give 30, 3 gives
        // 25, 4 gives 24, and other types an empty element.
        uint8_t type = sys.PreRollTime.tctype;
        leaf(o, "TimeCodeFrameRate", type == 1 || type == 2 ? "30" : type == 3 ? "25" : type == 4 ? "24" : "");
        leaf_tc(o, "ShowStartTime", sys.ShowStartTime, 0);
        leaf_tc(o, "PreRollTime", sys.PreRollTime, 2);
        leaf_tc(o, "PostRollTime", sys.PostRollTime, 2);
        // The change is made on a copy, so init stays as it is while the pre-roll time supplies
        // the tctype.
        ZEK_TC8 reaction = sys.PreRollTime;
        // The stored number is doubled and held to 18: 5 gives 10, 9 gives 18, and 12 gives 18 as
        // well.
        reaction.tcfield = sys.ReactionTime > 9 ? 18 : 2 * sys.ReactionTime;
        leaf_tc(o, "ReactionTime", reaction, 2);
        // Written only for the two types that stand for a rate of 30.
        if (type == 1 || type == 2)
            leaf_kw(o, "FrameControlMode", frameControlMode, FU_ROWS(frameControlMode), sys.FrameCtrlMode);
        leaf_kw(o, "DecisionBase", decisionBase, FU_ROWS(decisionBase), sys.DecisionBase);
        char hex[16] = "";
        uint32_t ub = sys.UserBit;
        fu_cnvStr2Num(hex, 0, &ub, FU_CNV_NUM2HEX);
        leaf(o, "UsersBit", hex);
        leaf_kw(o, "FieldEditing", fieldEditing, FU_ROWS(fieldEditing), sys.FieldEditing);
        leaf_switch(o, "CFLearn", sys.CFLearn);
    }
    if (exe_part) {
        const _ZEK_INIT_EXE &exe = init->Exe_Data;
        // The element names belong to the file and need not match the members: ContinuousRec holds
        // ContRec. Renaming a member must leave these strings alone.
        leaf_switch(o, "ButtEdit", exe.ButtEdit);
        leaf_switch(o, "SkipRec", exe.SkipRec);
        leaf_switch(o, "ContinuousRec", exe.ContRec);
        leaf_switch(o, "BackgroundRec", exe.BkgdRec);
        leaf_switch(o, "LivePreview", exe.LivePrvw);
        leaf_switch(o, "ArollRelease", exe.ARollReleaseMode);
        leaf_switch(o, "VtrRelease", exe.VTRRelease);
        leaf_switch(o, "PreCueup", exe.PreCueupMode);
        leaf_switch(o, "NonStopExecute", exe.NStopRec);
    }
    if (edl_part) {
        const _ZEK_INIT_EDL &edl = init->Edl_Data;
        leaf_switch(o, "Ripple", edl.RippleMod);
        leaf_switch(o, "AutoCleanUp", edl.AutoCleanup);
        leaf_switch(o, "AutoRenumber", edl.AutoRenumber);
        leaf_switch(o, "DisplayRecordedEdit", edl.DispRecEdt);
        leaf_switch(o, "StoreNewEditByFS", edl.StrNewEdtByFS);
        leaf_kw(o, "NewEditStore", newEditStore, FU_ROWS(newEditStore), edl.NewEdtStrPos);
        leaf_switch(o, "ScrollFollowEdit", edl.ScrollFollowEdt);
        leaf_switch(o, "DirectSetReel", edl.DirectSetReel);
        leaf_switch(o, "QuickEditMode", edl.QckEdtMod);
        leaf_kw(o, "LastPageStore", lastPageStore, FU_ROWS(lastPageStore), edl.LastPageStrMod);
        leaf_switch(o, "MasterSubStore", edl.MasterSubSrcStr);
        leaf_switch(o, "AutoTimeTrackKF", edl.AutoTimeTrack);
        leaf_switch(o, "FileNameDispOnScroll", edl.FileNameDispScrl);
        leaf_int(o, "PulldownPhase", edl.PullDown);
    }
    close_tag(o, "InitialCondition");
}

// Writes one record per slot, first and last included. write_document calls it for 0 to 29, 30 to
// 59 and 60 to 89, one range for each of the three FU_SEG_AS bits.
void write_device_slots(Out &o, const _ZEK_INIT_DATA *init, int first, int last)
{
    const _ZEK_INIT_DEV &dev = init->Dev_Data;
    for (int slot = first; slot <= last; slot++) {
        open_tag(o, "record");
        leaf_device(o, "DeviceID", slot);
        leaf_logical(o, "LogicalID", dev.LogicalID[slot]);
        leaf_dec(o, "VideoXpt", dev.SwtchrXpt[slot]);
        leaf_dec(o, "AudioXpt", dev.MixerXpt[slot]);
        leaf_dec(o, "InputDelay", dev.InputDly[slot]);
        leaf_dec(o, "OutputDelay", dev.OutputDly[slot]);
        leaf_tc(o, "OffsetTime", dev.OffsetTime[slot], 0);
        // SameList is read only below ZEK_INIT_PORT_MAX; higher slots get no such element.
        if (slot < ZEK_INIT_PORT_MAX) {
            int32_t same = dev.SameList[slot];
            // The low byte decides, the same one leaf_logical converts: 78 and above become the
            // word UNDEFINED, while 77 is still written as a logical ID.
            if ((same & 0xFF) >= 78)
                leaf(o, "SameList", "UNDEFINED");
            else
                leaf_logical(o, "SameList", same);
        }
        // Ten slots have an alias reel name: 60 to 67 use rows 0 to 7 of XjlReel, and 84 and 85
        // use rows 8 and 9. For other slots -1 leaves the element out.
        int row = slot >= 60 && slot <= 67 ? slot - 60 : (slot == 84 || slot == 85 ? slot - 84 + 8 : -1);
        if (row >= 0)
            leaf_escaped(o, "AliasReelName", dev.XjlReel[row], 7, k_reel_room);
        close_tag(o, "record");
    }
}

void write_gpi(Out &o, const _ZEK_INIT_DATA *init)
{
    open_tag(o, "GpiPortSetting");
    for (int p = 0; p < ZEK_INIT_GPI_MAX; p++) {
        open_tag(o, "record");
        leaf_dec(o, "PortID", static_cast<uint32_t>(p));
        // Field and room are both 9 here, so a port name is written only if its escaped form has
        // at most 8 characters.
        leaf_escaped(o, "PortName", init->Gpi_Data.GpiPortName[p], 9, 9);
        uint8_t rt = init->Gpi_Data.GpiRctTime[p];
        // Larger values are held to 99, so 120 is written as 99.
        leaf_dec(o, "ReactionTime", rt > 99 ? 99 : rt);
        close_tag(o, "record");
    }
    close_tag(o, "GpiPortSetting");
}

// One array holds both groups: the first ZEK_SETUP_VTR_CNST_PORT entries belong to devices, and
// the ZEK_SETUP_VTR_CNST_USER entries behind them are the custom sets, which carry a number
// instead of a device and have no AudioPreset.
void write_vtr_constants(Out &o, const _ZEK_SETUP_DATA *setup)
{
    open_tag(o, "VtrConstant");
    for (int s = 0; s < ZEK_SETUP_VTR_CNST_PORT; s++) {
        const ZEK_SETUP_VTR_CNST_DTB &c = setup->vtr_cnst.port[s];
        open_tag(o, "record");
        leaf_device(o, "DeviceID", s);
        // The first 16 data bytes are split into two texts of 8.
        leaf_block(o, "Block1", c.data);
        leaf_block(o, "Block2", c.data + 8);
        leaf_kw(o, "AudioPreset", AudioPreset, FU_ROWS(AudioPreset), c.audio);
        close_tag(o, "record");
    }
    close_tag(o, "VtrConstant");
    open_tag(o, "CustomVtrConstant");
    for (int s = 0; s < ZEK_SETUP_VTR_CNST_USER; s++) {
        const ZEK_SETUP_VTR_CNST_DTB &c = setup->vtr_cnst.port[ZEK_SETUP_VTR_CNST_PORT + s];
        open_tag(o, "record");
        // DataID counts the custom sets from 0 and is not their position in the shared array.
        leaf_int(o, "DataID", s);
        leaf_block(o, "Block1", c.data);
        leaf_block(o, "Block2", c.data + 8);
        close_tag(o, "record");
    }
    close_tag(o, "CustomVtrConstant");
}

void write_vtr_setting(Out &o, const _ZEK_INIT_DATA *init, const _ZEK_AUXSETUP_DATA *aux)
{
    open_tag(o, "VtrSetting");
    for (int p = 0; p < ZEK_AUX_PORT_MAX; p++) {
        int32_t lid = init->Dev_Data.LogicalID[p];
        open_tag(o, "record");
        leaf_device(o, "DeviceID", p);
        leaf_tc(o, "SyncTime", aux->sync_time[p], 0);
        leaf_kw(o, "SyncGrade", syncGrade, FU_ROWS(syncGrade), aux->sync_grade[p]);
        // tc_source is read twice, here by logical ID and below by port. The logical ID comes out
        // of the settings and serves as an index, so one outside 0 to 72 leaves this element out.
        if (lid >= 0 && lid <= 72)
            leaf_kw(o, "TimeCodeSource", timeCodeSource, FU_ROWS(timeCodeSource), aux->tc_source[lid]);
        leaf_kw(o, "PortTimeCodeSource", timeCodeSource, FU_ROWS(timeCodeSource), aux->tc_source[p]);
        // tc_jump is read for logical IDs up to 59 only: with ID 65 the record has a
        // TimeCodeSource but no TimeCodeJump.
        if (lid >= 0 && lid <= 59)
            leaf_kw(o, "TimeCodeJump", timeCodeJump, FU_ROWS(timeCodeJump), aux->tc_jump[lid]);
        leaf_kw(o, "PortTimeCodeJump", timeCodeJump, FU_ROWS(timeCodeJump), aux->tc_jump[p]);
        close_tag(o, "record");
    }
    close_tag(o, "VtrSetting");
}

// Packs three ranges of logical IDs into 25 consecutive dmc_range entries: 0 to 12 stay as they
// are, 42 to 45 become 13 to 16, and 54 to 61 become 17 to 24. -1 means no entry. id must not be
// negative, since it would come back unchanged.
int dmc_entry(int id)
{
    if (id <= 12)
        return id;
    if (id >= 42 && id <= 45)
        return id - 29;
    if (id >= 54 && id <= 61)
        return id - 37;
    return -1;
}

void write_logical_sources(Out &o, const _ZEK_AUXSETUP_DATA *aux)
{
    open_tag(o, "LogicalSourceSetting");
    for (int id = 0; id < ZEK_AUX_LOGID_MAX; id++) {
        open_tag(o, "record");
        leaf_logical(o, "LogicalID", id);
        leaf_escaped(o, "ReelName", aux->reel_info[id].reel_name, 7, k_reel_room);
        leaf_kw(o, "SourceDisplay", sourceDisplay, FU_ROWS(sourceDisplay), aux->src_display.src_disp_data[id]);
        int k = dmc_entry(id);
        // IDs without an entry get no DmcRange elements: 41 has none, 42 reads entry 13.
        if (k >= 0) {
            const _ZEK_AUXSETUP_DMC_RANGE &r = aux->dmc_range[k];
            leaf_int(o, "DmcRangeRev", r.revers);
            leaf_int(o, "DmcRangeFwd", r.forward);
            leaf_int(o, "DmcRangeSlow", r.slow);
            leaf_int(o, "DmcRangeScan", r.scan);
        }
        close_tag(o, "record");
    }
    close_tag(o, "LogicalSourceSetting");
    // These two values hold for the whole display, not for one source, so they are written once,
    // after the records.
    open_tag(o, "DisplaySetting");
    leaf_int(o, "PopLine", aux->src_display.popup_line);
    leaf_int(o, "DispLine", aux->src_display.disp_line);
    close_tag(o, "DisplaySetting");
}

void write_key_tables(Out &o, const _ZEK_INIT_DATA *init)
{
    open_tag(o, "KeyFunctionAssignment");
    for (int t = 0; t < 8; t++) {
        open_tag(o, k_key_tables[t]);
        for (long code = 0; code < ZEK_KEY_NUM_MAX; code++) {
            uint16_t id = init->Key_Data.table[t / 4][t % 4][code];
            const char *name = fu_getKeyAssignNameFromFuncID(id);
            // Keys without a function name get no record. The codes in the file can therefore have
            // gaps, and KeyCode, not the position of the record, tells which key is meant.
            if (name[0] == 0)
                continue;
            open_tag(o, "record");
            leaf_int(o, "KeyCode", code);
            leaf(o, "FunctionName", name);
            close_tag(o, "record");
        }
        close_tag(o, k_key_tables[t]);
    }
    close_tag(o, "KeyFunctionAssignment");
}

// Every key gets a record, and one without steps has an empty FunctionStream.
void write_pfk(Out &o, const _ZEK_INIT_DATA *init)
{
    open_tag(o, "ProgramFunctionKey");
    for (int k = 0; k < ZEK_PFK_MAX; k++) {
        const ZEK_PFK_BUF &key = init->PFK_Data.pfk[k];
        open_tag(o, "record");
        leaf_int(o, "KeyID", k);
        leaf_label(o, key.label);
        leaf_int(o, "Loop", key.loop);
        open_tag(o, "FunctionStream");
        // step bounds the loop over the stored keys, so a count above 100 is not followed at all:
        // 101 gives an empty stream, not the first 100 steps.
        if (key.step <= 100) {
            int written = 0;
            for (int i = 0; i < key.step; i++) {
                const char *name = fu_getNameFromFuncID(key.key[i]);
                // A missing name is a null pointer here, whereas write_key_tables tests for an
                // empty string; the two lookups need their own tests.
                if (name == nullptr)
                    continue;
                open_tag(o, "record");
                // FunctionID counts the steps written, not the steps stored: if the second of
                // three has no name, the other two get 0 and 1.
                leaf_int(o, "FunctionID", written++);
                leaf(o, "FunctionName", name);
                close_tag(o, "record");
            }
        }
        close_tag(o, "FunctionStream");
        close_tag(o, "record");
    }
    close_tag(o, "ProgramFunctionKey");
}

// Each section depends on its own mask bit alone. setup must not be null, which write_document
// checks before the call.
void write_setup_sections(Out &o, const _ZEK_SETUP_DATA *setup, uint32_t mask)
{
    if (mask & FU_SEG_KBD) {
        const _ZEK_SETUP_CTRL_PNL &kb = setup->ctrl_pnl;
        open_tag(o, "KeyboardSetting");
        leaf_switch(o, "DialDirect", kb.dial_direct_cont);
        leaf_kw(o, "JogResponse", jog_dial_response, FU_ROWS(jog_dial_response), kb.jog_dial_response);
        leaf_switch(o, "MarkBeep", kb.mark_beep);
        leaf_switch(o, "CompletionBeep", kb.comp_beep);
        leaf_switch(o, "ErrorBeep", kb.error_beep);
        leaf_kw(o, "SelectR1", select_r1, FU_ROWS(select_r1), kb.select_r1_after);
        leaf_kw(o, "SelectCut", select_cut, FU_ROWS(select_cut), kb.select_cut_src);
        close_tag(o, "KeyboardSetting");
    }
    if (mask & FU_SEG_AUD) {
        open_tag(o, "AudioKeyAssignment");
        for (int n = 0; n < FU_FKEY_NAME_ROWS; n++) {
            open_tag(o, "record");
            leaf(o, "FunctionKey", funcSTR[n]);
            char buf[32] = "";
            // The function keys lie in rows of nine: n = 10 reads aud_insert_key[1][1].
            uint32_t set = setup->aud_insert_key[n / 9][n % 9];
            fu_cnvEMD2Str(buf, 0, &set, 0);
            leaf(o, "AudioBitMap", buf);
            close_tag(o, "record");
        }
        close_tag(o, "AudioKeyAssignment");
    }
    if (mask & FU_SEG_SWR) {
        const _ZEK_SETUP_SWER_CTRL &sw = setup->swer_ctrl;
        open_tag(o, "SwictherControl");
        leaf_kw(o, "ControlMode", controlMode, FU_ROWS(controlMode), sw.control);
        leaf_kw(o, "Monitoring", monitoring, FU_ROWS(monitoring), sw.monitoring);
        int32_t cue = sw.pb_cueup_xpt;
        // keyword_of compares a single byte, so the 32-bit value is checked first. Without that,
        // 256 would narrow to 0 and be written with the keyword of 0.
        leaf(o, "CueupXpt", cue == 0 || cue == 72 ? keyword_of(swerCueupXpt, 2, static_cast<uint8_t>(cue)) : "");
        leaf_kw(o, "UsedRegion", usedRegion, FU_ROWS(usedRegion), sw.used_region);
        leaf_kw(o, "UsedPvwBus", usedPvwBus, FU_ROWS(usedPvwBus), sw.used_pvwbus);
        char buf[32];
        fu_cnvBmp2str(sw.active_region, buf);
        leaf(o, "ActiveRegion", buf);
        leaf_switch(o, "SnapshotXfer", sw.sshot_data_transfer);
        leaf_switch(o, "AutoVProcData", sw.avideo_process_data);
        leaf_switch(o, "AutoEffectData", sw.auto_effect_data);
        close_tag(o, "SwictherControl");
    }
    if (mask & FU_SEG_MIX) {
        const _ZEK_SETUP_MIXER_CTRL &mx = setup->mixer_ctrl;
        open_tag(o, "MixerControl");
        leaf_kw(o, "ControlMode", controlMode, FU_ROWS(controlMode), mx.control);
        leaf_kw(o, "Monitoring", monitoring, FU_ROWS(monitoring), mx.monitoring);
        int32_t cue = mx.pb_cueup_xpt;
        // Checked before narrowing for the same reason as the CueupXpt above, but looked up in the
        // mixer's own two rows.
        leaf(o, "CueupXpt", cue == 0 || cue == 72 ? keyword_of(mixerCueupXpt, 2, static_cast<uint8_t>(cue)) : "");
        close_tag(o, "MixerControl");
    }
    if (mask & FU_SEG_SPR) {
        const _ZEK_SETUP_SUPER_IMPOSE &su = setup->super_impose;
        open_tag(o, "SuperimposeControl");
        leaf_switch(o, "StartUp", su.start_up);
        leaf_kw(o, "CharacterType", characterType, FU_ROWS(characterType), su.character_type);
        leaf_int(o, "VerticalPosition", su.vertical_position);
        leaf_int(o, "HorizontalPosition", su.horizontal_position);
        leaf_switch(o, "CutInDisplay", su.cut_in_display);
        leaf_kw(o, "TimecodeDisplay", timeCodeDisplay, FU_ROWS(timeCodeDisplay), su.timecode_display);
        leaf_int(o, "RecorderEEDelay", su.recorder_ee_delay);
        close_tag(o, "SuperimposeControl");
    }
    if (mask & FU_SEG_VQE) {
        open_tag(o, "VqeControl");
        leaf_kw(o, "ControlMode", vqeControlMode, FU_ROWS(vqeControlMode), setup->vqe_ctrl.control);
        close_tag(o, "VqeControl");
    }
}

void write_display(Out &o, const _ZEK_INIT_DATA *init)
{
    const ZEK_INIT_MND &mnd = init->Mnd_Data;
    open_tag(o, "DisplayColorPalette");
    for (int i = 0; i < ZEK_INIT_MND_COL_PLT_MAX; i++) {
        open_tag(o, "record");
        leaf_palette_ref(o, "ColorPalette", static_cast<uint8_t>(i));
        char buf[16];
        // Written in upper-case hex with at least two digits, so 10 becomes 0A.
        std::snprintf(buf, sizeof buf, "%.2X", static_cast<unsigned>(mnd.ColorPalette[i]));
        leaf(o, "ColorValue", buf);
        close_tag(o, "record");
    }
    close_tag(o, "DisplayColorPalette");
    open_tag(o, "DisplayColorEditMenu");
    // The menu colours are read as a run of bytes from BkgdCol on. FU_DCEM_ROWS one-byte members
    // must lie there without gaps, in the order of g_esmap_EC_EV_DCEM; reordering the structure
    // would put colours under the wrong names.
    const uint8_t *cols = reinterpret_cast<const uint8_t *>(&mnd.DmMenu.BkgdCol);
    // The event name becomes the element name, so each event used from that table needs a row in
    // name2event.
    for (int n = 0; n < FU_DCEM_ROWS; n++)
        leaf_palette_ref(o, event_name(static_cast<uint16_t>(g_esmap_EC_EV_DCEM[n].event)), cols[n]);
    close_tag(o, "DisplayColorEditMenu");
    open_tag(o, "DisplayColorSettingMenu");
    // Read the same way: the first five bytes of SetMenu must keep the order of k_setting_menu.
    const uint8_t *set = reinterpret_cast<const uint8_t *>(&mnd.SetMenu);
    for (int n = 0; n < 5; n++)
        leaf_palette_ref(o, k_setting_menu[n], set[n]);
    close_tag(o, "DisplayColorSettingMenu");
    const ZEK_MND_DM_MENU &dm = mnd.DmMenu;
    open_tag(o, "DisplayLayout");
    leaf_kw_first(o, "PositionEdit", display_layout, FU_ROWS(display_layout), dm.EditPos);
    leaf_kw_first(o, "PositionSrc", display_layout, FU_ROWS(display_layout), dm.SrcPos);
    leaf_kw_first(o, "PositionDlg", display_layout, FU_ROWS(display_layout), dm.DlgPos);
    leaf_kw_first(o, "PositionScrl", display_layout, FU_ROWS(display_layout), dm.ScrlPos);
    leaf_kw_first(o, "PositionFunc", display_layout, FU_ROWS(display_layout), dm.FuncPos);
    leaf_kw_first(o, "PositionPopup", position_popup, FU_ROWS(position_popup), dm.PopupPos);
    leaf_kw_first(o, "SrcDataLayout", strData_layout, FU_ROWS(strData_layout), dm.SrcLayout);
    leaf_switch(o, "SourceColor", dm.SrcCol);
    close_tag(o, "DisplayLayout");
}

// The document; `universal` writes every section whose record is given.
int write_document(FILE *stream, const _ZEK_INIT_DATA *init, const _ZEK_AUXSETUP_DATA *aux,
                   const _ZEK_SETUP_DATA *setup, const char *time, const char *model, const char *version,
                   uint32_t mask, bool universal)
{
    if (stream == nullptr)
        return FU_ERR;
    std::clearerr(stream);
    Out o{stream, false};
    // The mask passed in is replaced, so the section tests below depend only on which records are
    // given.
    if (universal)
        mask = FU_SEG_SETUP_ALL | FU_SEG_INIT_ALL;
    open_tag(o, "EditingControl");
    write_header(o, time, model, version);
    bool any_record = init != nullptr || aux != nullptr || setup != nullptr;
    // The header above is written in either case. EnvironmentVariable is left out when no section
    // bit is set or all three records are null, except in a universal save, which writes it even
    // if it stays empty.
    if (universal || ((mask & (FU_SEG_SETUP_ALL | FU_SEG_INIT_ALL)) != 0 && any_record)) {
        open_tag(o, "EnvironmentVariable");
        // FU_SEG_DSP brings in InitialCondition too; if it is the only one of these four bits, the
        // section is empty.
        if (init != nullptr && (mask & (FU_SEG_SYS | FU_SEG_EXE | FU_SEG_EDL | FU_SEG_DSP)))
            write_initial_condition(o, init, mask & FU_SEG_SYS, mask & FU_SEG_EXE, mask & FU_SEG_EDL);
        // One DeviceAssignment holds the records of up to three slot ranges, so its tags stand
        // outside the range tests.
        if (init != nullptr && (mask & (FU_SEG_AS1 | FU_SEG_AS2 | FU_SEG_AS3))) {
            open_tag(o, "DeviceAssignment");
            if (mask & FU_SEG_AS1)
                write_device_slots(o, init, 0, 29);
            if (mask & FU_SEG_AS2)
                write_device_slots(o, init, 30, 59);
            if (mask & FU_SEG_AS3)
                write_device_slots(o, init, 60, 89);
            close_tag(o, "DeviceAssignment");
        }
        if (init != nullptr && (mask & FU_SEG_GPI))
            write_gpi(o, init);
        if (setup != nullptr && (mask & FU_SEG_VTR))
            write_vtr_constants(o, setup);
        if (mask & FU_SEG_AUX) {
            // The VTR settings need both records, because logical IDs from init index the arrays
            // of aux. The logical sources need aux alone.
            if (init != nullptr && aux != nullptr)
                write_vtr_setting(o, init, aux);
            if (aux != nullptr)
                write_logical_sources(o, aux);
        }
        if (init != nullptr && (mask & FU_SEG_KEY))
            write_key_tables(o, init);
        if (init != nullptr && (mask & FU_SEG_PFK))
            write_pfk(o, init);
        if (setup != nullptr)
            write_setup_sections(o, setup, mask);
        if (init != nullptr && (mask & FU_SEG_DSP))
            write_display(o, init);
        close_tag(o, "EnvironmentVariable");
    }
    close_tag(o, "EditingControl");
    // Covers the errors fprintf has reported. Data still in the stream's buffer can fail later, so
    // whoever owns the stream has to check its flush or close.
    return o.failed ? FU_SAVE_ERR_WRITE : 0;
}

}  // namespace

int fu_saveInitAuxSetup_Segment(FILE *stream, const _ZEK_INIT_DATA *p_initData, const _ZEK_AUXSETUP_DATA *p_auxData,
                                const _ZEK_SETUP_DATA *p_setupData, const char *p_timeStr, const char *p_modeName,
                                const char *p_version, uint32_t seg_bit_map)
{
    // The stream is neither flushed nor closed here; both are left to the caller.
    return write_document(stream, p_initData, p_auxData, p_setupData, p_timeStr, p_modeName, p_version, seg_bit_map,
                          false);
}

int fu_saveXMLuniversal(FILE *stream, const _ZEK_INIT_DATA *p_initData, const _ZEK_AUXSETUP_DATA *p_auxData,
                        const _ZEK_SETUP_DATA *p_setupData, const char *p_timeStr, const char *p_modeName,
                        const char *p_version)
{
    // The mask of 0 has no effect, since the universal flag replaces it.
    return write_document(stream, p_initData, p_auxData, p_setupData, p_timeStr, p_modeName, p_version, 0, true);
}

int fu_saveInitAuxSetup(FILE *stream, const _ZEK_INIT_DATA *p_initData, const _ZEK_AUXSETUP_DATA *p_auxData,
                        const _ZEK_SETUP_DATA *p_setupData, const char *p_timeStr, const char *p_modeName,
                        const char *p_version)
{
    return fu_saveXMLuniversal(stream, p_initData, p_auxData, p_setupData, p_timeStr, p_modeName, p_version);
}

// Gives the same document as fu_saveInitAuxSetup for the same arguments.
int fu_saveInitAuxSetupKey(FILE *stream, const _ZEK_INIT_DATA *p_initData, const _ZEK_AUXSETUP_DATA *p_auxData,
                           const _ZEK_SETUP_DATA *p_setupData, const char *p_timeStr, const char *p_modeName,
                           const char *p_version)
{
    return fu_saveXMLuniversal(stream, p_initData, p_auxData, p_setupData, p_timeStr, p_modeName, p_version);
}

// Writes to path with ".new" added and renames that file over path only when its content is
// complete and synced. A failure on the way leaves an existing file at path as it was and removes
// the new one.
int fu_saveInitAuxSetupFile(const char *path, const _ZEK_INIT_DATA *p_initData, const _ZEK_AUXSETUP_DATA *p_auxData,
                            const _ZEK_SETUP_DATA *p_setupData, const char *p_timeStr, const char *p_modeName,
                            const char *p_version, uint32_t seg_bit_map)
{
    if (path == nullptr || path[0] == 0)
        return FU_ERR;
    // The new file lies in the same directory as the target, so the rename stays within one file
    // system and can replace the old file in one step.
    std::string tmp = std::string(path) + ".new";
    FILE *fp = std::fopen(tmp.c_str(), "w");
    if (fp == nullptr)
        return FU_SAVE_ERR_WRITE;
    int rc = fu_saveInitAuxSetup_Segment(fp, p_initData, p_auxData, p_setupData, p_timeStr, p_modeName, p_version,
                                         seg_bit_map);
    // The order matters: fflush hands the stdio buffer to the system, and fsync then brings it to
    // the disk. Without both before the rename, path could name an incomplete file after a power
    // loss.
    if (rc == 0 && (std::fflush(fp) != 0 || fsync(fileno(fp)) != 0))
        rc = FU_SAVE_ERR_WRITE;
    // The file is closed after a failed write too, but an error from closing counts only if none
    // came before it.
    if (std::fclose(fp) != 0 && rc == 0)
        rc = FU_SAVE_ERR_WRITE;
    if (rc == 0 && std::rename(tmp.c_str(), path) != 0)
        rc = FU_SAVE_ERR_WRITE;
    if (rc != 0)
        std::remove(tmp.c_str());
    return rc;
}
