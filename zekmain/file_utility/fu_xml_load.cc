// Loader of the XML settings files: the element table, the state machine
// over element paths and the storing of leaf values into the records.
#include <cstdlib>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/file_utility/fu_InitAuxSetup.h"
#include "zekmain/file_utility/fu_cnv.h"
#include "zekmain/file_utility/fu_xml_parse.h"
#include "zekmain/file_utility/key_InitKeyFunc.h"

int g_init_xjlReel = 0;

const FU_NAME_EVENT name2event[FU_NAME_EVENT_ROWS] = {
    {"EditingControl", 14, 0},
    {"FileInfo", 8, 2},
    {"TimeCreation", 12, 4},
    {"ControlSystem", 13, 6},
    {"ModelName", 9, 8},
    {"VersionInfo", 11, 10},
    {"EnvironmentVariable", 19, 12},
    {"InitialCondition", 16, 14},
    {"TimeCodeFrameRate", 17, 16},
    {"ShowStartTime", 13, 18},
    {"PreRollTime", 11, 20},
    {"PostRollTime", 12, 22},
    {"ReactionTime", 12, 24},
    {"FrameControlMode", 16, 26},
    {"DecisionBase", 12, 28},
    {"EditPoint", 9, 30},
    {"UsersBit", 8, 32},
    {"FieldEditing", 12, 34},
    {"RecorderOutInRec", 16, 36},
    {"ButtEdit", 8, 38},
    {"SkipRec", 7, 40},
    {"ContinuousRec", 13, 42},
    {"LivePreview", 11, 44},
    {"ArollRelease", 12, 46},
    {"QuickPreview", 12, 48},
    {"BackgroundRec", 13, 50},
    {"VtrRelease", 10, 52},
    {"PreCueup", 8, 54},
    {"NonStopExecute", 14, 56},
    {"Ripple", 6, 58},
    {"AutoCleanUp", 11, 60},
    {"AutoRenumber", 12, 62},
    {"DisplayRecordedEdit", 19, 64},
    {"StoreNewEditByFS", 16, 66},
    {"NewEditStore", 12, 68},
    {"ScrollFollowEdit", 16, 70},
    {"DirectSetReel", 13, 72},
    {"QuickEditMode", 13, 74},
    {"LastPageStore", 13, 76},
    {"PulldownPhase", 13, 407},
    {"MultiSplitTransfer", 18, 78},
    {"DeviceAssignment", 16, 80},
    {"record", 6, 82},
    {"DeviceID", 8, 84},
    {"LogicalID", 9, 86},
    {"VideoXpt", 8, 88},
    {"AudioXpt", 8, 90},
    {"InputDelay", 10, 92},
    {"OutputDelay", 11, 94},
    {"OffsetTime", 10, 96},
    {"SameList", 8, 393},
    {"AliasReelName", 13, 397},
    {"GpiPortSetting", 14, 98},
    {"PortID", 6, 100},
    {"PortName", 8, 102},
    {"VtrSetting", 10, 104},
    {"SyncTime", 8, 106},
    {"SyncGrade", 9, 108},
    {"TimeCodeSource", 14, 110},
    {"LogicalSourceSetting", 20, 112},
    {"ReelName", 8, 114},
    {"SourceDisplay", 13, 116},
    {"DmcRangeRev", 11, 399},
    {"DmcRangeFwd", 11, 401},
    {"DmcRangeSlow", 12, 403},
    {"DmcRangeScan", 12, 405},
    {"KeyboardSetting", 15, 118},
    {"DialClick", 9, 120},
    {"DialDirect", 10, 122},
    {"JogResponse", 11, 124},
    {"ShuttleRange", 12, 126},
    {"VariableRange", 13, 128},
    {"MarkBeep", 8, 130},
    {"CompletionBeep", 14, 132},
    {"ErrorBeep", 9, 134},
    {"AudioKeyAssignment", 18, 136},
    {"FunctionKey", 11, 138},
    {"AudioBitMap", 11, 140},
    {"SwictherControl", 15, 142},
    {"ControlMode", 11, 144},
    {"Monitoring", 10, 146},
    {"CueupXpt", 8, 148},
    {"UsedRegion", 10, 150},
    {"UsedPvwBus", 10, 152},
    {"MixerControl", 12, 154},
    {"InitialPanelReg", 15, 156},
    {"SuperimposeControl", 18, 158},
    {"DisplayType", 11, 160},
    {"VerticalPosition", 16, 162},
    {"HorizontalPosition", 18, 164},
    {"DisplayInfo", 11, 166},
    {"DisplayLayout", 13, 168},
    {"ColorType", 9, 170},
    {"EditDecision", 12, 172},
    {"DisplaySetting", 14, 176},
    {"PopLine", 7, 178},
    {"DispLine", 8, 180},
    {"KeyFunctionAssignment", 21, 182},
    {"KeyName", 7, 184},
    {"ProgramFunctionKey", 18, 188},
    {"KeyID", 5, 190},
    {"FunctionStream", 14, 192},
    {"FunctionName", 12, 194},
    {"TimeCodeJump", 12, 196},
    {"MasterSubStore", 14, 198},
    {"MasterSub", 9, 200},
    {"ActiveRegion", 12, 202},
    {"AutoEffectData", 14, 204},
    {"StartUp", 7, 206},
    {"CharacterType", 13, 208},
    {"CutInDisplay", 12, 210},
    {"TimecodeDisplay", 15, 212},
    {"RecorderEEDelay", 15, 214},
    {"KeyLabel", 8, 216},
    {"Loop", 4, 218},
    {"FunctionID", 10, 220},
    {"VtrConstant", 11, 222},
    {"Block1", 6, 224},
    {"Block2", 6, 226},
    {"AudioPreset", 11, 228},
    {"CustomVtrConstant", 17, 230},
    {"DataID", 6, 232},
    {"CFLearn", 7, 234},
    {"DedicatedNormal", 15, 244},
    {"DedicatedShift", 14, 246},
    {"DedicatedControl", 16, 248},
    {"DedicatedSftCtl", 15, 250},
    {"QwertyNormal", 12, 252},
    {"QwertyShift", 11, 254},
    {"QwertyControl", 13, 256},
    {"QwertySftCtl", 12, 258},
    {"KeyCode", 7, 260},
    {"PortTimeCodeSource", 18, 262},
    {"PortTimeCodeJump", 16, 264},
    {"FlyEdit", 7, 266},
    {"SnapshotXfer", 12, 268},
    {"AutoTimeTrackKF", 15, 270},
    {"FileNameDispOnScroll", 20, 395},
    {"AutoVProcData", 13, 272},
    {"VqeControl", 10, 276},
    {"SelectR1", 8, 278},
    {"SelectCut", 9, 409},
    {"DisplayColorPalette", 19, 280},
    {"ColorPalette", 12, 284},
    {"ColorValue", 10, 286},
    {"DisplayColorEditMenu", 20, 288},
    {"BkgdColorEdit", 13, 290},
    {"BkgdColorPopup", 14, 292},
    {"BkgdColorSrcId", 14, 294},
    {"BkgdColorSrcPos", 15, 296},
    {"BkgdColorSrcStat", 16, 298},
    {"BkgdColorSrcTc", 14, 300},
    {"BkgdColorSrcName", 16, 302},
    {"BkgdColorSrcFcm", 15, 304},
    {"BkgdColorDlg", 12, 306},
    {"BkgdColorScrl", 13, 308},
    {"BkgdColorScrlCursor", 19, 310},
    {"BkgdColorFunc", 13, 312},
    {"CharColorEdit", 13, 314},
    {"CharColorEditEdmode", 19, 316},
    {"CharColorEditErrorGraph", 23, 318},
    {"CharColorEditASrcGraph", 22, 320},
    {"CharColorEditBSrcGraph", 22, 322},
    {"CharColorPopup", 14, 324},
    {"CharColorPopupGrayOut", 21, 326},
    {"CharColorSrcTitle", 17, 328},
    {"CharColorSrcPos", 15, 332},
    {"CharColorSrcStat", 16, 334},
    {"CharColorSrcRecStat", 19, 336},
    {"CharColorSrcId", 14, 330},
    {"CharColorSrcTc", 14, 338},
    {"CharColorSrcName", 16, 340},
    {"CharColorSrcFcm", 15, 342},
    {"CharColorSrcRunTime", 19, 344},
    {"CharColorSrcAudioMon", 20, 346},
    {"CharColorDlg", 12, 348},
    {"CharColorDlgRed", 15, 350},
    {"CharColorDlgError", 17, 352},
    {"CharColorScrl", 13, 354},
    {"CharColorScrlCurEdit", 20, 356},
    {"CharColorScrlCursor", 19, 358},
    {"CharColorFunc", 13, 360},
    {"CharColorFuncYellow", 19, 362},
    {"DisplayColorSettingMenu", 23, 364},
    {"BkgdColor", 9, 366},
    {"CharColor1", 10, 368},
    {"CharColor2", 10, 370},
    {"CharColor3", 10, 372},
    {"CharColor4", 10, 374},
    {"DisplayLayout", 13, 168},
    {"PositionEdit", 12, 376},
    {"PositionSrc", 11, 378},
    {"PositionDlg", 11, 380},
    {"PositionScrl", 12, 382},
    {"PositionFunc", 12, 384},
    {"PositionPopup", 13, 386},
    {"SrcDataLayout", 13, 388},
    {"SourceColor", 11, 390},
};

const FU_STATE_ROW fu_stateTable[FU_STATE_MAX] = {
    {-1, 0, 1, 0, 1},  // (before the root)
    {-1, 1, 1, 0, 0},  // after the root
    {1, 1, 1, 1, 4},  // EditingControl
    {3, 2, 1, 5, 1},  // FileInfo
    {5, 3, 1, 0, 0},  // TimeCreation
    {7, 2, 1, 6, 2},  // ControlSystem
    {9, 5, 1, 0, 0},  // ModelName
    {11, 5, 1, 0, 0},  // VersionInfo
    {13, 2, 1, 8, 20},  // EnvironmentVariable
    {15, 8, 1, 28, 38},  // InitialCondition
    {17, 9, 1, 0, 0},  // TimeCodeFrameRate
    {19, 9, 1, 0, 0},  // ShowStartTime
    {21, 9, 1, 0, 0},  // PreRollTime
    {23, 9, 1, 0, 0},  // PostRollTime
    {25, 9, 1, 0, 0},  // ReactionTime
    {27, 9, 1, 0, 0},  // FrameControlMode
    {29, 9, 1, 0, 0},  // DecisionBase
    {31, 9, 1, 0, 0},  // EditPoint
    {33, 9, 1, 0, 0},  // UsersBit
    {35, 9, 1, 0, 0},  // FieldEditing
    {235, 9, 1, 0, 0},  // CFLearn
    {37, 9, 1, 0, 0},  // RecorderOutInRec
    {39, 9, 1, 0, 0},  // ButtEdit
    {41, 9, 1, 0, 0},  // SkipRec
    {267, 9, 1, 0, 0},  // FlyEdit
    {43, 9, 1, 0, 0},  // ContinuousRec
    {45, 9, 1, 0, 0},  // LivePreview
    {47, 9, 1, 0, 0},  // ArollRelease
    {49, 9, 1, 0, 0},  // QuickPreview
    {51, 9, 1, 0, 0},  // BackgroundRec
    {53, 9, 1, 0, 0},  // VtrRelease
    {55, 9, 1, 0, 0},  // PreCueup
    {57, 9, 1, 0, 0},  // NonStopExecute
    {59, 9, 1, 0, 0},  // Ripple
    {61, 9, 1, 0, 0},  // AutoCleanUp
    {63, 9, 1, 0, 0},  // AutoRenumber
    {65, 9, 1, 0, 0},  // DisplayRecordedEdit
    {67, 9, 1, 0, 0},  // StoreNewEditByFS
    {69, 9, 1, 0, 0},  // NewEditStore
    {71, 9, 1, 0, 0},  // ScrollFollowEdit
    {73, 9, 1, 0, 0},  // DirectSetReel
    {75, 9, 1, 0, 0},  // QuickEditMode
    {77, 9, 1, 0, 0},  // LastPageStore
    {199, 9, 1, 0, 0},  // MasterSubStore
    {271, 9, 1, 0, 0},  // AutoTimeTrackKF
    {408, 9, 1, 0, 0},  // PulldownPhase
    {396, 9, 1, 0, 0},  // FileNameDispOnScroll
    {79, 9, 1, 0, 0},  // MultiSplitTransfer
    {81, 8, 1, 66, 1},  // DeviceAssignment
    {83, 48, 1, 67, 9},  // record
    {85, 49, 1, 0, 0},  // DeviceID
    {87, 49, 1, 0, 0},  // LogicalID
    {89, 49, 1, 0, 0},  // VideoXpt
    {91, 49, 1, 0, 0},  // AudioXpt
    {93, 49, 1, 0, 0},  // InputDelay
    {95, 49, 1, 0, 0},  // OutputDelay
    {97, 49, 1, 0, 0},  // OffsetTime
    {394, 49, 1, 0, 0},  // SameList
    {398, 49, 1, 0, 0},  // AliasReelName
    {99, 8, 1, 76, 1},  // GpiPortSetting
    {83, 59, 0, 77, 3},  // record
    {101, 60, 1, 0, 0},  // PortID
    {103, 60, 1, 0, 0},  // PortName
    {25, 60, 1, 0, 0},  // ReactionTime
    {105, 8, 0, 80, 1},  // VtrSetting
    {83, 64, 0, 81, 8},  // record
    {85, 65, 1, 0, 0},  // DeviceID
    {107, 65, 1, 0, 0},  // SyncTime
    {109, 65, 1, 0, 0},  // SyncGrade
    {111, 65, 1, 0, 0},  // TimeCodeSource
    {263, 65, 1, 0, 0},  // PortTimeCodeSource
    {197, 65, 1, 0, 0},  // TimeCodeJump
    {265, 65, 1, 0, 0},  // PortTimeCodeJump
    {201, 65, 1, 0, 0},  // MasterSub
    {113, 8, 0, 89, 1},  // LogicalSourceSetting
    {83, 74, 0, 90, 7},  // record
    {87, 75, 1, 0, 0},  // LogicalID
    {117, 75, 1, 0, 0},  // SourceDisplay
    {400, 75, 1, 0, 0},  // DmcRangeRev
    {402, 75, 1, 0, 0},  // DmcRangeFwd
    {404, 75, 1, 0, 0},  // DmcRangeSlow
    {406, 75, 1, 0, 0},  // DmcRangeScan
    {183, 8, 0, 97, 8},  // KeyFunctionAssignment
    {245, 82, 0, 105, 1},  // DedicatedNormal
    {83, 83, 0, 106, 2},  // record
    {261, 84, 1, 0, 0},  // KeyCode
    {195, 84, 1, 0, 0},  // FunctionName
    {247, 82, 0, 108, 1},  // DedicatedShift
    {83, 87, 0, 109, 2},  // record
    {261, 88, 1, 0, 0},  // KeyCode
    {195, 88, 1, 0, 0},  // FunctionName
    {249, 82, 0, 111, 1},  // DedicatedControl
    {83, 91, 0, 112, 2},  // record
    {261, 92, 1, 0, 0},  // KeyCode
    {195, 92, 1, 0, 0},  // FunctionName
    {251, 82, 0, 114, 1},  // DedicatedSftCtl
    {83, 95, 0, 115, 2},  // record
    {261, 96, 1, 0, 0},  // KeyCode
    {195, 96, 1, 0, 0},  // FunctionName
    {253, 82, 0, 117, 1},  // QwertyNormal
    {83, 99, 0, 118, 2},  // record
    {261, 100, 1, 0, 0},  // KeyCode
    {195, 100, 1, 0, 0},  // FunctionName
    {255, 82, 0, 120, 1},  // QwertyShift
    {83, 103, 0, 121, 2},  // record
    {261, 104, 1, 0, 0},  // KeyCode
    {195, 104, 1, 0, 0},  // FunctionName
    {257, 82, 0, 123, 1},  // QwertyControl
    {83, 107, 0, 124, 2},  // record
    {261, 108, 1, 0, 0},  // KeyCode
    {195, 108, 1, 0, 0},  // FunctionName
    {259, 82, 0, 126, 1},  // QwertySftCtl
    {83, 111, 0, 127, 2},  // record
    {261, 112, 1, 0, 0},  // KeyCode
    {195, 112, 1, 0, 0},  // FunctionName
    {189, 8, 0, 129, 1},  // ProgramFunctionKey
    {83, 115, 0, 130, 4},  // record
    {191, 116, 1, 0, 0},  // KeyID
    {217, 116, 1, 0, 0},  // KeyLabel
    {219, 116, 1, 0, 0},  // Loop
    {193, 116, 0, 134, 1},  // FunctionStream
    {83, 120, 0, 135, 2},  // record
    {221, 121, 1, 0, 0},  // FunctionID
    {195, 121, 1, 0, 0},  // FunctionName
    {177, 8, 0, 137, 2},  // DisplaySetting
    {179, 124, 1, 0, 0},  // PopLine
    {181, 124, 1, 0, 0},  // DispLine
    {119, 8, 0, 139, 10},  // KeyboardSetting
    {121, 127, 1, 0, 0},  // DialClick
    {123, 127, 1, 0, 0},  // DialDirect
    {125, 127, 1, 0, 0},  // JogResponse
    {127, 127, 1, 0, 0},  // ShuttleRange
    {129, 127, 1, 0, 0},  // VariableRange
    {131, 127, 1, 0, 0},  // MarkBeep
    {133, 127, 1, 0, 0},  // CompletionBeep
    {135, 127, 1, 0, 0},  // ErrorBeep
    {137, 8, 0, 149, 1},  // AudioKeyAssignment
    {83, 136, 0, 150, 2},  // record
    {139, 137, 1, 0, 0},  // FunctionKey
    {141, 137, 1, 0, 0},  // AudioBitMap
    {143, 8, 0, 152, 9},  // SwictherControl
    {145, 140, 1, 0, 0},  // ControlMode
    {147, 140, 1, 0, 0},  // Monitoring
    {149, 140, 1, 0, 0},  // CueupXpt
    {151, 140, 1, 0, 0},  // UsedRegion
    {153, 140, 1, 0, 0},  // UsedPvwBus
    {203, 140, 1, 0, 0},  // ActiveRegion
    {269, 140, 1, 0, 0},  // SnapshotXfer
    {273, 140, 1, 0, 0},  // AutoVProcData
    {205, 140, 1, 0, 0},  // AutoEffectData
    {155, 8, 0, 161, 4},  // MixerControl
    {145, 150, 1, 0, 0},  // ControlMode
    {147, 150, 1, 0, 0},  // Monitoring
    {149, 150, 1, 0, 0},  // CueupXpt
    {157, 150, 1, 0, 0},  // InitialPanelReg
    {159, 8, 0, 165, 7},  // SuperimposeControl
    {207, 155, 1, 0, 0},  // StartUp
    {209, 155, 1, 0, 0},  // CharacterType
    {163, 155, 1, 0, 0},  // VerticalPosition
    {165, 155, 1, 0, 0},  // HorizontalPosition
    {211, 155, 1, 0, 0},  // CutInDisplay
    {213, 155, 1, 0, 0},  // TimecodeDisplay
    {215, 155, 1, 0, 0},  // RecorderEEDelay
    {173, 2, 1, 0, 0},  // EditDecision
    {115, 75, 1, 0, 0},  // ReelName
    {223, 8, 0, 172, 1},  // VtrConstant
    {83, 165, 0, 173, 4},  // record
    {85, 166, 1, 0, 0},  // DeviceID
    {225, 166, 1, 0, 0},  // Block1
    {227, 166, 1, 0, 0},  // Block2
    {229, 166, 1, 0, 0},  // AudioPreset
    {231, 8, 0, 177, 1},  // CustomVtrConstant
    {83, 171, 0, 178, 4},  // record
    {233, 172, 1, 0, 0},  // DataID
    {225, 172, 1, 0, 0},  // Block1
    {227, 172, 1, 0, 0},  // Block2
    {229, 172, 1, 0, 0},  // AudioPreset
    {277, 8, 0, 182, 1},  // VqeControl
    {145, 177, 1, 0, 0},  // ControlMode
    {279, 127, 1, 0, 0},  // SelectR1
    {410, 127, 1, 0, 0},  // SelectCut
    {281, 8, 1, 183, 1},  // DisplayColorPalette
    {83, 181, 1, 184, 2},  // record
    {285, 182, 1, 0, 0},  // ColorPalette
    {287, 182, 1, 0, 0},  // ColorValue
    {289, 8, 2, 186, 37},  // DisplayColorEditMenu
    {291, 185, 1, 0, 0},  // BkgdColorEdit
    {293, 185, 1, 0, 0},  // BkgdColorPopup
    {295, 185, 1, 0, 0},  // BkgdColorSrcId
    {297, 185, 1, 0, 0},  // BkgdColorSrcPos
    {299, 185, 1, 0, 0},  // BkgdColorSrcStat
    {301, 185, 1, 0, 0},  // BkgdColorSrcTc
    {303, 185, 1, 0, 0},  // BkgdColorSrcName
    {305, 185, 1, 0, 0},  // BkgdColorSrcFcm
    {307, 185, 1, 0, 0},  // BkgdColorDlg
    {309, 185, 1, 0, 0},  // BkgdColorScrl
    {311, 185, 1, 0, 0},  // BkgdColorScrlCursor
    {313, 185, 1, 0, 0},  // BkgdColorFunc
    {315, 185, 1, 0, 0},  // CharColorEdit
    {317, 185, 1, 0, 0},  // CharColorEditEdmode
    {319, 185, 1, 0, 0},  // CharColorEditErrorGraph
    {321, 185, 1, 0, 0},  // CharColorEditASrcGraph
    {323, 185, 1, 0, 0},  // CharColorEditBSrcGraph
    {325, 185, 1, 0, 0},  // CharColorPopup
    {327, 185, 1, 0, 0},  // CharColorPopupGrayOut
    {329, 185, 1, 0, 0},  // CharColorSrcTitle
    {331, 185, 1, 0, 0},  // CharColorSrcId
    {333, 185, 1, 0, 0},  // CharColorSrcPos
    {335, 185, 1, 0, 0},  // CharColorSrcStat
    {337, 185, 1, 0, 0},  // CharColorSrcRecStat
    {339, 185, 1, 0, 0},  // CharColorSrcTc
    {341, 185, 1, 0, 0},  // CharColorSrcName
    {343, 185, 1, 0, 0},  // CharColorSrcFcm
    {345, 185, 1, 0, 0},  // CharColorSrcRunTime
    {347, 185, 1, 0, 0},  // CharColorSrcAudioMon
    {349, 185, 1, 0, 0},  // CharColorDlg
    {351, 185, 1, 0, 0},  // CharColorDlgRed
    {353, 185, 1, 0, 0},  // CharColorDlgError
    {355, 185, 1, 0, 0},  // CharColorScrl
    {357, 185, 1, 0, 0},  // CharColorScrlCurEdit
    {359, 185, 1, 0, 0},  // CharColorScrlCursor
    {361, 185, 1, 0, 0},  // CharColorFunc
    {363, 185, 1, 0, 0},  // CharColorFuncYellow
    {365, 8, 1, 223, 5},  // DisplayColorSettingMenu
    {367, 223, 1, 0, 0},  // BkgdColor
    {369, 223, 1, 0, 0},  // CharColor1
    {371, 223, 1, 0, 0},  // CharColor2
    {373, 223, 1, 0, 0},  // CharColor3
    {375, 223, 1, 0, 0},  // CharColor4
    {169, 8, 1, 228, 8},  // DisplayLayout
    {377, 229, 1, 0, 0},  // PositionEdit
    {379, 229, 1, 0, 0},  // PositionSrc
    {381, 229, 1, 0, 0},  // PositionDlg
    {383, 229, 1, 0, 0},  // PositionScrl
    {385, 229, 1, 0, 0},  // PositionFunc
    {387, 229, 1, 0, 0},  // PositionPopup
    {389, 229, 1, 0, 0},  // SrcDataLayout
    {391, 229, 1, 0, 0},  // SourceColor
};

const FU_EVENT_STATE fu_childTable[FU_CHILD_ROWS] = {
    {0, 2},  // EditingControl
    {2, 3},  // FileInfo
    {6, 5},  // ControlSystem
    {12, 8},  // EnvironmentVariable
    {172, 163},  // EditDecision
    {4, 4},  // TimeCreation
    {8, 6},  // ModelName
    {10, 7},  // VersionInfo
    {14, 9},  // InitialCondition
    {80, 48},  // DeviceAssignment
    {98, 59},  // GpiPortSetting
    {104, 64},  // VtrSetting
    {112, 74},  // LogicalSourceSetting
    {182, 82},  // KeyFunctionAssignment
    {188, 115},  // ProgramFunctionKey
    {176, 124},  // DisplaySetting
    {118, 127},  // KeyboardSetting
    {136, 136},  // AudioKeyAssignment
    {142, 140},  // SwictherControl
    {154, 150},  // MixerControl
    {158, 155},  // SuperimposeControl
    {222, 165},  // VtrConstant
    {230, 171},  // CustomVtrConstant
    {276, 177},  // VqeControl
    {280, 181},  // DisplayColorPalette
    {288, 185},  // DisplayColorEditMenu
    {364, 223},  // DisplayColorSettingMenu
    {168, 229},  // DisplayLayout
    {16, 10},  // TimeCodeFrameRate
    {18, 11},  // ShowStartTime
    {20, 12},  // PreRollTime
    {22, 13},  // PostRollTime
    {24, 14},  // ReactionTime
    {26, 15},  // FrameControlMode
    {28, 16},  // DecisionBase
    {30, 17},  // EditPoint
    {32, 18},  // UsersBit
    {34, 19},  // FieldEditing
    {234, 20},  // CFLearn
    {36, 21},  // RecorderOutInRec
    {38, 22},  // ButtEdit
    {40, 23},  // SkipRec
    {266, 24},  // FlyEdit
    {42, 25},  // ContinuousRec
    {44, 26},  // LivePreview
    {46, 27},  // ArollRelease
    {48, 28},  // QuickPreview
    {50, 29},  // BackgroundRec
    {52, 30},  // VtrRelease
    {54, 31},  // PreCueup
    {56, 32},  // NonStopExecute
    {58, 33},  // Ripple
    {60, 34},  // AutoCleanUp
    {62, 35},  // AutoRenumber
    {64, 36},  // DisplayRecordedEdit
    {66, 37},  // StoreNewEditByFS
    {68, 38},  // NewEditStore
    {70, 39},  // ScrollFollowEdit
    {72, 40},  // DirectSetReel
    {74, 41},  // QuickEditMode
    {76, 42},  // LastPageStore
    {198, 43},  // MasterSubStore
    {270, 44},  // AutoTimeTrackKF
    {407, 45},  // PulldownPhase
    {395, 46},  // FileNameDispOnScroll
    {78, 47},  // MultiSplitTransfer
    {82, 49},  // record
    {84, 50},  // DeviceID
    {86, 51},  // LogicalID
    {88, 52},  // VideoXpt
    {90, 53},  // AudioXpt
    {92, 54},  // InputDelay
    {94, 55},  // OutputDelay
    {96, 56},  // OffsetTime
    {393, 57},  // SameList
    {397, 58},  // AliasReelName
    {82, 60},  // record
    {100, 61},  // PortID
    {102, 62},  // PortName
    {24, 63},  // ReactionTime
    {82, 65},  // record
    {84, 66},  // DeviceID
    {106, 67},  // SyncTime
    {108, 68},  // SyncGrade
    {110, 69},  // TimeCodeSource
    {262, 70},  // PortTimeCodeSource
    {196, 71},  // TimeCodeJump
    {264, 72},  // PortTimeCodeJump
    {200, 73},  // MasterSub
    {82, 75},  // record
    {86, 76},  // LogicalID
    {116, 77},  // SourceDisplay
    {399, 78},  // DmcRangeRev
    {401, 79},  // DmcRangeFwd
    {403, 80},  // DmcRangeSlow
    {405, 81},  // DmcRangeScan
    {114, 164},  // ReelName
    {244, 83},  // DedicatedNormal
    {246, 87},  // DedicatedShift
    {248, 91},  // DedicatedControl
    {250, 95},  // DedicatedSftCtl
    {252, 99},  // QwertyNormal
    {254, 103},  // QwertyShift
    {256, 107},  // QwertyControl
    {258, 111},  // QwertySftCtl
    {82, 84},  // record
    {260, 85},  // KeyCode
    {194, 86},  // FunctionName
    {82, 88},  // record
    {260, 89},  // KeyCode
    {194, 90},  // FunctionName
    {82, 92},  // record
    {260, 93},  // KeyCode
    {194, 94},  // FunctionName
    {82, 96},  // record
    {260, 97},  // KeyCode
    {194, 98},  // FunctionName
    {82, 100},  // record
    {260, 101},  // KeyCode
    {194, 102},  // FunctionName
    {82, 104},  // record
    {260, 105},  // KeyCode
    {194, 106},  // FunctionName
    {82, 108},  // record
    {260, 109},  // KeyCode
    {194, 110},  // FunctionName
    {82, 112},  // record
    {260, 113},  // KeyCode
    {194, 114},  // FunctionName
    {82, 116},  // record
    {190, 117},  // KeyID
    {216, 118},  // KeyLabel
    {218, 119},  // Loop
    {192, 120},  // FunctionStream
    {82, 121},  // record
    {220, 122},  // FunctionID
    {194, 123},  // FunctionName
    {178, 125},  // PopLine
    {180, 126},  // DispLine
    {120, 128},  // DialClick
    {122, 129},  // DialDirect
    {124, 130},  // JogResponse
    {126, 131},  // ShuttleRange
    {128, 132},  // VariableRange
    {130, 133},  // MarkBeep
    {132, 134},  // CompletionBeep
    {134, 135},  // ErrorBeep
    {278, 179},  // SelectR1
    {409, 180},  // SelectCut
    {82, 137},  // record
    {138, 138},  // FunctionKey
    {140, 139},  // AudioBitMap
    {144, 141},  // ControlMode
    {146, 142},  // Monitoring
    {148, 143},  // CueupXpt
    {150, 144},  // UsedRegion
    {152, 145},  // UsedPvwBus
    {202, 146},  // ActiveRegion
    {268, 147},  // SnapshotXfer
    {272, 148},  // AutoVProcData
    {204, 149},  // AutoEffectData
    {144, 151},  // ControlMode
    {146, 152},  // Monitoring
    {148, 153},  // CueupXpt
    {156, 154},  // InitialPanelReg
    {206, 156},  // StartUp
    {208, 157},  // CharacterType
    {162, 158},  // VerticalPosition
    {164, 159},  // HorizontalPosition
    {210, 160},  // CutInDisplay
    {212, 161},  // TimecodeDisplay
    {214, 162},  // RecorderEEDelay
    {82, 166},  // record
    {84, 167},  // DeviceID
    {224, 168},  // Block1
    {226, 169},  // Block2
    {228, 170},  // AudioPreset
    {82, 172},  // record
    {232, 173},  // DataID
    {224, 174},  // Block1
    {226, 175},  // Block2
    {228, 176},  // AudioPreset
    {144, 178},  // ControlMode
    {82, 182},  // record
    {284, 183},  // ColorPalette
    {286, 184},  // ColorValue
    {290, 186},  // BkgdColorEdit
    {292, 187},  // BkgdColorPopup
    {294, 188},  // BkgdColorSrcId
    {296, 189},  // BkgdColorSrcPos
    {298, 190},  // BkgdColorSrcStat
    {300, 191},  // BkgdColorSrcTc
    {302, 192},  // BkgdColorSrcName
    {304, 193},  // BkgdColorSrcFcm
    {306, 194},  // BkgdColorDlg
    {308, 195},  // BkgdColorScrl
    {310, 196},  // BkgdColorScrlCursor
    {312, 197},  // BkgdColorFunc
    {314, 198},  // CharColorEdit
    {316, 199},  // CharColorEditEdmode
    {318, 200},  // CharColorEditErrorGraph
    {320, 201},  // CharColorEditASrcGraph
    {322, 202},  // CharColorEditBSrcGraph
    {324, 203},  // CharColorPopup
    {326, 204},  // CharColorPopupGrayOut
    {328, 205},  // CharColorSrcTitle
    {330, 206},  // CharColorSrcId
    {332, 207},  // CharColorSrcPos
    {334, 208},  // CharColorSrcStat
    {336, 209},  // CharColorSrcRecStat
    {338, 210},  // CharColorSrcTc
    {340, 211},  // CharColorSrcName
    {342, 212},  // CharColorSrcFcm
    {344, 213},  // CharColorSrcRunTime
    {346, 214},  // CharColorSrcAudioMon
    {348, 215},  // CharColorDlg
    {350, 216},  // CharColorDlgRed
    {352, 217},  // CharColorDlgError
    {354, 218},  // CharColorScrl
    {356, 219},  // CharColorScrlCurEdit
    {358, 220},  // CharColorScrlCursor
    {360, 221},  // CharColorFunc
    {362, 222},  // CharColorFuncYellow
    {366, 224},  // BkgdColor
    {368, 225},  // CharColor1
    {370, 226},  // CharColor2
    {372, 227},  // CharColor3
    {374, 228},  // CharColor4
    {376, 230},  // PositionEdit
    {378, 231},  // PositionSrc
    {380, 232},  // PositionDlg
    {382, 233},  // PositionScrl
    {384, 234},  // PositionFunc
    {386, 235},  // PositionPopup
    {388, 236},  // SrcDataLayout
    {390, 237},  // SourceColor
};

const FU_EVENT_STATE g_esmap_EC_EV_DCEM[FU_DCEM_ROWS] = {
    {290, 186},
    {292, 187},
    {294, 188},
    {296, 189},
    {298, 190},
    {300, 191},
    {302, 192},
    {304, 193},
    {306, 194},
    {308, 195},
    {310, 196},
    {312, 197},
    {314, 198},
    {316, 199},
    {318, 200},
    {320, 201},
    {322, 202},
    {324, 203},
    {326, 204},
    {328, 205},
    {330, 206},
    {332, 207},
    {334, 208},
    {336, 209},
    {338, 210},
    {340, 211},
    {342, 212},
    {344, 213},
    {346, 214},
    {348, 215},
    {350, 216},
    {352, 217},
    {354, 218},
    {356, 219},
    {358, 220},
    {360, 221},
    {362, 222},
};

namespace {

// Events the loader acts on besides the state table.
enum : uint16_t {
    EV_RECORD_END = 83,
    EV_REEL_NAME_END = 115,
    EV_ALIAS_REEL_NAME_END = 398,
    EV_DCEM = 288,
    EV_DCEM_FIRST = 290,
    EV_DCEM_LAST = 362,
};

// Leaf states whose text is stored.
enum : int {
    S_TC_FRAME_RATE = 10, S_SHOW_START = 11, S_PRE_ROLL = 12, S_POST_ROLL = 13, S_REACTION = 14,
    S_FRAME_CTRL = 15, S_DECISION_BASE = 16, S_EDIT_POINT = 17, S_USERS_BIT = 18,
    S_FIELD_EDITING = 19, S_CF_LEARN = 20, S_BUTT_EDIT = 22, S_SKIP_REC = 23, S_FLY_EDIT = 24,
    S_CONT_REC = 25, S_LIVE_PREVIEW = 26, S_AROLL = 27, S_BKGD_REC = 29, S_VTR_RELEASE = 30,
    S_PRE_CUEUP = 31, S_NON_STOP = 32, S_RIPPLE = 33, S_AUTO_CLEANUP = 34, S_AUTO_RENUMBER = 35,
    S_DISP_REC_EDIT = 36, S_STORE_BY_FS = 37, S_NEW_EDIT_STORE = 38, S_SCROLL_FOLLOW = 39,
    S_DIRECT_SET_REEL = 40, S_QUICK_EDIT = 41, S_LAST_PAGE = 42, S_MASTER_SUB = 43,
    S_AUTO_TIME_TRACK = 44, S_PULLDOWN = 45, S_FILE_NAME_DISP = 46,
    S_DA_DEVICE = 50, S_DA_LOGICAL = 51, S_DA_VIDEO_XPT = 52, S_DA_AUDIO_XPT = 53,
    S_DA_IN_DELAY = 54, S_DA_OUT_DELAY = 55, S_DA_OFFSET = 56, S_DA_SAME_LIST = 57,
    S_DA_ALIAS_REEL = 58,
    S_GP_PORT = 61, S_GP_NAME = 62, S_GP_REACTION = 63,
    S_VR_DEVICE = 66, S_VR_SYNC_TIME = 67, S_VR_SYNC_GRADE = 68, S_VR_PORT_TC_SOURCE = 70,
    S_VR_PORT_TC_JUMP = 72,
    S_LS_LOGICAL = 76, S_LS_SOURCE_DISPLAY = 77, S_LS_DMC_REV = 78, S_LS_DMC_FWD = 79,
    S_LS_DMC_SLOW = 80, S_LS_DMC_SCAN = 81,
    S_KA_FIRST = 83, S_KA_LAST = 114,
    S_PK_KEY_ID = 117, S_PK_LABEL = 118, S_PK_LOOP = 119, S_PK_FUNC_ID = 122, S_PK_FUNC_NAME = 123,
    S_DS_POP_LINE = 125, S_DS_DISP_LINE = 126,
    S_KB_DIAL_DIRECT = 129, S_KB_JOG = 130, S_KB_SHUTTLE = 131, S_KB_VARIABLE = 132,
    S_KB_MARK_BEEP = 133, S_KB_COMP_BEEP = 134, S_KB_ERROR_BEEP = 135,
    S_AK_FUNCTION_KEY = 138, S_AK_BITMAP = 139,
    S_SW_CONTROL = 141, S_SW_MONITORING = 142, S_SW_CUEUP = 143, S_SW_REGION = 144,
    S_SW_PVW_BUS = 145, S_SW_ACTIVE_REGION = 146, S_SW_SNAPSHOT = 147, S_SW_AVPROC = 148,
    S_SW_AUTO_EFFECT = 149,
    S_MX_CONTROL = 151, S_MX_MONITORING = 152, S_MX_CUEUP = 153,
    S_SU_START_UP = 156, S_SU_CHAR_TYPE = 157, S_SU_VPOS = 158, S_SU_HPOS = 159,
    S_SU_CUT_IN = 160, S_SU_TC_DISPLAY = 161, S_SU_EE_DELAY = 162,
    S_LS_REEL_NAME = 164,
    S_VC_DEVICE = 167, S_VC_BLOCK1 = 168, S_VC_BLOCK2 = 169, S_VC_AUDIO = 170,
    S_CV_DATA_ID = 173, S_CV_BLOCK1 = 174, S_CV_BLOCK2 = 175,
    S_VQE_CONTROL = 178, S_KB_SELECT_R1 = 179, S_KB_SELECT_CUT = 180,
    S_DCP_PALETTE = 183, S_DCP_VALUE = 184,
    S_DCEM_FIRST = 186, S_DCEM_LAST = 222,
    S_DCSM_FIRST = 224, S_DCSM_LAST = 228,
    S_DL_EDIT = 230, S_DL_FUNC = 234, S_DL_POPUP = 235, S_DL_SRC_LAYOUT = 236, S_DL_SOURCE_COLOR = 237,
};


#define FU_ROWS(t) static_cast<int>(sizeof(t) / sizeof((t)[0]))

// A leaf's text: trimmed, counted, and a terminated copy for the C library.
struct Text {
    const char *p;
    uint16_t len;
    char z[FU_PARSER_WINDOW + 1];
};

void switch_value(const Text &t, uint8_t *field)
{
    if (t.len == 2 && std::memcmp(t.p, "ON", 2) == 0)
        *field = 1;
    else if (t.len == 3 && std::memcmp(t.p, "OFF", 3) == 0)
        *field = 0;
}

void keyword(const Text &t, const FU_STR_DATA *table, int rows, uint8_t *field)
{
    if (t.len > 255)
        return;
    fu_srchStr(t.p, static_cast<uint8_t>(t.len), table, rows, field);
}

// A table keyword that the text begins with, the first in table order.
void keyword_prefix(const Text &t, const FU_STR_DATA *table, int rows, uint8_t *field)
{
    for (int i = 0; i < rows; i++) {
        if (t.len >= table[i].len && std::memcmp(t.p, table[i].str, table[i].len) == 0) {
            *field = table[i].data;
            return;
        }
    }
}

// Unsigned decimal; -1 ends the load, other failures leave the value.
int decimal(const Text &t, uint32_t *value, bool *ok)
{
    char buf[FU_PARSER_WINDOW + 1];
    std::memcpy(buf, t.p, t.len);
    buf[t.len] = 0;
    uint32_t v = 0;
    int rc = fu_cnvStr2Num(buf, t.len, &v, FU_CNV_DEC2NUM);
    *ok = rc == 0;
    if (rc == 0)
        *value = v;
    return rc == FU_ERR ? FU_ERR : 0;
}

bool scan_int(const char *z, long *value)
{
    return std::sscanf(z, "%ld", value) == 1;
}

// The number after the first three characters ("PLT07").
bool palette_number(const Text &t, long *value)
{
    return t.len >= 3 && scan_int(t.z + 3, value);
}

void palette_ref(const Text &t, uint8_t *field)
{
    long n = 0;
    if (palette_number(t, &n) && n >= 1 && n <= 15)
        *field = static_cast<uint8_t>(n - 1);
}

void byte_decimal(const Text &t, uint8_t *field)
{
    long n = 0;
    if (scan_int(t.z, &n))
        *field = static_cast<uint8_t>(n);
}

int timecode(FU_HANDLER_CTXT *c, const Text &t, ZEK_TC8 *field, int mode)
{
    TCBASE tc;
    std::memcpy(&tc, field, sizeof tc);
    int rate = c->tcFrameRate;
    char buf[FU_PARSER_WINDOW + 1];
    std::memcpy(buf, t.p, t.len);
    buf[t.len] = 0;
    int rc = fu_cnvTC2HMSF(&tc, buf, t.len, rate != 0 ? &rate : nullptr, mode);
    if (rc == 0)
        std::memcpy(field, &tc, sizeof tc);
    return rc == FU_ERR ? FU_ERR : 0;
}

// Entity-decoded name of at most size - 1 characters; failures keep the name.
void escaped_name(const Text &t, uint8_t *field, int size)
{
    if (t.len > FU_ENTITY_MAX)
        return;
    char out[FU_ENTITY_MAX + 1];
    if (fu_cnvEntity2ASCII(out, t.p, t.len, size, 0) != 0)
        return;
    std::memset(field, 0, static_cast<size_t>(size));
    std::memcpy(field, out, std::strlen(out));
}

void byte_block(const Text &t, uint8_t *data)
{
    const char *p = t.z;
    for (int i = 0; i < 8; i++) {
        if (p == nullptr) {
            data[i] = 0;
            continue;
        }
        data[i] = static_cast<uint8_t>(std::strtol(p, nullptr, 16));
        p = std::strchr(p, ' ');
        if (p != nullptr)
            p++;
    }
}

int dmc_entry(int logical_id)
{
    if (logical_id >= 0 && logical_id <= 12)
        return logical_id;
    if (logical_id >= 42 && logical_id <= 45)
        return logical_id - 29;
    if (logical_id >= 54 && logical_id <= 61)
        return logical_id - 37;
    return -1;
}

int device_id(const Text &t, uint8_t *id)
{
    char buf[FU_PARSER_WINDOW + 1];
    std::memcpy(buf, t.p, t.len);
    buf[t.len] = 0;
    return fu_cnvDevID2Str(id, buf, t.len, 1);
}

int logical_id(const Text &t, uint8_t *id)
{
    char buf[FU_PARSER_WINDOW + 1];
    std::memcpy(buf, t.p, t.len);
    buf[t.len] = 0;
    return fu_cnvLogID2Str(id, buf, t.len, 1);
}

void header_text(const Text &t, char *buffer)
{
    if (buffer == nullptr)
        return;
    size_t n = t.len < FU_HEADER_TEXT_SIZE - 1 ? t.len : FU_HEADER_TEXT_SIZE - 1;
    std::memcpy(buffer, t.p, n);
}

int store_init_condition(FU_HANDLER_CTXT *c, int state, const Text &t)
{
    _ZEK_INIT_DATA *init = c->output.initData;
    if (state == S_TC_FRAME_RATE) {
        if (t.len == 2 && (std::memcmp(t.p, "30", 2) == 0 || std::memcmp(t.p, "25", 2) == 0 ||
                           std::memcmp(t.p, "24", 2) == 0))
            c->tcFrameRate = static_cast<uint8_t>((t.p[0] - '0') * 10 + (t.p[1] - '0'));
        return 0;
    }
    if (init == nullptr)
        return 0;
    _ZEK_INIT_SYS &sys = init->Sys_Data;
    _ZEK_INIT_EXE &exe = init->Exe_Data;
    _ZEK_INIT_EDL &edl = init->Edl_Data;
    switch (state) {
    case S_SHOW_START:
        return timecode(c, t, &sys.ShowStartTime, 1);
    case S_PRE_ROLL:
        return timecode(c, t, &sys.PreRollTime, 3);
    case S_POST_ROLL:
        return timecode(c, t, &sys.PostRollTime, 3);
    case S_REACTION: {
        // Read into a scratch duration of the pre-roll's type; 0 to 18
        // fields are 0 to 9 frames.
        TCBASE scratch{0, sys.PreRollTime.tctype, {}};
        int rate = c->tcFrameRate;
        char buf[FU_PARSER_WINDOW + 1];
        std::memcpy(buf, t.p, t.len);
        buf[t.len] = 0;
        int rc = fu_cnvTC2HMSF(&scratch, buf, t.len, rate != 0 ? &rate : nullptr, 3);
        if (rc == 0 && scratch.tcfield >= 0 && scratch.tcfield <= 18)
            sys.ReactionTime = static_cast<uint8_t>(scratch.tcfield / 2);
        return rc == FU_ERR ? FU_ERR : 0;
    }
    case S_FRAME_CTRL:
        keyword(t, frameControlMode, FU_ROWS(frameControlMode), &sys.FrameCtrlMode);
        return 0;
    case S_DECISION_BASE:
        keyword(t, decisionBase, FU_ROWS(decisionBase), &sys.DecisionBase);
        return 0;
    case S_EDIT_POINT:
        keyword(t, editPoint, FU_ROWS(editPoint), &sys.EditPointData);
        return 0;
    case S_USERS_BIT: {
        char buf[FU_PARSER_WINDOW + 1];
        std::memcpy(buf, t.p, t.len);
        buf[t.len] = 0;
        uint32_t v = 0;
        int rc = fu_cnvStr2Num(buf, t.len, &v, FU_CNV_HEX2NUM);
        if (rc == 0)
            sys.UserBit = v;
        return rc == FU_ERR ? FU_ERR : 0;
    }
    case S_FIELD_EDITING:
        sys.FieldEditing = t.len == 6 && std::memcmp(t.p, "Field2", 6) == 0 ? 1 : 0;
        return 0;
    case S_CF_LEARN: switch_value(t, &sys.CFLearn); return 0;
    case S_BUTT_EDIT: switch_value(t, &exe.ButtEdit); return 0;
    case S_SKIP_REC: switch_value(t, &exe.SkipRec); return 0;
    case S_FLY_EDIT: switch_value(t, &exe.FlyEdit); return 0;
    case S_CONT_REC: switch_value(t, &exe.ContRec); return 0;
    case S_LIVE_PREVIEW: switch_value(t, &exe.LivePrvw); return 0;
    case S_AROLL: switch_value(t, &exe.ARollReleaseMode); return 0;
    case S_BKGD_REC: switch_value(t, &exe.BkgdRec); return 0;
    case S_VTR_RELEASE: switch_value(t, &exe.VTRRelease); return 0;
    case S_PRE_CUEUP: switch_value(t, &exe.PreCueupMode); return 0;
    case S_NON_STOP: switch_value(t, &exe.NStopRec); return 0;
    case S_RIPPLE: switch_value(t, &edl.RippleMod); return 0;
    case S_AUTO_CLEANUP: switch_value(t, &edl.AutoCleanup); return 0;
    case S_AUTO_RENUMBER: switch_value(t, &edl.AutoRenumber); return 0;
    case S_DISP_REC_EDIT: switch_value(t, &edl.DispRecEdt); return 0;
    case S_STORE_BY_FS: switch_value(t, &edl.StrNewEdtByFS); return 0;
    case S_NEW_EDIT_STORE:
        keyword(t, newEditStore, FU_ROWS(newEditStore), &edl.NewEdtStrPos);
        return 0;
    case S_SCROLL_FOLLOW: switch_value(t, &edl.ScrollFollowEdt); return 0;
    case S_DIRECT_SET_REEL: switch_value(t, &edl.DirectSetReel); return 0;
    case S_QUICK_EDIT: switch_value(t, &edl.QckEdtMod); return 0;
    case S_LAST_PAGE:
        keyword(t, lastPageStore, FU_ROWS(lastPageStore), &edl.LastPageStrMod);
        return 0;
    case S_MASTER_SUB: switch_value(t, &edl.MasterSubSrcStr); return 0;
    case S_AUTO_TIME_TRACK: switch_value(t, &edl.AutoTimeTrack); return 0;
    case S_PULLDOWN: byte_decimal(t, &edl.PullDown); return 0;
    case S_FILE_NAME_DISP: switch_value(t, &edl.FileNameDispScrl); return 0;
    default:
        return 0;
    }
}

int store_device_assignment(FU_HANDLER_CTXT *c, int state, const Text &t)
{
    FU_HANDLER_REC_LIST &rec = c->recList;
    if (state == S_DA_DEVICE) {
        g_init_xjlReel = 0;
        uint8_t id = 0;
        if (device_id(t, &id) != 0)
            return 0;
        rec.index = id;
        rec.isAvailable = 1;
        if (id >= 60 && id <= 67)
            g_init_xjlReel = id - 60 + 1;
        else if (id == 84 || id == 85)
            g_init_xjlReel = id - 84 + 9;
        return 0;
    }
    _ZEK_INIT_DATA *init = c->output.initData;
    if (init == nullptr || !rec.isAvailable || rec.index >= ZEK_INIT_SLOT_MAX)
        return 0;
    _ZEK_INIT_DEV &dev = init->Dev_Data;
    int slot = rec.index;
    uint32_t v = 0;
    bool ok = false;
    switch (state) {
    case S_DA_LOGICAL: {
        uint8_t id = 0;
        if (logical_id(t, &id) == 0)
            dev.LogicalID[slot] = id;
        return 0;
    }
    case S_DA_VIDEO_XPT:
    case S_DA_AUDIO_XPT: {
        int rc = decimal(t, &v, &ok);
        if (ok && v <= 65535)
            (state == S_DA_VIDEO_XPT ? dev.SwtchrXpt : dev.MixerXpt)[slot] = static_cast<uint16_t>(v);
        return rc;
    }
    case S_DA_IN_DELAY:
    case S_DA_OUT_DELAY: {
        int rc = decimal(t, &v, &ok);
        if (ok && v <= 255)
            (state == S_DA_IN_DELAY ? dev.InputDly : dev.OutputDly)[slot] = static_cast<uint8_t>(v);
        return rc;
    }
    case S_DA_OFFSET:
        return timecode(c, t, &dev.OffsetTime[slot], 1);
    case S_DA_SAME_LIST: {
        if (slot >= ZEK_INIT_PORT_MAX)
            return 0;
        if (t.len <= 9 && std::memcmp(t.p, "UNDEFINED", t.len) == 0) {
            dev.SameList[slot] = 78;
            return 0;
        }
        uint8_t id = 0;
        if (logical_id(t, &id) == 0)
            dev.SameList[slot] = id;
        return 0;
    }
    case S_DA_ALIAS_REEL: {
        int row = slot >= 60 && slot <= 67 ? slot - 60 : (slot == 84 || slot == 85 ? slot - 84 + 8 : -1);
        if (row < 0)
            return 0;
        g_init_xjlReel = 0;
        escaped_name(t, dev.XjlReel[row], 7);
        return 0;
    }
    default:
        return 0;
    }
}

int store_gpi(FU_HANDLER_CTXT *c, int state, const Text &t)
{
    FU_HANDLER_REC_LIST &rec = c->recList;
    _ZEK_INIT_DATA *init = c->output.initData;
    uint32_t v = 0;
    bool ok = false;
    if (state == S_GP_PORT) {
        int rc = decimal(t, &v, &ok);
        if (!ok)
            return rc;
        if (v > 31) {
            rec.isAvailable = 0;
            return 0;
        }
        rec.index = static_cast<uint8_t>(v);
        rec.isAvailable = 1;
        if (init != nullptr)
            std::memset(init->Gpi_Data.GpiPortName[v], 0, 8);
        return 0;
    }
    if (init == nullptr || !rec.isAvailable || rec.index >= ZEK_INIT_GPI_MAX)
        return 0;
    if (state == S_GP_NAME) {
        escaped_name(t, init->Gpi_Data.GpiPortName[rec.index], 9);
        return 0;
    }
    int rc = decimal(t, &v, &ok);
    if (ok && v <= 99)
        init->Gpi_Data.GpiRctTime[rec.index] = static_cast<uint8_t>(v);
    return rc;
}

int store_vtr_setting(FU_HANDLER_CTXT *c, int state, const Text &t)
{
    FU_HANDLER_REC_LIST &rec = c->recList;
    _ZEK_AUXSETUP_DATA *aux = c->output.auxData;
    if (state == S_VR_DEVICE) {
        uint8_t id = 0;
        if (device_id(t, &id) == 0) {
            rec.index = id;
            rec.isAvailable = 1;
        }
        return 0;
    }
    if (aux == nullptr || !rec.isAvailable)
        return 0;
    int e = rec.index;
    switch (state) {
    case S_VR_SYNC_TIME:
        return e < ZEK_AUX_PORT_MAX ? timecode(c, t, &aux->sync_time[e], 1) : 0;
    case S_VR_SYNC_GRADE:
        if (e < ZEK_AUX_PORT_MAX)
            keyword(t, syncGrade, FU_ROWS(syncGrade), &aux->sync_grade[e]);
        return 0;
    case S_VR_PORT_TC_SOURCE:
        if (c->output.initData != nullptr && e < ZEK_AUX_LOGID_MAX)
            keyword(t, timeCodeSource, FU_ROWS(timeCodeSource), &aux->tc_source[e]);
        return 0;
    case S_VR_PORT_TC_JUMP:
        if (c->output.initData != nullptr && e < ZEK_AUX_PORT_MAX)
            keyword(t, timeCodeJump, FU_ROWS(timeCodeJump), &aux->tc_jump[e]);
        return 0;
    default:
        return 0;
    }
}

int store_logical_source(FU_HANDLER_CTXT *c, int state, const Text &t)
{
    FU_HANDLER_REC_LIST &rec = c->recList;
    _ZEK_AUXSETUP_DATA *aux = c->output.auxData;
    int e = rec.index;
    switch (state) {
    case S_LS_LOGICAL: {
        uint8_t id = 0;
        if (logical_id(t, &id) == 0) {
            rec.index = id;
            rec.isAvailable = 1;
            g_init_xjlReel = id + 1;
        }
        return 0;
    }
    case S_LS_REEL_NAME:
        if (aux != nullptr && rec.isAvailable && e < ZEK_AUX_LOGID_MAX)
            escaped_name(t, aux->reel_info[e].reel_name, 7);
        g_init_xjlReel = 0;
        return 0;
    case S_LS_SOURCE_DISPLAY:
        if (aux != nullptr && e < ZEK_AUX_LOGID_MAX)
            keyword(t, sourceDisplay, FU_ROWS(sourceDisplay), &aux->src_display.src_disp_data[e]);
        return 0;
    default: {
        int k = dmc_entry(e);
        if (aux == nullptr || k < 0)
            return 0;
        long v = 0;
        if (!scan_int(t.z, &v))
            return 0;
        _ZEK_AUXSETUP_DMC_RANGE &r = aux->dmc_range[k];
        int32_t value = static_cast<int32_t>(v);
        if (state == S_LS_DMC_REV)
            r.revers = value;
        else if (state == S_LS_DMC_FWD)
            r.forward = value;
        else if (state == S_LS_DMC_SLOW)
            r.slow = value;
        else
            r.scan = value;
        return 0;
    }
    }
}

int store_key_table(FU_HANDLER_CTXT *c, int state, const Text &t)
{
    int table = (state - S_KA_FIRST) / 4;
    int leaf = (state - S_KA_FIRST) % 4;  // 2 KeyCode, 3 FunctionName
    FU_HANDLER_REC_LIST &rec = c->recList;
    char name[32];
    size_t n = t.len < 31 ? t.len : 31;
    std::memcpy(name, t.p, n);
    name[n] = 0;
    if (leaf == 2) {
        int code = 0;
        if (std::sscanf(name, "%d", &code) == 1)
            rec.index = code >= 0 && code < ZEK_KEY_NUM_MAX ? static_cast<uint8_t>(code) : static_cast<uint8_t>(FU_NO_ENTRY);
        return 0;
    }
    if (leaf != 3 || c->output.initData == nullptr)
        return 0;
    if (rec.index < ZEK_KEY_NUM_MAX) {
        uint16_t id = fu_getFuncIDFromKeyAssignName(name);
        if (id != 0)
            fu_setFunctionID(c->output.initData->Key_Data.table[table / 4][table % 4], rec.index, id);
        rec.index = 0;
    }
    return 0;
}

int store_pfk(FU_HANDLER_CTXT *c, int state, const Text &t)
{
    _ZEK_INIT_DATA *init = c->output.initData;
    if (init == nullptr)
        return 0;
    FU_HANDLER_REC_LIST &rec = c->recList;
    long v = 0;
    if (state == S_PK_KEY_ID) {
        if (!scan_int(t.z, &v))
            return 0;
        if (v < 0 || v >= ZEK_PFK_MAX) {
            rec.index = FU_NO_ENTRY;
            return 0;
        }
        rec.index = static_cast<uint8_t>(v);
        ZEK_PFK_BUF &key = init->PFK_Data.pfk[v];
        std::memset(key.label, 0, sizeof key.label);
        key.step = 0;
        key.loop = 1;
        return 0;
    }
    if (rec.index >= ZEK_PFK_MAX)
        return 0;
    ZEK_PFK_BUF &key = init->PFK_Data.pfk[rec.index];
    switch (state) {
    case S_PK_LABEL: {
        // A label with entities is decoded; one whose "&" begins none of
        // them is an older file's label written as typed and is taken so.
        const char *p = t.p;
        size_t n = t.len;
        char decoded[FU_ENTITY_MAX + 1];
        if (std::memchr(t.p, '&', t.len) != nullptr && t.len <= FU_ENTITY_MAX &&
            fu_cnvEntity2ASCII(decoded, t.p, t.len, FU_ENTITY_MAX, 0) == 0) {
            p = decoded;
            n = std::strlen(decoded);
        }
        if (n <= 8)
            std::memcpy(key.label, p, n);
        return 0;
    }
    case S_PK_LOOP: {
        uint32_t loop = 0;
        bool ok = false;
        int rc = decimal(t, &loop, &ok);
        if (ok && loop <= 999)
            key.loop = static_cast<uint16_t>(loop);
        return rc;
    }
    case S_PK_FUNC_ID:
        if (key.step < 100 && scan_int(t.z, &v))
            rec.funcID = static_cast<uint8_t>(v);
        return 0;
    case S_PK_FUNC_NAME: {
        if (key.step >= 100 || t.len == 0)
            return 0;
        char name[32];
        size_t n = t.len < 31 ? t.len : 31;
        std::memcpy(name, t.p, n);
        name[n] = 0;
        key.step++;
        key.key[key.step - 1] = fu_getFuncIDFromName(name);
        return 0;
    }
    default:
        return 0;
    }
}

int store_setup(FU_HANDLER_CTXT *c, int state, const Text &t)
{
    _ZEK_SETUP_DATA *setup = c->output.setupData;
    FU_HANDLER_REC_LIST &rec = c->recList;
    if (state == S_AK_FUNCTION_KEY) {
        uint8_t id = 0;
        char buf[FU_PARSER_WINDOW + 1];
        std::memcpy(buf, t.p, t.len);
        buf[t.len] = 0;
        if (fu_cnvFuncID2Str(&id, buf, t.len, 1) == 0) {
            rec.index = id;
            rec.isAvailable = 1;
        }
        return 0;
    }
    if (setup == nullptr)
        return 0;
    _ZEK_SETUP_CTRL_PNL &kb = setup->ctrl_pnl;
    _ZEK_SETUP_SWER_CTRL &sw = setup->swer_ctrl;
    _ZEK_SETUP_MIXER_CTRL &mx = setup->mixer_ctrl;
    _ZEK_SETUP_SUPER_IMPOSE &su = setup->super_impose;
    switch (state) {
    case S_AK_BITMAP: {
        if (!rec.isAvailable || rec.index >= FU_FKEY_NAME_ROWS)
            return 0;
        char buf[FU_PARSER_WINDOW + 1];
        std::memcpy(buf, t.p, t.len);
        buf[t.len] = 0;
        uint32_t v = setup->aud_insert_key[rec.index / 9][rec.index % 9];
        int rc = fu_cnvEMD2Str(buf, t.len, &v, 1);
        if (rc == 0)
            setup->aud_insert_key[rec.index / 9][rec.index % 9] = v;
        return rc == FU_ERR ? FU_ERR : 0;
    }
    case S_KB_DIAL_DIRECT: switch_value(t, &kb.dial_direct_cont); return 0;
    case S_KB_JOG: keyword(t, jog_dial_response, FU_ROWS(jog_dial_response), &kb.jog_dial_response); return 0;
    case S_KB_SHUTTLE: keyword(t, dialRange, FU_ROWS(dialRange), &kb.shtl_dial_range); return 0;
    case S_KB_VARIABLE: keyword(t, dialRange, FU_ROWS(dialRange), &kb.var_dial_range); return 0;
    case S_KB_MARK_BEEP: switch_value(t, &kb.mark_beep); return 0;
    case S_KB_COMP_BEEP: switch_value(t, &kb.comp_beep); return 0;
    case S_KB_ERROR_BEEP: switch_value(t, &kb.error_beep); return 0;
    case S_KB_SELECT_R1: keyword(t, select_r1, FU_ROWS(select_r1), &kb.select_r1_after); return 0;
    case S_KB_SELECT_CUT: keyword(t, select_cut, FU_ROWS(select_cut), &kb.select_cut_src); return 0;
    case S_SW_CONTROL: keyword(t, controlMode, FU_ROWS(controlMode), &sw.control); return 0;
    case S_SW_MONITORING: keyword(t, monitoring, FU_ROWS(monitoring), &sw.monitoring); return 0;
    case S_SW_CUEUP:
    case S_MX_CUEUP: {
        uint8_t id = 0xFF;
        if (state == S_SW_CUEUP)
            keyword(t, swerCueupXpt, FU_ROWS(swerCueupXpt), &id);
        else
            keyword(t, mixerCueupXpt, FU_ROWS(mixerCueupXpt), &id);
        if (id != 0xFF)
            (state == S_SW_CUEUP ? sw.pb_cueup_xpt : mx.pb_cueup_xpt) = id;
        return 0;
    }
    case S_SW_REGION: keyword(t, usedRegion, FU_ROWS(usedRegion), &sw.used_region); return 0;
    case S_SW_PVW_BUS: keyword(t, usedPvwBus, FU_ROWS(usedPvwBus), &sw.used_pvwbus); return 0;
    case S_SW_ACTIVE_REGION: {
        uint32_t v = sw.active_region;
        fu_cnvStr2Bmp(t.p, &v, t.len);
        sw.active_region = v;
        return 0;
    }
    case S_SW_SNAPSHOT: switch_value(t, &sw.sshot_data_transfer); return 0;
    case S_SW_AVPROC: switch_value(t, &sw.avideo_process_data); return 0;
    case S_SW_AUTO_EFFECT: switch_value(t, &sw.auto_effect_data); return 0;
    case S_MX_CONTROL: keyword(t, controlMode, FU_ROWS(controlMode), &mx.control); return 0;
    case S_MX_MONITORING: keyword(t, monitoring, FU_ROWS(monitoring), &mx.monitoring); return 0;
    case S_SU_START_UP: switch_value(t, &su.start_up); return 0;
    case S_SU_CHAR_TYPE: keyword(t, characterType, FU_ROWS(characterType), &su.character_type); return 0;
    case S_SU_VPOS: byte_decimal(t, &su.vertical_position); return 0;
    case S_SU_HPOS: byte_decimal(t, &su.horizontal_position); return 0;
    case S_SU_CUT_IN: switch_value(t, &su.cut_in_display); return 0;
    case S_SU_TC_DISPLAY: keyword(t, timeCodeDisplay, FU_ROWS(timeCodeDisplay), &su.timecode_display); return 0;
    case S_SU_EE_DELAY: byte_decimal(t, &su.recorder_ee_delay); return 0;
    case S_VQE_CONTROL: keyword(t, controlMode, FU_ROWS(controlMode), &setup->vqe_ctrl.control); return 0;
    default:
        return 0;
    }
}

int store_vtr_constant(FU_HANDLER_CTXT *c, int state, const Text &t)
{
    FU_HANDLER_REC_LIST &rec = c->recList;
    _ZEK_SETUP_DATA *setup = c->output.setupData;
    switch (state) {
    case S_VC_DEVICE: {
        uint8_t id = 0;
        if (device_id(t, &id) == 0 && id < ZEK_SETUP_VTR_CNST_PORT) {
            rec.index = id;
            rec.isAvailable = 1;
        } else {
            rec.index = FU_NO_ENTRY;
        }
        return 0;
    }
    case S_CV_DATA_ID: {
        int n = 0;
        if (std::sscanf(t.z, "%d", &n) == 1 && n >= 0 && n < ZEK_SETUP_VTR_CNST_USER) {
            rec.index = static_cast<uint8_t>(n);
            rec.isAvailable = 1;
        } else {
            rec.index = FU_NO_ENTRY;
        }
        return 0;
    }
    default:
        break;
    }
    if (setup == nullptr || rec.index == FU_NO_ENTRY)
        return 0;
    bool custom = state == S_CV_BLOCK1 || state == S_CV_BLOCK2;
    int set = custom ? ZEK_SETUP_VTR_CNST_PORT + rec.index : rec.index;
    if (set >= ZEK_SETUP_VTR_CNST_MAX || (custom && rec.index >= ZEK_SETUP_VTR_CNST_USER))
        return 0;
    ZEK_SETUP_VTR_CNST_DTB &cnst = setup->vtr_cnst.port[set];
    if (state == S_VC_BLOCK1 || state == S_CV_BLOCK1)
        byte_block(t, cnst.data);
    else if (state == S_VC_BLOCK2 || state == S_CV_BLOCK2)
        byte_block(t, cnst.data + 8);
    else if (state == S_VC_AUDIO)
        keyword(t, AudioPreset, FU_ROWS(AudioPreset), &cnst.audio);
    return 0;
}

int store_display(FU_HANDLER_CTXT *c, int state, const Text &t)
{
    FU_HANDLER_REC_LIST &rec = c->recList;
    _ZEK_INIT_DATA *init = c->output.initData;
    if (state == S_DS_POP_LINE || state == S_DS_DISP_LINE) {
        if (c->output.auxData != nullptr)
            byte_decimal(t, state == S_DS_POP_LINE ? &c->output.auxData->src_display.popup_line
                                                   : &c->output.auxData->src_display.disp_line);
        return 0;
    }
    if (state == S_DCP_PALETTE) {
        long n = 0;
        if (palette_number(t, &n) && n >= 1 && n <= 15) {
            rec.index = static_cast<uint8_t>(n - 1);
            rec.isAvailable = 1;
        } else {
            rec.index = FU_NO_ENTRY;
        }
        return 0;
    }
    if (init == nullptr)
        return 0;
    ZEK_INIT_MND &mnd = init->Mnd_Data;
    if (state == S_DCP_VALUE) {
        unsigned int v = 0;
        if (rec.index < ZEK_INIT_MND_COL_PLT_MAX && std::sscanf(t.z, "%x", &v) == 1)
            mnd.ColorPalette[rec.index] = v;
        return 0;
    }
    if (state >= S_DCEM_FIRST && state <= S_DCEM_LAST) {
        // The background colours and then the character colours, in order.
        uint8_t *cols = reinterpret_cast<uint8_t *>(&mnd.DmMenu.BkgdCol);
        palette_ref(t, cols + (state - S_DCEM_FIRST));
        return 0;
    }
    if (state >= S_DCSM_FIRST && state <= S_DCSM_LAST) {
        uint8_t *cols = reinterpret_cast<uint8_t *>(&mnd.SetMenu);
        palette_ref(t, cols + (state - S_DCSM_FIRST));
        return 0;
    }
    ZEK_MND_DM_MENU &dm = mnd.DmMenu;
    uint8_t *positions[] = {&dm.EditPos, &dm.SrcPos, &dm.DlgPos, &dm.ScrlPos, &dm.FuncPos};
    if (state >= S_DL_EDIT && state <= S_DL_FUNC)
        keyword_prefix(t, display_layout, FU_ROWS(display_layout), positions[state - S_DL_EDIT]);
    else if (state == S_DL_POPUP)
        keyword_prefix(t, position_popup, FU_ROWS(position_popup), &dm.PopupPos);
    else if (state == S_DL_SRC_LAYOUT)
        keyword_prefix(t, strData_layout, FU_ROWS(strData_layout), &dm.SrcLayout);
    else if (state == S_DL_SOURCE_COLOR)
        switch_value(t, &dm.SrcCol);
    return 0;
}

int store_leaf(FU_HANDLER_CTXT *c, int state, const Text &t)
{
    if (state == 4) {
        header_text(t, c->output.timeStr);
        return 0;
    }
    if (state == 6) {
        header_text(t, c->output.modeName);
        return 0;
    }
    if (state == 7) {
        header_text(t, c->output.version);
        return 0;
    }
    if (state >= S_TC_FRAME_RATE && state <= 47)
        return store_init_condition(c, state, t);
    if (state >= S_DA_DEVICE && state <= S_DA_ALIAS_REEL)
        return store_device_assignment(c, state, t);
    if (state >= S_GP_PORT && state <= S_GP_REACTION)
        return store_gpi(c, state, t);
    if (state >= S_VR_DEVICE && state <= 73)
        return store_vtr_setting(c, state, t);
    if ((state >= S_LS_LOGICAL && state <= S_LS_DMC_SCAN) || state == S_LS_REEL_NAME)
        return store_logical_source(c, state, t);
    if (state >= S_KA_FIRST && state <= S_KA_LAST)
        return store_key_table(c, state, t);
    if (state >= S_PK_KEY_ID && state <= S_PK_FUNC_NAME)
        return store_pfk(c, state, t);
    if (state >= S_AK_FUNCTION_KEY && state <= S_SU_EE_DELAY)
        return store_setup(c, state, t);
    if (state == S_VQE_CONTROL || state == S_KB_SELECT_R1 || state == S_KB_SELECT_CUT ||
        (state >= 128 && state <= 135))
        return store_setup(c, state, t);
    if (state >= S_VC_DEVICE && state <= S_CV_BLOCK2)
        return store_vtr_constant(c, state, t);
    return store_display(c, state, t);
}

}  // namespace

int fu_getEventFromName(const char *name, uint16_t len, int tagType, uint16_t *event)
{
    if (name == nullptr || event == nullptr)
        return FU_LOAD_ERR_NAME;
    for (const FU_NAME_EVENT &row : name2event) {
        if (row.len == len && std::memcmp(row.name, name, len) == 0) {
            *event = static_cast<uint16_t>(row.event + tagType);
            return 0;
        }
    }
    *event = static_cast<uint16_t>(FU_EVENT_UNKNOWN + tagType);
    return 0;
}

int fu_skipUnknown(FU_HANDLER_STATE *state, int tagType)
{
    if (tagType == 0) {
        state->isSkipElement = 1;
        state->skipDepth++;
        return 0;
    }
    if (state->isSkipElement == 0)
        return FU_LOAD_ERR_END_ELEMENT;
    if (state->skipDepth-- == 1)
        state->isSkipElement = 0;
    return 0;
}

int fu_stateEventMachine(FU_HANDLER_STATE *state, uint16_t curEvent, int tagType)
{
    if (state == nullptr || state->curState < 0 || state->curState >= FU_STATE_MAX)
        return FU_LOAD_ERR_STATE;
    if (state->isSkipElement == 1 || curEvent == FU_EVENT_UNKNOWN || curEvent == FU_EVENT_UNKNOWN + 1)
        return fu_skipUnknown(state, tagType);
    const FU_STATE_ROW &row = fu_stateTable[state->curState];
    if (row.endEvent >= 0 && curEvent == row.endEvent) {
        state->curState = row.endState;
        return 0;
    }
    if (row.others == 2) {
        // The colour-edit menu: its elements through the look-up table.
        if (curEvent >= EV_DCEM_FIRST && curEvent <= EV_DCEM_LAST && curEvent % 2 == 0) {
            for (const FU_EVENT_STATE &m : g_esmap_EC_EV_DCEM) {
                if (m.event == curEvent) {
                    state->curState = m.state;
                    return 0;
                }
            }
        }
        if (curEvent == EV_DCEM || (curEvent >= EV_DCEM_FIRST + 1 && curEvent <= EV_DCEM_LAST + 1 && curEvent % 2 == 1))
            return 0;
        return fu_skipUnknown(state, tagType);
    }
    for (int i = 0; i < row.children; i++) {
        const FU_EVENT_STATE &child = fu_childTable[row.firstChild + i];
        if (child.event == curEvent) {
            state->curState = child.state;
            return 0;
        }
    }
    if (row.others == 0)
        return 0;
    return fu_skipUnknown(state, tagType);
}

int fu_startDocument(void *usrdat)
{
    FU_HANDLER_CTXT *c = static_cast<FU_HANDLER_CTXT *>(usrdat);
    if (c == nullptr)
        return FU_LOAD_ERR_START_DOC;
    c->state.curState = FU_S_START;
    c->state.isSkipString = 1;
    c->state.isSkipElement = 0;
    c->state.skipDepth = 0;
    c->recList.isAvailable = 0;
    c->tcFrameRate = 0;
    return 0;
}

int fu_endDocument(void *usrdat)
{
    FU_HANDLER_CTXT *c = static_cast<FU_HANDLER_CTXT *>(usrdat);
    if (c == nullptr)
        return FU_LOAD_ERR_END_DOC;
    c->state.curState = FU_S_FINISH;
    return 0;
}

int fu_startElement(void *usrdat, const char *name, uint16_t len)
{
    FU_HANDLER_CTXT *c = static_cast<FU_HANDLER_CTXT *>(usrdat);
    if (c == nullptr || name == nullptr)
        return FU_LOAD_ERR_START_ELEMENT;
    uint16_t event = 0;
    fu_getEventFromName(name, len, 0, &event);
    if (event != FU_EVENT_UNKNOWN)
        c->state.isSkipString = 0;
    return fu_stateEventMachine(&c->state, event, 0);
}

int fu_endElement(void *usrdat, const char *name, uint16_t len)
{
    FU_HANDLER_CTXT *c = static_cast<FU_HANDLER_CTXT *>(usrdat);
    if (c == nullptr || name == nullptr)
        return FU_LOAD_ERR_END_ELEMENT;
    uint16_t event = 0;
    fu_getEventFromName(name, len, 1, &event);
    int rc = fu_stateEventMachine(&c->state, event, 1);
    if (rc != 0)
        return rc;
    if (event == EV_RECORD_END) {
        c->recList.isAvailable = 0;
        // A record that had no reel-name element keeps its name.
        g_init_xjlReel = 0;
    } else if (event == EV_ALIAS_REEL_NAME_END && g_init_xjlReel > 0) {
        if (c->output.initData != nullptr && g_init_xjlReel <= ZEK_INIT_XJL_REEL_MAX)
            std::memset(c->output.initData->Dev_Data.XjlReel[g_init_xjlReel - 1], 0, 7);
        g_init_xjlReel = 0;
    } else if (event == EV_REEL_NAME_END && g_init_xjlReel > 0) {
        if (c->output.auxData != nullptr && c->recList.index < ZEK_AUX_LOGID_MAX)
            std::memset(c->output.auxData->reel_info[c->recList.index].reel_name, 0, 7);
        g_init_xjlReel = 0;
    }
    return 0;
}

int fu_charsFound(void *usrdat, const char *ch, uint16_t len)
{
    FU_HANDLER_CTXT *c = static_cast<FU_HANDLER_CTXT *>(usrdat);
    if (c == nullptr || ch == nullptr)
        return FU_LOAD_ERR_CHARS;
    if (c->state.isSkipElement == 1 || c->state.isSkipString == 1)
        return 0;
    c->state.isSkipString = 1;
    int state = c->state.curState;
    Text t;
    t.p = ch;
    t.len = len;
    if (state == S_GP_NAME || state == S_LS_REEL_NAME) {
        // Leading blanks are already gone; trailing ones belong to the name.
    } else if (fu_trimStr(&t.p, &t.len) != 0) {
        return FU_ERR;
    }
    if (t.len == 0 || t.len > FU_PARSER_WINDOW)
        return 0;
    std::memcpy(t.z, t.p, t.len);
    t.z[t.len] = 0;
    return store_leaf(c, state, t);
}

int fu_loadXMLuniversal(FILE *stream, _ZEK_INIT_DATA *p_initData, _ZEK_AUXSETUP_DATA *p_auxData,
                        _ZEK_SETUP_DATA *p_setupData, char *p_timeStr, char *p_modeName, char *p_version)
{
    if (stream == nullptr)
        return FU_ERR;
    static const FU_HANDLER handler = {fu_startDocument, fu_endDocument, fu_startElement, fu_endElement,
                                       fu_charsFound};
    FU_PARSER_INPUT input;
    FU_PARSER_CTXT ctxt;
    fu_initParser(&ctxt, stream, &input);
    FU_HANDLER_CTXT hctxt;
    std::memset(&hctxt, 0, sizeof hctxt);
    // Each load starts without a current record; a record list's first
    // record without its identifying element has no entry to work on.
    hctxt.recList.index = FU_NO_ENTRY;
    g_init_xjlReel = 0;
    hctxt.output.initData = p_initData;
    hctxt.output.auxData = p_auxData;
    hctxt.output.setupData = p_setupData;
    hctxt.output.timeStr = p_timeStr;
    hctxt.output.modeName = p_modeName;
    hctxt.output.version = p_version;
    ctxt.handler = &handler;
    ctxt.userData = &hctxt;
    return fu_parseDocument(&ctxt);
}

int fu_loadInitAuxSetup(FILE *stream, _ZEK_INIT_DATA *p_initData, _ZEK_AUXSETUP_DATA *p_auxData,
                        _ZEK_SETUP_DATA *p_setupData, char *p_timeStr, char *p_modeName, char *p_version)
{
    return fu_loadXMLuniversal(stream, p_initData, p_auxData, p_setupData, p_timeStr, p_modeName, p_version);
}

int fu_loadInitAuxSetupKey(FILE *stream, _ZEK_INIT_DATA *p_initData, _ZEK_AUXSETUP_DATA *p_auxData,
                           _ZEK_SETUP_DATA *p_setupData, char *p_timeStr, char *p_modeName, char *p_version)
{
    return fu_loadXMLuniversal(stream, p_initData, p_auxData, p_setupData, p_timeStr, p_modeName, p_version);
}
