// Writing the XML settings files, and reading back what was written.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/file_utility/fu_InitAuxSetup.h"
#include "tests/zekmain/file_utility/settings_records.h"
#include "zekmain/file_utility/key_InitKeyFunc.h"

namespace {

using Records = SettingsRecords;

// Records with a value in every written field, each within its form.
Records filled()
{
    // The values are chosen so that neighbouring slots, ports and keys mostly differ, which lets a
    // swapped index or field show up in the read-back tests.
    Records r;
    _ZEK_INIT_DATA &i = r.init;
    // Times count fields, two to a frame. At 60 fields a second 216620 is 3610 seconds and 20
    // fields, written as 01:00:10.10; at 50 a second the pre-roll of 320 is 6 seconds and 20
    // fields, written as 6:10.
    i.Sys_Data.ShowStartTime = {216620, TC_TYPE_30ND, {}};
    i.Sys_Data.PreRollTime = {320, TC_TYPE_25, {}};
    i.Sys_Data.PostRollTime = {100, TC_TYPE_25, {}};
    i.Sys_Data.ReactionTime = 7;
    i.Sys_Data.DecisionBase = 1;
    i.Sys_Data.FieldEditing = 1;
    i.Sys_Data.CFLearn = 1;
    i.Sys_Data.UserBit = 0xDEADBEEF;
    i.Exe_Data.SkipRec = 1;
    i.Exe_Data.NStopRec = 1;
    i.Edl_Data.RippleMod = 1;
    i.Edl_Data.NewEdtStrPos = 1;
    i.Edl_Data.LastPageStrMod = 1;
    i.Edl_Data.PullDown = 3;
    for (int s = 0; s < ZEK_INIT_SLOT_MAX; s++) {
        i.Dev_Data.LogicalID[s] = s % 79;
        i.Dev_Data.SwtchrXpt[s] = static_cast<uint16_t>(1000 + s);
        i.Dev_Data.MixerXpt[s] = static_cast<uint16_t>(s);
        i.Dev_Data.InputDly[s] = static_cast<uint8_t>(s);
        i.Dev_Data.OutputDly[s] = static_cast<uint8_t>(255 - s);
        i.Dev_Data.OffsetTime[s] = {s * 100, TC_TYPE_30D, {}};
    }
    for (int s = 0; s < ZEK_INIT_PORT_MAX; s++)
        i.Dev_Data.SameList[s] = s % 2 ? 78 : s;
    // The sizes include the terminator. The two rows named here are the first and the last of the
    // ten alias rows; the ampersand makes the first one need escaping.
    std::memcpy(i.Dev_Data.XjlReel[0], "&B", 3);
    std::memcpy(i.Dev_Data.XjlReel[9], "CB2", 4);
    for (int p = 0; p < ZEK_INIT_GPI_MAX; p++) {
        std::snprintf(reinterpret_cast<char *>(i.Gpi_Data.GpiPortName[p]), 9, "G<%d", p);
        i.Gpi_Data.GpiRctTime[p] = static_cast<uint8_t>(p * 3);
    }
    for (int k = 0; k < ZEK_PFK_MAX; k++) {
        ZEK_PFK_BUF &key = i.PFK_Data.pfk[k];
        std::snprintf(reinterpret_cast<char *>(key.label), 9, "KEY%d", k);
        key.loop = static_cast<uint16_t>(k * 50);
        key.step = static_cast<uint8_t>(k);
        // Key k gets exactly k steps, matching its step count, so key 0 has an empty stream. The
        // steps alternate between a plain code and a function code.
        for (int s = 0; s < k; s++)
            key.key[s] = s % 2 ? 0x1018 : 65;
    }
    i.Mnd_Data.DmMenu.DlgPos = 2;
    i.Mnd_Data.DmMenu.PopupPos = 3;
    i.Mnd_Data.DmMenu.SrcLayout = 5;
    i.Mnd_Data.DmMenu.SrcCol = 1;
    // Writes 37 colour bytes in a row starting at BkgdCol, so this depends on the layout of
    // DmMenu. The remainder keeps them at 0 to 14, the indexes of the 15 palette entries filled
    // below.
    uint8_t *cols = reinterpret_cast<uint8_t *>(&i.Mnd_Data.DmMenu.BkgdCol);
    for (int n = 0; n < 37; n++)
        cols[n] = static_cast<uint8_t>(n % 15);
    i.Mnd_Data.SetMenu.Char3Col = 9;
    for (int p = 0; p < 15; p++)
        i.Mnd_Data.ColorPalette[p] = 0x10101u * static_cast<uint32_t>(p);
    for (auto &kind : i.Key_Data.table)
        for (auto &layer : kind)
            for (int c = 0; c < ZEK_KEY_NUM_MAX; c++)
                layer[c] = c % 3 == 0 ? 0 : c % 3 == 1 ? 0xFFFF : static_cast<uint16_t>(0x1018 + c);

    _ZEK_AUXSETUP_DATA &a = r.aux;
    for (int p = 0; p < ZEK_AUX_PORT_MAX; p++) {
        a.sync_time[p] = {p * 2, TC_TYPE_24, {}};
        a.sync_grade[p] = static_cast<uint8_t>(p % 6);
        // The ports cycle through 0, 1 and 255.
        a.tc_jump[p] = p % 3 == 2 ? 255 : static_cast<uint8_t>(p % 3);
    }
    for (int id = 0; id < ZEK_AUX_LOGID_MAX; id++) {
        a.tc_source[id] = static_cast<uint8_t>(id % 6);
        a.src_display.src_disp_data[id] = static_cast<uint8_t>(id % 4);
        std::snprintf(reinterpret_cast<char *>(a.reel_info[id].reel_name), 7, "RL%d", id);
    }
    std::memcpy(a.reel_info[3].reel_name, "A<B", 4);
    for (int k = 0; k < ZEK_AUX_DMC_RANGE_MAX; k++)
        a.dmc_range[k] = {-k, k, 2 * k, 3 * k};
    a.src_display.popup_line = 4;
    a.src_display.disp_line = 6;

    _ZEK_SETUP_DATA &s = r.setup;
    s.ctrl_pnl.dial_direct_cont = 1;
    s.ctrl_pnl.jog_dial_response = 2;
    s.ctrl_pnl.select_cut_src = 1;
    for (int n = 0; n < 27; n++)
        s.aud_insert_key[n / 9][n % 9] = (0x7FFF8u >> (n % 5)) & 0x7FFF8u;
    s.swer_ctrl.control = 3;
    s.swer_ctrl.monitoring = 4;
    s.swer_ctrl.pb_cueup_xpt = 72;
    s.swer_ctrl.used_region = 2;
    s.swer_ctrl.used_pvwbus = 11;
    s.swer_ctrl.active_region = 0x3B;
    s.swer_ctrl.auto_effect_data = 1;
    s.mixer_ctrl.control = 5;
    s.mixer_ctrl.pb_cueup_xpt = 72;
    s.super_impose.character_type = 6;
    s.super_impose.vertical_position = 200;
    s.super_impose.timecode_display = 4;
    for (int c = 0; c < ZEK_SETUP_VTR_CNST_MAX; c++) {
        for (int b = 0; b < 16; b++)
            s.vtr_cnst.port[c].data[b] = static_cast<uint8_t>(c + b * 16);
        // Ports from 60 on keep audio 0, and the read-back test sets their audio apart from the
        // comparison.
        s.vtr_cnst.port[c].audio = c < 60 ? static_cast<uint8_t>(c % 3) : 0;
    }
    s.vqe_ctrl.control = 1;
    return r;
}

// Writes the chosen records to a string. A false flag passes a null record, which is how the tests
// ask for a section without data.
std::string save(const Records &r, uint32_t mask, const char *time = "Wed Dec 16 13:00:00 2026\n",
                 const char *model = "ZEK", const char *version = "1.00", bool with_init = true,
                 bool with_aux = true, bool with_setup = true)
{
    char *buf = nullptr;
    size_t len = 0;
    FILE *fp = open_memstream(&buf, &len);
    int rc = fu_saveInitAuxSetup_Segment(fp, with_init ? &r.init : nullptr, with_aux ? &r.aux : nullptr,
                                         with_setup ? &r.setup : nullptr, time, model, version, mask);
    // The buffer and length of a memory stream are dependable only after a flush or close, so the
    // close comes before the string is built. The buffer then belongs to the caller and is freed
    // here.
    fclose(fp);
    std::string text(buf, len);
    free(buf);
    // EXPECT is used because a fatal assertion cannot stand in a function that returns a value.
    EXPECT_EQ(rc, 0);
    return text;
}

// Reads a text into the given records and leaves the code to the caller. What the records held
// before matters, as the read-back test fills some fields in advance.
int load(const std::string &text, Records &r)
{
    std::string copy = text;
    FILE *fp = fmemopen(copy.data(), copy.size(), "r");
    int rc = fu_loadInitAuxSetup(fp, &r.init, &r.aux, &r.setup, nullptr, nullptr, nullptr);
    fclose(fp);
    return rc;
}

TEST(XmlWriter, HeaderOnlyDocuments)
{
    Records r = filled();
    const std::string header = "<EditingControl>\n<FileInfo>\n<TimeCreation>Wed Dec 16 13:00:00 2026\n</TimeCreation>\n"
                               "</FileInfo>\n<ControlSystem>\n<ModelName>ZEK</ModelName>\n<VersionInfo>1.00</VersionInfo>\n"
                               "</ControlSystem>\n";
    // An empty mask and a full mask with null records must give the same document. Null strings
    // drop their own elements but leave the two enclosing groups. The newline before the end of
    // TimeCreation comes from the time string itself.
    EXPECT_EQ(save(r, 0), header + "</EditingControl>\n");
    EXPECT_EQ(save(r, FU_SEG_INIT_ALL | FU_SEG_SETUP_ALL, "Wed Dec 16 13:00:00 2026\n", "ZEK", "1.00", false, false, false),
              header + "</EditingControl>\n");
    EXPECT_EQ(save(r, 0, nullptr, nullptr, nullptr),
              "<EditingControl>\n<FileInfo>\n</FileInfo>\n<ControlSystem>\n</ControlSystem>\n</EditingControl>\n");
}

TEST(XmlWriter, DisplayAreaAloneOpensAnEmptyInitialCondition)
{
    std::string text = save(filled(), FU_SEG_DSP);
    EXPECT_NE(text.find("<EnvironmentVariable>\n<InitialCondition>\n</InitialCondition>\n<DisplayColorPalette>\n"),
              std::string::npos);
    // Palette indexes are written counting from one: index 1 gives PLT02, and entry 0 of the
    // palette appears as PLT01.
    EXPECT_NE(text.find("<BkgdColorPopup>PLT02</BkgdColorPopup>\n"), std::string::npos);
    EXPECT_NE(text.find("<CharColor3>PLT10</CharColor3>\n"), std::string::npos);
    EXPECT_NE(text.find("<PositionPopup>Btm_Right</PositionPopup>\n<SrcDataLayout>Pos_TC_Sts</SrcDataLayout>"),
              std::string::npos);
    EXPECT_NE(text.find("<ColorPalette>PLT01</ColorPalette>\n<ColorValue>00</ColorValue>"), std::string::npos);
}

TEST(XmlWriter, DeviceAreas)
{
    Records r = filled();
    std::memcpy(r.init.Dev_Data.XjlReel[1], "R&B", 4);      // seven characters escaped
    // Seven bytes are copied without a terminator, so the name takes up its whole field.
    std::memcpy(r.init.Dev_Data.XjlReel[2], "SEVENCH", 7);  // fills its field
    std::string as2 = save(r, FU_SEG_AS2);
    size_t records = 0;
    // Searching again from one past the last hit counts each record once and ends when nothing
    // more is found.
    for (size_t at = as2.find("<record>"); at != std::string::npos; at = as2.find("<record>", at + 1))
        records++;
    EXPECT_EQ(records, 30u);
    EXPECT_NE(as2.find("<DeviceID>DCU2-2.1</DeviceID>"), std::string::npos);
    EXPECT_EQ(as2.find("<DeviceID>DCU1-6.6</DeviceID>"), std::string::npos);
    EXPECT_NE(as2.find("<SameList>UNMT10</SameList>"), std::string::npos) << as2.substr(0, 600);
    EXPECT_NE(as2.find("<SameList>UNDEFINED</SameList>"), std::string::npos);
    std::string as3 = save(r, FU_SEG_AS3);
    EXPECT_EQ(as3.find("<SameList>"), std::string::npos);
    EXPECT_NE(as3.find("<DeviceID>DM1</DeviceID>\n<LogicalID>VQE7</LogicalID>"), std::string::npos);
    EXPECT_NE(as3.find("<AliasReelName>&amp;B</AliasReelName>"), std::string::npos);
    // DM2 is slot 61, so its numbers follow from filled(): 1000 + 61, 61, 61 and 255 - 61 = 194.
    // Its offset of 6100 fields is a little over 101 seconds; the match stops at the tens of
    // seconds.
    EXPECT_NE(as3.find("<DeviceID>DM2</DeviceID>\n<LogicalID>VQE8</LogicalID>\n<VideoXpt>1061</VideoXpt>\n<AudioXpt>61</AudioXpt>\n"
                       "<InputDelay>61</InputDelay>\n<OutputDelay>194</OutputDelay>\n<OffsetTime>00:01:4"),
              std::string::npos);
    EXPECT_NE(as3.find("<DeviceID>DM2</DeviceID>\n"), std::string::npos);
    // DM3 follows directly after DM2, which pins the name to its own record.
    EXPECT_NE(as3.find("<AliasReelName>R&amp;B</AliasReelName>\n</record>\n<record>\n<DeviceID>DM3</DeviceID>"),
              std::string::npos)
        << "a short name with an entity is carried";
    EXPECT_EQ(as3.find("SEVENCH"), std::string::npos) << "a name that fills its field is left out";
    EXPECT_NE(as3.find("<AliasReelName>CB2</AliasReelName>"), std::string::npos);
    size_t alias = 0;
    for (size_t at = as3.find("<AliasReelName>"); at != std::string::npos; at = as3.find("<AliasReelName>", at + 1))
        alias++;
    // Rows that were given no name still produce an empty element, so the count is nine although
    // only four names were set.
    EXPECT_EQ(alias, 9u) << "ten rows but the one of seven characters";
    // What was written reads back into the alias rows.
    Records b;
    ASSERT_EQ(load(as3, b), 0);
    EXPECT_STREQ(reinterpret_cast<const char *>(b.init.Dev_Data.XjlReel[1]), "R&B");
    EXPECT_STREQ(reinterpret_cast<const char *>(b.init.Dev_Data.XjlReel[0]), "&B");
}

TEST(XmlWriter, ValuesOutsideTheirTablesAndNamesThatDoNotFit)
{
    Records r = filled();
    // Numbers outside a table do not stop the save. Most come out as an empty element, while the
    // menu position of 200 falls back to 1ST.
    r.init.Sys_Data.FieldEditing = 5;
    r.setup.ctrl_pnl.select_r1_after = 9;
    r.setup.ctrl_pnl.select_cut_src = 9;
    r.setup.vtr_cnst.port[0].audio = 9;
    r.init.Mnd_Data.DmMenu.EditPos = 200;
    // With the ampersand turned into its entity this name grows from 6 characters to 10, and the
    // port name below from 8 to 12; both elements are dropped whole. The reel name between them
    // grows from 5 to 8 and is kept.
    std::memcpy(r.aux.reel_info[5].reel_name, "ABCDE&", 7);
    std::memcpy(r.aux.reel_info[6].reel_name, "AB<CD", 6);
    std::memcpy(r.init.Gpi_Data.GpiPortName[1], "AB&CDEFG", 9);
    std::string text = save(r, FU_SEG_INIT_ALL | FU_SEG_SETUP_ALL);
    EXPECT_NE(text.find("<FieldEditing></FieldEditing>"), std::string::npos);
    EXPECT_NE(text.find("<SelectR1></SelectR1>"), std::string::npos);
    EXPECT_NE(text.find("<SelectCut></SelectCut>"), std::string::npos);
    EXPECT_NE(text.find("<AudioPreset></AudioPreset>"), std::string::npos);
    EXPECT_NE(text.find("<PositionEdit>1ST</PositionEdit>"), std::string::npos);
    EXPECT_NE(text.find("<ReelName>A&lt;B</ReelName>"), std::string::npos);
    EXPECT_NE(text.find("<LogicalID>P6</LogicalID>\n<ReelName>AB&lt;CD</ReelName>\n<SourceDisplay>"), std::string::npos);
    EXPECT_NE(text.find("<LogicalID>P5</LogicalID>\n<SourceDisplay>"), std::string::npos) << "no ReelName for P5";
    EXPECT_NE(text.find("<PortID>1</PortID>\n<ReactionTime>"), std::string::npos) << "no PortName for port 1";
    EXPECT_NE(text.find("<KeyCode>1</KeyCode>\n<FunctionName>UNDEFINED</FunctionName>"), std::string::npos);
    EXPECT_EQ(text.find("<KeyCode>0</KeyCode>"), std::string::npos) << "id 0 is left out";
    EXPECT_NE(text.find("<ReactionTime>0:07</ReactionTime>"), std::string::npos);
    EXPECT_NE(text.find("<PreRollTime>6:10</PreRollTime>"), std::string::npos);
    EXPECT_NE(text.find("<ShowStartTime>01:00:10.10</ShowStartTime>"), std::string::npos);
    EXPECT_NE(text.find("<TimeCodeFrameRate>25</TimeCodeFrameRate>"), std::string::npos);
    EXPECT_EQ(text.find("<FrameControlMode>"), std::string::npos);
    EXPECT_NE(text.find("<UsersBit>DEADBEEF</UsersBit>"), std::string::npos);
    EXPECT_NE(text.find("<VqeControl>\n<ControlMode>DISABLE</ControlMode>"), std::string::npos);
}

TEST(XmlWriter, FunctionStreamsSkipIdsWithoutNames)
{
    Records r;
    r.init.PFK_Data.pfk[0].step = 3;
    r.init.PFK_Data.pfk[0].key[0] = 0x1018;
    // The step in the middle has no name and is passed over. The one after it gets FunctionID 1,
    // not 2, so the numbers are not the positions in the key array.
    r.init.PFK_Data.pfk[0].key[1] = 0x102B;
    r.init.PFK_Data.pfk[0].key[2] = 0x1019;
    // A step count of 101 gives an empty stream, even though the first step holds an id that has a
    // name.
    r.init.PFK_Data.pfk[1].step = 101;
    r.init.PFK_Data.pfk[1].key[0] = 0x1018;
    std::string text = save(r, FU_SEG_PFK);
    EXPECT_NE(text.find("<KeyID>0</KeyID>\n<KeyLabel></KeyLabel>\n<Loop>0</Loop>\n<FunctionStream>\n<record>\n"
                        "<FunctionID>0</FunctionID>\n<FunctionName>CUT</FunctionName>\n</record>\n<record>\n"
                        "<FunctionID>1</FunctionID>\n<FunctionName>MIX</FunctionName>\n</record>\n</FunctionStream>"),
              std::string::npos);
    EXPECT_NE(text.find("<KeyID>1</KeyID>\n<KeyLabel></KeyLabel>\n<Loop>0</Loop>\n<FunctionStream>\n</FunctionStream>"),
              std::string::npos);
}

TEST(XmlWriter, LabelsKeepTheirMarkupCharactersInsideTheElement)
{
    struct Row {
        const char *label;
        const char *written;
    } rows[] = {
        {"A<B", "<KeyLabel>A&lt;B</KeyLabel>"},
        {"R&B", "<KeyLabel>R&amp;B</KeyLabel>"},
        {"<<<<<<<<", "<KeyLabel>&lt;&lt;&lt;&lt;&lt;&lt;&lt;&lt;</KeyLabel>"},
        {"&lt;", "<KeyLabel>&amp;lt;</KeyLabel>"},
        {"A>B\"'", "<KeyLabel>A>B\"'</KeyLabel>"},
        {"PLAIN", "<KeyLabel>PLAIN</KeyLabel>"},
    };
    for (const Row &row : rows) {
        Records r;
        // The terminator is not copied, so the comparison after loading relies on the rest of the
        // label being zero in a new record.
        std::memcpy(r.init.PFK_Data.pfk[4].label, row.label, std::strlen(row.label));
        // The display area is written after the function keys, so this value reads back only if
        // the parse gets past the label intact.
        r.init.Mnd_Data.DmMenu.PopupPos = 3;
        std::string text = save(r, FU_SEG_PFK | FU_SEG_DSP);
        EXPECT_NE(text.find("<KeyID>4</KeyID>\n" + std::string(row.written) + "\n"), std::string::npos) << row.label;
        // The label and everything written after it read back.
        Records b;
        ASSERT_EQ(load(text, b), 0) << row.label;
        EXPECT_STREQ(reinterpret_cast<const char *>(b.init.PFK_Data.pfk[4].label), row.label);
        // The unary plus turns the field into a plain int, which the macro can take by reference
        // and print as a number.
        EXPECT_EQ(+b.init.PFK_Data.pfk[4].loop, 0) << row.label;
        EXPECT_EQ(+b.init.Mnd_Data.DmMenu.PopupPos, 3) << row.label;
    }
}

// Saves, loads into new records and saves again, then compares the two texts. Comparing texts
// leaves out fields the mask does not write.
TEST(XmlWriter, WhatIsWrittenReadsBackTheSame)
{
    Records a = filled();
    uint32_t masks[] = {FU_SEG_INIT_ALL, FU_SEG_SETUP_ALL, FU_SEG_INIT_ALL | FU_SEG_SETUP_ALL, FU_SEG_SYS | FU_SEG_KEY,
                        FU_SEG_AUX, FU_SEG_VTR | FU_SEG_AUD};
    for (uint32_t mask : masks) {
        std::string text = save(a, mask);
        Records b;
        // The device assignment gives the ports of the aux setup their
        // logical ids; timecode types belong to the records, not the file.
        std::memcpy(b.init.Dev_Data.LogicalID, a.init.Dev_Data.LogicalID, sizeof a.init.Dev_Data.LogicalID);
        // The types are set before the load because the file holds times as clock text, and the
        // same text means a different count at 50 and at 60 fields a second.
        b.init.Sys_Data.ShowStartTime.tctype = a.init.Sys_Data.ShowStartTime.tctype;
        b.init.Sys_Data.PreRollTime.tctype = a.init.Sys_Data.PreRollTime.tctype;
        b.init.Sys_Data.PostRollTime.tctype = a.init.Sys_Data.PostRollTime.tctype;
        for (int s = 0; s < ZEK_INIT_SLOT_MAX; s++)
            b.init.Dev_Data.OffsetTime[s].tctype = a.init.Dev_Data.OffsetTime[s].tctype;
        for (int p = 0; p < ZEK_AUX_PORT_MAX; p++)
            b.aux.sync_time[p].tctype = a.aux.sync_time[p].tctype;
        ASSERT_EQ(load(text, b), 0) << std::hex << mask;
        std::string again = save(b, mask);
        size_t diff = 0;
        // Finds the first differing character. Equal sizes and a match up to the end of the first
        // text together mean that the texts are the same, and the position lets the message show
        // 80 characters on either side.
        while (diff < again.size() && diff < text.size() && again[diff] == text[diff])
            diff++;
        EXPECT_EQ(again.size(), text.size()) << std::hex << mask;
        EXPECT_EQ(diff, text.size()) << std::hex << mask << " differs at: " << text.substr(diff > 80 ? diff - 80 : 0, 160);
    }
    // The whole setup record comes back byte for byte, but for the ranges
    // the file does not carry.
    Records b;
    ASSERT_EQ(load(save(a, FU_SEG_SETUP_ALL), b), 0);
    // These fields are copied across so that memcmp, which looks at every byte of the record, can
    // still be used for the rest.
    b.setup.ctrl_pnl.shtl_dial_range = a.setup.ctrl_pnl.shtl_dial_range;
    b.setup.ctrl_pnl.var_dial_range = a.setup.ctrl_pnl.var_dial_range;
    for (int c = 60; c < 70; c++)
        b.setup.vtr_cnst.port[c].audio = a.setup.vtr_cnst.port[c].audio;
    EXPECT_EQ(std::memcmp(&a.setup, &b.setup, sizeof a.setup), 0);
}

TEST(XmlWriter, UniversalWriterWritesEverySectionItHasARecordFor)
{
    Records r = filled();
    char *buf = nullptr;
    size_t len = 0;
    FILE *fp = open_memstream(&buf, &len);
    ASSERT_EQ(fu_saveXMLuniversal(fp, &r.init, nullptr, &r.setup, nullptr, nullptr, nullptr), 0);
    fclose(fp);
    std::string text(buf, len);
    free(buf);
    EXPECT_NE(text.find("<DeviceID>CCR2</DeviceID>"), std::string::npos);
    EXPECT_NE(text.find("<DeviceID>DCU1-2.1</DeviceID>"), std::string::npos);
    EXPECT_NE(text.find("<Ripple>ON</Ripple>"), std::string::npos);
    EXPECT_NE(text.find("<VqeControl>"), std::string::npos);
    EXPECT_EQ(text.find("<VtrSetting>"), std::string::npos);
    // The same two variables serve the second stream, which is possible because the first buffer
    // has been copied and freed.
    fp = open_memstream(&buf, &len);
    ASSERT_EQ(fu_saveXMLuniversal(fp, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    fclose(fp);
    text.assign(buf, len);
    free(buf);
    // With no records at all the outer section is still opened and closed.
    EXPECT_NE(text.find("<EnvironmentVariable>\n</EnvironmentVariable>"), std::string::npos);
    EXPECT_EQ(fu_saveXMLuniversal(nullptr, &r.init, nullptr, nullptr, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(fu_saveInitAuxSetup_Segment(nullptr, &r.init, nullptr, nullptr, nullptr, nullptr, nullptr, 0), -1);
}

TEST(XmlWriter, AFailedWriteIsReported)
{
    Records r = filled();
    FILE *fp = fopen("/dev/full", "w");
    ASSERT_NE(fp, nullptr);
    // Writes to /dev/full fail for lack of space. Without a buffer the error appears at the first
    // write; setvbuf has to come before anything else is done with the stream.
    setvbuf(fp, nullptr, _IONBF, 0);
    EXPECT_EQ(fu_saveInitAuxSetup_Segment(fp, &r.init, &r.aux, &r.setup, nullptr, nullptr, nullptr, FU_SEG_INIT_ALL),
              FU_SAVE_ERR_WRITE);
    fclose(fp);
    fp = fopen("/dev/full", "w");
    // Here the text can sit in the buffer with no error seen, so the writer has to push it out
    // before it returns its result.
    EXPECT_EQ(fu_saveInitAuxSetup_Segment(fp, &r.init, &r.aux, &r.setup, nullptr, nullptr, nullptr, FU_SEG_INIT_ALL),
              FU_SAVE_ERR_WRITE)
        << "a buffered stream fails once the buffer is written";
    fclose(fp);
}

// Gives each test its own directory and removes it with its contents afterwards, so a leftover
// from one test cannot affect another.
class XmlWriterFile : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so the template must be a writable array.
        char tmpl[] = "/tmp/xmlsaveXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        path = dir + "/INIT.EII";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string read() const
    {
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string dir, path;
};

TEST_F(XmlWriterFile, AWholeDocumentReplacesTheFile)
{
    Records r = filled();
    // The temporary stream is destroyed at the end of the statement, which puts the old contents
    // on disk before the save starts.
    std::ofstream(path) << "old contents";
    ASSERT_EQ(fu_saveInitAuxSetupFile(path.c_str(), &r.init, &r.aux, nullptr, nullptr, nullptr, nullptr,
                                      FU_SEG_INIT_ALL),
              0);
    // The file must match what the stream writer gives for the same mask, with null header strings
    // and no setup record.
    EXPECT_EQ(read(), save(r, FU_SEG_INIT_ALL, nullptr, nullptr, nullptr, true, true, false));
    // The document is built in a file with .new added to the name, and none may remain after
    // success.
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

TEST_F(XmlWriterFile, AFailedWriteKeepsTheOldFile)
{
    Records r = filled();
    std::ofstream(path) << "old contents";
    // The file beside it cannot be made.
    std::filesystem::create_directory(path + ".new");
    EXPECT_EQ(fu_saveInitAuxSetupFile(path.c_str(), &r.init, &r.aux, nullptr, nullptr, nullptr, nullptr,
                                      FU_SEG_INIT_ALL),
              FU_SAVE_ERR_WRITE);
    EXPECT_EQ(read(), "old contents");
    std::filesystem::remove(path + ".new");
    // The disk fills part way through the document.
    struct rlimit old_limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    // Going over the size limit raises SIGXFSZ, which by default ends the process. Ignoring it
    // first makes the write return an error instead.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old_limit;
    // Only the soft limit is lowered, so the process may raise it again itself. The limit is 2000
    // bytes, which the document has to exceed for the write to fail.
    small.rlim_cur = 2000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int rc = fu_saveInitAuxSetupFile(path.c_str(), &r.init, &r.aux, nullptr, nullptr, nullptr, nullptr,
                                     FU_SEG_INIT_ALL);
    // The limit holds for the whole process, so it is put back before the checks, whose own output
    // could be written to a file.
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(rc, FU_SAVE_ERR_WRITE);
    EXPECT_EQ(read(), "old contents");
    // The partly written file has to be gone as well, not just kept away from the real path.
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
    EXPECT_EQ(fu_saveInitAuxSetupFile(nullptr, &r.init, nullptr, nullptr, nullptr, nullptr, nullptr, 0), -1);
}

}  // namespace
