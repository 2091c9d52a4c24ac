// Helpers of the key leaves.
#include "varnix/menutree/switcher/me/key_common.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/core/util.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/swr_values.h"

// Supplies steps the key leaves share: reading the mirror for a decoder, converting and checking
// value texts, copying a record onto an altered row, and choosing a host. The decoder step turns
// the mirror's flags into -1, 0 or 1, and hands back the answer length even when nothing is due.
// The value checks work on the text alone, so an encoder can refuse it before a message carries
// it.
int key_dec_read(Clientdmb *block, ClientReqDataQueue_t *entry, unsigned char *answer, int *length)
{
    int len = 0;
    int flags = ktr_dec_read_subscribed(block, entry, answer, &len);
    if (flags < 0)
        return -1;
    if (length != nullptr)
        *length = len;
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode)
        return 0;
    return 1;
}

void key_short_text(uint16_t code, int scvindex, char *value, int size)
{
    if (value == nullptr || size < 1)
        return;
    char buf[SCV_TEXT_SIZE] = {};
    scv_para2asc(&code, buf, static_cast<unsigned>(scvindex) & 0xFFFF, SCV_TEXT_SIZE);
    const char *p = buf;
    while (*p == ' ')
        p++;
    ifd_strncpy(value, p, static_cast<unsigned>(size));
}

bool key_short_value_ok(const unsigned char *msg, const char *text, int scvindex)
{
    if (text == nullptr || leaf_value_too_long(text))
        return false;
    if (leaf_is_relative(text))
        return leaf_parse_relative(text, nullptr);
    int st = scvindex;
    // Without msg there is no item to adjust for, so the row's scale type is used as it stands.
    if (msg != nullptr)
        st = ktr_adjust_scaletype(msg, scvindex);
    uint16_t code = 0;
    return scv_asc2para(&code, text, static_cast<unsigned>(st) & 0xFFFF) != 0;
}

bool key_float_value_ok(const char *text)
{
    if (text == nullptr || leaf_value_too_long(text) || text[0] == '\0')
        return false;
    char *end = nullptr;
    double v = strtod(text, &end);
    if (end == text)
        return false;
    while (*end == ' ' || *end == '\t')
        end++;
    // strtod also accepts texts such as "inf" and "nan", which isfinite turns away. Blanks and
    // tabs after the number pass, other trailing characters do not. The bounds are exclusive:
    // "9999999" passes, "1e7" is refused.
    return *end == '\0' && std::isfinite(v) && v > -1.0e7 && v < 1.0e7;
}

void key_copy_with_row(const ClientCmdData_t *record, uint16_t cmd1, uint16_t cmd2, KeyRowCopy *out)
{
    memcpy(&out->rec, record, sizeof out->rec);
    if (record->cmdargp != nullptr)
        out->row = *record->cmdargp;
    else
        out->row = CmdString_t{nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};
    out->row.cmd1 = cmd1;
    out->row.cmd2 = cmd2;
    // The copied record must point at the copied row, or a reader would still see the source row's
    // cmd1 and cmd2. The pointer aims inside *out, so out has to outlive the use of rec.
    out->rec.cmdargp = &out->row;
}

int key_record_host(const ClientCmdData_t *record, uint8_t *host)
{
    if (record == nullptr || host == nullptr)
        return -1;
    uint8_t cmd1 = record->cmdargp != nullptr ? static_cast<uint8_t>(record->cmdargp->cmd1) : 0;
    *host = 0;
    int result = ktr_get_real_hostid(host, record->ea, cmd1);
    uint16_t selector = SWR_SEL_KEEP;
    if (ktr_get_real_sendhostid(&selector, record) != 0)
        result = -1;
    // The target selection overrides the host found from the region; a selector with neither bit
    // set leaves that host in place.
    switch (selector & SWR_SEL_BOTH) {
    case SWR_SEL_BOTH:
        *host = HOST_SWR_BOTH;
        break;
    case SWR_SEL_SWR2:
        *host = HOST_SWR2;
        break;
    case SWR_SEL_SWR1:
        *host = HOST_SWR1;
        break;
    default:
        break;
    }
    return result;
}

