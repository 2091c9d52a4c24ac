// Panel mirror: a message is checked and handed to the handler of its
// group id.
#include "varnix/codecs/pnl_mirror.h"

#include "common/framing.h"
#include "varnix/core/log.h"

#include <cstdio>
#include <cstring>

unsigned char PnlBuf[PNL_BUF_SIZE];

const PanelGroupRow PanelGroup_tbl[] = {
    {0, nullptr},
};

int panel_bridgefunc_init()
{
    memset(PnlBuf, 0, sizeof PnlBuf);
    return 0;
}

int panel_bridgefunc_bufaccess(int mode, unsigned char *msg)
{
    if (msg == nullptr)
        return -1;
    int count = get_be16(msg + 2);
    if (log_get_loglevel() <= 0) {
        printf("panel_bridgefunc_bufaccess: mode = %d, incomming data = [", mode);
        for (int i = 0; i < count + 4; i++)
            printf("%02X ", msg[i]);
        printf("].\n");
    }
    if (msg[0] != HOST_PANEL) {
        printf("panel_bridgefunc_bufaccess: Illegal Host ID [%02X].\n", msg[0]);
        return -1;
    }
    if (msg[1] != CLASS_PANEL) {
        printf("panel_bridgefunc_bufaccess: Illegal ProtocolID [%02X].\n", msg[1]);
        return -1;
    }
    if (count == 0) {
        printf("panel_bridgefunc_bufaccess: bc == 0, can not continue analyze.\n");
        for (int i = 0; i < 3; i++)
            Log_Output(3, 769, "#####");
        Log_Output(3, 769, "panel_bridgefunc_bufaccess: bc == 0, can not continue analyze.");
        for (int i = 0; i < 3; i++)
            Log_Output(3, 769, "#####");
        fflush(stdout);
        return -1;
    }
    // The group id needs the two bytes behind the count.
    if (count < 2)
        return -1;
    uint16_t aid = get_be16(msg + 4);
    for (const PanelGroupRow *r = PanelGroup_tbl; r->handler != nullptr; r++)
        if (r->aid == aid)
            return r->handler(mode, msg);
    return -1;
}
