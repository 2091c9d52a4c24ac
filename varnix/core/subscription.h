// Client subscriptions and the notification pass.
#pragma once

struct ClientCmdData_t;

int remove_from_cdmb(ClientCmdData_t *record, int length, unsigned char *block);
// Drops every subscription of client cid (the client has gone).
int remove_client_subscriptions(int cid);
int read_tallydata();
