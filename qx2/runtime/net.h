// The two links to the daemon: the text link (port 10001) and the binary
// timeline link (port 10000).
#pragma once

#include <cstddef>
#include <cstdint>

// Lines and frames the daemon may send and the sizes kept here.
constexpr int NET_RBUF_CHARS = 405;     // held unparsed text
constexpr int NET_RCMD_SIZE = 1024;     // one returned line
constexpr int NET_BBUF_SIZE = 8192;     // held binary bytes
constexpr int NET_RBCMD_SIZE = 1040;    // one returned frame
constexpr int NET_LINE_MAX = 16368;     // longest line the daemon sends
constexpr int NET_FRAME_MAX = 2055;     // longest timeline frame it sends

extern int SockFD1, SockFD2;

int Net_Init();
int data_receive1(char *buffer, int size);
int data_receive2(char *buffer, int size);
char *Net_ReceiveCommand();
int Net_SendCommand(const char *text);
int Net_SendCommandFormat(const char *format, ...) __attribute__((format(printf, 1, 2)));
uint8_t *Net_ReceiveBinCommand();
int Net_SendBinCommand(int command, int32_t value, const void *data, int length);
int Net_SendCommandQueue();
int Net_SendBinCommandQueue();

// Queue inspection for tests and benchmarks.
int Net_QueuedLines();
int Net_QueuedFrames();
// Drops both queues and receive buffers and closes the links.
void Net_Reset();

// 1 after the text link was made again; the main loop clears it.
extern int GL_TextLinkRenewed;
