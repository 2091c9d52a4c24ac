// The Edit leaves of the frame memory on their own: freeze, video process,
// box mask, store, composite and frame-to-field commands walked through
// the real tables into switcher messages (with pair mode and mask link),
// their decoders over mirror states, and the refusal of bad value texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/fmem_kit.h"

using namespace fmem_kit;

namespace {

class FmemEdit : public CleanDaemon {};

const std::string E = "Frame Mem@Edit@";
const std::string F = E + "Freeze@";
const std::string C = E + "Composite@";
const std::string V = F + "Video Process@";
const std::string Z9 = "00 00 00 00 00 00 00 00 00";

struct Case {
    const char *what;
    int cmdid;
    std::string line;
    bool pair;
    bool masklink;
    int result;
    std::vector<std::string> messages;
};

// One switcher, not in dual operation: every message goes to host 1.
std::vector<Case> cases()
{
    return {
        // Freeze Enable, Ext Clip Enable, Edit Enable.
        {"freeze enable PROC2", CMDID_PUT, F + "Freeze Enable@PROC2#true", false, false, 0, {"01 03 04 15 84 00 01"}},
        {"freeze enable PROC2 in pair mode", CMDID_PUT, F + "Freeze Enable@PROC2#true", true, false, 0,
         {"01 03 04 14 84 00 81"}},
        {"freeze enable off", CMDID_PUT, F + "Freeze Enable@PROC1#false", false, false, 0, {"01 03 04 14 84 00 00"}},
        {"ext clip enable", CMDID_PUT, F + "Ext Clip Enable@PROC1#true", false, false, 0, {"01 03 04 14 84 00 09"}},
        {"edit enable", CMDID_PUT, C + "Edit Enable@PROC1#true", false, false, 0, {"01 03 04 14 84 00 02"}},
        {"any text but true turns off", CMDID_PUT, C + "Edit Enable@PROC2#maybe", false, false, 0,
         {"01 03 04 15 84 00 00"}},
        {"read freeze enable PROC2", CMDID_READ, F + "Freeze Enable@PROC2", false, false, 0, {"01 03 03 15 04 00"}},
        {"read freeze enable PROC2 in pair mode keeps the parity rule", CMDID_READ, F + "Freeze Enable@PROC2", true,
         false, 0, {"01 03 03 15 04 00"}},
        {"assign on enable is refused", CMDID_ASSIGN, F + "Freeze Enable@PROC1", false, false, -1, {}},
        {"default on enable is refused", CMDID_DEFAULT, F + "Freeze Enable@PROC1", false, false, -1, {}},
        {"V/K mode", CMDID_PUT, F + "V/K Mode#On", false, false, 0, {"01 03 04 14 80 12 01"}},
        {"mask link", CMDID_PUT, F + "Mask Link#true", false, false, 0, {"01 03 04 14 82 60 01"}},

        // Video process of the processors (region 0x1E, bank 4).
        {"video process on", CMDID_PUT, V + "PROC2#true", false, false, 0, {"01 03 05 1E 80 04 01 01"}},
        {"video process value outside on/off", CMDID_PUT, V + "PROC1#maybe", false, false, -1, {}},
        {"get video process", CMDID_GET, V + "PROC1", false, false, 0, {"01 03 04 1E 00 04 00"}},
        {"assign video process", CMDID_ASSIGN, V + "PROC2", false, false, 0, {"01 03 04 1E 80 04 01"}},
        {"default video process is refused", CMDID_DEFAULT, V + "PROC2", false, false, -1, {}},
        {"video gain by a step", CMDID_PUT, V + "Video Gain@PROC1#diff-5", false, false, 1,
         {"01 03 06 1E A0 04 00 FF FB"}},
        {"video gain absolute", CMDID_PUT, V + "Video Gain@PROC2#100", false, false, 0,
         {"01 03 06 1E A8 04 01 " + code_hex("100", 22)}},
        {"hue delay absolute, scale 20", CMDID_PUT, V + "Hue Delay@PROC1#10", false, false, 0,
         {"01 03 06 1E AC 04 00 " + code_hex("10", 20)}},
        {"black level absolute, scale 25", CMDID_PUT, V + "Black Level@PROC1#5", false, false, 0,
         {"01 03 06 1E AB 04 00 " + code_hex("5", 25)}},
        {"read black level: the absolute mark on cmd1", CMDID_READ, V + "Black Level@PROC1", false, false, 0,
         {"01 03 04 1E 2B 04 00"}},
        {"default hue delay", CMDID_DEFAULT, V + "Hue Delay@PROC2", false, false, 0,
         {"01 03 08 20 85 01 04 1E AC 04 01"}},
        {"assign C gain", CMDID_ASSIGN, V + "C Gain@PROC2", false, false, 0, {"01 03 04 1E A2 04 01"}},
        {"a step that is no number", CMDID_PUT, V + "Video Gain@PROC1#diffx", false, false, -1, {}},
        {"a level with trailing junk", CMDID_PUT, V + "Y Gain@PROC1#12abc", false, false, -1, {}},
        {"an empty level", CMDID_PUT, V + "Y Gain@PROC1#", false, false, -1, {}},
        {"unity of PROC2: five absolute writes", CMDID_PUT, V + "Unity@PROC2#whatever", false, false, 0,
         {"01 03 06 1E A8 04 01 C0 00", "01 03 06 1E A9 04 01 C0 00", "01 03 06 1E AA 04 01 C0 00",
          "01 03 06 1E AB 04 01 10 00", "01 03 06 1E AC 04 01 80 00"}},
        {"unity takes no query", CMDID_GET, V + "Unity@PROC2", false, false, -1, {}},

        // Box mask and its edges, with and without mask link.
        {"box mask PROC2", CMDID_PUT, F + "Box Mask@PROC2#true", false, false, 0, {"01 03 04 15 82 10 01"}},
        {"box mask PROC2 with mask link", CMDID_PUT, F + "Box Mask@PROC2#true", false, true, 0,
         {"01 03 04 14 82 10 41"}},
        {"box mask off with mask link", CMDID_PUT, F + "Box Mask@PROC1#no", false, true, 0, {"01 03 04 14 82 10 40"}},
        {"assign box mask PROC2 with mask link", CMDID_ASSIGN, F + "Box Mask@PROC2", false, true, 0,
         {"01 03 03 14 82 10"}},
        {"read box mask PROC2 with mask link keeps region 0x15", CMDID_READ, F + "Box Mask@PROC2", false, true, 0,
         {"01 03 03 15 02 10"}},
        {"box edge PROC2 with mask link goes to 0x14", CMDID_PUT, F + "Box Mask@Top@PROC2#diff3", false, true, 1,
         {"01 03 05 14 88 40 00 03"}},
        {"box edge PROC2 without mask link", CMDID_PUT, F + "Box Mask@Top@PROC2#diff3", false, false, 1,
         {"01 03 05 15 88 40 00 03"}},
        {"box edge absolute", CMDID_PUT, F + "Box Mask@Left@PROC1#50", false, false, 0,
         {"01 03 05 14 88 4A " + code_hex("50", 18)}},
        {"get box edge", CMDID_GET, F + "Box Mask@Bottom@PROC2", false, false, 0, {"01 03 03 15 08 49"}},
        {"default box edge with mask link", CMDID_DEFAULT, F + "Box Mask@Right@PROC2", false, true, 0,
         {"01 03 07 20 85 01 03 14 88 4B"}},
        {"assign box edge", CMDID_ASSIGN, F + "Box Mask@Right@PROC2", false, false, 0, {"01 03 03 15 88 43"}},

        // Freeze, undo, store.
        {"freeze field of PROC1, the value not looked at", CMDID_PUT, F + "Freeze@Field@PROC1#anything", false, false,
         0, {"01 03 04 14 81 00 02"}},
        {"freeze frame of PROC2", CMDID_PUT, F + "Freeze@Frame@PROC2#x", false, false, 0, {"01 03 04 15 81 00 01"}},
        {"freeze frame of PROC2 in pair mode", CMDID_PUT, F + "Freeze@Frame@PROC2#x", true, false, 0,
         {"01 03 04 14 81 00 81"}},
        {"freeze off", CMDID_PUT, F + "Freeze@Off@PROC2#x", false, false, 0, {"01 03 04 15 81 00 00"}},
        {"no query of freeze off", CMDID_GET, F + "Freeze@Off@PROC1", false, false, -1, {}},
        {"read freeze frame of PROC2", CMDID_READ, F + "Freeze@Frame@PROC2", false, false, 0, {"01 03 03 15 01 00"}},
        {"assign on freeze is refused", CMDID_ASSIGN, F + "Freeze@Frame@PROC1", false, false, -1, {}},
        {"undo", CMDID_PUT, F + "Freeze@Undo@PROC2#true", false, false, 0, {"01 03 04 15 81 20 01"}},
        {"undo in pair mode", CMDID_PUT, F + "Freeze@Undo@PROC2#true", true, false, 0, {"01 03 04 14 81 20 81"}},
        {"undo takes only true", CMDID_PUT, F + "Freeze@Undo@PROC2#false", false, false, -1, {}},
        {"read undo in pair mode", CMDID_READ, F + "Freeze@Undo@PROC2", true, false, 0, {"01 03 03 14 01 20"}},
        {"store on PROC2", CMDID_PUT, F + "Store@PROC2#Mlogo", false, false, 0,
         {"01 03 0D 15 81 01 00 4D 6C 6F 67 6F 00 00 00 00"}},
        {"store of a pair", CMDID_PUT, F + "Store@PROC2#Slogo", true, false, 0,
         {"01 03 0D 14 81 01 80 4D 6C 6F 67 6F 00 00 00 00"}},
        {"a store name longer than nine", CMDID_PUT, F + "Store@PROC1#Mabcdefghi", false, false, -1, {}},
        {"get store", CMDID_GET, F + "Store@PROC2", false, false, 0, {"01 03 03 15 01 01"}},
        {"assign store in pair mode", CMDID_ASSIGN, F + "Store@PROC2", true, false, 0, {"01 03 03 14 81 01"}},
        {"store V3 on processor 1", CMDID_PUT, F + "StoreV3#name,0,0", false, false, 0,
         {"01 03 11 14 81 81 00 6E 61 6D 65 00 00 00 00 00 00 00 00 00"}},
        {"store V3 on processor 2", CMDID_PUT, F + "StoreV3#name,,0", false, false, 0,
         {"01 03 11 15 81 81 00 6E 61 6D 65 00 00 00 00 00 00 00 00 00"}},
        {"store V3 with b not 0", CMDID_PUT, F + "StoreV3#name 5 7", false, false, 0,
         {"01 03 11 15 81 81 00 6E 61 6D 65 00 00 00 00 00 00 05 00 07"}},
        {"store V3 looks at the low 16 bits of b", CMDID_PUT, F + "StoreV3#name,5,65536", false, false, 0,
         {"01 03 11 14 81 81 00 6E 61 6D 65 00 00 00 00 00 00 05 00 00"}},
        {"store V3 of a pair", CMDID_PUT, F + "StoreV3#Sname,,0", true, false, 0,
         {"01 03 11 14 81 81 80 4D 6E 61 6D 65 00 00 00 00 00 00 00 00"}},
        {"store V3 without numbers", CMDID_PUT, F + "StoreV3#name", false, false, -1, {}},
        {"store V3 with four fields", CMDID_PUT, F + "StoreV3#name,1,2,3", false, false, -1, {}},
        {"store V3 with a field that is no number", CMDID_PUT, F + "StoreV3#name,x,0", false, false, -1, {}},
        {"store V3 takes no query", CMDID_GET, F + "StoreV3", false, false, -1, {}},

        // Composite.
        {"background black", CMDID_PUT, C + "Bkgd Black@PROC2#true", false, false, 0, {"01 03 04 15 82 01 01"}},
        {"background black in pair mode", CMDID_PUT, C + "Bkgd Black@PROC2#true", true, false, 0,
         {"01 03 04 14 82 01 81"}},
        {"a text that names no type sends 0", CMDID_PUT, C + "Type@PROC1#Mixer", false, false, 0,
         {"01 03 04 14 82 20 00"}},
        {"an empty type sends 0", CMDID_PUT, C + "Type@PROC2#", false, false, 0, {"01 03 04 15 82 20 00"}},
        {"no type in pair mode sends the pair bit alone", CMDID_PUT, C + "Type@PROC2#Mixer", true, false, 0,
         {"01 03 04 14 82 20 80"}},
        {"the type null sends 0", CMDID_PUT, C + "Type@PROC1#null", false, false, 0, {"01 03 04 14 82 20 00"}},
        {"type Mix", CMDID_PUT, C + "Type@PROC1#Mix", false, false, 0, {"01 03 04 14 82 20 01"}},
        {"type Ptrn Key", CMDID_PUT, C + "Type@PROC2#Ptrn Key", false, false, 0, {"01 03 04 15 82 20 03"}},
        {"type Ext Key", CMDID_PUT, C + "Type@PROC2#Ext Key", false, false, 0, {"01 03 04 15 82 20 04"}},
        {"type NAM in pair mode", CMDID_PUT, C + "Type@PROC2#NAM", true, false, 0, {"01 03 04 14 82 20 85"}},
        {"type in the wrong case sends 0", CMDID_PUT, C + "Type@PROC2#mix", false, false, 0,
         {"01 03 04 15 82 20 00"}},
        {"pattern 1234", CMDID_PUT, C + "Type@Ptrn Key@Pattern#1234", false, false, 0, {"01 03 05 14 90 00 12 34"}},
        {"pattern beyond four digits", CMDID_PUT, C + "Type@Ptrn Key@Pattern#10000", false, false, -1, {}},
        {"pattern with junk", CMDID_PUT, C + "Type@Ptrn Key@Pattern#12a", false, false, -1, {}},
        {"get pattern", CMDID_GET, C + "Type@Ptrn Key@Pattern", false, false, 0, {"01 03 03 14 10 00"}},
        {"pattern select pattern", CMDID_PUT, C + "Pattern Adjust@Pattern Select@Pattern#7", false, false, 0,
         {"01 03 05 14 90 00 00 07"}},
        {"pattern softness by a step", CMDID_PUT, C + "Type@Ptrn Key@Softness#diff2", false, false, 1,
         {"01 03 05 14 98 A7 00 02"}},
        {"multi: one value to both items", CMDID_PUT, C + "Pattern Adjust@Multi#On", false, false, 0,
         {"01 03 04 14 90 22 01", "01 03 04 14 90 23 01"}},
        {"get multi", CMDID_GET, C + "Pattern Adjust@Multi", false, false, 0,
         {"01 03 03 14 10 22", "01 03 03 14 10 23"}},
        {"multi outside on/off", CMDID_PUT, C + "Pattern Adjust@Multi#maybe", false, false, -1, {}},
        {"invert type", CMDID_PUT, C + "Pattern Adjust@Multi@Invert Type#3", false, false, 0,
         {"01 03 04 14 90 06 04"}},
        {"position switch", CMDID_PUT, C + "Pattern Adjust@Position#On", false, false, 0, {"01 03 04 14 90 15 01"}},
        {"position V by a step", CMDID_PUT, C + "Pattern Adjust@Position@Position V#diff4", false, false, 0,
         {"01 03 07 14 90 86 00 00 00 04"}},
        {"key invert", CMDID_PUT, C + "Key Invert#true", false, false, 0, {"01 03 04 14 98 04 04"}},
        {"foreground colour PROC2", CMDID_PUT, C + "Frgd Color@PROC2#On", false, false, 0, {"01 03 04 15 82 00 01"}},
        {"foreground colour outside on/off", CMDID_PUT, C + "Frgd Color@PROC2#maybe", false, false, -1, {}},
        {"get foreground colour PROC1", CMDID_GET, C + "Frgd Color@PROC1", false, false, 0, {"01 03 03 14 02 00"}},
        {"hue of PROC1 by a step", CMDID_PUT, C + "Frgd Color@Hue@PROC1#diff10", false, false, 1,
         {"01 03 06 14 88 00 02 00 0A"}},
        {"PROC1@Luminance by a step", CMDID_PUT, C + "Frgd Color@PROC1@Luminance#diff10", false, false, 1,
         {"01 03 06 14 88 00 00 00 0A"}},
        {"Lum@PROC1: the same item", CMDID_PUT, C + "Frgd Color@Lum@PROC1#diff10", false, false, 1,
         {"01 03 06 14 88 00 00 00 0A"}},
        {"saturation of PROC2 absolute", CMDID_PUT, C + "Frgd Color@PROC2@Saturation#50", false, false, 0,
         {"01 03 06 15 88 00 09 " + code_hex("50", 76)}},
        {"hue absolute, scale 81", CMDID_PUT, C + "Frgd Color@Hue@PROC2#90", false, false, 0,
         {"01 03 06 15 88 00 0A " + code_hex("90", 81)}},
        {"get saturation of PROC2", CMDID_GET, C + "Frgd Color@Sat@PROC2", false, false, 0,
         {"01 03 04 15 08 00 09"}},
        {"default hue of PROC1", CMDID_DEFAULT, C + "Frgd Color@PROC1@Hue", false, false, 0,
         {"01 03 08 20 85 01 04 14 88 00 0A"}},
        {"a matte step beyond 16 bits", CMDID_PUT, C + "Frgd Color@Hue@PROC1#diff40000", false, false, -1, {}},
        {"key clip of PROC2", CMDID_PUT, C + "Type@Ext Key@Key Clip@PROC2#diff1", false, false, 1,
         {"01 03 05 15 88 10 00 01"}},
        {"key clip of PROC2 in pair mode", CMDID_PUT, C + "Type@Ext Key@Key Clip@PROC2#diff1", true, false, 1,
         {"01 03 05 14 88 10 00 01"}},
        {"mix rate absolute in pair mode", CMDID_PUT, C + "Type@Mix@Mix Rate@PROC2#50", true, false, 0,
         {"01 03 05 14 88 28 " + code_hex("50", 3)}},
        {"get key gain", CMDID_GET, C + "Type@Ext Key@Key Gain@PROC1", false, false, 0, {"01 03 03 14 08 19"}},

        // Frame to field conversion.
        {"convert to field 2 on PROC2", CMDID_PUT, E + "Frame to Field Conv@Convert@Field2@PROC2#Mstill", false, false,
         0, {"01 03 0D 15 82 40 01 4D 73 74 69 6C 6C 00 00 00"}},
        {"convert in pair mode", CMDID_PUT, E + "Frame to Field Conv@Convert@Field1@PROC2#Sstill", true, false, 0,
         {"01 03 0D 14 82 40 00 4D 73 74 69 6C 6C 00 00 00"}},
        {"convert takes no query", CMDID_GET, E + "Frame to Field Conv@Convert@Field1@PROC1", false, false, -1, {}},
        {"conversion undo", CMDID_PUT, E + "Frame to Field Conv@Undo@PROC2#true", false, false, 0,
         {"01 03 04 15 81 22 01"}},
        {"conversion state outside on/off", CMDID_PUT, E + "Frame to Field Conv@Status@PROC1#maybe", false, false, -1,
         {}},
        {"get conversion state", CMDID_GET, E + "Frame to Field Conv@Status@PROC2", false, false, 0,
         {"01 03 03 15 02 42"}},

        // Placeholders.
        {"paint is a placeholder", CMDID_PUT, E + "Paint#1", false, false, NO_ENCODER, {}},
        {"input adjust has no rows", CMDID_PUT, C + "Input Adjust#1", false, false, NO_ENCODER, {}},
        {"NAM is a placeholder", CMDID_PUT, C + "Type@NAM#1", false, false, NO_ENCODER, {}},
    };
}

TEST_F(FmemEdit, CommandsBecomeSwitcherMessages)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.what);
        reset();
        set_pairmode(c.pair);
        set_masklink(c.masklink);
        Walked w = walk(c.cmdid, c.line);
        EXPECT_EQ(w.result, c.result);
        EXPECT_EQ(w.messages, c.messages);
    }
}

TEST_F(FmemEdit, RefusalsAreLogged)
{
    nb_kit::TestLog log;
    EXPECT_EQ(walk(CMDID_PUT, F + "Freeze@Undo@PROC1#yes").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_fmem_freezeundo: illegal value [yes], only [true] undoes.")) << log.text();
    EXPECT_EQ(walk(CMDID_PUT, V + "Video Gain@PROC1#diff1x").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_fmem_videoprocess_an: illegal step [diff1x], refused."));
    EXPECT_EQ(walk(CMDID_PUT, F + "StoreV3#name,x,0").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_fmem_storev3: illegal number [x], refused."));
    EXPECT_EQ(walk(CMDID_PUT, F + "Store@PROC1#Mabcdefghi").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_fmem_store: name [Mabcdefghi] is longer than [9] bytes, refused."));
    EXPECT_EQ(walk(CMDID_PUT, C + "Type@Ptrn Key@Pattern#10000").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_fmem_pattern: illegal pattern [10000], 0-9999 only."));
}

std::vector<DecodeCase> decode_cases()
{
    return {
        // Edit Enable of PROC1 is the active mode (d0 2).
        {"freeze enable reads false while edit is on", F + "Freeze Enable@PROC1", {1, 3, 4, 0x14, 0x04, 0x00, 0x02},
         "false", 0},
        {"edit enable reads true", C + "Edit Enable@PROC1", {1, 3, 4, 0x14, 0x04, 0x00, 0x02}, "true", 0},
        {"ext clip enable reads false", F + "Ext Clip Enable@PROC1", {1, 3, 4, 0x14, 0x04, 0x00, 0x02}, "false", 0},
        {"freeze of a pair", F + "Freeze Enable@PROC1", {1, 3, 4, 0x14, 0x04, 0x00, 0x81}, "true", 0},
        {"all modes off", F + "Ext Clip Enable@PROC2", {1, 3, 4, 0x15, 0x04, 0x00, 0x00}, "false", 0},
        {"a mode no row has", F + "Freeze Enable@PROC1", {1, 3, 4, 0x14, 0x04, 0x00, 0x05}, "", 0},
        {"video process on", V + "PROC2", {1, 3, 5, 0x1E, 0x00, 0x04, 0x01, 0x01}, "true", 0},
        {"video gain", V + "Video Gain@PROC1", {1, 3, 6, 0x1E, 0x28, 0x04, 0x00, 0xC0, 0x00},
         swr_kit::scale_text(0xC000, 22), 0},
        {"box mask of a linked pair", F + "Box Mask@PROC2", {1, 3, 4, 0x15, 0x02, 0x10, 0x41}, "true", 0},
        {"box mask off", F + "Box Mask@PROC2", {1, 3, 4, 0x15, 0x02, 0x10, 0x40}, "false", 0},
        {"box mask 2 reads nothing", F + "Box Mask@PROC2", {1, 3, 4, 0x15, 0x02, 0x10, 0x02}, "", 0},
        {"box edge reported absolute", F + "Box Mask@Top@PROC1", {1, 3, 5, 0x14, 0x08, 0x48, 0x12, 0x34},
         swr_kit::scale_text(0x1234, 18), 0},
        {"box edge reported relative names the same value", F + "Box Mask@Bottom@PROC1",
         {1, 3, 5, 0x14, 0x08, 0x41, 0x01, 0x00}, swr_kit::scale_text(0x0100, 18), 0},
        {"hue of PROC2", C + "Frgd Color@Hue@PROC2", {1, 3, 6, 0x15, 0x08, 0x00, 0x0A, 0x80, 0x00},
         swr_kit::scale_text(0x8000, 81), 0},
        {"PROC2@Hue reads the same", C + "Frgd Color@PROC2@Hue", {1, 3, 6, 0x15, 0x08, 0x00, 0x0A, 0x80, 0x00},
         swr_kit::scale_text(0x8000, 81), 0},
        {"luminance of PROC1", C + "Frgd Color@Lum@PROC1", {1, 3, 6, 0x14, 0x08, 0x00, 0x08, 0x40, 0x00},
         swr_kit::scale_text(0x4000, 76), 0},
        {"freeze field: frame reads false", F + "Freeze@Frame@PROC1", {1, 3, 4, 0x14, 0x01, 0x00, 0x02}, "false", 0},
        {"freeze field: field reads true", F + "Freeze@Field@PROC1", {1, 3, 4, 0x14, 0x01, 0x00, 0x02}, "true", 0},
        {"freeze of a pair", F + "Freeze@Frame@PROC2", {1, 3, 4, 0x15, 0x01, 0x00, 0x81}, "true", 0},
        {"undo done", F + "Freeze@Undo@PROC2", {1, 3, 4, 0x15, 0x01, 0x20, 0x81}, "true", 0},
        {"undo of a pair only", F + "Freeze@Undo@PROC2", {1, 3, 4, 0x15, 0x01, 0x20, 0x80}, "false", 0},
        {"store answer", F + "Store@PROC2", {1, 3, 5, 0x15, 0x01, 0x01, 0x01, 0x2C}, "300", 0},
        {"background black of a pair", C + "Bkgd Black@PROC1", {1, 3, 4, 0x14, 0x02, 0x01, 0x81}, "true", 0},
        {"type Ptrn Key of a pair", C + "Type@PROC1", {1, 3, 4, 0x14, 0x02, 0x20, 0x83}, "Ptrn Key", 0},
        {"type 0 reads null", C + "Type@PROC2", {1, 3, 4, 0x15, 0x02, 0x20, 0x00}, "null", 0},
        {"type 2 reads nothing", C + "Type@PROC2", {1, 3, 4, 0x15, 0x02, 0x20, 0x02}, "", 0},
        {"pattern 0x1234 reads 1234", C + "Type@Ptrn Key@Pattern", {1, 3, 5, 0x14, 0x10, 0x00, 0x12, 0x34}, "1234",
         0},
        {"pattern select reads the same item", C + "Pattern Adjust@Pattern Select@Pattern",
         {1, 3, 5, 0x14, 0x10, 0x00, 0x00, 0x07}, "7", 0},
        {"a pattern that is no BCD", C + "Type@Ptrn Key@Pattern", {1, 3, 5, 0x14, 0x10, 0x00, 0x12, 0xAB}, "", -1},
        {"multi", C + "Pattern Adjust@Multi", {1, 3, 4, 0x14, 0x10, 0x22, 0x01}, "true", 0},
        {"key invert", C + "Key Invert", {1, 3, 4, 0x14, 0x18, 0x04, 0x02}, "false", 0},
        {"conversion state", E + "Frame to Field Conv@Status@PROC2", {1, 3, 4, 0x15, 0x02, 0x42, 0x01}, "true", 0},
        {"key clip of PROC2", C + "Type@Ext Key@Key Clip@PROC2", {1, 3, 5, 0x15, 0x08, 0x18, 0x20, 0x00},
         swr_kit::scale_text(0x2000, 43), 0},
    };
}

TEST_F(FmemEdit, DecodersTurnMirrorStatesIntoText)
{
    expect_decodes(decode_cases());
}

// "Off" is no state: its query is refused, and a subscription that holds
// num_arg2 0 all the same is refused by the decoder.
TEST_F(FmemEdit, FreezeOffHasNoState)
{
    nb_kit::TestLog log;
    ASSERT_GE(mirror_write({1, 3, 4, 0x14, 0x01, 0x00, 0x01}), 0);
    Walked frame = walk(CMDID_GET, F + "Freeze@Frame@PROC1");
    ASSERT_EQ(frame.raw.size(), 1u);
    frame.record.num_arg2 = 0;
    swr_kit::Subscription s;
    swr_kit::subscribe(s, frame.raw, frame.record);
    int result = 0;
    EXPECT_EQ(swr_kit::decode_with(ktr_dec_fmem_freeze, s, &result), "");
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(log.has("ktr_dec_fmem_freeze: illegal num_arg2 [0x00] has been specified.")) << log.text();
}

TEST_F(FmemEdit, UnchangedItemsReportNothingUnlessTallyMode)
{
    ASSERT_GE(mirror_write({1, 3, 6, 0x15, 0x08, 0x00, 0x0A, 0x80, 0x00}), 0);
    Walked w = walk(CMDID_GET, C + "Frgd Color@Hue@PROC2");
    ASSERT_EQ(w.raw.size(), 1u);
    ASSERT_GE(swr_kit::mirror_sent(w.raw[0]), 0);
    swr_kit::Subscription s;
    swr_kit::subscribe(s, w.raw, w.record);
    EXPECT_EQ(swr_kit::decode(s), "");
    TallyMode = 1;
    EXPECT_EQ(swr_kit::decode(s), swr_kit::scale_text(0x8000, 81));
    TallyMode = 0;
}

// Subscribed queries that do not lead to the decoder's whole item: the
// decoder reports nothing and fails, whatever the mirror holds.
const BrokenQuery kBrokenQueries[] = {
    {"enable cut before cmd2", ktr_dec_fmem_enable, {1, 3, 2, 0x14, 0x04}},
    {"freeze of another item", ktr_dec_fmem_freeze, {1, 3, 3, 0x14, 0x01, 0x07}},
    {"matte without d0", ktr_dec_fmem_matte_an, {1, 3, 3, 0x14, 0x08, 0x00}},
    {"matte of d0 3", ktr_dec_fmem_matte_an, {1, 3, 4, 0x14, 0x08, 0x00, 0x03}},
    {"store cut", ktr_dec_fmem_store, {1, 3, 2, 0x14, 0x01}},
    {"pattern of region 0x16", ktr_dec_fmem_pattern, {1, 3, 3, 0x16, 0x10, 0x00}},
    {"count beyond the bytes", ktr_dec_fmem_boxmask, {1, 3, 9, 0x14, 0x02, 0x10}},
};

TEST_F(FmemEdit, DecodersRefuseShortOrBrokenQueries)
{
    Walked w = walk(CMDID_GET, F + "Freeze@Frame@PROC1");
    expect_broken_refused(w, kBrokenQueries);
}

} // namespace
