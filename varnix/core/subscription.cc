#include "varnix/core/subscription.h"

#include "varnix/core/cmdparse.h"

#include <cstring>

// No subscription can be made without the menu tree: the list is empty.
int remove_from_cdmb(ClientCmdData_t *, int, unsigned char *) { return -1; }

int remove_client_subscriptions(int cid)
{
    static ClientCmdData_t record;
    memset(&record, 0, sizeof record);
    record.cid = cid;
    record.cmdid = CMDID_REMOVE;
    return remove_from_cdmb(&record, 0, nullptr);
}

int read_tallydata() { return 0; }
