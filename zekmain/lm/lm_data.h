// Records of the edit decision list: the list header, the 1024-byte cell,
// the typed 64-byte edit blocks and the block directory of an edit.
//
// A list lives in one caller-owned buffer of 1024-byte cells addressed by
// index; cell 0 holds the header. The cells are written to files byte for
// byte, so every record here is a file format: little-endian, packed, with
// fixed-width fields only.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr uint32_t LM_CELL_SIZE = 1024;
// Fifteen blocks of 64 bytes make 960, and the 64 bytes of links and type codes ahead of them
// complete the 1024-byte cell.
inline constexpr uint32_t LM_CELL_SLOTS = 15;
inline constexpr uint32_t LM_BLOCK_SIZE = 64;
// The three 4-byte links take the first 12 bytes, which leaves 1024 - 12 = 1012.
inline constexpr uint32_t LM_CELL_PAYLOAD = 1012;  // bytes from `reserved` to the end of a cell
// The header occupies cell 0, so two cells are the least that leave room for one edit.
inline constexpr uint32_t LM_CELLS_MIN = 2;
inline constexpr uint32_t LM_CELLS_MAX = 65536;

// Edit numbers: 1 .. 9999 are valid; callers pass 0 for the first edit and
// 10000 or more for the last.
inline constexpr uint16_t LM_EDITNO_MIN = 1;
inline constexpr uint16_t LM_EDITNO_MAX = 9999;
// One past the largest valid number, so it cannot collide with a real edit.
inline constexpr uint16_t LM_EDITNO_LAST = 10000;

// ------------------------------------------------------------ block codes
inline constexpr uint16_t LM_BLK_BASIS = 0x1000;
inline constexpr uint16_t LM_BLK_SPLIT = 0x1100;
inline constexpr uint16_t LM_BLK_MULTI_IN = 0x1101;
inline constexpr uint16_t LM_BLK_MULTI_OUT = 0x1102;
inline constexpr uint16_t LM_BLK_AROLL = 0x2000;
inline constexpr uint16_t LM_BLK_BROLL = 0x2100;
// The last ordinal gives 0x2248, which stays below the audio code 0x2300. Range tests on C roll
// codes depend on that gap.
inline constexpr uint16_t LM_BLK_CROLL = 0x2200;  // + ordinal n, 0 .. 72
inline constexpr uint16_t LM_BLK_AUDIO = 0x2300;
inline constexpr uint16_t LM_BLK_KFILL = 0x2500;  // + keyer 0 .. 3
inline constexpr uint16_t LM_BLK_KSOURCE = 0x2600;  // + keyer 0 .. 3
inline constexpr uint16_t LM_BLK_NOTE = 0x3000;  // + line 0 .. 63
inline constexpr uint16_t LM_BLK_GPI = 0x3100;  // + port 0 .. 31
inline constexpr uint16_t LM_BLK_SWER = 0x3200;  // + block 0 .. 24
inline constexpr uint16_t LM_BLK_MIXER = 0x3300;  // + block 0 .. 24
// Each port has four pairs, matching the 128 directory entries for 32 ports. Port 31 with pair 3
// gives 0x3400 + 251 = 0x34FB.
inline constexpr uint16_t LM_BLK_EXTGPI = 0x3400;  // + 8 port + pair
// Sixteen keyers with four pairs each match the 64 keyevtBlock entries; keyer 15 with pair 3 gives
// 0x367B.
inline constexpr uint16_t LM_BLK_KEYEVT = 0x3600;  // + 8 keyer + pair
inline constexpr uint16_t LM_BLK_DMC_A = 0x4000;  // + block 0 .. 24
inline constexpr uint16_t LM_BLK_DMC_B = 0x4100;
// Sources are 64 codes apart although 25 are used by each. The highest code is 0x4200 + 64 * 72 +
// 24 = 0x5418, still below LM_BLK_DMC_AUDIO.
inline constexpr uint16_t LM_BLK_DMC_C = 0x4200;  // + 64 n + block
inline constexpr uint16_t LM_BLK_DMC_AUDIO = 0x5700;
inline constexpr uint16_t LM_BLK_TBC = 0x6000;  // + source offset
inline constexpr uint16_t LM_BLK_SWVP = 0x7000;  // + source offset
// Parts 0 to 4 fit between neighbouring sources because C roll offsets are 16 apart.
inline constexpr uint16_t LM_BLK_CCR = 0x8000;  // + source offset + part 0 .. 4
inline constexpr uint16_t LM_BLK_FILENAME = 0x9000;  // + source offset (36864 is the A roll's)
// Lies above the highest per-source file name code, 0x9000 + 0x5C0 = 0x95C0, so the basis block's
// name has a code of its own.
inline constexpr uint16_t LM_BLK_FILENAME_BASIS = 0x9FF0;
// Offsets of the per-source kinds from 0x6000 on.
inline constexpr uint16_t LM_SRC_OFS_A = 0x000;
inline constexpr uint16_t LM_SRC_OFS_B = 0x040;
// C roll 72 lands at 0x080 + 16 * 72 = 0x500, below the audio offset. A smaller audio offset or a
// wider step could make the codes overlap.
inline constexpr uint16_t LM_SRC_OFS_C = 0x080;  // + 16 n
inline constexpr uint16_t LM_SRC_OFS_AUDIO = 0x5C0;
inline constexpr uint32_t LM_CROLL_MAX = 73;
inline constexpr uint32_t LM_NOTE_MAX = 64;
inline constexpr uint32_t LM_GPI_PORT_MAX = 32;
// Twenty-five blocks of four events give room for 100 events in a list.
inline constexpr uint32_t LM_EVT_BLOCK_MAX = 25;  // blocks of four events per list
inline constexpr uint32_t LM_KEYER_MAX = 16;  // 4 regions x 4 keyers
inline constexpr uint32_t LM_CCR_PARTS = 5;
// The header block carries the first 56 bytes of control data. The remaining 232 fit into the 256
// bytes of the four further parts.
inline constexpr uint32_t LM_CCR_CTL_SIZE = 288;
inline constexpr uint32_t LM_FILENAME_LEN = 24;
// Block fields named reelName are eight bytes wide, but names use seven. Code that handles them
// must bound its reads and writes by this length and not by sizeof.
inline constexpr uint32_t LM_REEL_LEN = 7;
inline constexpr uint32_t LM_REELLOG_SIZE = 511;  // 73 names of 7 bytes

// Engine result codes named by the block setters for the end of an event list.
inline constexpr int32_t LM_DMC_LAST = 13;
inline constexpr int32_t LM_DMC_NOBLK = 14;
inline constexpr int32_t LM_SWER_LAST = 15;
inline constexpr int32_t LM_SWER_NOBLK = 16;
inline constexpr int32_t LM_MIXER_LAST = 17;
inline constexpr int32_t LM_MIXER_NOBLK = 18;

#pragma pack(push, 1)

// ---------------------------------------------------------- list and cell
typedef struct TAG_LM_LIST_INFO {
    // This record overlays the start of cell 0 and is reached by casting the list pointer, so cell
    // 0 cannot hold an edit and index 0 is free to mean "none".
    uint32_t listHead;
    uint32_t listTail;
    uint32_t extraListInfo;
    uint32_t listLen;
    uint32_t freeHead;
    uint32_t freeTail;
    uint32_t freeLen;
    // Count of cells in the buffer, not bytes. List walks treat it as the exclusive upper bound of
    // a cell index.
    uint32_t EDLsize;
    uint32_t curPos;
} lm_list_info;
static_assert(sizeof(lm_list_info) == 36, "list header is 36 bytes");
static_assert(offsetof(lm_list_info, freeHead) == 16 && offsetof(lm_list_info, curPos) == 32,
              "list header layout");

typedef struct TAG_LM_EDIT_DATA {
    // Links are cell indexes, not pointers or byte offsets, and 0 ends a chain. In an extra cell
    // this field leads to the next extra cell of the same edit.
    uint32_t nextEDIT;
    uint32_t preEDIT;
    // First of the further cells that hold blocks of this edit, or 0 when there are none.
    uint32_t extraEDIT;
    // Fills bytes 12 to 33, so that the 30 bytes of type codes end exactly at offset 64, where the
    // blocks begin.
    uint8_t reserved[22];
    // blockType[s] tells which record block[s] holds. The 64 bytes carry no tag of their own, so
    // the code must be tested before the cast.
    uint16_t blockType[LM_CELL_SLOTS];
    uint8_t block[LM_CELL_SLOTS][LM_BLOCK_SIZE];
} lm_edit_data;
static_assert(sizeof(lm_edit_data) == 1024, "a cell is 1024 bytes");
static_assert(offsetof(lm_edit_data, reserved) == 12 && offsetof(lm_edit_data, blockType) == 34 &&
                  offsetof(lm_edit_data, block) == 64,
              "cell layout");

// ------------------------------------------------------------------ blocks
typedef struct TAG_LM_BASIS {
    uint16_t editNumber;
    uint16_t blockNumber;
    uint32_t bitArray;
    uint16_t registerLinkNumber;
    uint8_t reserved1[6];
    uint8_t effectType;
    uint8_t wipeDirection;
    uint16_t wipePatternNumber;
    int32_t transitionRate;
    uint32_t editMode;
    int32_t key_delay;
    uint8_t key_type;
    uint8_t key_select;
    uint8_t transition_mode;
    uint8_t transition_lever;
    uint8_t reserved2[4];
    // Sits at offset 40, eight bytes later than in the source blocks, so a basis block must not be
    // read through a source type to get its reel.
    char reelName[8];
    int32_t inpoint;
    int32_t outpoint;
    uint8_t tcType;
    uint8_t fieldType;
    uint8_t masterSub;
    // Packing puts this at the odd offset 59. Access it through the struct; a plain uint16_t
    // pointer to it would be misaligned.
    uint16_t temporaryCrossSwer;
    uint16_t temporaryCrossMixer;
    uint8_t reserved3;
} lm_basis;
static_assert(sizeof(lm_basis) == 64, "basis block");
static_assert(offsetof(lm_basis, registerLinkNumber) == 8 && offsetof(lm_basis, effectType) == 16 &&
                  offsetof(lm_basis, transitionRate) == 20 && offsetof(lm_basis, editMode) == 24 &&
                  offsetof(lm_basis, key_type) == 32 && offsetof(lm_basis, reelName) == 40 &&
                  offsetof(lm_basis, inpoint) == 48 && offsetof(lm_basis, tcType) == 56 &&
                  offsetof(lm_basis, temporaryCrossSwer) == 59 &&
                  offsetof(lm_basis, temporaryCrossMixer) == 61,
              "basis block layout");

// bitArray bits of the basis block.
inline constexpr uint32_t LM_BIT_RECORDED = 0x01;
inline constexpr uint32_t LM_BIT_AUDIO_BASE = 0x02;
inline constexpr uint32_t LM_BIT_TAG2 = 0x04;
inline constexpr uint32_t LM_BIT_PREREAD = 0x08;
// A map shifted by this amount starts at 0x20, clear of the four flags above, which use bits 0 to
// 3.
inline constexpr uint32_t LM_BIT_EVENT_MAP_SHIFT = 5;

typedef struct TAG_LM_SPLIT {
    int32_t splitInpoint;
    int32_t splitOutpoint;
    uint8_t reserved[56];
} lm_split;
static_assert(sizeof(lm_split) == 64, "split block");

typedef struct TAG_LM_MULTI_IN {
    // Sixteen 4-byte times fill the block completely, so there is no spare room for another field.
    int32_t audiosplitInpoint[16];
} lm_multi_in;
typedef struct TAG_LM_MULTI_OUT {
    int32_t audiosplitOutpoint[16];
} lm_multi_out;
static_assert(sizeof(lm_multi_in) == 64 && sizeof(lm_multi_out) == 64, "multi-split blocks");

// The tail shared by every source block from offset 32 on.
typedef struct TAG_LM_SRC_TAIL {
    // Because the tail has the same place in A roll, B roll, C roll and audio blocks, code that
    // needs just the reel name can read all four through one type.
    char reelName[8];
    uint8_t sourceType;
    uint8_t reserved2;
    uint16_t link;
    uint16_t effectRegNum;
    uint16_t temporaryCrossSwer;
    uint16_t temporaryCrossMixer;
    uint16_t swvpMap;
    uint16_t fm_clip_attribute;
    // Offset 22 in the tail is offset 54 in the block. It is not a multiple of four, so this field
    // also depends on packing.
    int32_t fm_clip_duration;
    uint8_t reserved3[6];
} lm_src_tail;
static_assert(sizeof(lm_src_tail) == 32, "source block tail");

typedef struct TAG_LM_AROLL {
    int32_t recorderTimeInpoint;
    int32_t recorderTimeOutpoint;
    int32_t arollTimeInpoint;
    int32_t arollTimeOutpoint;
    uint8_t arollTcType;
    int8_t arollSpeedFlag;
    // Follows two single bytes at offset 18, so it is misaligned for a 32-bit value and should be
    // accessed through the struct.
    int32_t arollSpeed;
    uint8_t fieldType;
    uint8_t masterSub;
    // Carries the head from 24 to 32 bytes, where the tail must start. A new head field has to be
    // taken out of this space.
    uint8_t reserved1[8];
    lm_src_tail t;
} lm_aroll;
typedef struct TAG_LM_BROLL {
    int32_t recorderTimeInpoint;
    int32_t recorderTimeOutpoint;
    int32_t brollTimeInpoint;
    int32_t brollTimeOutpoint;
    uint8_t brollTcType;
    int8_t brollSpeedFlag;
    int32_t brollSpeed;
    uint8_t fieldType;
    uint8_t masterSub;
    uint8_t reserved1[8];
    lm_src_tail t;
} lm_broll;
static_assert(sizeof(lm_aroll) == 64 && sizeof(lm_broll) == 64, "A and B roll blocks");
static_assert(offsetof(lm_aroll, arollTcType) == 16 && offsetof(lm_aroll, arollSpeed) == 18 &&
                  offsetof(lm_aroll, fieldType) == 22 && offsetof(lm_aroll, t) == 32,
              "A roll layout");
static_assert(offsetof(lm_src_tail, effectRegNum) == 12 && offsetof(lm_src_tail, swvpMap) == 18 &&
                  offsetof(lm_src_tail, fm_clip_duration) == 22,
              "source tail layout");

typedef struct TAG_LM_CROLL {
    // There are no recorder times here, so the source times sit at offsets 0 and 4, where an A
    // roll has its recorder times. Apart from the tail, the two types are not interchangeable.
    int32_t crollTimeInpoint;
    int32_t crollTimeOutpoint;
    uint8_t crollTcType;
    int8_t crollSpeedFlag;
    int32_t crollSpeed;
    uint8_t fieldType;
    uint8_t masterSub;
    // Sixteen bytes, against eight in the A roll, make up for the two absent recorder times and
    // keep the tail at offset 32.
    uint8_t reserved1[16];
    lm_src_tail t;
} lm_croll;
typedef struct TAG_LM_AUDIO {
    // Field for field the same layout as the C roll block, with the speed at offset 10 and the
    // tail at 32.
    int32_t audioTimeInpoint;
    int32_t audioTimeOutpoint;
    uint8_t audioTcType;
    int8_t audioSpeedFlag;
    int32_t audioSpeed;
    uint8_t fieldType;
    uint8_t masterSub;
    uint8_t reserved1[16];
    lm_src_tail t;
} lm_audio;
static_assert(sizeof(lm_croll) == 64 && sizeof(lm_audio) == 64, "C roll and audio blocks");
static_assert(offsetof(lm_croll, crollSpeed) == 10 && offsetof(lm_croll, fieldType) == 14 &&
                  offsetof(lm_croll, t) == 32,
              "C roll layout");

typedef struct TAG_LM_KFILL {
    int32_t recoderTimeInpoint;
    int32_t recoderTimeOutpoint;
    int32_t kfillTimeInpoint;
    int32_t kfillTimeOutpoint;
    uint8_t kfillTcType;
    int8_t kfillSpeedFlag;
    int32_t kfillSpeed;
    // Brings the reel name to offset 32 as in the other source blocks, but what follows link is
    // not lm_src_tail: its effect, switcher and clip fields have no counterpart here.
    uint8_t reserved1[10];
    char reelName[8];
    uint8_t sourceType;
    uint8_t reserved2;
    uint16_t link;
    uint8_t reserved3[20];
} lm_kfill;
typedef struct TAG_LM_KSOURCE {
    int32_t recoderTimeInpoint;
    int32_t recoderTimeOutpoint;
    int32_t ksourceTimeInpoint;
    int32_t ksourceTimeOutpoint;
    uint8_t ksourceTcType;
    int8_t ksourceSpeedFlag;
    int32_t ksourceSpeed;
    uint8_t reserved1[10];
    char reelName[8];
    uint8_t sourceType;
    uint8_t reserved2;
    uint16_t link;
    uint8_t reserved3[20];
} lm_ksource;
static_assert(sizeof(lm_kfill) == 64 && sizeof(lm_ksource) == 64 &&
                  offsetof(lm_kfill, reelName) == 32 && offsetof(lm_ksource, reelName) == 32,
              "key fill and key source blocks");

typedef struct TAG_LM_FILENAME {
    char name[LM_FILENAME_LEN];
    uint8_t reserved[40];
} lm_filename;
static_assert(sizeof(lm_filename) == 64, "file-name block");

typedef struct TAG_LM_NOTE {
    // Two bytes of length, 60 of text and two spare make up the block, so one note line holds at
    // most 60 bytes.
    uint16_t noteLength;
    char noteStrings[60];
    uint8_t reserved[2];
} lm_note;
static_assert(sizeof(lm_note) == 64 && offsetof(lm_note, noteStrings) == 2, "note block");

typedef struct TAG_LM_KEY_EVENT {
    uint8_t refPoint;
    uint8_t source;
    uint8_t eventType;
    uint8_t reserved1;
    int32_t triggerTime;
    uint8_t reserved2[24];
} lm_key_event;
typedef struct TAG_LM_KEYEVT {
    // Two 32-byte events share one block, which is why the block code counts pairs and not single
    // events.
    lm_key_event event[2];
} lm_keyevt;
static_assert(sizeof(lm_key_event) == 32 && sizeof(lm_keyevt) == 64 &&
                  offsetof(lm_key_event, triggerTime) == 4,
              "key-event block");

typedef struct TAG_LM_GPI {
    // Parallel arrays: refPoint[i] belongs with triggerTime[i], eight entries to a block. The
    // reserved bytes between them put the times at offset 16.
    uint8_t refPoint[8];
    uint8_t reserved1[8];
    int32_t triggerTime[8];
    uint8_t reserved2[16];
} lm_gpi;
static_assert(sizeof(lm_gpi) == 64 && offsetof(lm_gpi, triggerTime) == 16, "GPI block");

typedef struct TAG_LM_EXTEND_GPI_EVENT {
    uint8_t refPoint;
    uint8_t source;
    uint8_t reserved1[2];
    int32_t triggerTime;
    int32_t repeatTime;
    int32_t repeatInterval;
    uint8_t reserved2[16];
} lm_extend_gpi_event;
typedef struct TAG_LM_EXTEND_GPI {
    lm_extend_gpi_event event[2];
} lm_extend_gpi;
static_assert(sizeof(lm_extend_gpi_event) == 32 && sizeof(lm_extend_gpi) == 64 &&
                  offsetof(lm_extend_gpi_event, repeatInterval) == 12,
              "extended GPI block");

typedef struct TAG_LM_DMC_EVENT {
    int32_t triggerTime;
    uint8_t timeRef;
    uint8_t eventType;
    int32_t dmcSpeed;
    uint8_t reserved[6];
} lm_dmc_event;
typedef struct TAG_LM_DMC {
    // Four 16-byte events to a block, so event 6 of a list counted from 0 is event[2] of block 1.
    lm_dmc_event event[4];
} lm_dmc;
static_assert(sizeof(lm_dmc_event) == 16 && sizeof(lm_dmc) == 64 && offsetof(lm_dmc_event, dmcSpeed) == 6,
              "speed-event block");

typedef struct TAG_LM_SWER_TRANS {
    int32_t rate;
    uint16_t bitmapType;
    uint8_t logIDType;
    uint8_t reserved[3];
} lm_swer_trans;
typedef struct TAG_LM_SWER_SS {
    uint32_t rgn;
    uint16_t regno;
    uint8_t reserved[4];
} lm_swer_ss;
typedef struct TAG_LM_SWER_EVENT {
    int32_t triggerTime;
    uint8_t timeRef;
    uint8_t eventType;
    // Both members are 10 bytes, which keeps the event at 16. The union carries no tag, so a
    // reader must know which member was written.
    union {
        lm_swer_trans trans;
        lm_swer_ss ss;
    } eventPar;
} lm_swer_event;
typedef struct TAG_LM_SWER {
    lm_swer_event event[4];
} lm_swer;
static_assert(sizeof(lm_swer_trans) == 10 && sizeof(lm_swer_ss) == 10 && sizeof(lm_swer_event) == 16 &&
                  sizeof(lm_swer) == 64 && offsetof(lm_swer_event, eventPar) == 6,
              "switcher-event block");

typedef struct TAG_LM_MIXER_TRANS {
    // Padded to the 10 bytes of lm_mixer_rcl, so either form leaves the mixer event at 16 bytes,
    // four to a block.
    int32_t rate;
    int16_t channel;
    uint8_t reserved[4];
} lm_mixer_trans;
typedef struct TAG_LM_MIXER_RCL {
    int16_t regNumber;
    uint8_t reserved[8];
} lm_mixer_rcl;
typedef struct TAG_LM_MIXER_EVENT {
    int32_t triggerTime;
    uint8_t timeRef;
    uint8_t eventType;
    union {
        lm_mixer_trans trans;
        lm_mixer_rcl rcl;
    } eventPar;
} lm_mixer_event;
typedef struct TAG_LM_MIXER {
    lm_mixer_event event[4];
} lm_mixer;
static_assert(sizeof(lm_mixer_event) == 16 && sizeof(lm_mixer) == 64, "mixer-event block");

typedef struct TAG_LM_TBC {
    // Four bytes here, twelve 2-byte values and 36 reserved bytes add up to 64; a new value has to
    // come out of the reserved part.
    uint32_t valid;
    int16_t hdy;
    int16_t hdpb;
    int16_t hdpr;
    int16_t hdstup;
    int16_t video;
    int16_t chroma;
    int16_t hue;
    int16_t stup;
    int16_t h;
    int16_t sc;
    int16_t hdfn;
    int16_t hdsy;
    uint8_t reserved[36];
} lm_tbc;
static_assert(sizeof(lm_tbc) == 64 && offsetof(lm_tbc, h) == 20 && offsetof(lm_tbc, hdsy) == 26, "TBC block");

typedef struct TAG_LM_VPROC {
    uint32_t valid;
    uint16_t enable;
    uint16_t v_gain;
    uint16_t y_gain;
    uint16_t c_gain;
    uint16_t black;
    uint16_t hue;
    uint8_t reserved[48];
} lm_vproc;
static_assert(sizeof(lm_vproc) == 64 && offsetof(lm_vproc, hue) == 14, "video-process block");

typedef struct TAG_LM_CCR_HEADER {
    // May exceed the 56 bytes of ctldata, since control data can run to LM_CCR_CTL_SIZE; a reader
    // must not copy this many bytes from the header block alone.
    uint16_t ctl_size;
    uint8_t ccrResNum;
    uint8_t reserved[5];
    uint8_t ctldata[56];
} lm_ccr_header;
static_assert(sizeof(lm_ccr_header) == 64 && offsetof(lm_ccr_header, ctldata) == 8, "CCR header block");

// -------------------------------------------------------- block directory
typedef struct TAG_LM_BLK_POINTER {
    // An index into the cell array, not a byte offset: the block is
    // pList[cellOffset].block[blockNo]. Test for 0 first, as cell 0 holds the header.
    uint32_t cellOffset;  // cell holding the block, 0 = none
    uint8_t blockNo;      // slot 0 .. 14
} lm_blk_pointer;
static_assert(sizeof(lm_blk_pointer) == 5, "directory entry");

typedef struct TAG_LM_BLK_POINTERS {
    // Entries are five packed bytes, 2631 in all. Zero-filling the whole directory marks each
    // block as absent, because a cellOffset of 0 means none.
    lm_blk_pointer basisBlock;
    lm_blk_pointer splitBlock;
    lm_blk_pointer multisplitinBlock;
    lm_blk_pointer multisplitoutBlock;
    lm_blk_pointer arollBlock;
    lm_blk_pointer brollBlock;
    lm_blk_pointer crollBlock[73];
    lm_blk_pointer audioBlock;
    lm_blk_pointer kfillBlock[4];
    lm_blk_pointer ksourceBlock[4];
    lm_blk_pointer noteBlock[64];
    lm_blk_pointer gpiBlock[32];
    lm_blk_pointer extendgpiBlock[128];
    lm_blk_pointer dmcArollBlock[25];
    lm_blk_pointer dmcBrollBlock[25];
    // The largest part of the directory: 73 sources with 25 blocks each are 1825 entries, or 9125
    // bytes.
    lm_blk_pointer dmcCrollBlock[73][25];
    lm_blk_pointer dmcAudioBlock[25];
    lm_blk_pointer swerBlock[25];
    lm_blk_pointer tbcArollBlock;
    lm_blk_pointer tbcBrollBlock;
    lm_blk_pointer tbcCrollBlock[73];
    lm_blk_pointer tbcAudioBlock;
    lm_blk_pointer mixerBlock[25];
    lm_blk_pointer swvpArollBlock;
    lm_blk_pointer swvpBrollBlock;
    lm_blk_pointer swvpCrollBlock[73];
    lm_blk_pointer swvpAudioBlock;
    lm_blk_pointer ccrArollBlock;
    lm_blk_pointer ccrBrollBlock;
    lm_blk_pointer ccrCrollBlock[73];
    lm_blk_pointer ccrAudioBlock;
    lm_blk_pointer filenameArollBlock;
    lm_blk_pointer filenameBrollBlock;
    lm_blk_pointer filenameCrollBlock[73];
    lm_blk_pointer filenameAudioBlock;
    lm_blk_pointer filenameBasisBlock;
    // Four pairs for each of the 16 keyers. The block code steps by 8 for a keyer, so code minus
    // 0x3600 is not an index into this array.
    lm_blk_pointer keyevtBlock[64];
} lm_blk_pointers;
static_assert(sizeof(lm_blk_pointers) == 13155, "the directory is 13155 bytes");

// Link bitmap of register link numbers 1 .. 9999 (and of edit numbers).
typedef struct TAG_LM_LINK_BIT {
    // 313 words give 10016 bits, enough to use numbers up to 9999 directly as bit indexes; 312
    // words would end at bit 9983.
    int32_t bits[313];
} _LoLinkBit;
static_assert(sizeof(_LoLinkBit) == 1252, "link bitmap is 1252 bytes");

#pragma pack(pop)
