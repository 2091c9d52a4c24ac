// Mask type pairs and the fine-key phases.
#include "varnix/menutree/switcher/me/key_edge.h"

#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/core/util.h"
#include "varnix/menutree/switcher/me/key_common.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/swr_std.h"
#include "varnix/menutree/swr_values.h"

namespace {

// Writes one value to two paired items and reads such a pair back as one text. The four encoders
// differ in their cmd2 pair and in whether the value is a byte or a 16-bit code, and they all pass
// through enc_pair. The decoder expects the subscription to hold two framed queries, one per item;
// read_nth walks the frames, repacks the wanted one and reads the mirror, and ktr_dec_masktype
// merges the two answers.
int enc_pair(const char *name, ClientCmdData_t *record, CmdData **list, const uint8_t *pair, bool is_short)
{
    Log_Output(0, LOGMOD_KEY_EDGE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    // Read, assign and default verbs carry no value to check, and byte pairs leave the conversion
    // to their own multiple encoder. Checking here refuses a bad 16-bit text before a message for
    // either item is built.
    if (is_short && leaf_is_write_verb(record->cmdid)) {
        int scv = record->cmdargp != nullptr ? record->cmdargp->scvindex : -1;
        if (!key_short_value_ok(nullptr, record->value, scv)) {
            Log_Output(3, LOGMOD_KEY_EDGE, "%s: could not convert [%.64s].", name, record->value);
            return leaf_finish(name, LOGMOD_KEY_EDGE, record, list, -1);
        }
    }
    int result = is_short ? ktr_enc_short_multiple_cmd2(record, list, pair, 2)
                          : ktr_enc_byte_multiple_cmd2(record, list, pair, 2);
    Log_Output(0, LOGMOD_KEY_EDGE, "%s: EXIT", name);
    return result;
}

// Repacks and reads the n-th framed query of the subscription into answer;
// the item's flags, or -1.
int read_nth(const char *name, Clientdmb *block, ClientReqDataQueue_t *entry, int n, unsigned char *answer)
{
    int at = 0;
    for (int i = 0;; i++) {
        // The two length bytes must lie inside the block before they are read; running out of
        // frames here means the subscription has fewer than n + 1 queries.
        if (at + 2 > block->length) {
            Log_Output(3, LOGMOD_KEY_EDGE, "%s: the subscription holds no query %d.", name, n + 1);
            return -1;
        }
        // A frame opens with its length, high byte first, which does not count the two length
        // bytes themselves. Length bytes 00 07 give framelen 9, so the next frame starts 9 bytes
        // further on.
        int framelen = ((block->cmd_array[at] << 8) | block->cmd_array[at + 1]) + 2;
        if (at + framelen > block->length) {
            Log_Output(3, LOGMOD_KEY_EDGE, "%s: frame [%d] beyond block [%d].", name, framelen, block->length);
            return -1;
        }
        if (i == n) {
            memset(answer, 0, KTR_ANSWER_SIZE);
            if (ktr_dec_pack_ktrcommand(framelen, block->cmd_array + at, answer, entry) != 0)
                return -1;
            return leaf_mirror_read(answer, nullptr);
        }
        at += framelen;
    }
}

} // namespace

int ktr_enc_mainmask(ClientCmdData_t *record, CmdData **list)
{
    static const uint8_t pair[] = {0x12, 0x17};
    return enc_pair("ktr_enc_mainmask", record, list, pair, false);
}

int ktr_enc_submask(ClientCmdData_t *record, CmdData **list)
{
    static const uint8_t pair[] = {0x13, 0x19};
    return enc_pair("ktr_enc_submask", record, list, pair, false);
}

int ktr_enc_finekey_hphase(ClientCmdData_t *record, CmdData **list)
{
    static const uint8_t pair[] = {0xC0, 0xC1};
    return enc_pair("ktr_enc_finekey_hphase", record, list, pair, true);
}

int ktr_enc_finekey_vphase(ClientCmdData_t *record, CmdData **list)
{
    static const uint8_t pair[] = {0xC2, 0xC3};
    return enc_pair("ktr_enc_finekey_vphase", record, list, pair, true);
}

int ktr_dec_masktype(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_masktype";
    Log_Output(0, LOGMOD_KEY_EDGE, "%s: ENTER", name);
    if (value == nullptr || size < 1 || block == nullptr || entry == nullptr)
        return -1;
    value[0] = '\0';
    static unsigned char first[KTR_ANSWER_SIZE];
    static unsigned char second[KTR_ANSWER_SIZE];
    int f0 = read_nth(name, block, entry, 0, first);
    int f1 = read_nth(name, block, entry, 1, second);
    if (f0 < 0 || f1 < 0)
        return -1;
    // A change in either item is enough to report the pair, hence the two flag sets are joined
    // before the test.
    if (((f0 | f1) & MIF_NEEDSEND) == 0 && !TallyMode) {
        Log_Output(0, LOGMOD_KEY_EDGE, "%s: no need to update value.", name);
        return 0;
    }
    char t0[CMD_VALUE_SIZE] = {}, t1[CMD_VALUE_SIZE] = {};
    ktr_convert_byte_std(first + 1, t0, KTR_CODE2TEXT, sizeof t0);
    int result = ktr_convert_byte_std(second + 1, t1, KTR_CODE2TEXT, sizeof t1);
    const char *text = t1;
    // Equal texts give that text. If they differ, the second one is reported, unless the first is
    // "null". So "null" in either item wins: "null" with "A" gives "null", and "A" with "null"
    // gives "null" too, while "A" with "B" gives "B".
    if (strcmp(t0, t1) == 0 || strcmp(t0, "null") == 0)
        text = t0;
    ifd_strncpy(value, text, static_cast<unsigned>(size));
    Log_Output(0, LOGMOD_KEY_EDGE, "%s: EXIT with value = [%s].", name, value);
    return result;
}
