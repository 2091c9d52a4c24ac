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
#include <ctime>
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
// Held received text. The link is read in large blocks, so that a burst of
// lines costs a few reads, not one per line. Lines are cut from the front
// of the held text through a window of at most kRBufSize bytes, RWin: the
// text that a buffer of that size, topped up from the link before each cut,
// would hold. Lines, and the line ends skipped with them, come out as with
// such a buffer: lines up to the size of RCmd are returned; a longer line is
// logged and skipped up to its line end, so the link never stalls. Null is
// returned only when neither the held text nor the link gives a line: a
// caller that then waits for the link to be readable misses nothing.
constexpr int kRBufSize = NET_RCMD_SIZE;
constexpr int kRHeldSize = 64 * 1024;
char RHeld[kRHeldSize];
int RStart = 0; // first held byte
int RLen = 0;   // bytes held from RStart
int RWin = 0;   // bytes of them a cut may look at, at most kRBufSize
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

// Drops n bytes from the front of the held text and of the window.
void drop_held(int n)
{
    RStart += n;
    RLen -= n;
    RWin -= n;
    if (RLen == 0)
        RStart = 0;
}

// Tops the held text up from the text link. The window is filled as a
// buffer of kRBufSize bytes would be; the link is read only when the held
// text cannot fill it, and then into all the room there is. When nothing
// needs reading, the link is still made when it is down, as every receive
// does.
void top_up_text()
{
    int room = 0;
    if (RLen < kRBufSize) {
        if (RStart > 0) {
            std::memmove(RHeld, RHeld + RStart, static_cast<size_t>(RLen));
            RStart = 0;
        }
        room = kRHeldSize - RLen;
    }
    int n = data_receive1(RHeld + RStart + RLen, room);
    if (n > 0) {
        // A NUL byte would hide the rest of a line; take it as a blank.
        char *p = RHeld + RStart + RLen;
        for (int i = 0; i < n; i++)
            if (p[i] == 0)
                p[i] = ' ';
        RLen += n;
    }
    RWin = std::min(RLen, kRBufSize);
}

// Bytes up to the first carriage return or line feed among the first n of p;
// n when there is none.
int line_end(const char *p, int n)
{
    int i = 0;
    while (i < n && p[i] != '\r' && p[i] != '\n')
        i++;
    return i;
}

// Carriage returns and line feeds at the start of the first n bytes of p.
int line_ends(const char *p, int n)
{
    int i = 0;
    while (i < n && (p[i] == '\r' || p[i] == '\n'))
        i++;
    return i;
}

// The binary link is dialled again at most once a second: the first
// attempt after start-up or after the link was lost is made at once, and
// a failed attempt makes the next wait. The text link keeps dialling on
// every receive.
bool BinDialWait = false;
long BinDialNext = 0; // ms on the monotonic clock

long monotonic_ms()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void bin_dial_result(long now)
{
    BinDialWait = SockFD2 <= 0;
    if (BinDialWait)
        BinDialNext = now + panel_scaled_ms(1000);
}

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

// Makes the binary link when it is down and its wait is over; the socket,
// 0 when the link is down.
int dial_bin_link()
{
    if (SockFD2 != 0)
        return SockFD2;
    long now = monotonic_ms();
    if (BinDialWait && now - BinDialNext < 0)
        return 0;
    SockFD2 = create_inet_connection(GL_ServerAddress, 10000);
    bin_dial_result(now);
    return SockFD2;
}

int receive(int *sock, int port, char *buffer, int size)
{
    if (*sock == 0) {
        if (sock == &SockFD2) {
            dial_bin_link();
        } else {
            *sock = create_inet_connection(GL_ServerAddress, port);
            if (sock == &SockFD1 && *sock > 0)
                text_link_made();
        }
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
        if (sock == &SockFD2)
            BinDialWait = false; // lost: the next attempt is made at once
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
    bin_dial_result(monotonic_ms());
    RStart = RLen = RWin = 0;
    RSkipping = false;
    BBufPos = 0;
    BSkip = 0;
    return 0;
}

int data_receive1(char *buffer, int size) { return receive(&SockFD1, 10001, buffer, size); }
int data_receive2(char *buffer, int size) { return receive(&SockFD2, 10000, buffer, size); }

char *Net_ReceiveCommand()
{
    if (RWin < kRBufSize)
        top_up_text();
    else
        Log_Output(5, LOGMOD_NET, "Net_ReceiveCommand() Buffer Full!!");
    for (;;) {
        const char *p = RHeld + RStart;
        int end = line_end(p, RWin);
        if (end < RWin) {
            int next = end + line_ends(p + end, RWin - end);
            if (RSkipping) {
                drop_held(next); // the end of the over-long line
                RSkipping = false;
                continue;
            }
            std::memcpy(RCmd, p, static_cast<size_t>(end));
            RCmd[end] = 0;
            drop_held(next);
            break;
        }
        if (RSkipping) {
            drop_held(RWin); // still inside the over-long line
        } else if (RWin >= kRBufSize) {
            // No line end within what a line may hold: drop the line.
            Log_Output(5, LOGMOD_NET, "Net_ReceiveCommand() Line too long, skipped");
            RSkipping = true;
            drop_held(RWin);
        }
        // Go on as the next call would while the held text or the link has
        // more to show.
        int shown = RWin;
        top_up_text();
        if (RWin == shown)
            return nullptr;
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
        if (dial_bin_link() <= 0)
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
    BinDialWait = false;
    RStart = RLen = RWin = 0;
    RSkipping = false;
    BBufPos = 0;
    BSkip = 0;
}
