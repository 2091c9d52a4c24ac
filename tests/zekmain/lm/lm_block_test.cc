// Edit blocks: lookup by code, the cursor search, the block directory, edit
// numbers and the searches by number and position.
#include "tests/zekmain/support/lm_kit.h"

using namespace lm_kit;

namespace {

// A detached two-cell node whose slots hold the given codes in lookup order.
uint32_t node_with(lm_edit_data *l, const std::vector<uint16_t> &codes) {
    uint32_t m;
    EXPECT_EQ(lm_makeNode(l, 2, &m), 0);
    EXPECT_EQ(lm_clearEdit(l, m), 0);
    uint32_t c = m;
    uint8_t s = 0;
    for (uint16_t code : codes) {
        l[c].blockType[s] = code;
        lm_gotoNextBlk(l, m, &c, &s);
    }
    return m;
}

// The same with `count` slots holding `fill` but for the codes placed at
// the slots given (15 and on lie in the extra cell).
uint32_t node_placing(lm_edit_data *l, size_t count, uint16_t fill,
                      std::initializer_list<std::pair<size_t, uint16_t>> placed) {
    std::vector<uint16_t> codes(count, fill);
    for (const auto &[slot, code] : placed) codes[slot] = code;
    return node_with(l, codes);
}

}  // namespace

TEST(Blocks, LookupInCellAndEdit) {
    List L(8);
    const uint32_t m = node_with(L.l, {LM_BLK_BASIS, LM_BLK_AROLL});
    EXPECT_EQ(lm_GetBlockInEdit(L.l, &L.l[m], LM_BLK_BASIS), L.l[m].block[0]);
    EXPECT_EQ(lm_GetBlockInEdit(L.l, &L.l[m], LM_BLK_BROLL), nullptr);
    EXPECT_EQ(lm_GetBlockInCell(&L.l[m], LM_BLK_AROLL), L.l[m].block[1]);
    EXPECT_EQ(lm_GetBlockInCell(nullptr, LM_BLK_AROLL), nullptr);
}

TEST(Blocks, SearchFromSlot14MovesIntoTheExtraChain) {
    List L(8);
    std::vector<uint16_t> codes(16, 0x3000);
    codes[14] = LM_BLK_GPI;
    codes[15] = LM_BLK_GPI;
    const uint32_t m = node_with(L.l, codes);
    uint32_t c = m;
    uint8_t s = 0, x = 0;
    ASSERT_EQ(lm_searchBlock(L.l, LM_BLK_GPI, &c, &s, &x), 0);
    EXPECT_EQ(c, m);
    EXPECT_EQ(s, 14);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(lm_GetBlockInEdit(L.l, &L.l[m], LM_BLK_GPI), L.l[m].block[14]);
    // From slot 14 of the main cell without a match there, the search moves
    // on to the extra cell and sets the flag.
    c = m;
    s = 14;
    x = 0;
    L.l[m].blockType[14] = 0x3000;
    ASSERT_EQ(lm_searchBlock(L.l, LM_BLK_GPI, &c, &s, &x), 0);
    EXPECT_EQ(c, L.l[m].extraEDIT);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(x, 1);
    struct Row {
        uint8_t slot, flag;
    } bad[] = {{15, 0}, {0, 2}};
    for (const Row &r : bad) {
        c = m;
        s = r.slot;
        x = r.flag;
        EXPECT_EQ(lm_searchBlock(L.l, LM_BLK_GPI, &c, &s, &x), -1);
    }
}

TEST(Blocks, DirectoryFilesCodesByTheirRanges) {
    struct Row {
        uint16_t code;
        size_t offset;  // of the entry in the directory, or SIZE_MAX for none
    };
    const Row rows[] = {
        {0x4203, offsetof(lm_blk_pointers, dmcCrollBlock[0][3])},  {0x4283, offsetof(lm_blk_pointers, dmcCrollBlock[2][3])},
        {0x6090, offsetof(lm_blk_pointers, tbcCrollBlock[1])},      {0x6088, SIZE_MAX},
        {0x3400, offsetof(lm_blk_pointers, extendgpiBlock[0])},     {0x3404, offsetof(lm_blk_pointers, extendgpiBlock[0])},
        {0x340B, offsetof(lm_blk_pointers, extendgpiBlock[7])},     {0x367B, offsetof(lm_blk_pointers, keyevtBlock[63])},
        {0x8000, offsetof(lm_blk_pointers, ccrArollBlock)},         {0x8001, SIZE_MAX},
        {0x8004, SIZE_MAX},                      {0x9000, offsetof(lm_blk_pointers, filenameArollBlock)},
        {0x9FF0, offsetof(lm_blk_pointers, filenameBasisBlock)},    {0x9500, offsetof(lm_blk_pointers, filenameCrollBlock[72])},
        {0x2248, offsetof(lm_blk_pointers, crollBlock[72])},        {0x2249, SIZE_MAX},
        {0x5718, offsetof(lm_blk_pointers, dmcAudioBlock[24])},     {0x4220, SIZE_MAX},  // C-roll speed block 32: no entry
        {0x303F, offsetof(lm_blk_pointers, noteBlock[63])},         {0x2503, offsetof(lm_blk_pointers, kfillBlock[3])},
        {0x75C0, offsetof(lm_blk_pointers, swvpAudioBlock)},        {0x65C0, offsetof(lm_blk_pointers, tbcAudioBlock)},
    };
    List L(8);
    for (const Row &r : rows) {
        const uint32_t m = node_with(L.l, {LM_BLK_BASIS, r.code});
        lm_blk_pointers d;
        ASSERT_EQ(lm_getBlkPointers(L.l, m, &d), 0);
        const uint8_t *raw = reinterpret_cast<const uint8_t *>(&d);
        size_t filled = SIZE_MAX;
        for (size_t off = sizeof(lm_blk_pointer); off < sizeof(d); off += sizeof(lm_blk_pointer)) {
            lm_blk_pointer e;
            std::memcpy(&e, raw + off, sizeof(e));
            if (e.cellOffset != 0) filled = off;
        }
        EXPECT_EQ(filled, r.offset) << std::hex << r.code;
        lm_freeNode(L.l, m);
    }
}

// A deleted block loses its code; in the main cell its bytes are cleared as
// well, in an extra cell they stay as they were.
TEST(Blocks, DeletedBlockBytesClearedOnlyInTheMainCell) {
    List L(8);
    // The B roll in slot 0 of the extra cell.
    const uint32_t m = node_placing(L.l, 16, 0x3000, {{0, LM_BLK_BASIS}, {3, LM_BLK_AROLL}, {15, LM_BLK_BROLL}});
    const uint32_t x = L.l[m].extraEDIT;
    std::memset(L.l[m].block[3], 0xA5, LM_BLOCK_SIZE);
    std::memset(L.l[x].block[0], 0x5A, LM_BLOCK_SIZE);
    ASSERT_EQ(lm_deleteEditBlock(L.l, m, LM_BLK_AROLL), 0);
    ASSERT_EQ(lm_deleteEditBlock(L.l, m, LM_BLK_BROLL), 0);
    EXPECT_EQ(L.l[m].blockType[3], 0);
    EXPECT_EQ(L.l[x].blockType[0], 0);
    const std::vector<uint8_t> zero(LM_BLOCK_SIZE, 0), kept(LM_BLOCK_SIZE, 0x5A);
    EXPECT_EQ(0, std::memcmp(L.l[m].block[3], zero.data(), LM_BLOCK_SIZE));
    EXPECT_EQ(0, std::memcmp(L.l[x].block[0], kept.data(), LM_BLOCK_SIZE));
    // The first block of a code met twice is the one deleted.
    EXPECT_EQ(L.l[m].blockType[1], 0x3000);
    ASSERT_EQ(lm_deleteEditBlock(L.l, m, 0x3000), 0);
    EXPECT_EQ(L.l[m].blockType[1], 0);
    EXPECT_EQ(L.l[m].blockType[2], 0x3000);
}

// A code met twice leaves the later slot in the directory.
TEST(Blocks, DirectoryKeepsTheLaterOfTwoBlocks) {
    List L(8);
    // The second split block in slot 1 of the extra cell.
    const uint32_t m = node_placing(L.l, 17, 0, {{0, LM_BLK_BASIS}, {2, LM_BLK_SPLIT}, {16, LM_BLK_SPLIT}});
    lm_blk_pointers d;
    ASSERT_EQ(lm_getBlkPointers(L.l, m, &d), 0);
    EXPECT_EQ(d.splitBlock.cellOffset, L.l[m].extraEDIT);
    EXPECT_EQ(d.splitBlock.blockNo, 1);
    EXPECT_EQ(d.basisBlock.cellOffset, m);
    EXPECT_EQ(d.basisBlock.blockNo, 0);
}

TEST(Blocks, DirectoryRefusesChainsThatLoop) {
    List L(8);
    const uint32_t m = node_with(L.l, {LM_BLK_BASIS});
    L.l[L.l[m].extraEDIT].nextEDIT = L.l[m].extraEDIT;
    lm_blk_pointers d;
    EXPECT_EQ(lm_getBlkPointers(L.l, m, &d), -1);
    EXPECT_EQ(lm_getBlkPointers(L.l, 0, &d), -1);
    EXPECT_EQ(lm_getBlkPointers(L.l, 8, &d), -1);
    EXPECT_EQ(lm_getCellNumOfEdit(L.l, &L.l[m]), 0);
    EXPECT_EQ(lm_clearEdit(L.l, m), -1);
    EXPECT_EQ(lm_GetBlockInEdit(L.l, &L.l[m], LM_BLK_GPI), nullptr);
}

TEST(Blocks, EditNumbersAndSearches) {
    List L(16);
    for (uint16_t no : {5, 3, 9}) ASSERT_EQ(store(L.l, cut_dc(no).get()), 0);
    uint16_t n = 0;
    EXPECT_EQ(lm_getValidEditNum(L.l, &n), 0);
    EXPECT_EQ(n, 5);
    n = 10000;
    EXPECT_EQ(lm_getValidEditNum(L.l, &n), 0);
    EXPECT_EQ(n, 9);
    n = 3;
    EXPECT_EQ(lm_getValidEditNum(L.l, &n), 0);
    EXPECT_EQ(n, 3);
    uint32_t c = L.h()->listHead;
    int32_t pos = 0;
    ASSERT_EQ(lm_searchByEditNo(L.l, 9, &c, &pos), 0);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(c, L.h()->listTail);
    // Searching on from there does not find an earlier edit.
    EXPECT_EQ(lm_searchByEditNo(L.l, 3, &c, &pos), -1);
    c = L.h()->listHead;
    uint16_t no = 0;
    ASSERT_EQ(lm_searchByPos(L.l, 1, 0, &c, &no), 0);
    EXPECT_EQ(no, 3);
    EXPECT_EQ(lm_searchByPos(L.l, 3, 0, &c, &no), -1);
    EXPECT_EQ(lm_searchByPos(L.l, 0, 1, &c, &no), -1);
    ASSERT_EQ(lm_setEditNo(L.l, cell_of(L.l, 3), 4), 0);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{5, 4, 9}));
    List E(4);
    n = 0;
    EXPECT_EQ(lm_getValidEditNum(E.l, &n), -1);
}

TEST(Blocks, SearchesEndOnAListThatLoops) {
    List L(16);
    for (uint16_t no : {1, 2, 3}) ASSERT_EQ(store(L.l, cut_dc(no).get()), 0);
    L.l[cell_of(L.l, 3)].nextEDIT = cell_of(L.l, 1);
    uint32_t c = L.h()->listHead;
    int32_t pos = 0;
    EXPECT_EQ(lm_searchByEditNo(L.l, 7, &c, &pos), -1);
    L.l[cell_of(L.l, 2)].nextEDIT = 99;
    c = L.h()->listHead;
    pos = 0;
    EXPECT_EQ(lm_searchByEditNo(L.l, 3, &c, &pos), -1);
}

TEST(Blocks, CopyNewEditDeleteBlockAndBcd) {
    List L(16);
    ASSERT_EQ(store(L.l, cut_dc(4).get()), 0);
    ASSERT_EQ(store(L.l, cut_dc(2).get()), 0);
    const uint32_t m = cell_of(L.l, 4);
    ASSERT_EQ(lm_copyNewEdit(L.l, m), 0);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{4, 5, 2}));
    EXPECT_EQ(L.h()->curPos, cell_of(L.l, 5));
    // The copy holds the source's blocks; only its edit number differs.
    {
        const uint32_t cp = cell_of(L.l, 5);
        EXPECT_EQ(lm_getCellNumOfEdit(L.l, &L.l[cp]), lm_getCellNumOfEdit(L.l, &L.l[m]));
        EXPECT_EQ(0, std::memcmp(L.l[cp].blockType, L.l[m].blockType, sizeof(L.l[m].blockType)));
        lm_basis b = basis(L.l, cp);
        EXPECT_EQ(+b.editNumber, 5);
        b.editNumber = 4;
        const lm_basis src = basis(L.l, m);
        EXPECT_EQ(0, std::memcmp(&b, &src, sizeof(b)));
        const lm_aroll ca = block<lm_aroll>(L.l, cp, LM_BLK_AROLL), sa = block<lm_aroll>(L.l, m, LM_BLK_AROLL);
        EXPECT_EQ(0, std::memcmp(&ca, &sa, sizeof(ca)));
    }
    ASSERT_EQ(lm_setEditNo(L.l, cell_of(L.l, 2), 9999), 0);
    const auto free = L.h()->freeLen;
    EXPECT_EQ(lm_copyNewEdit(L.l, m), -10);
    EXPECT_EQ(L.h()->freeLen, free);
    EXPECT_EQ(lm_deleteEditBlock(L.l, m, LM_BLK_BROLL), 0);
    EXPECT_EQ(lm_deleteEditBlock(L.l, m, LM_BLK_AROLL), 0);
    EXPECT_EQ(lm_GetBlockInEdit(L.l, &L.l[m], LM_BLK_AROLL), nullptr);
    EXPECT_EQ(lm_deleteEditBlock(nullptr, m, LM_BLK_AROLL), -26);
    EXPECT_EQ(lm_deleteEditBlock(L.l, 0, LM_BLK_AROLL), -26);
    struct Row {
        int32_t value;
        uint8_t bcd;
    } rows[] = {{59, 0x59}, {0, 0x00}, {9, 0x09}, {10, 0x10}, {99, 0x99}};
    for (const Row &r : rows) {
        EXPECT_EQ(GetBCDCode(r.value), r.bcd);
        EXPECT_EQ(GetBinary(r.bcd), r.value);
    }
    check_links(L.l);
}
