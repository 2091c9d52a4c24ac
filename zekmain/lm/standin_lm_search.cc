// A minimal form of two list services that the edit operations need from the
// searches and the EDL image: the highest edit number of a list and the
// allocation of an unused register link number.
#include "zekmain/lm/lm_int.h"

uint16_t lm_getMaxEditNum(lm_edit_data *pEDL) {
    if (pEDL == nullptr) return 0;
    const lm_list_info *h = lm_info(pEDL);
    uint16_t maxNo = 0;
    uint32_t c = h->listHead;
    for (uint32_t k = 0; k < h->listLen; k++) {
        uint16_t no;
        if (!lm_cellOk(pEDL, c) || lm_getEditNo(pEDL, c, &no) != 0) return 0;
        if (no > maxNo) maxNo = no;
        c = pEDL[c].nextEDIT;
    }
    return maxNo;
}

static bool bit_on(const _LoLinkBit *b, uint32_t n) {
    return (static_cast<uint32_t>(b->bits[(n - 1) / 32]) >> ((n - 1) % 32)) & 1u;
}

int lm_getMinRegLinkNo_Unused(_LoLinkBit *used, _LoLinkBit *range, uint16_t *newLink, uint16_t oldLink) {
    if (used == nullptr && range == nullptr && newLink == nullptr) return -1;
    if (used == nullptr || range == nullptr || newLink == nullptr) return -1;
    *newLink = 0;
    if (oldLink < 1 || oldLink > LM_EDITNO_MAX) return 0;
    uint32_t rank = 0;
    for (uint32_t n = 1; n <= oldLink; n++)
        if (bit_on(range, n)) rank++;
    uint32_t count = 0;
    for (uint32_t k = 1; k <= LM_EDITNO_MAX; k++) {
        if (!bit_on(used, k) && ++count == rank) {
            *newLink = static_cast<uint16_t>(k);
            return 0;
        }
    }
    return -2;
}
