// The editor link: editor slots, their pass state and the editor port,
// which is open only while the cross connection is up.
#pragma once

#include <cstdint>

struct SOCK_SET;

struct ZekCommStatus {
    int32_t state; // -3 fresh, -1 waiting, 0 / 1 pass running, -2 done
    uint16_t row;
    uint16_t next;
};
static_assert(sizeof(ZekCommStatus) == 8);

extern uint32_t ZEKbitmap;
extern ZekCommStatus zek_comm_status[32];

int zek_comm_initialize();
int process_zek_command(int length, unsigned char *payload);
int zek_alldata_notify(int slot);
int zek_data_set_inquiry(int mode);
int zek_send_zekdata_all(unsigned char *message, int length);
int zek_panel_connection_opened(SOCK_SET *s);
int zek_panel_connection_closed(SOCK_SET *s);
int zek_create_listen_socket(SOCK_SET *s);
int ifd_panel_connection_opened(SOCK_SET *s);
int ifd_panel_connection_closed();

// A panel packet for the editors (group 0xF000): queued whole, in a stream
// frame, for every connected editor; 0.
int read_zek_command(unsigned char *message);
