// The initial-settings record: layout, defaults, accessors, slot lookups
// and the default key assignment.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/system/zek_sys.h"

namespace {

// One expected assignment: the keyboard table, the layer in it, the key counted from 1, and the
// code it must give. A code may stand in more than one row, as 0x102A does at keys 42 and 81 of
// keyboard 1, layer 0, so a row is known by its place and not by its code.
struct KeyRow {
    int kbd, layer, key;
    uint16_t code;
};

// Every assigned key of the built-in assignment, keyboard type by layer.
const KeyRow key_rows[] = {
    {0, 0, 1, 0x1001},
    {0, 0, 2, 0x1002},
    {0, 0, 3, 0x1003},
    {0, 0, 12, 0x100C},
    {0, 0, 13, 0x100D},
    {0, 0, 16, 0x1010},
    {0, 0, 17, 0x1011},
    {0, 0, 18, 0x1095},
    {0, 0, 19, 0x1063},
    {0, 0, 20, 0x1014},
    {0, 0, 21, 0x1015},
    {0, 0, 22, 0x1016},
    {0, 0, 23, 0x1017},
    {0, 0, 24, 0x1018},
    {0, 0, 25, 0x1019},
    {0, 0, 26, 0x101A},
    {0, 0, 27, 0x101B},
    {0, 0, 28, 0x101C},
    {0, 0, 29, 0x101D},
    {0, 0, 30, 0x101E},
    {0, 0, 31, 0x101F},
    {0, 0, 32, 0x1020},
    {0, 0, 33, 0x1021},
    {0, 0, 34, 0x1022},
    {0, 0, 35, 0x1023},
    {0, 0, 36, 0x1024},
    {0, 0, 37, 0x1025},
    {0, 0, 38, 0x1026},
    {0, 0, 39, 0x1027},
    {0, 0, 40, 0x1028},
    {0, 0, 41, 0x1029},
    {0, 0, 44, 0x102C},
    {0, 0, 45, 0x102D},
    {0, 0, 46, 0x102E},
    {0, 0, 47, 0x102F},
    {0, 0, 48, 0x1135},
    {0, 0, 49, 0x1031},
    {0, 0, 50, 0x1032},
    {0, 0, 51, 0x1033},
    {0, 0, 52, 0x1034},
    {0, 0, 53, 0x1035},
    {0, 0, 54, 0x1236},
    {0, 0, 57, 0x1039},
    {0, 0, 59, 0x10BB},
    {0, 0, 63, 0x103F},
    {0, 0, 65, 0x1041},
    {0, 0, 66, 0x1042},
    {0, 0, 67, 0x1043},
    {0, 0, 68, 0x1044},
    {0, 0, 69, 0x1045},
    {0, 0, 70, 0x1046},
    {0, 0, 71, 0x1047},
    {0, 0, 72, 0x1048},
    {0, 0, 73, 0x1049},
    {0, 0, 74, 0x104A},
    {0, 0, 75, 0x104B},
    {0, 0, 76, 0x104C},
    {0, 0, 77, 0x104D},
    {0, 0, 79, 0x104F},
    {0, 0, 80, 0x1050},
    {0, 0, 81, 0x102A},
    {0, 0, 82, 0x109D},
    {0, 0, 83, 0x1053},
    {0, 0, 84, 0x1054},
    {0, 0, 85, 0x1055},
    {0, 0, 86, 0x1056},
    {0, 0, 87, 0x1057},
    {0, 0, 88, 0x1058},
    {0, 0, 89, 0x1059},
    {0, 0, 90, 0x105A},
    {0, 0, 91, 0x105B},
    {0, 0, 92, 0x105C},
    {0, 0, 93, 0x105D},
    {0, 0, 94, 0x105E},
    {0, 0, 95, 0x105F},
    {0, 0, 96, 0x1060},
    {0, 0, 97, 0x1061},
    {0, 0, 98, 0x1062},
    {0, 1, 1, 0x1081},
    {0, 1, 2, 0x1082},
    {0, 1, 12, 0x100E},
    {0, 1, 13, 0x108E},
    {0, 1, 17, 0x1012},
    {0, 1, 19, 0x1093},
    {0, 1, 20, 0x1094},
    {0, 1, 21, 0x1115},
    {0, 1, 22, 0x1096},
    {0, 1, 23, 0x1097},
    {0, 1, 28, 0x109C},
    {0, 1, 29, 0x111D},
    {0, 1, 30, 0x109E},
    {0, 1, 31, 0x109F},
    {0, 1, 32, 0x10A0},
    {0, 1, 33, 0x10A1},
    {0, 1, 34, 0x10A2},
    {0, 1, 35, 0x10A3},
    {0, 1, 36, 0x10A4},
    {0, 1, 37, 0x10A5},
    {0, 1, 38, 0x10A6},
    {0, 1, 39, 0x10A7},
    {0, 1, 40, 0x10A8},
    {0, 1, 41, 0x10A9},
    {0, 1, 44, 0x10AC},
    {0, 1, 45, 0x10AD},
    {0, 1, 46, 0x112F},
    {0, 1, 47, 0x112E},
    {0, 1, 48, 0x10CC},
    {0, 1, 49, 0x10B1},
    {0, 1, 52, 0x10B4},
    {0, 1, 53, 0x10B5},
    {0, 1, 54, 0x10B6},
    {0, 1, 57, 0x10B9},
    {0, 1, 59, 0x103B},
    {0, 1, 63, 0x10BF},
    {0, 1, 65, 0x10C1},
    {0, 1, 66, 0x1004},
    {0, 1, 67, 0x108C},
    {0, 1, 68, 0x10C3},
    {0, 1, 69, 0x10C5},
    {0, 1, 70, 0x100B},
    {0, 1, 71, 0x108D},
    {0, 1, 72, 0x1007},
    {0, 1, 73, 0x1134},
    {0, 1, 74, 0x10CA},
    {0, 1, 75, 0x1009},
    {0, 1, 76, 0x1005},
    {0, 1, 77, 0x1008},
    {0, 1, 79, 0x10C7},
    {0, 1, 80, 0x10C8},
    {0, 1, 81, 0x100F},
    {0, 1, 83, 0x10D3},
    {0, 1, 84, 0x10D4},
    {0, 1, 85, 0x10D5},
    {0, 1, 86, 0x10D6},
    {0, 1, 87, 0x10D7},
    {0, 1, 88, 0x10D8},
    {0, 1, 89, 0x10D9},
    {0, 1, 90, 0x10DA},
    {0, 1, 91, 0x10DB},
    {0, 1, 92, 0x10DC},
    {0, 1, 93, 0x10DD},
    {0, 1, 94, 0x10DE},
    {0, 1, 95, 0x100A},
    {0, 1, 96, 0x10AE},
    {0, 1, 97, 0x1030},
    {0, 1, 98, 0x10B0},
    {0, 2, 1, 0x1101},
    {0, 2, 3, 0x1006},
    {0, 2, 16, 0x1110},
    {0, 2, 17, 0x1092},
    {0, 2, 19, 0x109B},
    {0, 2, 22, 0x1116},
    {0, 2, 23, 0x1170},
    {0, 2, 30, 0x111E},
    {0, 2, 31, 0x111F},
    {0, 2, 32, 0x1120},
    {0, 2, 33, 0x1121},
    {0, 2, 34, 0x1122},
    {0, 2, 35, 0x1123},
    {0, 2, 36, 0x1124},
    {0, 2, 40, 0x1128},
    {0, 2, 41, 0x1129},
    {0, 2, 44, 0x112C},
    {0, 2, 45, 0x112D},
    {0, 2, 48, 0x1143},
    {0, 2, 49, 0x1148},
    {0, 2, 53, 0x103A},
    {0, 2, 54, 0x1136},
    {0, 2, 57, 0x1139},
    {0, 2, 59, 0x113B},
    {0, 2, 63, 0x113F},
    {0, 2, 65, 0x1141},
    {0, 2, 66, 0x1104},
    {0, 2, 67, 0x103C},
    {0, 2, 69, 0x1145},
    {0, 2, 70, 0x103D},
    {0, 2, 72, 0x103E},
    {0, 2, 73, 0x10CE},
    {0, 2, 74, 0x114A},
    {0, 2, 75, 0x1109},
    {0, 2, 76, 0x1040},
    {0, 2, 79, 0x10CF},
    {0, 2, 80, 0x10D0},
    {0, 2, 83, 0x1253},
    {0, 2, 84, 0x1254},
    {0, 2, 85, 0x1255},
    {0, 2, 86, 0x1256},
    {0, 2, 87, 0x1257},
    {0, 2, 88, 0x1258},
    {0, 2, 89, 0x1259},
    {0, 2, 90, 0x125A},
    {0, 2, 91, 0x125B},
    {0, 2, 92, 0x125C},
    {0, 2, 93, 0x115D},
    {0, 2, 94, 0x114D},
    {0, 2, 95, 0x1144},
    {0, 2, 97, 0x1161},
    {0, 3, 30, 0x119E},
    {0, 3, 31, 0x119F},
    {0, 3, 32, 0x11A0},
    {0, 3, 33, 0x11A1},
    {0, 3, 34, 0x11A2},
    {0, 3, 35, 0x11A3},
    {0, 3, 36, 0x11A4},
    {0, 3, 67, 0x10BC},
    {0, 3, 70, 0x10BD},
    {0, 3, 72, 0x10BE},
    {0, 3, 76, 0x10C0},
    {1, 0, 1, 0x1081},
    {1, 0, 2, 0x1002},
    {1, 0, 3, 0x1003},
    {1, 0, 4, 0x1005},
    {1, 0, 5, 0x1004},
    {1, 0, 6, 0x100E},
    {1, 0, 7, 0x1006},
    {1, 0, 8, 0x1007},
    {1, 0, 9, 0x1008},
    {1, 0, 10, 0x100A},
    {1, 0, 11, 0x100B},
    {1, 0, 12, 0x1009},
    {1, 0, 13, 0x100C},
    {1, 0, 14, 0x100D},
    {1, 0, 15, 0x100F},
    {1, 0, 16, 0x1010},
    {1, 0, 17, 0x1011},
    {1, 0, 18, 0x1012},
    {1, 0, 19, 0x1013},
    {1, 0, 20, 0x1014},
    {1, 0, 21, 0x1015},
    {1, 0, 22, 0x105E},
    {1, 0, 23, 0x1016},
    {1, 0, 24, 0x1017},
    {1, 0, 25, 0x1018},
    {1, 0, 26, 0x1019},
    {1, 0, 27, 0x101B},
    {1, 0, 28, 0x101C},
    {1, 0, 29, 0x101D},
    {1, 0, 30, 0x101E},
    {1, 0, 31, 0x101F},
    {1, 0, 32, 0x1020},
    {1, 0, 33, 0x1021},
    {1, 0, 34, 0x1022},
    {1, 0, 35, 0x1023},
    {1, 0, 36, 0x1025},
    {1, 0, 37, 0x1041},
    {1, 0, 38, 0x1045},
    {1, 0, 39, 0x104A},
    {1, 0, 40, 0x1027},
    {1, 0, 41, 0x1028},
    {1, 0, 42, 0x102A},
    {1, 0, 44, 0x102C},
    {1, 0, 45, 0x102D},
    {1, 0, 46, 0x102E},
    {1, 0, 47, 0x102F},
    {1, 0, 48, 0x1030},
    {1, 0, 49, 0x1031},
    {1, 0, 50, 0x1032},
    {1, 0, 51, 0x1033},
    {1, 0, 52, 0x1034},
    {1, 0, 53, 0x1035},
    {1, 0, 54, 0x1236},
    {1, 0, 57, 0x1039},
    {1, 0, 59, 0x103B},
    {1, 0, 60, 0x1052},
    {1, 0, 61, 0x1248},
    {1, 0, 62, 0x103D},
    {1, 0, 63, 0x103F},
    {1, 0, 64, 0x105D},
    {1, 0, 65, 0x103C},
    {1, 0, 66, 0x1042},
    {1, 0, 67, 0x1043},
    {1, 0, 68, 0x1044},
    {1, 0, 69, 0x103E},
    {1, 0, 70, 0x1046},
    {1, 0, 71, 0x1047},
    {1, 0, 72, 0x1048},
    {1, 0, 73, 0x1049},
    {1, 0, 74, 0x1040},
    {1, 0, 75, 0x104B},
    {1, 0, 76, 0x104C},
    {1, 0, 77, 0x104D},
    {1, 0, 78, 0x104E},
    {1, 0, 79, 0x1050},
    {1, 0, 80, 0x104F},
    {1, 0, 81, 0x102A},
    {1, 0, 82, 0x1244},
    {1, 0, 83, 0x1053},
    {1, 0, 84, 0x1054},
    {1, 0, 85, 0x1055},
    {1, 0, 86, 0x1056},
    {1, 0, 87, 0x1057},
    {1, 0, 88, 0x1058},
    {1, 0, 89, 0x1059},
    {1, 0, 90, 0x105A},
    {1, 0, 91, 0x105B},
    {1, 0, 92, 0x105C},
    {1, 0, 93, 0x124D},
    {1, 0, 94, 0x1243},
    {1, 0, 95, 0x105F},
    {1, 0, 96, 0x1060},
    {1, 0, 97, 0x1061},
    {1, 0, 98, 0x1062},
    {1, 1, 1, 0x1101},
    {1, 1, 2, 0x1082},
    {1, 1, 6, 0x108E},
    {1, 1, 13, 0x108C},
    {1, 1, 14, 0x108D},
    {1, 1, 18, 0x1092},
    {1, 1, 19, 0x1093},
    {1, 1, 20, 0x1094},
    {1, 1, 21, 0x1095},
    {1, 1, 22, 0x10DE},
    {1, 1, 23, 0x1096},
    {1, 1, 24, 0x1097},
    {1, 1, 26, 0x101A},
    {1, 1, 27, 0x109B},
    {1, 1, 28, 0x109C},
    {1, 1, 29, 0x109D},
    {1, 1, 30, 0x109E},
    {1, 1, 31, 0x109F},
    {1, 1, 32, 0x10A0},
    {1, 1, 33, 0x10A1},
    {1, 1, 34, 0x10A2},
    {1, 1, 35, 0x10A3},
    {1, 1, 36, 0x1026},
    {1, 1, 37, 0x10C1},
    {1, 1, 38, 0x10C5},
    {1, 1, 39, 0x10CA},
    {1, 1, 41, 0x1029},
    {1, 1, 44, 0x10AC},
    {1, 1, 45, 0x10AD},
    {1, 1, 46, 0x10AE},
    {1, 1, 48, 0x10B0},
    {1, 1, 49, 0x10B1},
    {1, 1, 51, 0x103A},
    {1, 1, 52, 0x10B4},
    {1, 1, 53, 0x10B5},
    {1, 1, 54, 0x10B6},
    {1, 1, 57, 0x10B9},
    {1, 1, 59, 0x10BB},
    {1, 1, 60, 0x10D2},
    {1, 1, 61, 0x124C},
    {1, 1, 62, 0x10BD},
    {1, 1, 63, 0x10BF},
    {1, 1, 64, 0x10DD},
    {1, 1, 65, 0x10BC},
    {1, 1, 66, 0x10C2},
    {1, 1, 67, 0x10C3},
    {1, 1, 68, 0x10C4},
    {1, 1, 69, 0x10BE},
    {1, 1, 71, 0x10C7},
    {1, 1, 72, 0x10C8},
    {1, 1, 74, 0x10C0},
    {1, 1, 75, 0x10BD},
    {1, 1, 76, 0x10CC},
    {1, 1, 77, 0x10BE},
    {1, 1, 78, 0x10CE},
    {1, 1, 79, 0x10D0},
    {1, 1, 80, 0x10CF},
    {1, 1, 82, 0x1247},
    {1, 1, 83, 0x10D3},
    {1, 1, 84, 0x10D4},
    {1, 1, 85, 0x10D5},
    {1, 1, 86, 0x10D6},
    {1, 1, 87, 0x10D7},
    {1, 1, 88, 0x10D8},
    {1, 1, 89, 0x10D9},
    {1, 1, 90, 0x10DA},
    {1, 1, 91, 0x10DB},
    {1, 1, 92, 0x10DC},
    {1, 1, 93, 0x1242},
    {1, 1, 94, 0x1246},
    {1, 1, 96, 0x102F},
    {1, 1, 97, 0x102C},
    {1, 1, 98, 0x102D},
    {1, 2, 1, 0x1001},
    {1, 2, 4, 0x1104},
    {1, 2, 12, 0x1109},
    {1, 2, 16, 0x1110},
    {1, 2, 19, 0x1113},
    {1, 2, 21, 0x1115},
    {1, 2, 23, 0x1116},
    {1, 2, 24, 0x1170},
    {1, 2, 29, 0x111D},
    {1, 2, 30, 0x111E},
    {1, 2, 31, 0x1024},
    {1, 2, 32, 0x111F},
    {1, 2, 33, 0x1120},
    {1, 2, 34, 0x1121},
    {1, 2, 35, 0x1122},
    {1, 2, 36, 0x1123},
    {1, 2, 37, 0x1141},
    {1, 2, 38, 0x1145},
    {1, 2, 39, 0x114A},
    {1, 2, 40, 0x1124},
    {1, 2, 41, 0x1129},
    {1, 2, 44, 0x112C},
    {1, 2, 45, 0x112D},
    {1, 2, 46, 0x112E},
    {1, 2, 47, 0x112F},
    {1, 2, 52, 0x1134},
    {1, 2, 53, 0x1135},
    {1, 2, 54, 0x1136},
    {1, 2, 57, 0x1139},
    {1, 2, 59, 0x113B},
    {1, 2, 60, 0x1172},
    {1, 2, 61, 0x1249},
    {1, 2, 62, 0x10C2},
    {1, 2, 63, 0x113F},
    {1, 2, 64, 0x115D},
    {1, 2, 65, 0x10BC},
    {1, 2, 66, 0x1142},
    {1, 2, 67, 0x1143},
    {1, 2, 68, 0x1144},
    {1, 2, 69, 0x10C4},
    {1, 2, 70, 0x1146},
    {1, 2, 71, 0x1147},
    {1, 2, 72, 0x1148},
    {1, 2, 74, 0x10C0},
    {1, 2, 76, 0x114C},
    {1, 2, 77, 0x114D},
    {1, 2, 82, 0x124B},
    {1, 2, 83, 0x1253},
    {1, 2, 84, 0x1254},
    {1, 2, 85, 0x1255},
    {1, 2, 86, 0x1256},
    {1, 2, 87, 0x1257},
    {1, 2, 88, 0x1258},
    {1, 2, 89, 0x1259},
    {1, 2, 90, 0x125A},
    {1, 2, 91, 0x125B},
    {1, 2, 92, 0x125C},
    {1, 2, 94, 0x1128},
    {1, 2, 97, 0x1161},
    {1, 3, 30, 0x119E},
    {1, 3, 31, 0x10A4},
    {1, 3, 32, 0x119F},
    {1, 3, 33, 0x11A0},
    {1, 3, 34, 0x11A1},
    {1, 3, 35, 0x11A2},
    {1, 3, 36, 0x11A3},
    {1, 3, 40, 0x11A4},
};

// Gives each test its own record on the heap, already filled with the defaults. A test may change
// it freely, because SetUp builds a new one before the next test.
class InitData : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The globals outlive a test, and one test here sets the rate to 3 and then 4, so both are
        // put back before the record is built. Rate 2 is why the times checked at fixed offsets
        // below carry type 2.
        g_zek_frame_rate = 2;
        g_zek_kbd_id = 1;
        rec = std::make_unique<_ZEK_INIT_DATA>();
        // Makes a byte that init leaves unwritten stand out as 0xA5. On zeroed memory a forgotten
        // default of 0 would pass unnoticed.
        std::memset(rec.get(), 0xA5, sizeof(_ZEK_INIT_DATA));
        // With argument 1 both key tables must be filled, whatever g_zek_kbd_id says: the next
        // tests read the codes of keyboards 0 and 1 from this one record.
        zek_init_data_init(rec.get(), 1);
    }
    std::unique_ptr<_ZEK_INIT_DATA> rec;
};

TEST_F(InitData, EveryAssignedKeyMatchesTheDefaultTable)
{
    // Checks a row in two places: in the record and in the built-in lookup, which takes no record,
    // so the two cannot drift apart. EXPECT lets the loop run on after a mismatch, and the message
    // names the keyboard, layer and key.
    for (const KeyRow &r : key_rows) {
        EXPECT_EQ(zek_init_get_key_data(rec.get(), r.kbd, r.layer, r.key), r.code)
            << "kbd " << r.kbd << " layer " << r.layer << " key " << r.key;
        EXPECT_EQ(zek_init_get_def_keycode(r.kbd, r.layer, r.key), r.code);
    }
}

// Comes at the assignment from the other side: it walks all 2 x 4 x 98 = 784 places and wants
// 0xFFFF wherever key_rows has no row. With the test above, this pins down the content of both key
// tables.
TEST_F(InitData, KeysNotListedHaveNoFunctionAndCountsMatch)
{
    // Indexed by keyboard, then by layer; the eight counts add up to 442. As an example, keyboard
    // 0, layer 3 lists keys 30 to 36 and 67, 70, 72 and 76, which makes 11. Adding or removing a
    // row in key_rows means changing the count here too.
    const int expected[2][4] = {{78, 68, 51, 11}, {94, 73, 59, 8}};
    for (int k = 0; k < 2; ++k)
        for (int l = 0; l < 4; ++l) {
            int assigned = 0;
            // Keys run from 1 to 98, not from 0.
            for (int key = 1; key <= 98; ++key) {
                uint16_t c = zek_init_get_key_data(rec.get(), k, l, key);
                bool listed = false;
                // The OR over all rows makes a place listed twice count once, so a doubled row
                // cannot hide a lost one.
                for (const KeyRow &r : key_rows)
                    listed |= r.kbd == k && r.layer == l && r.key == key;
                if (listed)
                    ++assigned;
                else
                    EXPECT_EQ(c, 0xFFFF) << k << "/" << l << "/" << key;
            }
            EXPECT_EQ(assigned, expected[k][l]);
        }
}

TEST_F(InitData, KeyDataBoundsAndExamples)
{
    // Each of the first five rows breaks one limit: key 0, key 99, keyboard 2, a null record,
    // layer 4. All give 0xFFFF, the same answer as a key with no function, so a caller cannot tell
    // the two apart. The last two are valid, one of them at the highest keyboard and layer.
    struct {
        const _ZEK_INIT_DATA *r;
        uint8_t kbd, layer, key;
        uint16_t want;
    } rows[] = {
        {rec.get(), 0, 0, 0, 0xFFFF},   {rec.get(), 0, 0, 99, 0xFFFF}, {rec.get(), 2, 0, 1, 0xFFFF},
        {nullptr, 0, 0, 83, 0xFFFF},    {rec.get(), 0, 4, 1, 0xFFFF},  {rec.get(), 0, 0, 83, 0x1053},
        {rec.get(), 1, 3, 30, 0x119E},
    };
    for (const auto &r : rows)
        EXPECT_EQ(zek_init_get_key_data(r.r, r.kbd, r.layer, r.key), r.want);
    zek_init_set_key_data(rec.get(), 2, 0, 1, 0x1234); // refused
    zek_init_set_key_data(rec.get(), 0, 0, 99, 0x1234);
    // A null record has to be taken without a crash. Place and code are those of the next call,
    // the one that really stores.
    zek_init_set_key_data(nullptr, 0, 0, 1, 0x1234);
    zek_init_set_key_data(rec.get(), 0, 0, 1, 0x1234);
    EXPECT_EQ(zek_init_get_key_data(rec.get(), 0, 0, 1), 0x1234);
}

TEST_F(InitData, KeyInitWithOneKeyboardChangesOnlyThatTable)
{
    // Overwrites both tables with 0x0042, which is neither a default code nor 0xFFFF. Whatever
    // still reads 0x0042 afterwards was not touched by the init.
    for (int k = 0; k < 2; ++k)
        for (int l = 0; l < 4; ++l)
            for (int key = 1; key <= 98; ++key)
                zek_init_set_key_data(rec.get(), k, l, key, 0x0042);
    g_zek_kbd_id = 1;
    // With argument 0 the table to reset is chosen by g_zek_kbd_id, here 1; table 0 must keep the
    // marker.
    zek_init_key_data_init(rec.get(), 0);
    EXPECT_EQ(zek_init_get_key_data(rec.get(), 0, 0, 83), 0x0042);
    EXPECT_EQ(zek_init_get_key_data(rec.get(), 1, 3, 30), 0x119E);
    // Key 55 has no default on this layer. It must go back to 0xFFFF, so the init has to clear
    // unassigned keys as well as write the assigned ones.
    EXPECT_EQ(zek_init_get_key_data(rec.get(), 1, 0, 55), 0xFFFF);
}

// Pins the byte positions of the stored record. Reading through raw offsets instead of members
// means that a reordered field, a changed type or different padding fails here even when all the
// accessors still agree with each other.
TEST_F(InitData, LayoutOffsetsInTheStoredBytes)
{
    const uint8_t *b = reinterpret_cast<const uint8_t *>(rec.get());
    // ShowStartTime: count -1, type 2; PreRoll 300, PostRoll 120 at type 2.
    int32_t v;
    // Copied out instead of read through a cast pointer, which avoids alignment and aliasing
    // trouble. The value is in the byte order of the machine.
    std::memcpy(&v, b + 0, 4);
    EXPECT_EQ(v, -1);
    // A time takes 8 bytes: a 4-byte count, then the type, then padding. That is why the next two
    // counts lie at 8 and 16.
    EXPECT_EQ(b[4], 2);
    std::memcpy(&v, b + 8, 4);
    EXPECT_EQ(v, 300);
    std::memcpy(&v, b + 16, 4);
    EXPECT_EQ(v, 120);
    EXPECT_EQ(b[34 + 6], 1);           // LivePrvw
    // The logical IDs start at 44 with 4 bytes per slot, so slot 60 lies at 44 + 240 = 284.
    std::memcpy(&v, b + 44 + 4 * 60, 4); // slot 60: VQE1
    EXPECT_EQ(v, 54);
    EXPECT_EQ(b[2294], 1);  // RippleMod
    // The edit-list bytes run from 2294 to 2307, so this is the last of the 14 that
    // DefaultsOfTheSections compares as one block.
    EXPECT_EQ(b[2307], 2);  // PullDown
    EXPECT_EQ(b[2262], 1);  // first GPI reaction time
    // This byte must be a space, not a zero.
    EXPECT_EQ(b[1974], ' ');
    EXPECT_EQ(b[2308 + 10], 1); // PF1 loop
    EXPECT_EQ(b[6553], 2);      // PopupPos
    uint16_t k;
    // The first key code: keyboard 0, layer 0, key 1. Two keyboards of 4 layers with 98 two-byte
    // codes take 1568 bytes, and 6658 + 1568 = 8226, the length the copy test compares.
    std::memcpy(&k, b + 6658, 2);
    EXPECT_EQ(k, 0x1001);
}

TEST_F(InitData, DefaultsOfTheSections)
{
    const _ZEK_INIT_DATA *r = rec.get();
    EXPECT_EQ(zek_init_get_live_prvw(r), 1);
    EXPECT_EQ(zek_init_get_skip_rec(r), 0);
    const uint8_t edl[14] = {1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 2};
    // Compares the section as plain bytes, so the order of the array is the order of the stored
    // fields: the first is at 2294 (ripple mode, 1) and the last at 2307 (pull down, 2).
    EXPECT_EQ(std::memcmp(&r->Edl_Data, edl, 14), 0);
    const uint8_t bkgd[12] = {14, 5, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14};
    EXPECT_EQ(std::memcmp(&r->Mnd_Data.DmMenu.BkgdCol, bkgd, 12), 0);
    const uint8_t chr[25] = {6, 0, 2, 8, 9, 7, 13, 6, 6, 6, 6, 0, 6, 6, 6, 6, 6, 6, 0, 2, 6, 2, 6, 6, 2};
    EXPECT_EQ(std::memcmp(&r->Mnd_Data.DmMenu.CharCol, chr, 25), 0);
    const uint8_t set[5] = {14, 6, 2, 0, 13};
    EXPECT_EQ(std::memcmp(&r->Mnd_Data.SetMenu, set, 5), 0);
    const uint32_t plt[15] = {0xFF1F1F, 0x00E600, 0xE6E61F, 0x0000E6, 0xE600E6, 0x00C8F0, 0xE6E6E6, 0x000000,
                              0x00419B, 0x786400, 0xF05087, 0x006419, 0xEB871E, 0x7B797B, 0x0A3246};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(zek_init_get_plt_rgb(r, i), plt[i]);
    // The eight bytes in front of the background colours, from 6548 to 6555. Index 5 holds 2, the
    // popup position that the layout test reads at 6553.
    const uint8_t dm_menu[8] = {0, 1, 2, 3, 4, 2, 0, 0};
    EXPECT_EQ(std::memcmp(&r->Mnd_Data.DmMenu, dm_menu, 8), 0);
    // Slots 0 to 59 start empty: 78 is the ID that stands for no device, and 0xFFFF stands for no
    // crosspoint.
    for (int n = 0; n < 60; ++n) {
        EXPECT_EQ(zek_init_get_logical_id(r, n), 78);
        EXPECT_EQ(zek_init_get_index_swtchr_xpt(r, n), 0xFFFF);
        EXPECT_EQ(zek_init_get_same_file_list_portnum(r, n), 78);
    }
    // Slots from 60 up get an ID at init. The pairs sit at the ends of runs: 60, 67, 68 and 75
    // give the slot less 6, 76 and 83 the slot less 63, and 84 to 86 the slot less 14. Slots 88
    // and 89 hold 78 and so start without a device.
    struct {
        int slot;
        int32_t id;
    } fixed[] = {{60, 54}, {67, 61}, {68, 62}, {75, 69}, {76, 13}, {83, 20},
                 {84, 70}, {85, 71}, {86, 72}, {87, 77}, {88, 78}, {89, 78}};
    for (const auto &f : fixed)
        EXPECT_EQ(zek_init_get_logical_id(r, f.slot), f.id) << f.slot;
    for (int p = 0; p < 20; ++p) {
        // Left uninitialised on purpose of the check: the getter has to fill in both loop and step
        // itself.
        ZEK_PFK_BUF buf;
        zek_init_get_pfk_data(r, p, &buf);
        EXPECT_EQ(buf.loop, 1);
        EXPECT_EQ(buf.step, 0);
    }
}

TEST_F(InitData, PerTypeRollDefaultsAndRetiming)
{
    // Indexed by frame-rate type 0 to 4. Type 4 differs in both times, type 3 in the post-roll
    // alone, so a lookup that ignores the type fails on one of them.
    const uint32_t pre[5] = {300, 300, 300, 300, 288}, post[5] = {120, 120, 120, 100, 96};
    for (uint8_t t = 0; t < 5; ++t) {
        EXPECT_EQ(zek_init_get_pre_roll_time_default(t), pre[t]);
        EXPECT_EQ(zek_init_get_post_roll_time_default(t), post[t]);
    }
    g_zek_frame_rate = 3;
    // Init takes the type from g_zek_frame_rate at the moment of the call, so the global must be
    // set first. For type 3 that gives pre[3] = 300 and post[3] = 100.
    zek_init_data_init(rec.get(), 1);
    TCDUR d;
    zek_init_get_pre_roll_time(rec.get(), &d);
    EXPECT_EQ(d.tcfield, 300);
    zek_init_get_post_roll_time(rec.get(), &d);
    EXPECT_EQ(d.tcfield, 100);
    TCPOS p;
    zek_init_get_show_start_time(rec.get(), &p);
    EXPECT_EQ(p.tcfield, -1);
    EXPECT_EQ(p.tctype, 3);
    // Re-timing to 24 frames touches only the times.
    zek_init_set_reaction_time(rec.get(), 7);
    TCPOS off{500, 3, {0, 0, 0}};
    zek_init_set_offset_time(rec.get(), &off, 10);
    g_zek_frame_rate = 4;
    // The stored times are reset to the defaults of the new type, not converted: the offset of 500
    // comes back as 0 with type 4, and the pre-roll becomes 288.
    zek_init_time_data_init(rec.get());
    zek_init_get_pre_roll_time(rec.get(), &d);
    EXPECT_EQ(d.tcfield, 288);
    EXPECT_EQ(d.tctype, 4);
    zek_init_get_offset_time(rec.get(), &p, 10);
    EXPECT_EQ(p.tcfield, 0);
    EXPECT_EQ(p.tctype, 4);
    EXPECT_EQ(zek_init_get_reaction_time(rec.get()), 7);
}

// Shows the two directions of lookup: a slot number gives the logical ID stored there, and a
// logical ID is searched for among the slots. Crosspoints are set by ID but land in the slot that
// holds this ID.
TEST_F(InitData, SlotLookups)
{
    _ZEK_INIT_DATA *r = rec.get();
    // The ID comes first and the slot second: ID 73 goes into slot 4, and on the next line ID 5
    // into slot 31.
    zek_init_set_logical_id(r, 73, 4);
    zek_init_set_logical_id(r, 5, 31);
    EXPECT_EQ(zek_init_get_port_number(r, 0), 4);   // R is looked up as R1
    EXPECT_EQ(zek_init_get_port_number(r, 73), 4);
    EXPECT_EQ(zek_init_get_port_number(r, 5), 31);
    EXPECT_EQ(zek_init_get_port_number(r, 54), 255); // fixed slot only
    // Unlike the port lookup above, the index lookup also covers the fixed slots, so ID 54 is
    // found at 60. The two report a miss differently: 255 for a port, -1 for an index.
    EXPECT_EQ(zek_init_get_index_number(r, 54), 60);
    EXPECT_EQ(zek_init_get_index_number(r, 9), -1);
    // ID 5 sits in slot 31, so the value must show up when slot 31 is read by index.
    zek_init_set_swtchr_xpt(r, 0x0102, 5);
    // ID 0 is turned into 73 on writing as well, which is why the value is read back under 73.
    zek_init_set_mixer_xpt(r, 0x0304, 0);
    zek_init_set_swtchr_xpt(r, 0x0506, 9); // no slot: nothing
    EXPECT_EQ(zek_init_get_index_swtchr_xpt(r, 31), 0x0102);
    EXPECT_EQ(zek_init_get_mixer_xpt(r, 73), 0x0304);
    EXPECT_EQ(zek_init_get_swtchr_xpt(r, 9), 0xFFFF);
    EXPECT_EQ(zek_init_get_mixer_xpt(r, 9), 0xFFFF);
    // Here the slot comes first and the ID second. ID 0 is again kept as 73.
    zek_init_set_same_file_list(r, 5, 0);
    EXPECT_EQ(zek_init_get_same_file_list_portnum(r, 5), 73);
    zek_init_set_same_file_list(r, 31, 12);
    // Goes through the slot table: ID 5 leads to slot 31, whose entry was just set to 12. An ID
    // without a slot, such as 9, gives 78.
    EXPECT_EQ(zek_init_get_same_file_list_logid(r, 5), 12);
    EXPECT_EQ(zek_init_get_same_file_list_logid(r, 9), 78);
}

// A slot number outside 0-89 holds no device: its logical ID reads as none,
// never as the recorder, and setting it changes nothing.
TEST_F(InitData, SlotOutsideTheRecordHasNoLogicalId)
{
    _ZEK_INIT_DATA *r = rec.get();
    // Marks both ends of the valid range with IDs other than 78. Slot 89 starts out as 78, so
    // without its own value a bad slot number wrongly clamped to 89 would still look right.
    zek_init_set_logical_id(r, 73, 0);
    zek_init_set_logical_id(r, 89, 89);
    // -1 and 90 lie just outside the range; -1 and 255 are also what the index and port lookups
    // return on a miss, so they can easily be passed on as slot numbers.
    const int slots[] = {-1, 90, 255, 1000};
    for (int n : slots) {
        zek_init_set_logical_id(r, 5, n);
        EXPECT_EQ(zek_init_get_logical_id(r, n), 78) << n;
    }
    // Both end slots still hold their marks and ID 5 is found in no port, so the refused writes
    // did not land in a neighbouring or wrapped slot.
    EXPECT_EQ(zek_init_get_logical_id(r, 0), 73);
    EXPECT_EQ(zek_init_get_logical_id(r, 89), 89);
    EXPECT_EQ(zek_init_get_port_number(r, 5), 255);
}

TEST_F(InitData, ReelNamesGpiAndPalette)
{
    _ZEK_INIT_DATA *r = rec.get();
    // Ten slots own a reel name: 60 to 67 map to 0 to 7, and 84 and 85 to 8 and 9. For a slot
    // outside these groups the index is 255 and, as the check on slot 68 shows, the name pointer
    // is null.
    struct {
        int slot;
        uint8_t idx;
    } idx[] = {{59, 255}, {60, 0}, {67, 7}, {68, 255}, {84, 8}, {85, 9}, {86, 255}};
    for (const auto &i : idx)
        EXPECT_EQ(zek_init_get_xjl_reel_idx(i.slot), i.idx);
    EXPECT_EQ(zek_init_get_xjl_reel(r, 68), nullptr);
    // The getter returns a pointer into the record itself, not a copy, so it is valid just as long
    // as the record is.
    EXPECT_EQ(zek_init_get_xjl_reel(r, 85), r->Dev_Data.XjlReel[9]);
    // A sentinel right behind the six characters of the name. The eight-letter string must be cut
    // to ABCDEF, and neither a seventh letter nor a closing zero may overwrite 0x7E.
    r->Dev_Data.XjlReel[0][6] = 0x7E;
    zek_init_set_xjl_reel(r, 60, "ABCDEFGH");
    EXPECT_EQ(std::memcmp(r->Dev_Data.XjlReel[0], "ABCDEF\x7E", 7), 0);
    // Port names are cut to 8 characters, so the comparison covers PORTNAME and must not rely on a
    // terminator.
    zek_init_set_gpi_port_name(r, 3, "PORTNAME-LONG");
    EXPECT_EQ(std::memcmp(zek_init_get_gpi_port_name(r, 3), "PORTNAME", 8), 0);
    // The palette has entries 0 to 14. Reading entry 15 from the record gives 0, while the default
    // lookup on the next line answers 20 with the colour of the last entry.
    EXPECT_EQ(zek_init_get_plt_rgb(r, 15), 0u);
    EXPECT_EQ(zek_init_get_def_plt_col(20), 0x0A3246u);
    // Entry 15 must be refused; reading entry 14 afterwards shows that its neighbour was not hit.
    zek_init_set_plt_rgb(r, 15, 0x123456);
    EXPECT_EQ(zek_init_get_plt_rgb(r, 14), 0x0A3246u);
}

TEST_F(InitData, CopyIsIdenticalInEveryByte)
{
    auto other = std::make_unique<_ZEK_INIT_DATA>();
    // Starts from zeros, so a byte the copy leaves out stays 0 and differs from the pattern.
    std::memset(other.get(), 0, sizeof(_ZEK_INIT_DATA));
    uint8_t *b = reinterpret_cast<uint8_t *>(rec.get());
    // Multiplying by 7 gives neighbouring bytes different values and repeats after 256 bytes, so
    // shifted or skipped stretches show up. The pattern also covers padding, which a copy made
    // member by member could miss.
    for (size_t i = 0; i < sizeof(_ZEK_INIT_DATA); ++i)
        b[i] = static_cast<uint8_t>(i * 7);
    zek_init_cpy_init_data(other.get(), rec.get());
    EXPECT_EQ(std::memcmp(other.get(), rec.get(), 8226), 0);
}

TEST_F(InitData, ByteAccessorsStoreTheLowByte)
{
    // The setter takes an int and keeps the low 8 bits: 0x104 is stored as 4. The member is read
    // directly as well, since a setter and getter sharing the same wrong field would still agree.
    zek_init_set_edl_pull_down(rec.get(), 0x104);
    EXPECT_EQ(zek_init_get_edl_pull_down(rec.get()), 4);
    EXPECT_EQ(rec->Edl_Data.PullDown, 4);
    zek_init_set_func_yellow_char_col(rec.get(), 9);
    EXPECT_EQ(rec->Mnd_Data.DmMenu.CharCol.FuncYellowCol, 9);
    zek_init_set_set_char4_col(rec.get(), 3);
    EXPECT_EQ(rec->Mnd_Data.SetMenu.Char4Col, 3);
    // The user bits are no byte field: all 32 bits must come back.
    zek_init_set_user_bit(rec.get(), 0x12345678);
    EXPECT_EQ(zek_init_get_user_bit(rec.get()), 0x12345678u);
}

// Every byte accessor against the offset of its field in the stored record.
struct ByteAccessorRow {
    // Printed through SCOPED_TRACE, so a failure inside the shared loop tells which accessor it
    // belongs to.
    const char *name;
    // Setter and getter have to match these pointer types exactly, or the table does not compile.
    void (*set)(_ZEK_INIT_DATA *, int);
    uint8_t (*get)(const _ZEK_INIT_DATA *);
    size_t offset;
};
// Builds a row from one name, so the text and both functions cannot be mixed up. ROW(skip_rec, 35)
// becomes the string skip_rec, zek_init_set_skip_rec, zek_init_get_skip_rec and 35.
#define ROW(name, offset) {#name, zek_init_set_##name, zek_init_get_##name, offset}
// The 80 rows form four unbroken runs of offsets: 24 to 29, 34 to 43, 2294 to 2307 and 6548 to
// 6597. A new byte field needs a row here with its offset written out by hand, not taken from
// offsetof, so that the stored layout stays the reference.
const ByteAccessorRow byte_accessor_rows[] = {
    ROW(reaction_time, 24), ROW(frame_ctrl_mode, 25), ROW(decision_base, 26), ROW(field_editing, 27),
    ROW(cf_learn, 28), ROW(edit_point_data, 29),
    ROW(fly_edit, 34), ROW(skip_rec, 35), ROW(cont_rec, 36), ROW(bkgd_rec, 37), ROW(butt_edit, 38),
    ROW(nonstop_rec, 39), ROW(live_prvw, 40), ROW(a_roll_release_mode, 41), ROW(vtr_release, 42),
    ROW(pre_cueup_mod, 43),
    ROW(edl_ripple_mod, 2294), ROW(edl_auto_cleanup, 2295), ROW(edl_auto_renumber, 2296),
    ROW(edl_disp_rec_edt, 2297), ROW(edl_str_new_edt_by_fs, 2298), ROW(edl_new_edt_str_pos, 2299),
    ROW(edl_scroll_follow_edt, 2300), ROW(edl_direct_set_reel, 2301), ROW(edl_qck_edt_mod, 2302),
    ROW(edl_master_sub_src_str, 2303), ROW(edl_last_page_str_mod, 2304), ROW(edl_auto_time_track, 2305),
    ROW(edl_file_name_disp_scrl, 2306), ROW(edl_pull_down, 2307),
    ROW(edit_area_pos, 6548), ROW(src_area_pos, 6549), ROW(dlg_area_pos, 6550), ROW(scrl_area_pos, 6551),
    ROW(func_area_pos, 6552), ROW(popup_pos, 6553), ROW(src_layout, 6554), ROW(src_col, 6555),
    ROW(edit_bkgd_col, 6556), ROW(popup_bkgd_col, 6557), ROW(src_id_bkgd_col, 6558),
    ROW(src_pos_bkgd_col, 6559), ROW(src_stat_bkgd_col, 6560), ROW(src_tc_bkgd_col, 6561),
    ROW(src_name_bkgd_col, 6562), ROW(src_fcm_bkgd_col, 6563), ROW(dlg_bkgd_col, 6564),
    ROW(scrl_bkgd_col, 6565), ROW(scrl_cur_bkgd_col, 6566), ROW(func_bkgd_col, 6567),
    ROW(edit_char_col, 6568), ROW(edit_edm_char_col, 6569), ROW(edit_err_gph_char_col, 6570),
    ROW(edit_asrc_gph_char_col, 6571), ROW(edit_bsrc_gph_char_col, 6572), ROW(popup_char_col, 6573),
    ROW(popup_gray_out_char_col, 6574), ROW(src_title_char_col, 6575), ROW(src_id_char_col, 6576),
    ROW(src_pos_char_col, 6577), ROW(src_stat_char_col, 6578), ROW(src_rec_stat_char_col, 6579),
    ROW(src_tc_char_col, 6580), ROW(src_name_char_col, 6581), ROW(src_fcm_char_col, 6582),
    ROW(src_run_time_char_col, 6583), ROW(src_aud_mon_char_col, 6584), ROW(dlg_char_col, 6585),
    ROW(dlg_red_char_col, 6586), ROW(dlg_err_char_col, 6587), ROW(scrl_char_col, 6588),
    ROW(scrl_cur_edit_char_col, 6589), ROW(scrl_cur_char_col, 6590), ROW(func_char_col, 6591),
    ROW(func_yellow_char_col, 6592),
    ROW(set_bkgd_col, 6593), ROW(set_char1_col, 6594), ROW(set_char2_col, 6595), ROW(set_char3_col, 6596),
    ROW(set_char4_col, 6597),
};
#undef ROW

TEST_F(InitData, EveryByteAccessorUsesItsOffset)
{
// Turns each name in the accessor list into +1, so the expression below adds up to the length of
// the list at compile time.
#define COUNT_ONE(name) +1
    constexpr size_t accessors = 0 ZEK_INIT_BYTE_ACCESSORS(COUNT_ONE);
#undef COUNT_ONE
    // Catches an accessor added to the list without a row in the table, which the loop below would
    // otherwise skip in silence.
    ASSERT_EQ(std::size(byte_accessor_rows), accessors);
    uint8_t *b = reinterpret_cast<uint8_t *>(rec.get());
    for (const ByteAccessorRow &r : byte_accessor_rows) {
        SCOPED_TRACE(r.name);
        // Cleared again for each row, so that the byte left by the previous setter does not count
        // as a stray write.
        std::memset(rec.get(), 0, sizeof(_ZEK_INIT_DATA));
        // 0x1C3 must be stored as 0xC3. A setter that wrote more than one byte would leave the
        // extra 1 in the next byte, where the scan finds it.
        r.set(rec.get(), 0x1C3); // the low byte only
        // Scans the whole record, not just the target. ASSERT stops at the first wrong byte, which
        // keeps one bad accessor from printing thousands of failures.
        for (size_t i = 0; i < sizeof(_ZEK_INIT_DATA); ++i)
            ASSERT_EQ(b[i], i == r.offset ? 0xC3 : 0) << i;
        EXPECT_EQ(r.get(rec.get()), 0xC3);
        // Changes the byte behind the setter's back, so the getter is shown to read this offset by
        // itself.
        b[r.offset] = 0x5A;
        EXPECT_EQ(r.get(rec.get()), 0x5A);
    }
}

} // namespace
