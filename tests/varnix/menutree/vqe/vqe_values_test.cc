// The effects-processor value tables row by row, the choice of table by
// cmd1 and cmd2 (and by the non-linear mode), and every value text through
// the 8-bit conversion both ways.
#include <map>
#include <set>
#include <string>

#include "tests/varnix/support/vqe_std_kit.h"

using namespace vqe_std_kit;

namespace {

// Every table as "text=code" rows joined by "|", in row order.
const std::map<std::string, std::string> &expected_tables()
{
    // Built once, on the first call, and handed out by reference, so the tests share one copy. The
    // map is keyed by table name, so its own order does not matter. The order inside a row string
    // does, because the first of several equal texts or codes is the one that counts. A table
    // given as "" exists but has no rows, which differs from a name that is not in the index.
    static const std::map<std::string, std::string> t = {
        {"vqeval_onoff", "true=1|false=0"},
        {"vqeval_bkgdfill", "Flat Color=0|Mix Color=1|Ext Video=2"},
        {"vqeval_freezedelegation", "Video/Key=0|Video=1|Key=2"},
        {"vqeval_freezevideotiming", "Field1=0|Field2=1|Frame=2"},
        {"vqeval_freezekeytiming", "Field1=0|Field2=1|Frame=2"},
        {"vqeval_trailpriority", "Over=0|Under=1|Mix=2"},
        {"vqeval_trailsource", "Freeze Video=0|Flat Color=1|Hue Rotate=2|Mix Color=3|Ext Video=4|Rainbow=5|CH1=6|"
                               "CH2=7|CH3=8|CH4=9|Combine 1=10|Combine 2=11"},
        {"vqeval_combineorder", ""},
        {"vqeval_combinepriority", ""},
        {"vqeval_lightsource", ""},
        {"vqeval_shadesource", ""},
        {"vqeval_sepiasource", "Flat Color=0|Hue Rotation=1"},
        {"vqeval_fillsource", "Flat Color=0|Hue Rotation=1"},
        {"vqeval_frontkeymode", "Int Key=0|Ext Key=1|Lum Key=2"},
        {"vqeval_backkeymode", "Int Key=0|Ext Key=1|Lum Key=2"},
        {"vqeval_lightpattern", "Plane=0|Bar=1|Preset=2"},
        {"vqeval_nonlinearpushbutton",
         "null=0|false=0|true=1|Flag=1|Wave=1|Mosaic Glass=1|Ripple=1|Swirl=1|Page Turn=1|Roll=1|Cylinder=1|"
         "Sphere=1|Character Trail=1|Twist=1|Circle=1|Panorama=1|Lens=1|Explosion=1|Melt=1|Mirror=1|"
         "Multi Mirror=1|Kaleidoscope=1|Split=1|Split Slide=1|Rings=1|Broken Glass=1|Flying Bars=1|Blind=1"},
        {"vqeval_nonlinearstatus",
         "Flag=0|Wave=1|Mosaic Glass=2|Ripple=3|Swirl=4|Page Turn=5|Roll=6|Cylinder=7|Sphere=8|"
         "Character Trail=9|Twist=10|Circle=11|Panorama=12|Lens=13|Explosion=14|Melt=15|Mirror=16|"
         "Multi Mirror=17|Kaleidoscope=18|Split=19|Split Slide=20|Rings=21|Broken Glass=22|Flying Bars=23|"
         "Blind=24"},
        {"vqeval_nonlinearformsel", "1=0|2=1|3=2|4=3|5=4|6=5"},
        {"vqeval_nonlinearptnsel", "1=0|2=1|3=2|4=3"},
        {"vqeval_Meltformsel", "1=0|2=1|3=2|4=3|5=4|6=5|7=6|8=7"},
        {"vqeval_wavemodesel", "H&V=0|Size=1"},
        {"vqeval_ripplemodesel", "Radial=0|Angular=1|Both=2|Shape=3"},
        {"vqeval_lensmodesel", "Circle=0|Rectangle=1|Star=2|Heart=3|Bar=4|Cross=5"},
        {"vqeval_Explosionmodesel", "Circle=0|Rectangle=1|Star=2|Heart=3|Ellipse=4"},
        {"vqeval_pturnsplitmodesel", "null=0|H=1|V=2|H&V=3"},
        {"vqeval_pturnbkvidsel", "Self=0|Flat=1|Hue Rotation=2|2nd Ch=3"},
        {"vqeval_RollBkVidsel", "Self=0|Flat=1|Hue Rotation=2|2nd Ch=3"},
        {"vqeval_blindmodesel", "Bar=0|Wedge=1"},
        {"vqeval_Splitmodesel", "Single=0|Double=1"},
        {"vqeval_MeltDirsel", "Down=0|Up=1"},
        {"vqeval_reset", "Reset=0|All Clear=1"},
        {"vqeval_resume", "Resume=1|Custom=0"},
        {"vqeval_startup", "Factory=0|User=1"},
        {"vqeval_store", "true=0|true=1|false=2"},
        {"vqeval_js_pathtype", "0=1|1=2|2=3|3=4|4=5|0=129|1=130|2=131|3=132|4=133|Default=128|Default=0|Off=1|"
                               "Step=2|Linear=3|S-Curve=4|Spline=5"},
        {"vqeval_js_Vqepathtype", "Default=128|Default=0|Off=1|Step=2|Linear=3|S-Curve=4|Spline=5|Off=129|"
                                  "Step=130|Linear=131|S-Curve=132|Spline=133"},
        {"vqeval_js_Vqepathtype_nospline",
         "Default=128|Default=0|Off=1|Step=2|Linear=3|S-Curve=4|Off=129|Step=130|Linear=131|S-Curve=132"},
        {"vqeval_as_pathtype", "0=1|1=2|2=19|3=35|4=51|5=67|0=129|1=130|2=147|3=163|4=179|5=195|Off=1|Step=2|"
                               "CW=19|CCW=35|Long=51|Short=67"},
        {"vqeval_as_Vqepathtype", "CW=16|CCW=32|Long=48|Short=64|CW=144|CCW=160|Long=176|Short=192|CW=0|CW=128"},
        {"vqeval_pb_pathtype_Xpt", "Enable=0|Disable=1"},
        {"vqeval_referenceinput", "BB=1|Tri Sync=0"},
        {"vqeval_3dmode", "3D=1|2D=0"},
        {"vqeval_fieldframemodevideo", "Adaptive Y/C=0|Adaptive Y=3|Field=1|Frame=2"},
        {"vqeval_fieldframemodekey", "Adaptive=0|Field=1|Frame=2"},
        {"vqeval_adaptivemode", "1=0|2=1|3=2|4=3"},
        {"vqeval_interpolationmode", "Multi=0|Linear=1"},
        {"vqeval_filtermode", "Mode1=0|Mode2=1|Mode3=2"},
        {"vqeval_shadowsource", "Flat Color=0|Hue Rotation=1|Video=2"},
        {"vqeval_brickmode", "Crop=0|Compress=1"},
        {"vqeval_brickrotation", "0=0|90=1|180=2|270=3"},
        {"vqeval_editorenable", "Disable=0|Enable=1"},
        {"vqeval_gpienable", "Disable=0|Enable=1"},
        {"vqeval_editorprotocol", "VQE=0|VTR=1"},
        {"vqeval_editorportassignmode", "Common=0|Independ=1|Custom=2"},
        {"vqeval_gpiintrriger", "No Operation=0|Rising Edge=2|Falling Edge=1|Any Edge=3|Level=4"},
        {"vqeval_gpiouttrriger", "No Operation=0|Status=1"},
        {"vqeval_gpioutaction", "0x00=0|0x01=1|0x02=2"},
        {"vqeval_edgemode", "Light=0|Color=1"},
        {"vqeval_decayfrztiming", "Frame=0|Field=1"},
        {"vqeval_decaymixmode", "Soft=0|Hard=1"},
        {"vqeval_defocusmode", "Video/Key=0|Video=1|Key=2"},
        {"vqeval_blurmode", "Video/Key=0|Video=1|Key=2"},
        {"vqeval_monitoroutput", "0=0|1=1|2=2|3=3|4=4|5=5|6=6|7=7|8=8|9=9|10=10|11=11"},
        {"vqeval_cnrpinmarkerselect", "TopLeft=1|TopRight=2|BottomLeft=4|BottomRight=8|All=15"},
        {"vqeval_keyborderfillmode", "Flat Color=0|Random=1|Mix Color=2|Frame Memory=3"},
        {"vqeval_sketchmode", "Sketch=0|Edge Color=1|Draw=2|Relief=3|Sharp=4"},
        {"vqeval_canvastype", "Matte=0|Frame Memory=1|Ext Video=2"},
        {"vqeval_chromatype", "Matte=0|Video=1"},
        {"vqeval_metalmode", "Gold=0|Silver=1|Variable=2|Rainbow=3"},
        {"vqeval_artedgesource", "Flat Color=0|Gradation Matte=1|Rainbow Matte=2|Radial Gradation=3|"
                                 "Radial Rainbow=4|Rainbow Gradation=5"},
        {"vqeval_flxshdwmode", "External=0|Internal=1"},
        {"vqeval_surfaceselect", "Flat=0|Texture=1|Non Linear=2|Sphere=3"},
        {"vqeval_surfaceaxis", "Move=0|Fix=1"},
        {"vqeval_spotmode", "Parallel=0|Point=1|Line=2|Whole=3"},
        {"vqeval_areaselect", "Frgd=0|Bkgd=1|Both=2"},
        {"vqeval_fillblendingmode", "Mix=0|Multiply=1"},
        {"vqeval_axisselect", "Source=0|Target=1"},
        {"vqeval_shapepatternsel", "0=0|1=1|2=2|3=3|4=4|5=5|6=6|7=7|8=8|9=9|10=10|11=11|12=12|13=13|14=14|15=15"},
        {"vqeval_combineproc", "Pre=0|Post=1"},
        {"vqeval_bardiffmode", "null=0|Normal=1|Specular=2|Mat=3"},
        {"vqeval_cmixptnsel", "1=1|2=2|3=3|4=4|5=5|6=6|7=7|8=8|9=9|10=10|11=11|12=12|13=13|14=14|15=15|16=16|"
                              "17=17|18=18|19=19|20=20|21=21|22=22|23=23|24=24"},
        {"vqeval_inverttype", "1=1|2=2|3=3|4=4"},
        {"vqeval_actualproc", "Off=0|Pre=1|Post=2"},
        {"vqeval_antimoiremode", "Off=0|Low=1|High=2"},
        {"vqeval_InvertCropProcess", "Invert=0|Crop=1"},
        {"vqeval_tbccenter", "0H=0|0.5H=1|1H=2"},
        {"vqeval_sp_ptnsel", "304=91"},
        {"vqeval_autoload_start", "none=0|true=1|false=2"},
    };
    return t;
}

// Renders a table in the notation of expected_tables(), so one string comparison covers texts,
// codes, order and row count. The walk ends at the row whose text is a null pointer and leaves
// that row's code out. A row named "null", as in vqeval_pturnsplitmodesel, holds that word as its
// text and is listed like its neighbours: "null=0|H=1|V=2|H&V=3".
std::string listing(const VqeValRow *rows)
{
    std::string s;
    for (const VqeValRow *r = rows; r->text != nullptr; r++) {
        // The separator goes in front of a row, not behind it, so no trailing "|" is left over.
        // The string is empty just on the first pass, since even a row with an empty text adds "="
        // and its code.
        if (!s.empty())
            s += "|";
        s += std::string(r->text) + "=" + std::to_string(r->code);
    }
    return s;
}

TEST(VqeValues, EveryTableRowByRow)
{
    const auto &want = expected_tables();
    std::set<std::string> seen;
    // Three checks together make the index and the expected map the same set: equal counts here,
    // no name twice, and a successful lookup of each name below. Without the count, an expected
    // table absent from the index would go unnoticed, because the loop walks the index and not the
    // map.
    ASSERT_EQ(VqeValue_tblcount, static_cast<int>(want.size()));
    for (int i = 0; i < VqeValue_tblcount; i++) {
        const VqeValTable &t = VqeValue_tbls[i];
        // Must come before the insert, which builds a std::string from the name; doing that with a
        // null pointer is undefined behaviour.
        ASSERT_NE(t.name, nullptr);
        EXPECT_TRUE(seen.insert(t.name).second) << "listed twice: " << t.name;
        auto it = want.find(t.name);
        // Asserted rather than expected because it->second is read next, and the end iterator must
        // not be dereferenced.
        ASSERT_NE(it, want.end()) << t.name;
        EXPECT_EQ(listing(t.rows), it->second) << t.name;
        // Compares addresses, not contents: the lookup has to return the indexed array itself. The
        // selection tests rely on this, as they look the wanted table up by name and compare it
        // with the selected pointer.
        EXPECT_EQ(vqe_value_table(t.name), t.rows) << t.name;
    }
    // An unknown name and a null name both come back as a null pointer. Since null also stands for
    // "no table" in SelRows, TableByCommand has to tell a misspelled name from an intended null.
    EXPECT_EQ(vqe_value_table("vqeval_nosuchtable"), nullptr);
    EXPECT_EQ(vqe_value_table(nullptr), nullptr);
    // The tables named directly are the indexed ones.
    EXPECT_EQ(vqe_value_table("vqeval_js_Vqepathtype"), vqeval_js_Vqepathtype);
    EXPECT_EQ(vqe_value_table("vqeval_autoload_start"), vqeval_autoload_start);
}

// Every text gives the code of its first row, every code the text of its
// first row.
TEST(VqeValues, FirstRowWinsBothWays)
{
    for (int i = 0; i < VqeValue_tblcount; i++) {
        const VqeValRow *rows = VqeValue_tbls[i].rows;
        // The expected answers, worked out from the rows without the lookup functions. For
        // vqeval_store, listed as "true=0|true=1|false=2", first_code holds 0 for "true" and 2 for
        // "false", while first_text holds "true" for both 0 and 1 and "false" for 2.
        std::map<std::string, int32_t> first_code;
        std::map<int32_t, std::string> first_text;
        for (const VqeValRow *r = rows; r->text != nullptr; r++) {
            // emplace() leaves an existing key as it is, which is what keeps the first row.
            // Assigning with [] would keep the last one and expect 1 for "true" in vqeval_store.
            first_code.emplace(r->text, r->code);
            first_text.emplace(r->code, r->text);
        }
        // A table without rows leaves both maps empty, so neither loop runs for it; the two
        // failing lookups after the loops still cover it.
        for (const auto &[text, code] : first_code) {
            int32_t got = -1;
            ASSERT_EQ(vqe_value_code(rows, text.c_str(), &got), 0) << VqeValue_tbls[i].name << " " << text;
            EXPECT_EQ(got, code) << VqeValue_tbls[i].name << " " << text;
        }
        for (const auto &[code, text] : first_text) {
            const char *got = vqe_value_text(rows, code);
            // Has to stop the test on null, because the next line builds a std::string from the
            // pointer.
            ASSERT_NE(got, nullptr) << VqeValue_tbls[i].name << " " << code;
            EXPECT_EQ(std::string(got), text) << VqeValue_tbls[i].name << " " << code;
        }
        // The miss is given a null output pointer, so a failing lookup must not write through it.
        // The code 100000 on the next line is a sure miss, as the largest code in the expected
        // tables is 195.
        EXPECT_EQ(vqe_value_code(rows, "no such value", nullptr), -1);
        EXPECT_EQ(vqe_value_text(rows, 100000), nullptr);
    }
    // Three tables with repeated texts or codes, spelled out with literal results. They would
    // still catch a mistake that the maps above shared with the lookup.
    int32_t c = -1;
    EXPECT_EQ(vqe_value_code(vqeval_store, "true", &c), 0);
    EXPECT_EQ(c, 0);
    // Code 1 belongs to the second "true" row. Decoding still finds it, although encoding "true"
    // gives 0 and cannot produce it.
    EXPECT_STREQ(vqe_value_text(vqeval_store, 1), "true");
    // Code 1 occurs in the rows "0=1" and "Off=1" of this table; the numeric text stands first and
    // wins.
    EXPECT_STREQ(vqe_value_text(vqeval_js_pathtype, 1), "0");
    // Encoding and decoding need not be inverse: code 0 decodes to "CW" through the late row
    // "CW=0", while "CW" encodes to 16, the code of its first row.
    EXPECT_STREQ(vqe_value_text(vqeval_as_Vqepathtype, 0), "CW");
}

// ---- table selection ---------------------------------------------------------

struct SelRow {
    // Held without the write bit. The values used in SelRows are all below 0x80, so the test can
    // add that bit itself.
    uint8_t cmd1;
    uint16_t cmd2;
    // Kept as a name instead of a pointer so that a failure can print it, and so that a
    // misspelling can be told from a row that wants no table.
    const char *table; // null: no table
};

// Every row of the selection table, at both ends of each range, and
// items next to them that have none.
const SelRow SelRows[] = {
    {0, 0, "vqeval_reset"},
    {0, 1, "vqeval_store"},
    {0, 2, "vqeval_store"},
    {0, 3, nullptr},
    {0, 128, nullptr},
    {0, 129, nullptr},
    {0, 130, "vqeval_resume"},
    {0, 131, "vqeval_startup"},
    {0, 132, "vqeval_startup"},
    {0, 133, "vqeval_onoff"},
    {0, 134, "vqeval_referenceinput"},
    {0, 135, "vqeval_3dmode"},
    {0, 136, nullptr},
    {2, 0, "vqeval_editorenable"},
    {2, 1, "vqeval_editorprotocol"},
    {2, 2, "vqeval_gpienable"},
    {2, 3, "vqeval_editorportassignmode"},
    {2, 4, nullptr},
    {2, 8, "vqeval_onoff"},
    {2, 9, "vqeval_onoff"},
    {2, 10, nullptr},
    {2, 80, "vqeval_onoff"},
    {2, 81, "vqeval_onoff"},
    {2, 11, "vqeval_tbccenter"},
    {2, 12, "vqeval_tbccenter"},
    {2, 16, "vqeval_gpiintrriger"},
    {2, 17, nullptr},
    {2, 24, "vqeval_gpiouttrriger"},
    {2, 25, "vqeval_gpioutaction"},
    {3, 0, nullptr},
    {18, 128, "vqeval_onoff"},
    {18, 134, "vqeval_onoff"},
    {18, 135, nullptr},
    {18, 136, "vqeval_onoff"},
    {18, 139, "vqeval_onoff"},
    {18, 176, "vqeval_onoff"},
    {18, 178, "vqeval_onoff"},
    {18, 179, "vqeval_onoff"},
    {18, 160, "vqeval_monitoroutput"},
    {18, 163, "vqeval_monitoroutput"},
    {18, 177, "vqeval_cnrpinmarkerselect"},
    {19, 130, "vqeval_onoff"},
    {19, 137, "vqeval_onoff"},
    {19, 161, "vqeval_monitoroutput"},
    {19, 177, "vqeval_cnrpinmarkerselect"},
    {19, 176, "vqeval_onoff"},
    {19, 180, nullptr},
    {50, 0, "vqeval_pb_pathtype_Xpt"},
    {50, 160, "vqeval_nonlinearpushbutton"},
    {50, 16, "vqeval_onoff"},
    {50, 17, nullptr},
    {50, 18, "vqeval_onoff"},
    {50, 20, "vqeval_onoff"},
    {50, 22, "vqeval_onoff"},
    {50, 23, nullptr},
    {50, 24, "vqeval_onoff"},
    {50, 32, "vqeval_onoff"},
    {50, 34, "vqeval_onoff"},
    {50, 36, "vqeval_onoff"},
    {50, 37, "vqeval_onoff"},
    {50, 40, "vqeval_onoff"},
    {50, 48, "vqeval_onoff"},
    {50, 51, "vqeval_onoff"},
    {50, 56, "vqeval_onoff"},
    {50, 60, "vqeval_onoff"},
    {50, 64, "vqeval_onoff"},
    {50, 74, "vqeval_onoff"},
    {50, 75, nullptr},
    {50, 80, "vqeval_onoff"},
    {50, 82, "vqeval_onoff"},
    {50, 86, "vqeval_onoff"},
    {50, 87, "vqeval_onoff"},
    {50, 91, "vqeval_onoff"},
    {50, 95, "vqeval_onoff"},
    {50, 104, "vqeval_onoff"},
    {50, 112, "vqeval_onoff"},
    {50, 114, "vqeval_onoff"},
    {50, 117, "vqeval_onoff"},
    {50, 118, "vqeval_onoff"},
    {50, 122, "vqeval_onoff"},
    {50, 127, "vqeval_onoff"},
    {50, 137, "vqeval_onoff"},
    {50, 159, "vqeval_onoff"},
    {50, 161, "vqeval_onoff"},
    {50, 168, "vqeval_onoff"},
    {50, 176, "vqeval_onoff"},
    {50, 184, "vqeval_onoff"},
    {50, 192, "vqeval_onoff"},
    {50, 193, "vqeval_onoff"},
    {50, 196, "vqeval_onoff"},
    {50, 198, "vqeval_onoff"},
    {50, 204, "vqeval_onoff"},
    {50, 205, "vqeval_onoff"},
    {50, 208, "vqeval_onoff"},
    {50, 211, "vqeval_onoff"},
    {50, 216, "vqeval_onoff"},
    {50, 219, "vqeval_onoff"},
    {50, 224, "vqeval_onoff"},
    {50, 226, "vqeval_onoff"},
    {50, 227, nullptr},
    {50, 228, "vqeval_onoff"},
    {50, 232, "vqeval_onoff"},
    {50, 236, "vqeval_onoff"},
    {50, 240, "vqeval_onoff"},
    {50, 248, "vqeval_onoff"},
    {50, 256, "vqeval_onoff"},
    {50, 260, "vqeval_onoff"},
    {50, 264, "vqeval_onoff"},
    {50, 265, "vqeval_onoff"},
    {50, 272, "vqeval_onoff"},
    {50, 273, "vqeval_onoff"},
    {50, 274, nullptr},
    {51, 16, nullptr},
    {52, 16, "vqeval_bkgdfill"},
    {52, 19, "vqeval_bkgdfill"},
    {52, 209, "vqeval_bkgdfill"},
    {52, 217, "vqeval_bkgdfill"},
    {52, 24, "vqeval_fieldframemodevideo"},
    {52, 25, "vqeval_fieldframemodekey"},
    {52, 26, "vqeval_adaptivemode"},
    {52, 27, "vqeval_interpolationmode"},
    {52, 28, "vqeval_filtermode"},
    {52, 29, "vqeval_antimoiremode"},
    {52, 32, "vqeval_shadowsource"},
    {52, 33, "vqeval_onoff"},
    {52, 146, "vqeval_onoff"},
    {52, 48, "vqeval_freezedelegation"},
    {52, 49, nullptr},
    {52, 50, "vqeval_freezevideotiming"},
    {52, 51, "vqeval_freezekeytiming"},
    {52, 65, "vqeval_combineproc"},
    {52, 74, "vqeval_combineproc"},
    {52, 75, "vqeval_combineproc"},
    {52, 66, "vqeval_decayfrztiming"},
    {52, 69, "vqeval_decayfrztiming"},
    {52, 72, "vqeval_decayfrztiming"},
    {52, 76, "vqeval_decayfrztiming"},
    {52, 67, "vqeval_trailpriority"},
    {52, 73, "vqeval_trailpriority"},
    {52, 77, "vqeval_trailpriority"},
    {52, 68, "vqeval_decaymixmode"},
    {52, 70, "vqeval_trailsource"},
    {52, 71, "vqeval_trailsource"},
    {52, 78, "vqeval_trailsource"},
    {52, 80, "vqeval_combineorder"},
    {52, 81, "vqeval_combinepriority"},
    {52, 88, "vqeval_defocusmode"},
    {52, 89, "vqeval_blurmode"},
    {52, 97, "vqeval_sepiasource"},
    {52, 112, "vqeval_frontkeymode"},
    {52, 113, "vqeval_backkeymode"},
    {52, 128, "vqeval_spotmode"},
    {52, 130, "vqeval_spotmode"},
    {52, 131, "vqeval_areaselect"},
    {52, 133, "vqeval_areaselect"},
    {52, 134, "vqeval_fillblendingmode"},
    {52, 136, "vqeval_fillblendingmode"},
    {52, 137, "vqeval_fillsource"},
    {52, 139, "vqeval_fillsource"},
    {52, 140, "vqeval_shapepatternsel"},
    {52, 142, "vqeval_shapepatternsel"},
    {52, 143, nullptr},
    {52, 144, "vqeval_lightpattern"},
    {52, 145, "vqeval_lightsource"},
    {52, 147, "vqeval_shadesource"},
    {52, 148, "vqeval_surfaceaxis"},
    {52, 149, "vqeval_surfaceselect"},
    {52, 150, "vqeval_axisselect"},
    {52, 152, "vqeval_axisselect"},
    {52, 153, "vqeval_bardiffmode"},
    {52, 160, "vqeval_nonlinearstatus"},
    {52, 165, nullptr},
    {52, 168, nullptr},
    {52, 176, "vqeval_brickmode"},
    {52, 177, "vqeval_brickmode"},
    {52, 178, "vqeval_brickrotation"},
    {52, 179, "vqeval_brickrotation"},
    {52, 184, "vqeval_sketchmode"},
    {52, 185, "vqeval_canvastype"},
    {52, 186, "vqeval_chromatype"},
    {52, 192, "vqeval_edgemode"},
    {52, 196, "vqeval_metalmode"},
    {52, 200, "vqeval_keyborderfillmode"},
    {52, 204, "vqeval_artedgesource"},
    {52, 208, "vqeval_flxshdwmode"},
    {52, 212, "vqeval_cmixptnsel"},
    {52, 216, "vqeval_cmixptnsel"},
    {52, 213, "vqeval_inverttype"},
    {52, 218, "vqeval_inverttype"},
    {52, 224, "vqeval_InvertCropProcess"},
    {52, 225, nullptr},
    {67, 0, "vqeval_js_pathtype"},
    {67, 0x8015, "vqeval_js_pathtype"},
    {83, 0x0002, "vqeval_js_pathtype"},
    {83, 0x0100, "vqeval_as_pathtype"},
    {83, 0x8103, "vqeval_as_pathtype"},
    {98, 0, "vqeval_onoff"},
    {98, 1, nullptr},
    {112, 14, "vqeval_onoff"},
    {112, 51, "vqeval_onoff"},
    {112, 80, "vqeval_onoff"},
    {112, 273, "vqeval_onoff"},
    {112, 64, "vqeval_actualproc"},
    {112, 65, "vqeval_actualproc"},
    {112, 81, "vqeval_combineproc"},
    {112, 274, "vqeval_autoload_start"},
    {112, 275, nullptr},
    {104, 26, nullptr},
};

// Seven bytes: host, 0x08, count, channel, cmd1, then cmd2 with its high byte first. Host and
// channel are fixed because the choice of table is tested by cmd1 and cmd2. A value byte appended
// to this lands at index 7.
Bytes header(uint8_t cmd1, uint16_t cmd2) { return vqe_msg(HOST_VQE1, 0x01, cmd1, cmd2); }

// Adds nothing to Fixture; TEST_F needs a class with the name of the suite, and the set-up comes
// from the base.
class VqeByteSelect : public Fixture {};

TEST_F(VqeByteSelect, TableByCommand)
{
    for (const SelRow &s : SelRows) {
        Bytes m = header(s.cmd1, s.cmd2);
        const VqeValRow *want = s.table != nullptr ? vqe_value_table(s.table) : nullptr;
        // Without this guard a misspelled table name would turn into a null want and match an item
        // that has no table, so the row would pass for the wrong reason.
        ASSERT_TRUE(s.table == nullptr || want != nullptr) << s.table;
        // The functions under test take the message without its host byte, hence data() + 1. Seen
        // from there cmd1 is at offset 3 and cmd2 at offsets 4 and 5.
        EXPECT_EQ(vqe_select_byte_table(m.data() + 1), want) << int(s.cmd1) << "/" << s.cmd2;
        // The write bit does not change the choice.
        m[4] |= 0x80;
        // With the bit set, cmd1 52 (0x34) arrives as 0xB4 and must still be read as 52. Items
        // without a table are repeated too, so the bit must not make one appear.
        EXPECT_EQ(vqe_select_byte_table(m.data() + 1), want) << int(s.cmd1) << "/" << s.cmd2 << " written";
    }
}

// The pattern items 161-164 of cmd1 52 take their table from the current
// non-linear mode; 165-168 have none in any mode.
TEST_F(VqeByteSelect, TableByNonLinearMode)
{
    // The modes are numbered like the codes of vqeval_nonlinearstatus: 1 is Wave, 3 Ripple, 5 Page
    // Turn, 15 Melt. One item therefore changes its meaning with the mode. Item 161 takes
    // vqeval_wavemodesel in mode 1 and vqeval_MeltDirsel in mode 15, and in mode 4 it has no
    // table.
    struct Row {
        uint16_t cmd2;
        uint8_t mode;
        const char *table;
    } rows[] = {
        {161, 0, "vqeval_nonlinearformsel"},  {161, 2, "vqeval_nonlinearformsel"},
        {161, 10, "vqeval_nonlinearformsel"}, {161, 1, "vqeval_wavemodesel"},
        {161, 3, "vqeval_ripplemodesel"},     {161, 5, "vqeval_pturnbkvidsel"},
        {161, 6, "vqeval_RollBkVidsel"},      {161, 7, "vqeval_RollBkVidsel"},
        {161, 8, "vqeval_RollBkVidsel"},      {161, 13, "vqeval_lensmodesel"},
        {161, 14, "vqeval_Explosionmodesel"}, {161, 15, "vqeval_MeltDirsel"},
        {161, 19, "vqeval_Splitmodesel"},     {161, 24, "vqeval_blindmodesel"},
        {161, 4, nullptr},                    {161, 9, nullptr},
        {161, 20, nullptr},                   {162, 1, "vqeval_nonlinearformsel"},
        {162, 2, "vqeval_nonlinearformsel"},  {162, 3, "vqeval_nonlinearformsel"},
        {162, 10, "vqeval_nonlinearformsel"}, {162, 5, "vqeval_pturnsplitmodesel"},
        {162, 6, "vqeval_pturnsplitmodesel"}, {162, 15, "vqeval_Meltformsel"},
        {162, 0, nullptr},                    {162, 7, nullptr},
        {163, 1, "vqeval_nonlinearformsel"},  {163, 3, "vqeval_nonlinearformsel"},
        {163, 2, nullptr},                    {164, 3, "vqeval_nonlinearptnsel"},
        {164, 1, nullptr},                    {165, 3, nullptr},
        {166, 1, nullptr},                    {168, 0, nullptr},
    };
    for (const Row &r : rows) {
        // The mode is not part of the message, so it has to be set before the selection is called.
        // Each pass overwrites the mode of the one before, which leaves the order of the rows
        // free.
        set_nonlinear_mode(r.mode);
        Bytes m = header(52, r.cmd2);
        const VqeValRow *want = r.table != nullptr ? vqe_value_table(r.table) : nullptr;
        EXPECT_EQ(vqe_select_byte_table(m.data() + 1), want) << r.cmd2 << " mode " << int(r.mode);
    }
}

// Every text of the chosen table encodes to the code of its first row,
// and every code of it decodes to the first row's text, through the 8-bit
// conversion.
TEST_F(VqeByteSelect, EveryValueThroughTheConversion)
{
    for (const SelRow &s : SelRows) {
        // Items without a table have nothing to convert; how the conversion fails for them is
        // checked in TextsAndCodesWithoutRow.
        if (s.table == nullptr)
            continue;
        const VqeValRow *rows = vqe_value_table(s.table);
        for (const VqeValRow *r = rows; r->text != nullptr; r++) {
            Bytes m = header(s.cmd1, s.cmd2);
            // Room behind the header for the value that the encoder writes. The filler 0xEE is
            // 238, which is no code in the expected tables, so a call that reports success without
            // writing index 7 is caught.
            m.resize(m.size() + 8, 0xEE);
            // A writable copy, because the same parameter is the input when encoding and the
            // output when decoding, while the row's own text is constant.
            char text[CMD_VALUE_SIZE];
            snprintf(text, sizeof text, "%s", r->text);
            ASSERT_EQ(vqe_convert_byte_std(m.data() + 1, text, VQE_TEXT2CODE, sizeof text), 0)
                << s.table << " " << r->text;
            int32_t first = -1;
            ASSERT_EQ(vqe_value_code(rows, r->text, &first), 0);
            // Compared with the first row's code, not with r->code: the second "true" row of
            // vqeval_store carries 1 but its text must encode to 0.
            EXPECT_EQ(m[7], static_cast<uint8_t>(first)) << s.table << " " << r->text;
            // The reply form: count 5, the code as the last byte.
            Bytes reply = header(s.cmd1, s.cmd2);
            // The count covers channel, cmd1, the two bytes of cmd2 and the data, so the header's
            // 4 becomes 5 with one value byte.
            reply[2] = 5;
            reply.push_back(static_cast<uint8_t>(r->code));
            char out[64];
            ASSERT_EQ(vqe_convert_byte_std(reply.data() + 1, out, VQE_CODE2TEXT, sizeof out), 0)
                << s.table << " " << r->code;
            // The wanted text comes from the lookup and not from r->text, because a code can occur
            // twice: the "Off=1" row of vqeval_js_pathtype decodes to "0". Codes above 127, such
            // as 192 for "Short", also require that the byte is read as unsigned.
            EXPECT_STREQ(out, vqe_value_text(rows, r->code)) << s.table << " " << r->code;
        }
    }
}

TEST_F(VqeByteSelect, TextsAndCodesWithoutRow)
{
    nb_kit::TestLog log;
    // Item 50/16 uses vqeval_onoff, whose rows are "true" and "false", so neither the text "maybe"
    // nor the code 0x07 used below has a row.
    Bytes m = header(50, 16);
    m.resize(m.size() + 8, 0);
    char text[CMD_VALUE_SIZE] = "maybe";
    EXPECT_EQ(vqe_convert_byte_std(m.data() + 1, text, VQE_TEXT2CODE, sizeof text), -1);
    EXPECT_TRUE(log.has("vqe_convert_byte_std: could not found [maybe].")) << log.text();
    Bytes reply = header(50, 16);
    reply[2] = 5;
    reply.push_back(0x07);
    // Filled beforehand so that the empty string checked after the call proves that the failing
    // decode cleared the buffer.
    char out[64] = "stale";
    EXPECT_EQ(vqe_convert_byte_std(reply.data() + 1, out, VQE_CODE2TEXT, sizeof out), -1);
    EXPECT_STREQ(out, "");
    EXPECT_TRUE(log.has("vqe_convert_byte_std: could not found [0x07].")) << log.text();
    // A table without rows holds no text either.
    Bytes order = header(52, 80);
    // Item 52/80 does select a table, vqeval_combineorder, but one without rows. The search
    // therefore runs, finds nothing and logs the text, unlike an item for which no table is
    // selected at all.
    order.resize(order.size() + 8, 0);
    snprintf(text, sizeof text, "1");
    EXPECT_EQ(vqe_convert_byte_std(order.data() + 1, text, VQE_TEXT2CODE, sizeof text), -1);
    EXPECT_TRUE(log.has("vqe_convert_byte_std: could not found [1].")) << log.text();
    // An item without a table fails without a line of its own.
    std::string before = log.text();
    Bytes none = header(51, 16);
    none.resize(none.size() + 8, 0);
    snprintf(text, sizeof text, "true");
    EXPECT_EQ(vqe_convert_byte_std(none.data() + 1, text, VQE_TEXT2CODE, sizeof text), -1);
    // Compares the whole log with the copy taken before the call, so a new line of whatever
    // wording fails the test.
    EXPECT_EQ(log.text(), before);
    // A reply without its value byte: empty text, logged.
    Bytes bare = header(50, 16);
    // The buffer is filled again, since the earlier failure left it empty and this check would
    // otherwise pass without the call doing anything.
    snprintf(out, sizeof out, "stale");
    EXPECT_EQ(vqe_convert_byte_std(bare.data() + 1, out, VQE_CODE2TEXT, sizeof out), -1);
    EXPECT_STREQ(out, "");
    EXPECT_TRUE(log.has("vqe_convert_byte_std: reply of cmd1 [50] cmd2 [16] holds no value.")) << log.text();
    // The text is cut to the caller's buffer.
    Bytes trail = header(52, 70);
    trail[2] = 5;
    trail.push_back(0);
    // Room for five characters and the terminator. Code 0 of vqeval_trailsource is "Freeze Video",
    // which becomes "Freez"; the call still returns 0, so a cut text does not count as a failure.
    char small[6];
    EXPECT_EQ(vqe_convert_byte_std(trail.data() + 1, small, VQE_CODE2TEXT, sizeof small), 0);
    EXPECT_STREQ(small, "Freez");
}

} // namespace
