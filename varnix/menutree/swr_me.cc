// The M/E bank subtree: its branches, the key subtree's branch rows and the
// Status branch with the crosspoint assignment of the sixteen buses.
#include "varnix/menutree/swr_me.h"

#include <cstdio>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/tree_rows.h"
#include "varnix/menutree/switcher/me/me_tables.h"

namespace {



} // namespace

const CmdString_t ME1_tbl[] = {
    ktr_row_branch("Status", 0, 0x04, 0x0F, ME1V00_tbl, ktr_enc_defaultrecall, KTR_DESCEND),
    ktr_row_branch("Key1", commondata(CD_KEYID, 0), 0x04, 0x03, ME1V01_tbl, ktr_enc_defaultrecall, KTR_DESCEND),
    ktr_row_branch("Key2", commondata(CD_KEYID, 1), 0x04, 0x03, ME1V01_tbl, ktr_enc_defaultrecall, KTR_DESCEND),
    ktr_row_branch("Key3", commondata(CD_KEYID, 2), 0x04, 0x03, ME1V01_tbl, ktr_enc_defaultrecall, KTR_DESCEND),
    ktr_row_branch("Key4", commondata(CD_KEYID, 3), 0x04, 0x03, ME1V01_tbl, ktr_enc_defaultrecall, KTR_DESCEND),
    ktr_row_branch("DSK1", commondata(CD_KEYID, 0), 0x04, 0x03, ME1V01_tbl, ktr_enc_defaultrecall),
    ktr_row_branch("DSK2", commondata(CD_KEYID, 1), 0x04, 0x03, ME1V01_tbl, ktr_enc_defaultrecall),
    ktr_row_branch("DSK3", commondata(CD_KEYID, 2), 0x04, 0x03, ME1V01_tbl, ktr_enc_defaultrecall),
    ktr_row_branch("DSK4", commondata(CD_KEYID, 3), 0x04, 0x03, ME1V01_tbl, ktr_enc_defaultrecall),
    ktr_row_branch("Wipe", 0, 0x04, 0x05, ME1V05_tbl, ktr_enc_defaultrecall, KTR_DESCEND),
    ktr_row_branch("VQE Wipe", commondata(CD_KEYID, 4), 0x04, 0x07, ME1V06_tbl, ktr_enc_defaultrecall, KTR_DESCEND),
    ktr_row_branch("Misc", 0, 0x04, 0x0F, ME1V07_tbl, ktr_enc_defaultrecall, KTR_DESCEND),
    KTR_ROW_END,
};

const CmdString_t ME1V00_tbl[] = {
    ktr_row_branch("Xpt Assign", 0, 0, 0, ME1V00H01_tbl, nullptr, KTR_DESCEND),
    KTR_ROW_END,
};

const CmdString_t ME1V00H01_tbl[] = {
    ktr_row_leaf("A-BUS", 0, 0x00, 0x00, ktr_enc_xpt_assign_short, ktr_dec_xpt_assign_short, -1, KTR_INIT),
    ktr_row_leaf("B-BUS", 0, 0x01, 0x00, ktr_enc_xpt_assign_short, ktr_dec_xpt_assign_short, -1, KTR_INIT),
    ktr_row_leaf("UTIL2", 0, 0x02, 0x00, ktr_enc_xpt_assign_short, ktr_dec_xpt_assign_short, -1, KTR_INIT),
    ktr_row_leaf("VQE_RETURN_V", 0, 0x03, 0x00, ktr_enc_xpt_assign_short, ktr_dec_xpt_assign_short, -1, KTR_INIT),
    ktr_row_leaf("RETURN_K", 0, 0x04, 0x00, ktr_enc_xpt_assign_short, ktr_dec_xpt_assign_short, -1, KTR_INIT),
    ktr_row_leaf("VQE_EXT", 0, 0x05, 0x00, ktr_enc_xpt_assign_short, ktr_dec_xpt_assign_short, -1, KTR_INIT),
    ktr_row_leaf("RESERVED1", 0, 0x06, 0x00, ktr_enc_xpt_assign_short, ktr_dec_xpt_assign_short, -1, KTR_INIT),
    ktr_row_leaf("K1F", 0, 0x07, 0x00, ktr_enc_xpt_assign_short, ktr_dec_xpt_assign_short, -1, KTR_INIT),
    ktr_row_leaf("K1S", 0, 0x08, 0x00, ktr_enc_xpt_assign_short, ktr_dec_xpt_assign_short, -1, KTR_INIT),
    ktr_row_leaf("K3F", 0, 0x09, 0x00, ktr_enc_xpt_assign_short, ktr_dec_xpt_assign_short, -1, KTR_INIT),
    ktr_row_leaf("K3S", 0, 0x0A, 0x00, ktr_enc_xpt_assign_short, ktr_dec_xpt_assign_short, -1, KTR_INIT),
    ktr_row_leaf("K4F", 0, 0x0B, 0x00, ktr_enc_xpt_assign_short, ktr_dec_xpt_assign_short, -1, KTR_INIT),
    ktr_row_leaf("K4S", 0, 0x0C, 0x00, ktr_enc_xpt_assign_short, ktr_dec_xpt_assign_short, -1, KTR_INIT),
    ktr_row_leaf("K2F", 0, 0x0D, 0x00, ktr_enc_xpt_assign_short, ktr_dec_xpt_assign_short, -1, KTR_INIT),
    ktr_row_leaf("K2S", 0, 0x0E, 0x00, ktr_enc_xpt_assign_short, ktr_dec_xpt_assign_short, -1, KTR_INIT),
    ktr_row_leaf("UTIL1", 0, 0x0F, 0x00, ktr_enc_xpt_assign_short, ktr_dec_xpt_assign_short, -1, KTR_INIT),
    KTR_ROW_END,
};

// The key subtree of every key and downstream key.
const CmdString_t ME1V01_tbl[] = {
    ktr_row_branch("Type", 0, 0, 0, ME1V01H01_tbl, nullptr, KTR_DESCEND),
    ktr_row_branch("Edge", 0, 0, 0, ME1V01H02_tbl, nullptr, KTR_DESCEND),
    ktr_row_branch("Main Mask", 0, 0, 0, ME1V01H03_tbl, nullptr, KTR_DESCEND),
    ktr_row_branch("Sub Mask", 0, 0, 0, ME1V01H04_tbl, nullptr, KTR_DESCEND),
    ktr_row_branch("Processed Key", 0, 0, 0, ME1V01H05_tbl, nullptr, KTR_DESCEND),
    ktr_row_branch("Transition", 0, 0, 0, ME1V01H06_tbl, nullptr, KTR_DESCEND),
    ktr_row_branch("Video Process", commondata(CD_NUMARG2, 7), 0, 0, ME1V01H07_tbl, nullptr, KTR_DESCEND),
    KTR_ROW_END,
};

uint16_t ktr_xpt_value_of_text(const char *text)
{
    if (text == nullptr)
        return 0;
    const char *p = text;
    if (!((*p >= '0' && *p <= '9') || ((*p == '-' || *p == '+') && p[1] >= '0' && p[1] <= '9')))
        Log_Output(3, LOGMOD_SWR_ME, "ktr_enc_xpt_assign_short: [%s] is no number, 0 is sent.", text);
    bool neg = false;
    if (*p == '-' || *p == '+')
        neg = *p++ == '-';
    long v = 0;
    while (*p >= '0' && *p <= '9') {
        if (v < 100000000L)
            v = v * 10 + (*p - '0');
        p++;
    }
    if (neg)
        v = -v;
    static constexpr char suffix[] = "KeySrc";
    size_t len = strlen(text);
    size_t slen = sizeof suffix - 1;
    if (len > slen && strcmp(text + len - slen, suffix) == 0)
        v -= 0x8000;
    return static_cast<uint16_t>(v & 0xFFFF);
}

int ktr_enc_xpt_assign_short(ClientCmdData_t *record, CmdData **list)
{
    Log_Output(0, LOGMOD_SWR_ME, "ktr_enc_xpt_assign_short: ENTER");
    if (record == nullptr || list == nullptr)
        return -1;
    uint8_t bus = record->cmdargp != nullptr ? static_cast<uint8_t>(record->cmdargp->cmd1 & 0xFF) : 0;
    uint8_t msg[7] = {0, CLASS_SWR, 2, record->ea, bus};
    CmdData *node = cmddata_append(list, msg, 5);
    int result = 0;
    switch (record->cmdid) {
    case CMDID_PUT:
    case CMDID_SET: {
        uint16_t v = ktr_xpt_value_of_text(record->value);
        node->data[4] |= KTR_WRITE;
        node->data[5] = static_cast<uint8_t>(v >> 8);
        node->data[6] = static_cast<uint8_t>(v & 0xFF);
        node->data[KTR_POS_COUNT] = 4;
        node->length = 7;
        break;
    }
    case CMDID_ADD:
    case CMDID_REMOVE:
    case CMDID_GET:
    case CMDID_READ:
    case CMDID_INITREAD:
        break;
    default:
        result = -1;
        break;
    }
    ktr_update_cmddata_host(record, *list);
    ktr_log_cmddata("ktr_enc_xpt_assign_short", *list);
    Log_Output(0, LOGMOD_SWR_ME, "ktr_enc_xpt_assign_short: EXIT");
    return result;
}

int ktr_dec_xpt_assign_short(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    Log_Output(0, LOGMOD_SWR_ME, "ktr_dec_xpt_assign_short: ENTER");
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int flags = ktr_dec_read_subscribed(block, entry, answer, &length);
    if (flags < 0 || length < 7)
        return -1;
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode) {
        Log_Output(0, LOGMOD_SWR_ME, "ktr_dec_xpt_assign_short: no need to update value.");
        return 0;
    }
    uint16_t v;
    memcpy(&v, answer + length - 2, sizeof v);
    if (v & 0x8000)
        snprintf(value, static_cast<size_t>(size), "%d,KeySrc", v & 0x3FFF);
    else
        snprintf(value, static_cast<size_t>(size), "%d", v & 0x3FFF);
    Log_Output(0, LOGMOD_SWR_ME, "ktr_dec_xpt_assign_short: EXIT with value = [%s].", value);
    return 0;
}
