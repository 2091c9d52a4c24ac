// Client end of the text and binary links to the daemon: connecting
// (lazily again after a loss), the two send queues drained once per pass,
// and the receive buffers that cut the byte streams into lines and frames.
#include "qx2/runtime/net.h"

#include "common/panel_env.h"
#include "qx2/framemem/framemem.h"
#include "qx2/pages/registers/registers.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"

#include <SDL/SDL.h>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

int SockFD1 = 0, SockFD2 = 0;

int GL_TextLinkRenewed = 0;

namespace {

struct SendNode {
    SendNode *prev, *next;
    int16_t length;
    uint8_t *data;
};

SendNode *SendCommandQueue = nullptr, *SendCommandQueueLast = nullptr;
SendNode *BinSendCommandQueue = nullptr, *BinSendCommandQueueLast = nullptr;

char SCmd[1024];
char FCmd[1024];
// Held received text. Lines up to the size of RCmd are returned; a longer
// line is logged and skipped up to its line end, so the link never stalls.
constexpr int kRBufSize = NET_RCMD_SIZE;
char RBuf[kRBufSize + 1];
int RBufLen = 0;
bool RSkipping = false;
char RCmd[NET_RCMD_SIZE];

uint8_t BBuf[NET_BBUF_SIZE];
int BBufPos = 0;
// The returned frame: timeline frames of the daemon reach 2,055 bytes (a
// region's full key-frame status); a length beyond that is skipped whole.
uint8_t RBCmd[NET_FRAME_MAX + 1];
long BSkip = 0; // bytes of an unusable frame still to drop
uint8_t SBCmd[1040];

void sigpipe_handler(int) {}

// Connects to the daemon: dotted address or host name, port shifted by the
// test offset. 0 on failure.
int create_inet_connection(const char *name, int port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<uint16_t>(panel_port(port)));
    if (inet_pton(AF_INET, name, &sa.sin_addr) != 1) {
        addrinfo hints{}, *res = nullptr;
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        if (!name[0] || getaddrinfo(name, nullptr, &hints, &res) != 0 || !res) {
            close(fd);
            return 0;
        }
        sa.sin_addr = reinterpret_cast<sockaddr_in *>(res->ai_addr)->sin_addr;
        freeaddrinfo(res);
    }
    if (connect(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) != 0) {
        close(fd);
        return 0;
    }
    // Descriptor 0 means "not connected" here; keep clear of it.
    if (fd == 0) {
        int d = dup(fd);
        close(fd);
        fd = d > 0 ? d : 0;
    }
    return fd;
}

// Set when the text link has been made again after it was up once: the new
// daemon connection knows none of our subscriptions, so the main loop sends
// the start-up command sets again. A first connection made late (the daemon
// was down at start) keeps the start-up sequence as it is.
bool TextLinkSeen = false;

void text_link_made()
{
    if (TextLinkSeen)
        GL_TextLinkRenewed = 1;
    TextLinkSeen = true;
}

int receive(int *sock, int port, char *buffer, int size)
{
    if (*sock == 0) {
        *sock = create_inet_connection(GL_ServerAddress, port);
        if (sock == &SockFD1 && *sock > 0)
            text_link_made();
    }
    if (*sock == 0)
        return -1;
    if (size <= 0)
        return 0;
    pollfd p{*sock, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0 || !(p.revents & (POLLIN | POLLHUP | POLLERR)))
        return 0;
    ssize_t n = read(*sock, buffer, static_cast<size_t>(size));
    if (n <= 0) {
        close(*sock);
        *sock = 0;
    }
    return static_cast<int>(n);
}

void append_node(SendNode **head, SendNode **tail, const void *data, int length, const char *err)
{
    auto *node = static_cast<SendNode *>(GDL_Malloc(sizeof(SendNode)));
    auto *block = node ? static_cast<uint8_t *>(GDL_Malloc(static_cast<size_t>(length) + 1)) : nullptr;
    if (!node || !block) {
        GDL_Free(node);
        Log_Output(1, LOGMOD_NET, "%s", err);
        return;
    }
    std::memcpy(block, data, static_cast<size_t>(length));
    block[length] = 0;
    node->prev = *tail;
    node->next = nullptr;
    node->length = static_cast<int16_t>(length);
    node->data = block;
    if (*tail)
        (*tail)->next = node;
    else
        *head = node;
    *tail = node;
}

void remove_head(SendNode **head, SendNode **tail)
{
    SendNode *n = *head;
    *head = n->next;
    if (*head)
        (*head)->prev = nullptr;
    else
        *tail = nullptr;
    GDL_Free(n->data);
    GDL_Free(n);
}

// Writes the head node. 1 written whole, 0 partly written, -1 error.
int write_head(SendNode *n, int fd)
{
    ssize_t w = write(fd, n->data, static_cast<size_t>(n->length));
    if (w < 1) {
        Log_Output(1, LOGMOD_NET, "send_client_command: ERROR on send() returns [%d].", static_cast<int>(w));
        return -1;
    }
    if (w < n->length) {
        Log_Output(1, LOGMOD_NET,
                   "send_client_command: nsend [%d] != length [%d] on send().", static_cast<int>(w), n->length);
        std::memmove(n->data, n->data + w, static_cast<size_t>(n->length - w));
        n->length = static_cast<int16_t>(n->length - w);
        n->data[n->length] = 0;
        return 0;
    }
    return 1;
}

void free_queue(SendNode **head, SendNode **tail)
{
    while (*head)
        remove_head(head, tail);
}

} // namespace


int Net_Init()
{
    struct sigaction sa {};
    sa.sa_handler = sigpipe_handler;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGPIPE, &sa, nullptr);
    SockFD1 = create_inet_connection(GL_ServerAddress, 10001);
    if (SockFD1 > 0)
        TextLinkSeen = true;
    SockFD2 = create_inet_connection(GL_ServerAddress, 10000);
    RBuf[0] = 0;
    RBufLen = 0;
    RSkipping = false;
    BBufPos = 0;
    BSkip = 0;
    return 0;
}

int data_receive1(char *buffer, int size) { return receive(&SockFD1, 10001, buffer, size); }
int data_receive2(char *buffer, int size) { return receive(&SockFD2, 10000, buffer, size); }

char *Net_ReceiveCommand()
{
    if (RBufLen < kRBufSize) {
        int n = data_receive1(RBuf + RBufLen, kRBufSize - RBufLen);
        if (n > 0) {
            // A NUL byte would hide the rest of the held text; take it as a blank.
            for (int i = RBufLen; i < RBufLen + n; i++)
                if (RBuf[i] == 0)
                    RBuf[i] = ' ';
            RBufLen += n;
        }
        RBuf[RBufLen] = 0;
    } else {
        Log_Output(5, LOGMOD_NET, "Net_ReceiveCommand() Buffer Full!!");
    }
    for (;;) {
        int end = static_cast<int>(std::strcspn(RBuf, "\r\n"));
        if (RSkipping) {
            if (end == RBufLen) {
                RBufLen = 0; // still inside the over-long line
                RBuf[0] = 0;
                return nullptr;
            }
            int next = end + static_cast<int>(std::strspn(RBuf + end, "\r\n"));
            std::memmove(RBuf, RBuf + next, static_cast<size_t>(RBufLen - next + 1));
            RBufLen -= next;
            RSkipping = false;
            continue;
        }
        if (end == RBufLen) {
            if (RBufLen >= kRBufSize) {
                // No line end within what a line may hold: drop the line.
                Log_Output(5, LOGMOD_NET, "Net_ReceiveCommand() Line too long, skipped");
                RSkipping = true;
                RBufLen = 0;
                RBuf[0] = 0;
            }
            return nullptr;
        }
        std::memcpy(RCmd, RBuf, static_cast<size_t>(end));
        RCmd[end] = 0;
        int next = end + static_cast<int>(std::strspn(RBuf + end, "\r\n"));
        std::memmove(RBuf, RBuf + next, static_cast<size_t>(RBufLen - next + 1));
        RBufLen -= next;
        break;
    }
    if (GL_DebugMode)
        Log_Output(1, LOGMOD_NET, "<--[%s]", RCmd);
    else
        Log_Output2(((GL_NowPage >> 24) == 0x21) ? 0 : 1, RCmd);
    return RCmd;
}

int Net_SendCommand(const char *text)
{
    ktr_strncpy(SCmd, text ? text : "", sizeof SCmd);
    ktr_strncat(SCmd, "\n", sizeof SCmd);
    append_node(&SendCommandQueue, &SendCommandQueueLast, SCmd, static_cast<int>(std::strlen(SCmd)),
                "Net_SendCommand:alloc error !\n");
    mm_protcol_get(SCmd);
    if (GL_FreezeStore && text &&
        (!std::strncmp(text, "put Frame Mem@Edit@Freeze@Freeze@Frame@PROC", 43) ||
         !std::strncmp(text, "put Frame Mem@Edit@Freeze@Freeze@Field@PROC", 43)))
        GL_FreezeStore_Exec = 1;
    return 0;
}

int Net_SendCommandFormat(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(FCmd, sizeof FCmd, format, ap);
    va_end(ap);
    return Net_SendCommand(FCmd);
}

uint8_t *Net_ReceiveBinCommand()
{
    if (BBufPos < NET_BBUF_SIZE) {
        int n = data_receive2(reinterpret_cast<char *>(BBuf) + BBufPos, NET_BBUF_SIZE - BBufPos);
        if (n > 0)
            BBufPos += n;
    } else {
        Log_Output(5, LOGMOD_NET, "Net_ReceiveBinCommand() Buffer Full!!");
    }
    if (BSkip > 0) {
        long drop = std::min<long>(BSkip, BBufPos);
        std::memmove(BBuf, BBuf + drop, static_cast<size_t>(BBufPos - drop));
        BBufPos -= static_cast<int>(drop);
        BSkip -= drop;
    }
    if (BBufPos < 2)
        return nullptr;
    int length = BBuf[0] | (BBuf[1] << 8);
    int total = length + 2;
    if (total > NET_FRAME_MAX) {
        // Longer than any frame the daemon sends: skip it whole and stay in
        // step with the stream.
        Log_Output(9, LOGMOD_NET, "ERROR: Wrong BC");
        BSkip = total;
        long drop = std::min<long>(BSkip, BBufPos);
        std::memmove(BBuf, BBuf + drop, static_cast<size_t>(BBufPos - drop));
        BBufPos -= static_cast<int>(drop);
        BSkip -= drop;
        return nullptr;
    }
    if (BBufPos < total)
        return nullptr;
    std::memcpy(RBCmd, BBuf, static_cast<size_t>(total));
    std::memmove(BBuf, BBuf + total, static_cast<size_t>(BBufPos - total));
    BBufPos -= total;
    if (GL_DebugMode) {
        std::string s = "<--(";
        char hex[4];
        for (int i = 0; i < total; i++) {
            std::snprintf(hex, sizeof hex, " %02X", RBCmd[i]);
            s += hex;
        }
        s += ")";
        Log_Output(0, LOGMOD_NET, "%s", s.c_str());
    }
    return RBCmd;
}

int Net_SendBinCommand(int command, int32_t value, const void *data, int length)
{
    if (length > 1024 || length < 0)
        return -1;
    int lf = length + 7;
    SBCmd[0] = static_cast<uint8_t>(lf & 0xFF);
    SBCmd[1] = static_cast<uint8_t>((lf >> 8) & 0xFF);
    SBCmd[2] = static_cast<uint8_t>(command & 0xFF);
    auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; i++)
        SBCmd[3 + i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
    if (length > 0 && data)
        std::memcpy(SBCmd + 7, data, static_cast<size_t>(length));
    SBCmd[7 + length] = 0xFF;
    SBCmd[8 + length] = 0xFF;
    append_node(&BinSendCommandQueue, &BinSendCommandQueueLast, SBCmd, length + 9, "Net_SendBinCommand:alloc error !\n");
    return 0;
}

int Net_SendCommandQueue()
{
    for (int handled = 0; SendCommandQueue && handled < 33; handled++) {
        if (SockFD1 == 0) {
            SockFD1 = create_inet_connection(GL_ServerAddress, 10001);
            if (SockFD1 > 0)
                text_link_made();
        }
        if (SockFD1 <= 0)
            return -1;
        SendNode *n = SendCommandQueue;
        const char *line = reinterpret_cast<const char *>(n->data);
        if (!std::strncmp(line, "QX2WAIT#", 8)) {
            Log_Output(1, LOGMOD_NET, "%s", line);
            long ms = std::strtol(line + 8, nullptr, 10);
            ms = std::clamp(ms, 0L, 600000L);
            SDL_Delay(static_cast<Uint32>(panel_scaled_ms(ms)));
        } else {
            int r = write_head(n, SockFD1);
            Log_Output(1, LOGMOD_NET, "%s", line);
            if (r < 0)
                return -1;
            if (r == 0)
                return 0;
        }
        remove_head(&SendCommandQueue, &SendCommandQueueLast);
    }
    return 0;
}

int Net_SendBinCommandQueue()
{
    while (BinSendCommandQueue) {
        if (SockFD2 == 0)
            SockFD2 = create_inet_connection(GL_ServerAddress, 10000);
        if (SockFD2 <= 0)
            return -1;
        SendNode *n = BinSendCommandQueue;
        std::string s = ">";
        char hex[4];
        for (int i = 0; i < n->length; i++) {
            std::snprintf(hex, sizeof hex, " %02X", n->data[i]);
            s += hex;
            if (i == 2 || i == 6)
                s += " /";
        }
        int r = write_head(n, SockFD2);
        if (r < 0)
            return -1;
        Log_Output(1, LOGMOD_NET, "%s", s.c_str());
        if (r == 0)
            return 0;
        remove_head(&BinSendCommandQueue, &BinSendCommandQueueLast);
    }
    return 0;
}

int Net_QueuedLines()
{
    int n = 0;
    for (SendNode *p = SendCommandQueue; p; p = p->next)
        n++;
    return n;
}

int Net_QueuedFrames()
{
    int n = 0;
    for (SendNode *p = BinSendCommandQueue; p; p = p->next)
        n++;
    return n;
}

void Net_Reset()
{
    free_queue(&SendCommandQueue, &SendCommandQueueLast);
    free_queue(&BinSendCommandQueue, &BinSendCommandQueueLast);
    if (SockFD1 > 0)
        close(SockFD1);
    if (SockFD2 > 0)
        close(SockFD2);
    SockFD1 = SockFD2 = 0;
    RBufLen = 0;
    RBuf[0] = 0;
    RSkipping = false;
    BBufPos = 0;
    BSkip = 0;
}
