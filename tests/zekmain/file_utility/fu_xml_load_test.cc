// Loading the XML settings files into the settings records.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/file_utility/fu_InitAuxSetup.h"
#include "zekmain/file_utility/fu_xml_parse.h"

namespace {

// Builds small XML documents as strings, loads them through an in-memory stream and compares the
// settings records with the values expected. The records start zeroed, and a load changes just
// what its document names, so tests preset fields or load several documents into the same records
// to tell a stored value from a kept one. A value that is refused does not fail the load: the
// return code reports trouble with the document's structure, and the fields have to be checked one
// by one. The last test bypasses the loader and drives its event look-up, state machine and
// handlers directly.
struct Records {
    _ZEK_INIT_DATA init;
    _ZEK_AUXSETUP_DATA aux;
    _ZEK_SETUP_DATA setup;
    char time[FU_HEADER_TEXT_SIZE];
    char model[FU_HEADER_TEXT_SIZE];
    char version[FU_HEADER_TEXT_SIZE];
    // The whole object is cleared, padding included, because later tests compare complete records
    // with memcmp. The cast to void * tells the compiler that overwriting a class type bytewise is
    // intended.
    Records() { std::memset(static_cast<void *>(this), 0, sizeof *this); }
};

// The flags decide which records the loader gets; a record left out is passed as a null pointer.
// The three header texts are passed on each call.
int load(const std::string &text, Records &r, bool with_init = true, bool with_aux = true, bool with_setup = true)
{
    // fmemopen takes a writable buffer and reads from it in place, so the copy has to live until
    // the stream is closed.
    std::string copy = text;
    FILE *fp = fmemopen(copy.data(), copy.size(), "r");
    int rc = fu_loadInitAuxSetup(fp, with_init ? &r.init : nullptr, with_aux ? &r.aux : nullptr,
                                 with_setup ? &r.setup : nullptr, r.time, r.model, r.version);
    fclose(fp);
    return rc;
}

// Wraps sections in the two outer elements that lead to the settings. The line feeds matter too:
// they put blank text between elements, as a real settings file would, and that text must not be
// taken for a value.
std::string env(const std::string &inner)
{
    return "<EditingControl>\n<EnvironmentVariable>\n" + inner + "</EnvironmentVariable>\n</EditingControl>\n";
}

std::string ic(const std::string &inner) { return env("<InitialCondition>\n" + inner + "</InitialCondition>\n"); }

TEST(XmlLoader, HeaderTexts)
{
    // The creation time ends with a line feed inside its element and is expected back without it.
    // The version text shows that a long header is cut and not refused: 40 characters come back as
    // 29.
    Records r;
    ASSERT_EQ(load("<EditingControl>\n<FileInfo>\n<TimeCreation>Wed Dec 16 13:00:00 2026\n</TimeCreation>\n"
                   "</FileInfo>\n<ControlSystem>\n<ModelName>ZEK</ModelName>\n<VersionInfo>" +
                       std::string(40, 'v') + "</VersionInfo>\n</ControlSystem>\n</EditingControl>\n",
                   r),
              0);
    EXPECT_STREQ(r.time, "Wed Dec 16 13:00:00 2026");
    EXPECT_STREQ(r.model, "ZEK");
    EXPECT_EQ(std::string(r.version), std::string(29, 'v'));
}

TEST(XmlLoader, SwitchesKeywordsAndTrimming)
{
    // A switch changes on exactly ON or OFF once blanks are trimmed; "on", "OFFF" and empty text
    // leave it as it was. FieldEditing behaves differently: Field2 gives 1 and the other words
    // here give 0, so "anything" turns a 1 into 0.
    struct Row {
        const char *element;
        const char *value;
        uint8_t before;
        uint8_t after;
    } rows[] = {
        {"Ripple", "ON", 0, 1},          {"Ripple", "on", 0, 0},         {"Ripple", "ON ", 0, 1},
        {"Ripple", "", 1, 1},            {"Ripple", "OFF", 1, 0},        {"Ripple", "OFFF", 1, 1},
        {"FieldEditing", "Field1", 1, 0}, {"FieldEditing", "anything", 1, 0}, {"FieldEditing", "Field2", 0, 1},
        {"NewEditStore", "RecInOrder", 0, 1}, {"NewEditStore", "RecIn", 0, 0},
    };
    for (const Row &row : rows) {
        Records r;
        // The three fields get the same starting value, so the row need not say which of them its
        // element belongs to.
        r.init.Edl_Data.RippleMod = row.before;
        r.init.Sys_Data.FieldEditing = row.before;
        r.init.Edl_Data.NewEdtStrPos = row.before;
        std::string e = row.element;
        ASSERT_EQ(load(ic("<" + e + ">" + row.value + "</" + e + ">\n"), r), 0);
        uint8_t got = e == "Ripple" ? r.init.Edl_Data.RippleMod
                      : e == "FieldEditing" ? r.init.Sys_Data.FieldEditing
                                            : r.init.Edl_Data.NewEdtStrPos;
        EXPECT_EQ(got, row.after) << e << " " << row.value;
    }
}

TEST(XmlLoader, TextSplitByACommentUsesTheFirstPiece)
{
    Records r;
    ASSERT_EQ(load(ic("<Ripple>O<!--x-->N</Ripple>\n"), r), 0);
    // Joined, the two pieces would read ON and give 1; the first piece alone is "O", which is no
    // keyword. The unary plus makes an int copy of the field, because the assertion binds its
    // arguments by reference and would print a byte as a character.
    EXPECT_EQ(+r.init.Edl_Data.RippleMod, 0);
}

TEST(XmlLoader, Timecodes)
{
    Records r;
    // The type already in the record decides how the text is counted, so it is set before the
    // load. One hour is 3600 * 60 = 216000 fields at 30ND and 3600 * 50 = 180000 at 25.
    // PreRollTime is read as a duration and may drop the leading zero; ShowStartTime is a position
    // and may not.
    r.init.Sys_Data.ShowStartTime = {0, TC_TYPE_30ND, {}};
    r.init.Sys_Data.PreRollTime = {0, TC_TYPE_25, {}};
    r.init.Sys_Data.ReactionTime = 3;
    ASSERT_EQ(load(ic("<ShowStartTime>01:00:00:00</ShowStartTime>\n<PreRollTime>1:00:00:00</PreRollTime>\n"), r), 0);
    EXPECT_EQ(+r.init.Sys_Data.ShowStartTime.tcfield, 216000);
    EXPECT_EQ(+r.init.Sys_Data.PreRollTime.tcfield, 180000);
    int32_t show = r.init.Sys_Data.ShowStartTime.tcfield;
    ASSERT_EQ(load(ic("<ShowStartTime>1:00:00:00</ShowStartTime>\n"), r), 0);
    EXPECT_EQ(+r.init.Sys_Data.ShowStartTime.tcfield, show) << "ten characters are no position";
    ASSERT_EQ(load(ic("<ShowStartTime>Undefined</ShowStartTime>\n"), r), 0);
    EXPECT_EQ(+r.init.Sys_Data.ShowStartTime.tcfield, -1);
    ASSERT_EQ(load(ic("<ReactionTime>0:10</ReactionTime>\n"), r), 0);
    EXPECT_EQ(+r.init.Sys_Data.ReactionTime, 3) << "20 fields is too long";
    ASSERT_EQ(load(ic("<ReactionTime>0:09</ReactionTime>\n"), r), 0);
    // The reaction time is stored in frames, not fields: 0:09 gives 9. Ten frames are already too
    // long and keep the old value.
    EXPECT_EQ(+r.init.Sys_Data.ReactionTime, 9);
    ASSERT_EQ(load(ic("<ReactionTime>0:00</ReactionTime>\n"), r), 0);
    EXPECT_EQ(+r.init.Sys_Data.ReactionTime, 0);
    // A frame rate other than the file's own text is not noted.
    ASSERT_EQ(load(ic("<TimeCodeFrameRate>29</TimeCodeFrameRate>\n<PostRollTime>5:10</PostRollTime>\n"), r), 0);
    // The record's type was 0 and the rate of 29 is not used, so the time code falls back to 30ND:
    // 5 * 60 + 20 = 320 fields.
    EXPECT_EQ(+r.init.Sys_Data.PostRollTime.tctype, TC_TYPE_30ND);
    EXPECT_EQ(+r.init.Sys_Data.PostRollTime.tcfield, 320);
}

std::string da_record(const std::string &inner) { return env("<DeviceAssignment>\n<record>\n" + inner + "</record>\n</DeviceAssignment>\n"); }

TEST(XmlLoader, DeviceAssignment)
{
    Records r;
    // A name is preset because an empty element and a missing one differ: the first clears the
    // alias, the second keeps it. A name that cannot be decoded or is too long also keeps the old
    // one and is not cut.
    std::memcpy(r.init.Dev_Data.XjlReel[2], "OLD", 4);
    ASSERT_EQ(load(da_record("<DeviceID>DM3</DeviceID>\n<AliasReelName></AliasReelName>\n"), r), 0);
    EXPECT_STREQ(reinterpret_cast<char *>(r.init.Dev_Data.XjlReel[2]), "");
    ASSERT_EQ(load(da_record("<DeviceID>DM3</DeviceID>\n<AliasReelName>R&amp;B</AliasReelName>\n"), r), 0);
    EXPECT_STREQ(reinterpret_cast<char *>(r.init.Dev_Data.XjlReel[2]), "R&B");
    ASSERT_EQ(load(da_record("<DeviceID>DM3</DeviceID>\n<AliasReelName>A&B</AliasReelName>\n"), r), 0);
    EXPECT_STREQ(reinterpret_cast<char *>(r.init.Dev_Data.XjlReel[2]), "R&B") << "a bad entity keeps the name";
    ASSERT_EQ(load(da_record("<DeviceID>DM3</DeviceID>\n<AliasReelName>TOOLONG</AliasReelName>\n"), r), 0);
    EXPECT_STREQ(reinterpret_cast<char *>(r.init.Dev_Data.XjlReel[2]), "R&B");
    ASSERT_EQ(load(da_record("<DeviceID>DM3</DeviceID>\n"), r), 0);
    EXPECT_STREQ(reinterpret_cast<char *>(r.init.Dev_Data.XjlReel[2]), "R&B") << "no element keeps the name";
    ASSERT_EQ(load(da_record("<DeviceID>CB2</DeviceID>\n<AliasReelName>CB</AliasReelName>\n"), r), 0);
    // Alias names have an index of their own that is not the device id: CB2 is at 9 and DM3 at 2.
    EXPECT_STREQ(reinterpret_cast<char *>(r.init.Dev_Data.XjlReel[9]), "CB");

    ASSERT_EQ(load(da_record("<DeviceID>DCU1-3.2</DeviceID>\n<LogicalID>P3</LogicalID>\n<VideoXpt>65535</VideoXpt>\n"
                             "<AudioXpt>65536</AudioXpt>\n<InputDelay>255</InputDelay>\n<OutputDelay>256</OutputDelay>\n"
                             "<OffsetTime>00:00:01.00</OffsetTime>\n<SameList>U</SameList>\n"),
                   r),
              0);
    // DCU1-3.2 is the second name of the second group of six: (3-2)*6 + (2-1) = 7.
    int slot = 7;
    EXPECT_EQ(+r.init.Dev_Data.LogicalID[slot], 3);
    EXPECT_EQ(+r.init.Dev_Data.SwtchrXpt[slot], 65535);
    // 65536 does not fit the 16-bit field and is refused, not wrapped, though a wrap would give 0
    // here as well. The same goes for 256 in the 8-bit delay below.
    EXPECT_EQ(+r.init.Dev_Data.MixerXpt[slot], 0);
    EXPECT_EQ(+r.init.Dev_Data.InputDly[slot], 255);
    EXPECT_EQ(+r.init.Dev_Data.OutputDly[slot], 0);
    EXPECT_EQ(+r.init.Dev_Data.OffsetTime[slot].tcfield, 60);
    // "U" is stored as 78, the id that the logical names give to UNDEFINE; other entries hold the
    // id of the named source.
    EXPECT_EQ(+r.init.Dev_Data.SameList[slot], 78);
    ASSERT_EQ(load(da_record("<DeviceID>DCU1-3.2</DeviceID>\n<SameList>P5</SameList>\n"), r), 0);
    EXPECT_EQ(+r.init.Dev_Data.SameList[slot], 5);

    // An unknown device stores nothing of its record.
    Records before = r;
    ASSERT_EQ(load(da_record("<DeviceID>DCU9-9.9</DeviceID>\n<LogicalID>P9</LogicalID>\n<VideoXpt>9</VideoXpt>\n"), r), 0);
    // The previous load used another slot. Comparing the whole record shows that the values after
    // the unknown device landed neither there nor anywhere else.
    EXPECT_EQ(std::memcmp(&before.init, &r.init, sizeof r.init), 0);
}

TEST(XmlLoader, GpiPorts)
{
    Records r;
    // The old name is longer than the new one, so leftovers would show. Blanks before the name are
    // dropped and those after it stay, which is why the expected text ends with two.
    std::memcpy(r.init.Gpi_Data.GpiPortName[4], "OLDNAME", 8);
    ASSERT_EQ(load(env("<GpiPortSetting>\n<record>\n<PortID>4</PortID>\n<PortName>  A&lt;B  </PortName>\n"
                       "<ReactionTime>99</ReactionTime>\n</record>\n<record>\n<PortID>32</PortID>\n"
                       "<ReactionTime>5</ReactionTime>\n</record>\n</GpiPortSetting>\n"),
                   r),
              0);
    EXPECT_STREQ(reinterpret_cast<char *>(r.init.Gpi_Data.GpiPortName[4]), "A<B  ");
    // Port 32 is one past the last. Its time of 5 must not fall back on port 4, which was current
    // just before, nor on another port, as the loop below checks.
    EXPECT_EQ(+r.init.Gpi_Data.GpiRctTime[4], 99);
    for (int p = 0; p < 32; p++)
        if (p != 4) {
            EXPECT_EQ(+r.init.Gpi_Data.GpiRctTime[p], 0) << p;
        }
    // Reading a port id clears the name.
    ASSERT_EQ(load(env("<GpiPortSetting>\n<record>\n<PortID>4</PortID>\n</record>\n</GpiPortSetting>\n"), r), 0);
    EXPECT_STREQ(reinterpret_cast<char *>(r.init.Gpi_Data.GpiPortName[4]), "");
}

TEST(XmlLoader, VtrSettingAndLogicalSources)
{
    Records r;
    // Entries 5 and 6 are preset to show the same difference for reel names: P5 has no ReelName
    // element and keeps its text, P6 has an empty one and loses it.
    std::memcpy(r.aux.reel_info[5].reel_name, "KEEP", 5);
    std::memcpy(r.aux.reel_info[6].reel_name, "GONE", 5);
    ASSERT_EQ(
        load(env("<VtrSetting>\n<record>\n<DeviceID>DCU1-2.3</DeviceID>\n<SyncTime>00:00:02.00</SyncTime>\n"
                 "<SyncGrade>Play</SyncGrade>\n<PortTimeCodeSource>VITC</PortTimeCodeSource>\n"
                 "<PortTimeCodeJump>Undefined</PortTimeCodeJump>\n<Unknown><Deep>1</Deep></Unknown>\n"
                 "<Ripple>ON</Ripple>\n<MasterSub>x</MasterSub>\n</record>\n</VtrSetting>\n"
                 "<LogicalSourceSetting>\n<record>\n<LogicalID>P5</LogicalID>\n<SourceDisplay>POPUP</SourceDisplay>\n"
                 "<DmcRangeRev>-100</DmcRangeRev>\n<DmcRangeFwd>300</DmcRangeFwd>\n</record>\n"
                 "<record>\n<LogicalID>P6</LogicalID>\n<ReelName></ReelName>\n</record>\n"
                 "<record>\n<LogicalID>ME1</LogicalID>\n<ReelName>M&amp;E </ReelName>\n<DmcRangeScan>7</DmcRangeScan>\n</record>\n"
                 "</LogicalSourceSetting>\n<DisplaySetting>\n<PopLine>300</PopLine>\n<DispLine>4</DispLine>\n"
                 "</DisplaySetting>\n"),
             r),
        0);
    // DCU1-2.3 is device 2. Two seconds are 120 fields, since the type in the zeroed record falls
    // back to 30ND.
    EXPECT_EQ(+r.aux.sync_time[2].tcfield, 120);
    EXPECT_EQ(+r.aux.sync_grade[2], 4);
    EXPECT_EQ(+r.aux.tc_source[2], 3);
    EXPECT_EQ(+r.aux.tc_jump[2], 255);
    EXPECT_EQ(+r.init.Edl_Data.RippleMod, 0) << "accepted and ignored inside the record";
    EXPECT_EQ(+r.aux.src_display.src_disp_data[5], 2);
    EXPECT_EQ(+r.aux.dmc_range[5].revers, -100);
    EXPECT_EQ(+r.aux.dmc_range[5].forward, 300);
    EXPECT_STREQ(reinterpret_cast<char *>(r.aux.reel_info[5].reel_name), "KEEP");
    EXPECT_STREQ(reinterpret_cast<char *>(r.aux.reel_info[6].reel_name), "");
    EXPECT_STREQ(reinterpret_cast<char *>(r.aux.reel_info[43].reel_name), "M&E ");
    // The range table is shorter than the list of logical ids: P5 uses index 5 directly, while
    // ME1, id 43, is moved down by 29 to index 14.
    EXPECT_EQ(+r.aux.dmc_range[43 - 29].scan, 7);
    // Unlike the delays of a device, the line number is not held to a range: 300 is stored as its
    // low byte, 300 - 256 = 44.
    EXPECT_EQ(+r.aux.src_display.popup_line, 300 & 0xFF);
    EXPECT_EQ(+r.aux.src_display.disp_line, 4);
}

// Skipping has to count nested elements. If it stopped at the first end tag inside Unknown, the
// deeper Rough would replace Play. The source that follows shows that the state is back in the
// record afterwards, so its elements are stored again.
TEST(XmlLoader, ElementsAfterOnesPassedOverInAVtrRecordAreStored)
{
    Records r;
    ASSERT_EQ(load(env("<VtrSetting>\n<record>\n<DeviceID>DCU1-2.4</DeviceID>\n"
                       "<SyncGrade>Play</SyncGrade>\n"
                       "<Unknown>\n<SyncGrade>Manual</SyncGrade>\n<Deeper><SyncGrade>Rough</SyncGrade></Deeper>\n</Unknown>\n"
                       "<Ripple>\n<PortTimeCodeJump>ALLOWED</PortTimeCodeJump>\n</Ripple>\n"
                       "<PortTimeCodeSource>CTL</PortTimeCodeSource>\n</record>\n</VtrSetting>\n"),
                   r),
              0);
    EXPECT_EQ(+r.aux.sync_grade[3], 4) << "the skipped element's children store nothing";
    EXPECT_EQ(+r.aux.tc_jump[3], 1) << "a child of an accepted element is judged in the record";
    EXPECT_EQ(+r.aux.tc_source[3], 2);
    EXPECT_EQ(+r.init.Edl_Data.RippleMod, 0);
}

TEST(XmlLoader, PositionFrameSeparatorIsNotChecked)
{
    // The four texts have eleven characters and differ only in the mark before the frames. The
    // start value of 5 makes sure that 216000 comes from the load.
    for (const char *text : {"01:00:00:00", "01:00:00.00", "01:00:00,00", "01:00:00x00"}) {
        Records r;
        r.init.Sys_Data.ShowStartTime = {5, TC_TYPE_30ND, {}};
        ASSERT_EQ(load(ic("<ShowStartTime>" + std::string(text) + "</ShowStartTime>\n"), r), 0);
        EXPECT_EQ(+r.init.Sys_Data.ShowStartTime.tcfield, 216000) << text;
    }
}

// Wraps key records in the element that selects one key table, such as QwertyShift.
std::string ka(const std::string &table, const std::string &records)
{
    return env("<KeyFunctionAssignment>\n<" + table + ">\n" + records + "</" + table + ">\n</KeyFunctionAssignment>\n");
}

TEST(XmlLoader, KeyTables)
{
    Records r;
    // Filling the tables with 0x1234 makes an entry that was left alone distinguishable from one
    // stored as 0 or as 0xFFFF.
    for (auto &kind : r.init.Key_Data.table)
        for (auto &layer : kind)
            for (uint16_t &v : layer)
                v = 0x1234;
    ASSERT_EQ(load(ka("QwertyShift", "<record>\n<KeyCode>12</KeyCode>\n<FunctionName>CUT</FunctionName>\n</record>\n"
                                     "<record>\n<FunctionName>MIX</FunctionName>\n</record>\n"
                                     "<record>\n<KeyCode>13</KeyCode>\n<FunctionName>UNDEFINED</FunctionName>\n</record>\n"
                                     "<record>\n<KeyCode>14</KeyCode>\n<FunctionName>NO_SUCH</FunctionName>\n</record>\n"
                                     "<record>\n<KeyCode>98</KeyCode>\n<FunctionName>WIPE</FunctionName>\n</record>\n"),
                   r),
              0);
    auto &t = r.init.Key_Data.table[1][1];
    EXPECT_EQ(+t[12], 0x1018);
    EXPECT_EQ(+t[0], 0x1019) << "the next record starts at key code 0";
    // UNDEFINED is a function name of its own and stores 0xFFFF. A name that is not known stores
    // nothing, so key 14 keeps its filling.
    EXPECT_EQ(+t[13], 0xFFFF);
    EXPECT_EQ(+t[14], 0x1234);
    // Key code 98 is out of range; WIPE must not end up at a lower key of this table.
    for (int k = 15; k < 98; k++)
        EXPECT_EQ(+t[k], 0x1234) << k;
    EXPECT_EQ(+r.init.Key_Data.table[0][0][12], 0x1234);
}

TEST(XmlLoader, CurrentRecordCarriesOverWithinALoadButNotAcrossLoads)
{
    // Within one load a record without its key code works on the entry the
    // previous record left.
    Records r;
    ASSERT_EQ(load(env("<ProgramFunctionKey>\n<record>\n<KeyID>3</KeyID>\n</record>\n<record>\n<KeyLabel>NEXT</KeyLabel>\n"
                       "</record>\n</ProgramFunctionKey>\n"),
                   r),
              0);
    // The second record gives no KeyID, so its label goes to key 3 from the record before. This
    // differs from the key tables, where a record without a code works on key 0.
    EXPECT_STREQ(reinterpret_cast<char *>(r.init.PFK_Data.pfk[3].label), "NEXT");
    // A second load starts without one.
    ASSERT_EQ(load(env("<ProgramFunctionKey>\n<record>\n<KeyLabel>LATER</KeyLabel>\n</record>\n</ProgramFunctionKey>\n"), r),
              0);
    // LATER must not reach key 3: the current entry belongs to one load and is not kept between
    // calls.
    EXPECT_STREQ(reinterpret_cast<char *>(r.init.PFK_Data.pfk[3].label), "NEXT");
    ASSERT_EQ(load(env("<VtrConstant>\n<record>\n<DeviceID>DCU1-2.2</DeviceID>\n</record>\n</VtrConstant>\n"), r), 0);
    ASSERT_EQ(load(env("<VtrConstant>\n<record>\n<Block1>1 2 3 4 5 6 7 8</Block1>\n</record>\n</VtrConstant>\n"), r), 0);
    // The block without a device starts with 1, so a port still current from the load before would
    // show it in its first byte.
    for (const auto &set : r.setup.vtr_cnst.port)
        EXPECT_EQ(set.data[0], 0);
}

TEST(XmlLoader, ProgramFunctionKeys)
{
    Records r;
    r.init.PFK_Data.pfk[3].loop = 7;
    std::string stream;
    // Builds 101 function records, one more than a key can hold. The second is a text key and the
    // third an unknown name, which shows what each leaves in the stream.
    for (int i = 0; i < 101; i++)
        stream += "<record>\n<FunctionID>" + std::to_string(i) + "</FunctionID>\n<FunctionName>" +
                  (i == 1 ? std::string("TXT_A") : i == 2 ? std::string("NO_SUCH") : std::string("CUT")) +
                  "</FunctionName>\n</record>\n";
    ASSERT_EQ(load(env("<ProgramFunctionKey>\n<record>\n<KeyID>3</KeyID>\n<KeyLabel>LABEL</KeyLabel>\n<Loop>999</Loop>\n"
                       "<FunctionStream>\n" + stream + "</FunctionStream>\n</record>\n<record>\n<KeyID>20</KeyID>\n"
                       "<KeyLabel>NOPE</KeyLabel>\n</record>\n</ProgramFunctionKey>\n"),
                   r),
              0);
    // A reference, so the checks after the second load below see the entry as that load left it.
    const ZEK_PFK_BUF &key = r.init.PFK_Data.pfk[3];
    EXPECT_STREQ(reinterpret_cast<const char *>(key.label), "LABEL");
    EXPECT_EQ(+key.loop, 999);
    EXPECT_EQ(+key.step, 100) << "the 101st name is ignored";
    EXPECT_EQ(+key.key[0], 0x1018);
    // TXT_A is stored as the character code of A. The unknown name in the next place still takes
    // up a step, with the value 4096, so the functions after it keep their positions; a key table
    // would have ignored it.
    EXPECT_EQ(+key.key[1], 65);
    EXPECT_EQ(+key.key[2], 4096);
    ASSERT_EQ(load(env("<ProgramFunctionKey>\n<record>\n<KeyID>3</KeyID>\n<Loop>1000</Loop>\n<KeyLabel>NINECHARS</KeyLabel>\n"
                       "</record>\n</ProgramFunctionKey>\n"),
                   r),
              0);
    // Naming the key again without a function stream leaves no steps from before. A loop count of
    // 1000 is beyond the limit and ends as 1, and a label of nine characters ends empty, although
    // the key held LABEL.
    EXPECT_EQ(+key.step, 0);
    EXPECT_EQ(+key.loop, 1);
    EXPECT_STREQ(reinterpret_cast<const char *>(key.label), "");
}

TEST(XmlLoader, KeyLabels)
{
    // A label holds eight characters, counted after decoding, so eight "&lt;" fit although they
    // take 32 characters in the file. Decoding happens once: "&amp;lt;" becomes "&lt;" and no
    // further. A lone "&" is taken as typed here, while an alias name with one is refused.
    struct Row {
        const char *value;
        const char *label;
    } rows[] = {
        {"A&lt;B&amp;C", "A<B&C"},
        {"R&B", "R&B"},    // an older file's label as typed
        {"&amp", "&amp"},  // no entity: taken as typed
        {"&amp;lt;", "&lt;"},
        {"&lt;&lt;&lt;&lt;&lt;&lt;&lt;&lt;", "<<<<<<<<"},
        {"&lt;&lt;&lt;&lt;&lt;&lt;&lt;&lt;&lt;", ""},  // nine characters do not fit
        {"NINECHARS", ""},
        {"A>B", "A>B"},
    };
    for (const Row &row : rows) {
        Records r;
        ASSERT_EQ(load(env("<ProgramFunctionKey>\n<record>\n<KeyID>2</KeyID>\n<KeyLabel>" + std::string(row.value) +
                           "</KeyLabel>\n<Loop>5</Loop>\n</record>\n</ProgramFunctionKey>\n"),
                       r),
                  0)
            << row.value;
        EXPECT_STREQ(reinterpret_cast<const char *>(r.init.PFK_Data.pfk[2].label), row.label) << row.value;
        // The loop element follows the label, so this shows that a refused label does not stop the
        // rest of its record.
        EXPECT_EQ(+r.init.PFK_Data.pfk[2].loop, 5) << row.value;
    }
}

TEST(XmlLoader, SetupSections)
{
    Records r;
    // With the twelve region bits set beforehand, the result 0x3B for "ABP12" proves that the text
    // replaces the old set and is not added to it.
    r.setup.swer_ctrl.active_region = 0xFFF;
    ASSERT_EQ(load(env("<KeyboardSetting>\n<DialDirect>ON</DialDirect>\n<JogResponse>MAX</JogResponse>\n"
                       "<ShuttleRange>NARROW</ShuttleRange>\n<SelectCut>DIALOG</SelectCut>\n</KeyboardSetting>\n"
                       "<AudioKeyAssignment>\n<record>\n<FunctionKey>P2_F3</FunctionKey>\n<AudioBitMap>19G</AudioBitMap>\n"
                       "</record>\n<record>\n<FunctionKey>P9_F9</FunctionKey>\n<AudioBitMap>1</AudioBitMap>\n</record>\n"
                       "</AudioKeyAssignment>\n"
                       "<SwictherControl>\n<ControlMode>PVWEVT</ControlMode>\n<CueupXpt>BLACK</CueupXpt>\n"
                       "<UsedPvwBus>AUX12</UsedPvwBus>\n<ActiveRegion>ABP12</ActiveRegion>\n</SwictherControl>\n"
                       "<MixerControl>\n<CueupXpt>ALLOFF</CueupXpt>\n<Monitoring>PARA</Monitoring>\n</MixerControl>\n"
                       "<SuperimposeControl>\n<CharacterType>BLACK Border</CharacterType>\n<VerticalPosition>12</VerticalPosition>\n"
                       "</SuperimposeControl>\n<VqeControl>\n<ControlMode>XPTDSBL</ControlMode>\n</VqeControl>\n"
                       "<VtrConstant>\n<record>\n<DeviceID>DCU1-2.2</DeviceID>\n<Block1>a B 0 ff 1 2</Block1>\n"
                       "<Block2>1 2 3 4 5 6 7 8</Block2>\n<AudioPreset>Analog</AudioPreset>\n</record>\n"
                       "<record>\n<DeviceID>DM1</DeviceID>\n<Block1>9 9 9 9 9 9 9 9</Block1>\n</record>\n</VtrConstant>\n"
                       "<CustomVtrConstant>\n<record>\n<DataID>9</DataID>\n<Block1>5</Block1>\n</record>\n"
                       "<record>\n<DataID>10</DataID>\n<Block1>6</Block1>\n</record>\n</CustomVtrConstant>\n"),
                   r),
              0);
    EXPECT_EQ(+r.setup.ctrl_pnl.dial_direct_cont, 1);
    EXPECT_EQ(+r.setup.ctrl_pnl.jog_dial_response, 3);
    EXPECT_EQ(+r.setup.ctrl_pnl.shtl_dial_range, 1);
    EXPECT_EQ(+r.setup.ctrl_pnl.select_cut_src, 1);
    // P2_F3 is page 2, key 3, hence [1][2]. The record after it names an unknown key; stored over
    // this entry, its single channel would leave bit 3 alone.
    EXPECT_EQ(+r.setup.aud_insert_key[1][2], (1u << 3) | (1u << 11) | (1u << 18));
    EXPECT_EQ(+r.setup.swer_ctrl.control, 4);
    // BLACK for the switcher and ALLOFF for the mixer below are stored as the same source id, 72.
    EXPECT_EQ(+r.setup.swer_ctrl.pb_cueup_xpt, 72);
    EXPECT_EQ(+r.setup.swer_ctrl.used_pvwbus, 12);
    EXPECT_EQ(+r.setup.swer_ctrl.active_region, 0x3Bu);
    EXPECT_EQ(+r.setup.mixer_ctrl.pb_cueup_xpt, 72);
    EXPECT_EQ(+r.setup.mixer_ctrl.monitoring, 3);
    EXPECT_EQ(+r.setup.super_impose.character_type, 6);
    EXPECT_EQ(+r.setup.super_impose.vertical_position, 12);
    EXPECT_EQ(+r.setup.vqe_ctrl.control, 5);
    // Each block gives eight hex bytes, Block1 the first half and Block2 the second. Both letter
    // cases are accepted here, and a short block is fine: the two bytes that Block1 does not give
    // are 0.
    const uint8_t block[16] = {0xa, 0xb, 0, 0xff, 1, 2, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(std::memcmp(r.setup.vtr_cnst.port[1].data, block, 16), 0);
    EXPECT_EQ(+r.setup.vtr_cnst.port[1].audio, 2);
    // Custom sets follow the 60 device ports, so DataID 9 is at 60 + 9 = 69. That is the last one,
    // and DataID 10 is refused.
    EXPECT_EQ(+r.setup.vtr_cnst.port[69].data[0], 5);
    // DM1 has device id 60, which is the place of the first custom set here, so its block must not
    // be stored. The loop also catches the block of DataID 10 in a wrong place.
    for (int s = 0; s < 69; s++)
        if (s != 1) {
            EXPECT_EQ(+r.setup.vtr_cnst.port[s].data[0], 0) << s;
        }
    ASSERT_EQ(load(env("<SwictherControl>\n<ActiveRegion>0</ActiveRegion>\n</SwictherControl>\n"), r), 0);
    EXPECT_EQ(+r.setup.swer_ctrl.active_region, 0u);
}

TEST(XmlLoader, DisplaySections)
{
    Records r;
    ASSERT_EQ(load(env("<DisplayColorPalette>\n<record>\n<ColorPalette>PLT03</ColorPalette>\n<ColorValue>ff00AA</ColorValue>\n"
                       "</record>\n<record>\n<ColorPalette>PLT16</ColorPalette>\n<ColorValue>1</ColorValue>\n</record>\n"
                       "</DisplayColorPalette>\n<DisplayColorEditMenu>\n<BkgdColorPopup>PLT02</BkgdColorPopup>\n"
                       "<CharColorSrcId>PLT15</CharColorSrcId>\n<CharColorFuncYellow>PLT16</CharColorFuncYellow>\n"
                       "</DisplayColorEditMenu>\n<DisplayColorSettingMenu>\n<CharColor4>PLT05</CharColor4>\n"
                       "</DisplayColorSettingMenu>\n<DisplayLayout>\n<PositionDlg>3RDX</PositionDlg>\n"
                       "<PositionPopup>Btm_Right</PositionPopup>\n<SrcDataLayout>Sts_TC_Pos</SrcDataLayout>\n"
                       "<SourceColor>ON</SourceColor>\n</DisplayLayout>\n"),
                   r),
              0);
    // Palette names count from 1 and the fields from 0: PLT03 is entry 2, and PLT15 is stored as
    // 14. The colour is hex in either letter case.
    EXPECT_EQ(+r.init.Mnd_Data.ColorPalette[2], 0xff00AAu);
    // PLT16 is one past the last palette, so its colour of 1 must not turn up in any entry. As a
    // menu colour it is refused as well and leaves FuncYellowCol at 0.
    for (int i = 0; i < 15; i++)
        if (i != 2) {
            EXPECT_EQ(+r.init.Mnd_Data.ColorPalette[i], 0u) << i;
        }
    EXPECT_EQ(+r.init.Mnd_Data.DmMenu.BkgdCol.PopupCol, 1);
    EXPECT_EQ(+r.init.Mnd_Data.DmMenu.CharCol.SrcIdCol, 14);
    EXPECT_EQ(+r.init.Mnd_Data.DmMenu.CharCol.FuncYellowCol, 0);
    EXPECT_EQ(+r.init.Mnd_Data.SetMenu.Char4Col, 4);
    EXPECT_EQ(+r.init.Mnd_Data.DmMenu.DlgPos, 2);
    EXPECT_EQ(+r.init.Mnd_Data.DmMenu.PopupPos, 3);
    EXPECT_EQ(+r.init.Mnd_Data.DmMenu.SrcLayout, 4);
    EXPECT_EQ(+r.init.Mnd_Data.DmMenu.SrcCol, 1);
}

TEST(XmlLoader, StructureProblems)
{
    // An element in an unexpected place is skipped and gives 0, but an end tag that does not match
    // the open element is an error. Where the text breaks off also counts: a cut inside an end tag
    // is reported, whereas the cut inside a value further down is not.
    struct Row {
        std::string text;
        int rc;
    } rows[] = {
        {"<Other><EnvironmentVariable><InitialCondition><Ripple>ON</Ripple></InitialCondition></EnvironmentVariable></Other>", 0},
        {"<EditingControl><ControlSystem></FileInfo></ControlSystem></EditingControl>", FU_LOAD_ERR_END_ELEMENT},
        {"<EditingControl><FileInfo></ControlSystem></FileInfo></EditingControl>", FU_LOAD_ERR_END_ELEMENT},
        {ic("<Ripple>ON"), FU_LOAD_ERR_END_ELEMENT},
        {"<EditingControl><EnvironmentVariable><InitialCondition><Ripple>ON</Rip", FU_PARSE_ERR_END_TAG},
        {"", FU_PARSE_ERR_PROLOG},
        {"garbage", FU_PARSE_ERR_CONTENT},
        {"<EditingControl><EditDecision><x>y</x><Ripple>ON</Ripple></EditDecision></EditingControl>", 0},
    };
    for (const Row &row : rows) {
        Records r;
        EXPECT_EQ(load(row.text, r), row.rc) << row.text;
    }
    // A root other than EditingControl is passed over whole.
    Records r;
    ASSERT_EQ(load(rows[0].text, r), 0);
    EXPECT_EQ(+r.init.Edl_Data.RippleMod, 0);
    // A cut file keeps what was read before the cut.
    ASSERT_EQ(load("<EditingControl>\n<EnvironmentVariable>\n<InitialCondition>\n<Ripple>ON</Ripple>\n<AutoCleanUp>ON", r), 0);
    EXPECT_EQ(+r.init.Edl_Data.RippleMod, 1);
    // The end tag of AutoCleanUp is missing, so its value must have been stored when the text
    // arrived, not when the element closed.
    EXPECT_EQ(+r.init.Edl_Data.AutoCleanup, 1);
    // A known element in the wrong place is skipped with its content.
    Records w;
    ASSERT_EQ(load(env("<DeviceAssignment>\n<Ripple>ON</Ripple>\n</DeviceAssignment>\n<InitialCondition>\n"
                       "<AutoRenumber>ON</AutoRenumber>\n</InitialCondition>\n"),
                   w),
              0);
    // Ripple belongs to InitialCondition, not to DeviceAssignment. The section after it is read
    // normally, so the skip ended at the right tag.
    EXPECT_EQ(+w.init.Edl_Data.RippleMod, 0);
    EXPECT_EQ(+w.init.Edl_Data.AutoRenumber, 1);
    EXPECT_EQ(fu_loadInitAuxSetup(nullptr, &w.init, nullptr, nullptr, nullptr, nullptr, nullptr), -1);
}

TEST(XmlLoader, RecordsNotGivenAreNotTouched)
{
    Records r;
    std::string doc = ic("<Ripple>ON</Ripple>\n") ;
    doc = env("<InitialCondition>\n<Ripple>ON</Ripple>\n</InitialCondition>\n<KeyboardSetting>\n<MarkBeep>ON</MarkBeep>\n"
              "</KeyboardSetting>\n<DisplaySetting>\n<PopLine>3</PopLine>\n</DisplaySetting>\n");
    // With no record to fill, the document is still read to its end and gives 0; its values are
    // dropped.
    ASSERT_EQ(load(doc, r, false, false, false), 0);
    Records zero;
    EXPECT_EQ(std::memcmp(&r.init, &zero.init, sizeof r.init), 0);
    EXPECT_EQ(std::memcmp(&r.aux, &zero.aux, sizeof r.aux), 0);
    EXPECT_EQ(std::memcmp(&r.setup, &zero.setup, sizeof r.setup), 0);
    ASSERT_EQ(load(doc, r, false, false, true), 0);
    // Now the setup record alone is passed: its switch is stored, while the Ripple of the same
    // document has nowhere to go.
    EXPECT_EQ(+r.setup.ctrl_pnl.mark_beep, 1);
    EXPECT_EQ(+r.init.Edl_Data.RippleMod, 0);
}

TEST(XmlLoader, EventsAndStateMachine)
{
    // The look-up gets the name with its length and a flag, 0 for a start tag and 1 for an end
    // tag. An unknown name is not an error: it returns 0 and gets an event of its own, 175 for an
    // end tag.
    uint16_t ev = 0;
    EXPECT_EQ(fu_getEventFromName("DisplayLayout", 13, 0, &ev), 0);
    EXPECT_EQ(ev, 168);
    EXPECT_EQ(fu_getEventFromName("record", 6, 1, &ev), 0);
    EXPECT_EQ(ev, 83);
    EXPECT_EQ(fu_getEventFromName("recordX", 7, 1, &ev), 0);
    EXPECT_EQ(ev, 175);
    EXPECT_EQ(fu_getEventFromName(nullptr, 1, 0, &ev), FU_LOAD_ERR_NAME);
    FU_HANDLER_STATE st{};
    // 238 is outside the states the machine accepts and must be refused before it is used to pick
    // a transition.
    st.curState = 238;
    EXPECT_EQ(fu_stateEventMachine(&st, 0, 0), FU_LOAD_ERR_STATE);
    EXPECT_EQ(fu_stateEventMachine(nullptr, 0, 0), FU_LOAD_ERR_STATE);
    st.curState = 0;
    EXPECT_EQ(fu_stateEventMachine(&st, 0, 0), 0);
    EXPECT_EQ(st.curState, 2);
    // The colour-edit menu reaches its elements through its own table.
    st.curState = 185;
    // The start event leads from 185 into the element's state and the matching end event leads
    // back, so the menu is ready for its next element.
    EXPECT_EQ(fu_stateEventMachine(&st, 330, 0), 0);
    EXPECT_EQ(st.curState, 206);
    EXPECT_EQ(fu_stateEventMachine(&st, 331, 1), 0);
    EXPECT_EQ(st.curState, 185);
    EXPECT_EQ(fu_stateEventMachine(&st, 363, 1), 0) << "ignored";
    EXPECT_EQ(st.curState, 185);
    // A start event that has no place in this state does not fail; it switches skipping on, and
    // further events then go to fu_skipUnknown until the element is closed.
    EXPECT_EQ(fu_stateEventMachine(&st, 58, 0), 0);
    EXPECT_EQ(st.isSkipElement, 1);
    EXPECT_EQ(fu_skipUnknown(&st, 1), 0);
    EXPECT_EQ(st.isSkipElement, 0);
    // Nothing is being skipped any more, so one more end tag has no start tag to match and is an
    // error.
    EXPECT_EQ(fu_skipUnknown(&st, 1), FU_LOAD_ERR_END_ELEMENT);
    // Each handler refuses a null state with a code of its own, which tells the caller the step
    // that failed.
    EXPECT_EQ(fu_startDocument(nullptr), FU_LOAD_ERR_START_DOC);
    EXPECT_EQ(fu_endDocument(nullptr), FU_LOAD_ERR_END_DOC);
    EXPECT_EQ(fu_startElement(nullptr, "a", 1), FU_LOAD_ERR_START_ELEMENT);
    EXPECT_EQ(fu_endElement(nullptr, "a", 1), FU_LOAD_ERR_END_ELEMENT);
    EXPECT_EQ(fu_charsFound(nullptr, "a", 1), FU_LOAD_ERR_CHARS);
}

}  // namespace
