// Whether the edit-controller dialect writer turns an audio-based edit into a
// video-based one: only when nothing of the edit needs the audio basis (no
// transition, no leading audio split, the B roll not starting before the
// audio reaches the recorder).
#include <cstdio>

#include "zekmain/PNL/timecode.h"
#include "zekmain/lm/lm.h"
#include "zekmain/lm/lm_extraEdl.h"
#include "zekmain/lm/lm_file_NKF6434_int.h"

int32_t lm_representativeSplit(lm_edit_data *pList, lm_edit_data *pThis) {
    lm_basis *b = reinterpret_cast<lm_basis *>(lm_GetBlockInEdit(pList, pThis, LM_BLK_BASIS));
    if (b == nullptr) return 0;
    // Over the first four audio channels (all of them for an assemble edit);
    // the edit mode is put back afterwards.
    const uint32_t savedMode = b->editMode;
    uint32_t mode = savedMode & ~(((1u << 12) - 1u) << 7);
    if ((mode & 0x3u) != 0) mode = 0x7C;
    b->editMode = mode;
    const uint32_t cell = static_cast<uint32_t>(pThis - pList);
    int32_t s = 0;
    lm_getSplit_Reprentative(pList, cell, nullptr, 16, &s);
    if (s >= 0) lm_getSplit_Reprentative(pList, cell, nullptr, 48, &s);
    b->editMode = savedMode;
    if (s == 0) {
        const lm_split *sp = reinterpret_cast<const lm_split *>(lm_GetBlockInEdit(pList, pThis, LM_BLK_SPLIT));
        if (sp != nullptr) s = sp->splitInpoint;
    }
    return s;
}

int lm_bChangeAudioToVideo(lm_edit_data *pList, lm_edit_data *pThis) {
    if (pList == nullptr || pThis == nullptr) return 0;
    lm_basis *b = reinterpret_cast<lm_basis *>(lm_GetBlockInEdit(pList, pThis, LM_BLK_BASIS));
    if (b == nullptr) return 0;
    const lm_split *sp = reinterpret_cast<const lm_split *>(lm_GetBlockInEdit(pList, pThis, LM_BLK_SPLIT));
    const lm_broll *broll = reinterpret_cast<const lm_broll *>(lm_GetBlockInEdit(pList, pThis, LM_BLK_BROLL));
    if ((b->bitArray & LM_BIT_AUDIO_BASE) == 0) return 0;
    if (sp == nullptr || sp->splitInpoint == 0) return 1;

    bool transition = true;  // A
    bool splitLate = true;   // B: the audio split does not lead
    bool brollStart = true;  // C
    if (b->effectType >= 2 && b->effectType <= 5 && b->transitionRate != 0) transition = false;
    const int32_t s = lm_representativeSplit(pList, pThis);
    if (s > 0) splitLate = false;
    if (s != 0 && broll != nullptr) {
        TCPOS in{}, at{}, rec{};
        TCDUR d{};
        TcSetPosData(&in, b->inpoint, b->tcType);
        TcSetDurData(&d, s, b->tcType);
        TcSetPosData(&rec, broll->recorderTimeInpoint, broll->brollTcType);
        if (TcAddPosDur(&at, &in, &d) != 0) {
            std::fprintf(stderr, "[lm_bChangeAudioToVideo] split of edit %u cannot be added to its in-point\n",
                         static_cast<unsigned>(b->editNumber));
        } else if (lm_TcCmpPosPos(&at, &rec) == 3) {
            brollStart = false;
        }
    }
    if ((!transition && !splitLate && !brollStart) || s == 0) return 0;
    return 1;
}
