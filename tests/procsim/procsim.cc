#include "tests/procsim/procsim.h"
#include "tests/procsim/plays.h"
#include "tests/procsim/plays_panel_data.h"
#include "tests/procsim/plays_editor.h"
#include "tests/procsim/plays_ddrfile.h"
#include "tests/procsim/vqe_sim.h"

#include "common/framing.h"
#include "common/panel_env.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace procsim {

void append(Bytes &b, const void *p, size_t n)
{
    if (n == 0)
        return;
    size_t at = b.size();
    b.resize(at + n);
    memcpy(b.data() + at, p, n);
}

bool BytesLess::operator()(const Bytes &a, const Bytes &b) const
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}


namespace {

using Clock = std::chrono::steady_clock;

constexpr int PANEL_PORT = 9801;
constexpr int PROC_PORT = 9800;

int shifted(int port, int offset) { return offset >= 0 ? port + offset : panel_port(port); }

// The switcher items whose address and data shape the message layouts
// give, with the width of their value and their index bytes.
const SwrItem kSetupItems[] = {
    // Region 32, the setup items: plain values.
    {{0x20, 0x00}, 1},
    {{0x20, 0x09}, 1},
    {{0x20, 0x54}, 1},
    // One byte per element, the element number first.
    {{0x20, 0x13}, 1, 1},
    {{0x20, 0x18}, 1, 1},
    {{0x20, 0x38}, 1, 1},
    {{0x20, 0x3E}, 1, 1},
    // Remote assignment (port), aux control (port, bus name), the wipe
    // soft-edge default (two bytes, then the bank), the effects-processor
    // channel assignment (bank, channel), the bus-link tables (table; the
    // entry number is part of the six value bytes).
    {{0x20, 0x0A}, 1, 1},
    {{0x20, 0x0B}, 1, 2},
    {{0x20, 0x24}, 2, 2},
    {{0x20, 0x53}, 1, 2},
    {{0x20, 0x31}, 6, 1},
    {{0x20, 0xB2}, 6, 1},
    // System setup: the video format (active-line code, frame-rate code
    // and a third byte), the screen format of a bank, the function list
    // and the 32-byte item beside it.
    {{0x20, 0x10, 0x06}, 3},
    {{0x20, 0x10, 0x07}, 1, 1},
    {{0x20, 0x10, 0x11}, 32},
    {{0x20, 0x10, 0x12}, 32},
    // Region 30, the video processor: bus bank and bus, then the value.
    {{0x1E, 0x00}, 1, 2},
    {{0x1E, 0x20}, 2, 2},
    {{0x1E, 0x21}, 2, 2},
    {{0x1E, 0x22}, 2, 2},
    {{0x1E, 0x23}, 2, 2},
    {{0x1E, 0x24}, 2, 2},
    {{0x1E, 0x28}, 2, 2},
    {{0x1E, 0x29}, 2, 2},
    {{0x1E, 0x2A}, 2, 2},
    {{0x1E, 0x2B}, 2, 2},
    {{0x1E, 0x2C}, 2, 2},
    // Region 40, the link to the effects processors.
    {{0x28, 0x20}, 8},
    {{0x28, 0xA0}, 8},
    {{0x28, 0x22}, 4},
    {{0x28, 0x23}, 2},
    {{0x28, 0xA3}, 2},
    {{0x28, 0x28}, 1, 1},
    {{0x28, 0xA8}, 1, 1},
    {{0x28, 0x29}, 2},
    {{0x28, 0xA9}, 2},
};

// The mix/effect items of one region (cmd1 with bit 7 folded).
void add_bank_items(std::vector<SwrItem> *items, uint8_t region)
{
    // The buses (cmd1 0x00-0x0F) are 16-bit items; 0x10 and 0x15 bytes.
    for (uint8_t bus = 0; bus < 16; bus++)
        items->push_back(SwrItem{Bytes{region, bus}, 2});
    items->push_back(SwrItem{Bytes{region, 0x10}, 1});
    items->push_back(SwrItem{Bytes{region, 0x15}, 1});
    // The transition types (0x11) are bytes behind the key (cmd2) and the
    // side byte: both belong to the item's key, so a read is no write.
    items->push_back(SwrItem{Bytes{region, 0x11}, 1, 2});
    // The transition rates below 0x11 are bytes, those below 0x18 16-bit
    // values; the pattern limits (0x25, 0x2D) and the transition analog
    // items (0x27, 0x2F) are 16-bit values.
    for (uint8_t c1 : {0x18, 0x25, 0x2D, 0x27, 0x2F})
        items->push_back(SwrItem{Bytes{region, c1}, 2});
    // Key type (cmd2 0x05) and edge modify (cmd2 0x06) of keys 1-4.
    for (uint8_t key = 0; key < 4; key++)
        for (uint8_t c2 : {0x05, 0x06})
            items->push_back(SwrItem{Bytes{region, static_cast<uint8_t>(0x62 + 4 * key), c2}, 1});
}

} // namespace

Sim::Sim(Options o) : opt_(std::move(o)), rate_hz_(opt_.field_rate_hz), fields_(opt_.fields)
{
    for (uint8_t region = 0; region < 8; region++)
        add_bank_items(&swr_items_, region);
    for (const SwrItem &it : kSetupItems)
        swr_items_.push_back(it);
    // The plays' items come first: they name longer addresses.
    std::vector<SwrItem> played;
    procsim::add_me_items(&played);
    procsim::add_wipe_items(&played);
    procsim::add_fmem_items(&played);
    procsim::add_snapshot_items(&played);
    procsim::add_roots_items(&played);
    procsim::add_setup_items(&played);
    swr_items_.insert(swr_items_.begin(), played.begin(), played.end());
    // The function list each switcher holds from its start.
    Bytes list(opt_.swr_function_list, opt_.swr_function_list + 32);
    for (auto &store : swr_store_)
        store.emplace_back(Bytes{0x20, 0x10, 0x11}, list);
    // The configuration of every bank (P/P, M/E-1 to M/E-3).
    for (auto &store : swr_store_)
        for (uint8_t bank = 0; bank < 4; bank++)
            store.emplace_back(Bytes{0x20, 0x12, 0x0A, bank}, Bytes{opt_.me_config[bank]});
    // Every bank starts as a switcher does after its default recall: the
    // background in the next transition, by a mix.
    for (auto &store : swr_store_)
        for (uint8_t region = 0; region < 8; region++) {
            store.emplace_back(Bytes{region, 0x10}, Bytes{0x01});
            store.emplace_back(Bytes{region, 0x11, 0x00, 0x00}, Bytes{0x02});
        }
    // The system's video format and the screen aspect of every bank
    // (P/P, M/E-1 to M/E-3, user).
    const Bytes format(opt_.video_format, opt_.video_format + 3);
    for (auto &store : swr_store_) {
        store.emplace_back(Bytes{0x20, 0x10, 0x06}, format);
        for (uint8_t bank = 0; bank < 5; bank++)
            store.emplace_back(Bytes{0x20, 0x10, 0x07, bank}, Bytes{opt_.screen_aspect});
    }
    // The format converters' signal format (their boards' input formats and
    // the system's) and the boards' formats alone, the FC Format item.
    for (int s = 0; s < 2; s++) {
        Bytes fc = fc_signal_format_start(opt_.swr_model[s], opt_.swr_boards[s], format);
        swr_store_[s].emplace_back(Bytes{0x20, 0x1A, 0x16}, fc);
        swr_store_[s].emplace_back(Bytes{0x20, 0x1A, 0x00}, Bytes(fc.begin(), fc.begin() + 6));
    }
    // The effects processors: their address map, the system's format and
    // aspect on every channel, and their model codes.
    vqe_ = std::make_unique<VqeSim>();
    vqe_->define_map();
    for (int unit = 1; unit <= 4; unit++) {
        vqe_->preset(unit, VqeFormatAddress, format);
        vqe_->preset(unit, VqeAspectAddress, Bytes{opt_.screen_aspect});
        uint32_t m = opt_.vqe_model[unit - 1];
        vqe_->preset(unit, VqeModelAddress,
                     Bytes{static_cast<uint8_t>(m >> 24), static_cast<uint8_t>(m >> 16), static_cast<uint8_t>(m >> 8),
                           static_cast<uint8_t>(m)});
    }
}

Options small_system()
{
    Options o;
    std::fill(o.vqe_ids, o.vqe_ids + 4, 0);
    std::fill(o.vqe_selch, o.vqe_selch + 4, 0);
    std::fill(o.vqe_refch, o.vqe_refch + 4, 0);
    o.effects_processors = false;
    std::fill(o.swr_function_list, o.swr_function_list + 32, 0);
    return o;
}

VqeSim &Sim::vqe() { return *vqe_; }

Sim::~Sim() { stop(); }

void Sim::log(const char *fmt, ...) const
{
    if (!opt_.verbose)
        return;
    va_list ap;
    va_start(ap, fmt);
    fprintf(stderr, "procsim: ");
    vfprintf(stderr, fmt, ap);
    fprintf(stderr, "\n");
    va_end(ap);
}

bool Sim::start()
{
    std::lock_guard<std::mutex> g(mu_);
    if (running_)
        return true;
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sa.sin_port = htons(static_cast<uint16_t>(shifted(PANEL_PORT, opt_.port_offset)));
    if (bind(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) < 0 || listen(fd, 16) < 0) {
        close(fd);
        return false;
    }
    if (pipe2(wake_pipe_, O_CLOEXEC | O_NONBLOCK) < 0) {
        close(fd);
        return false;
    }
    listen_fd_ = fd;
    running_ = true;
    stopping_ = false;
    log("listening on port %d", ntohs(sa.sin_port));
    thread_ = std::thread([this] { run(); });
    return true;
}

void Sim::wake()
{
    if (wake_pipe_[1] >= 0) {
        char c = 1;
        (void)!write(wake_pipe_[1], &c, 1);
    }
}

void Sim::stop()
{
    {
        std::lock_guard<std::mutex> g(mu_);
        if (!running_)
            return;
        stopping_ = true;
    }
    wake();
    if (thread_.joinable())
        thread_.join();
    std::lock_guard<std::mutex> g(mu_);
    for (int l = 0; l < 2; l++)
        if (fds_[l] >= 0) {
            close(fds_[l]);
            fds_[l] = -1;
            inbuf_[l].clear();
        }
    if (listen_fd_ >= 0)
        close(listen_fd_);
    listen_fd_ = -1;
    close(wake_pipe_[0]);
    close(wake_pipe_[1]);
    wake_pipe_[0] = wake_pipe_[1] = -1;
    running_ = false;
    cv_.notify_all();
    log("stopped");
}

bool Sim::running() const
{
    std::lock_guard<std::mutex> g(mu_);
    return running_;
}

void Sim::drop_links()
{
    {
        std::lock_guard<std::mutex> g(mu_);
        drop_requested_ = true;
    }
    wake();
    wait_for(
        [this] {
            std::lock_guard<std::mutex> g(mu_);
            return !drop_requested_;
        },
        5000);
}

bool Sim::link_up(Link l) const
{
    std::lock_guard<std::mutex> g(mu_);
    return fds_[l] >= 0;
}

int Sim::panel_accepts() const
{
    std::lock_guard<std::mutex> g(mu_);
    return panel_accepts_;
}

int Sim::proc_connects() const
{
    std::lock_guard<std::mutex> g(mu_);
    return proc_connects_;
}

uint32_t Sim::fields_sent() const
{
    std::lock_guard<std::mutex> g(mu_);
    return fields_sent_;
}

bool Sim::write_all(int fd, const uint8_t *p, size_t n)
{
    std::lock_guard<std::mutex> g(write_mu_);
    while (n > 0) {
        ssize_t w = send(fd, p, n, MSG_NOSIGNAL);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN) {
                pollfd pf{fd, POLLOUT, 0};
                poll(&pf, 1, 100);
                continue;
            }
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

bool Sim::send_raw(Link l, const Bytes &bytes)
{
    int fd;
    {
        std::lock_guard<std::mutex> g(mu_);
        fd = fds_[l];
    }
    if (fd < 0)
        return false;
    return write_all(fd, bytes.data(), bytes.size());
}

bool Sim::send_frame(Link l, const Bytes &payload)
{
    if (payload.size() > 0xFFFF)
        return false;
    return send_raw(l, frame(payload));
}

void Sim::set_field_rate(double hz)
{
    std::lock_guard<std::mutex> g(mu_);
    rate_hz_ = hz;
}

void Sim::set_fields(bool on)
{
    std::lock_guard<std::mutex> g(mu_);
    fields_ = on;
}

void Sim::set_handler(Handler h)
{
    std::lock_guard<std::mutex> g(mu_);
    handler_ = std::move(h);
}

void Sim::set_receive_hook(Handler h)
{
    std::lock_guard<std::mutex> g(mu_);
    receive_hook_ = std::move(h);
}

std::vector<Frame> Sim::received() const
{
    std::lock_guard<std::mutex> g(mu_);
    return received_;
}

void Sim::clear_received()
{
    std::lock_guard<std::mutex> g(mu_);
    received_.clear();
}

bool Sim::wait_received(const std::function<bool(const std::vector<Frame> &)> &pred, int ms) const
{
    std::unique_lock<std::mutex> g(mu_);
    return cv_.wait_for(g, std::chrono::milliseconds(ms), [&] { return pred(received_); });
}

bool Sim::wait_for(const std::function<bool()> &cond, int ms) const
{
    auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (!cond()) {
        if (Clock::now() >= end)
            return cond();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Callers hold mu_.
void Sim::close_link(Link l)
{
    if (fds_[l] >= 0) {
        close(fds_[l]);
        fds_[l] = -1;
        inbuf_[l].clear();
        startup_sent_ = false;
        log("%s link closed", l == PANEL_LINK ? "panel" : "processor");
    }
}

void Sim::dial()
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<uint16_t>(shifted(PROC_PORT, opt_.port_offset)));
    if (inet_pton(AF_INET, opt_.varnix_addr.c_str(), &sa.sin_addr) != 1 ||
        connect(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) < 0) {
        close(fd);
        return;
    }
    std::lock_guard<std::mutex> g(mu_);
    fds_[PROC_LINK] = fd;
    proc_connects_++;
    cv_.notify_all();
    log("processor link up (fd %d)", fd);
}

void Sim::read_link(Link l)
{
    uint8_t buf[8192];
    int fd;
    {
        std::lock_guard<std::mutex> g(mu_);
        fd = fds_[l];
    }
    if (fd < 0)
        return;
    ssize_t n = recv(fd, buf, sizeof buf, 0);
    std::vector<Bytes> frames;
    Handler h, before;
    {
        std::lock_guard<std::mutex> g(mu_);
        if (n <= 0) {
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                return;
            close_link(l);
            cv_.notify_all();
            return;
        }
        Bytes &in = inbuf_[l];
        in.insert(in.end(), buf, buf + n);
        if (l == PROC_LINK)
            field_bytes_ += static_cast<size_t>(n);
        size_t pos = 0;
        for (;;) {
            size_t plen = 0;
            size_t whole = frame_next(in.data() + pos, in.size() - pos, FRAME_BE16, &plen);
            if (whole == 0)
                break;
            Bytes payload(in.begin() + static_cast<long>(pos + 2), in.begin() + static_cast<long>(pos + 2 + plen));
            frames.push_back(std::move(payload));
            pos += whole;
        }
        in.erase(in.begin(), in.begin() + static_cast<long>(pos));
        h = handler_;
        before = receive_hook_;
    }
    // A frame counts as received once it is answered: a test that has
    // seen it knows the answer is on the link before anything it sends.
    for (Bytes &f : frames) {
        log("received on %s link: %s", l == PANEL_LINK ? "panel" : "processor", to_hex(f).c_str());
        if (before)
            before(*this, l, f);
        if (l == PROC_LINK && opt_.switchers)
            play_switchers(f);
        if (l == PROC_LINK && opt_.effects_processors)
            vqe_->handle(*this, l, f);
        if (l == PANEL_LINK)
            answer_panel(f);
        if (h)
            h(*this, l, f);
        std::lock_guard<std::mutex> g(mu_);
        received_.push_back(Frame{l, std::move(f)});
        cv_.notify_all();
    }
}

void Sim::run()
{
    auto next_field = Clock::now();
    auto next_dial = Clock::now();
    for (;;) {
        pollfd pf[4];
        int n = 0;
        int lfd, pfd0, pfd1;
        double rate;
        bool fields;
        {
            std::lock_guard<std::mutex> g(mu_);
            if (stopping_)
                return;
            if (drop_requested_) {
                close_link(PANEL_LINK);
                close_link(PROC_LINK);
                drop_requested_ = false;
                next_dial = Clock::now() + std::chrono::milliseconds(opt_.redial_ms);
                cv_.notify_all();
            }
            lfd = listen_fd_;
            pfd0 = fds_[PANEL_LINK];
            pfd1 = fds_[PROC_LINK];
            rate = rate_hz_;
            fields = fields_;
        }
        pf[n++] = pollfd{wake_pipe_[0], POLLIN, 0};
        pf[n++] = pollfd{lfd, POLLIN, 0};
        if (pfd0 >= 0)
            pf[n++] = pollfd{pfd0, POLLIN, 0};
        if (pfd1 >= 0)
            pf[n++] = pollfd{pfd1, POLLIN, 0};
        auto now = Clock::now();
        // Idle, the simulator sleeps until its next field or, while the
        // processor link is down, its next redial; a wake-up through the
        // pipe or a link brings it back sooner.
        auto until = pfd1 >= 0 ? now + std::chrono::milliseconds(200) : next_dial;
        if (fields && rate > 0 && pfd0 >= 0 && next_field < until)
            until = next_field;
        // To the microsecond: at the quick field rates a period is a
        // fraction of a millisecond, which a wait in whole milliseconds
        // would round to none and spin through.
        long long wait_us = std::chrono::ceil<std::chrono::microseconds>(until - now).count();
        if (wait_us < 0)
            wait_us = 0;
        if (wait_us > 200000)
            wait_us = 200000;
        const timespec wait{static_cast<time_t>(wait_us / 1000000), static_cast<long>(wait_us % 1000000) * 1000};
        ppoll(pf, static_cast<nfds_t>(n), &wait, nullptr);
        if (pf[0].revents & POLLIN) {
            char c[64];
            while (read(wake_pipe_[0], c, sizeof c) > 0) {
            }
        }
        if (pf[1].revents & POLLIN) {
            int fd = accept4(lfd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                std::lock_guard<std::mutex> g(mu_);
                close_link(PANEL_LINK);
                fds_[PANEL_LINK] = fd;
                panel_accepts_++;
                cv_.notify_all();
                log("panel link accepted (fd %d)", fd);
                next_dial = Clock::now();
            }
        }
        for (int i = 2; i < n; i++) {
            if (!(pf[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const Link l = pf[i].fd == pfd0 ? PANEL_LINK : PROC_LINK;
            {
                // A panel link accepted in this pass replaced the one that
                // was polled: the new one is read once it is polled (a read
                // now would wait on it).
                std::lock_guard<std::mutex> g(mu_);
                if (fds_[l] != pf[i].fd)
                    continue;
            }
            read_link(l);
        }
        now = Clock::now();
        bool proc_down;
        {
            std::lock_guard<std::mutex> g(mu_);
            proc_down = fds_[PROC_LINK] < 0;
        }
        if (proc_down && now >= next_dial) {
            dial();
            next_dial = now + std::chrono::milliseconds(opt_.redial_ms);
        }
        bool both, sent;
        {
            std::lock_guard<std::mutex> g(mu_);
            both = fds_[PANEL_LINK] >= 0 && fds_[PROC_LINK] >= 0;
            sent = startup_sent_;
        }
        if (opt_.startup && both && !sent)
            send_startup();
        if (opt_.startup && !sent)
            fields = false; // the fields follow the start-up messages
        if (fields && rate > 0) {
            auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
            if (pfd0 < 0) {
                next_field = now + period;
            } else if (now >= next_field) {
                uint8_t b;
                {
                    std::lock_guard<std::mutex> g(mu_);
                    b = field_byte_;
                    field_byte_ ^= 1;
                }
                {
                    std::lock_guard<std::mutex> g(mu_);
                    if (field_bytes_ > max_field_bytes_)
                        max_field_bytes_ = field_bytes_;
                    field_bytes_ = 0;
                }
                if (send_frame(PANEL_LINK, vd_notification(b))) {
                    std::lock_guard<std::mutex> g(mu_);
                    fields_sent_++;
                }
                next_field += period;
                if (next_field < now)
                    next_field = now + period;
            }
        }
    }
}

Bytes panel_message(uint16_t group, uint16_t cmd, const Bytes &data)
{
    Bytes m(8 + data.size());
    m[0] = 0;
    m[1] = 4;
    put_be16(&m[2], static_cast<uint16_t>(4 + data.size()));
    put_be16(&m[4], group);
    put_be16(&m[6], cmd);
    std::copy(data.begin(), data.end(), m.begin() + 8);
    return m;
}

Bytes swr_message(uint8_t host, const Bytes &ad)
{
    Bytes m{host, 3, static_cast<uint8_t>(ad.size())};
    append(m, ad);
    return m;
}

Bytes vqe_message(uint8_t host, uint8_t mask, const Bytes &ad)
{
    Bytes m{host, 8, static_cast<uint8_t>(ad.size() + 1), mask};
    append(m, ad);
    return m;
}

void Sim::send_startup()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const uint8_t panel = opt_.panel_address[3];
    send_frame(PANEL_LINK, panel_group_message(9, Bytes(opt_.panel_address, opt_.panel_address + 4)));
    send_frame(PANEL_LINK, panel_message(10, 0x0008, Bytes{panel, 1, opt_.swr_ids[0]}));
    send_frame(PANEL_LINK, panel_message(10, 0x0008, Bytes{panel, 2, opt_.swr_ids[1]}));
    send_frame(PANEL_LINK, panel_message(10, 0x0007, Bytes{opmode()}));
    for (uint8_t unit = 1; unit <= 2; unit++)
        if (opt_.swr_ids[unit - 1] != 0)
            send_frame(PANEL_LINK, panel_message(11, 0x0002, Bytes{unit, opt_.swr_status[unit - 1]}));
    // The effects processors named in this panel's record, then their
    // status, then the channels the panel has selected for them.
    for (uint8_t k = 0; k < 4; k++)
        if (opt_.vqe_ids[k] != 0)
            send_frame(PANEL_LINK,
                       panel_message(10, 0x0008, Bytes{panel, static_cast<uint8_t>(17 + k), opt_.vqe_ids[k]}));
    for (uint8_t k = 0; k < 4; k++)
        if (opt_.vqe_ids[k] != 0)
            send_frame(PANEL_LINK, panel_message(11, 0x0002, Bytes{static_cast<uint8_t>(3 + k), opt_.vqe_status[k]}));
    bool any_sel = false, any_ref = false;
    {
        std::lock_guard<std::mutex> g(mu_);
        for (int k = 0; k < 4; k++) {
            any_sel = any_sel || opt_.vqe_selch[k] != 0;
            any_ref = any_ref || opt_.vqe_refch[k] != 0;
        }
    }
    if (any_sel)
        send_vqe_channels(false);
    if (any_ref)
        send_vqe_channels(true);
    std::lock_guard<std::mutex> g(mu_);
    startup_sent_ = true;
    cv_.notify_all();
    log("start-up messages sent");
}

size_t Sim::max_field_bytes() const
{
    std::lock_guard<std::mutex> g(mu_);
    return max_field_bytes_ > field_bytes_ ? max_field_bytes_ : field_bytes_;
}

void Sim::reset_field_bytes()
{
    std::lock_guard<std::mutex> g(mu_);
    max_field_bytes_ = field_bytes_ = 0;
}

bool Sim::set_opmode(uint8_t mode)
{
    {
        std::lock_guard<std::mutex> g(mu_);
        opt_.opmode = mode;
    }
    return send_frame(PANEL_LINK, panel_message(10, 0x0007, Bytes{mode}));
}

uint8_t Sim::opmode() const
{
    std::lock_guard<std::mutex> g(mu_);
    return opt_.opmode;
}

bool Sim::send_vqe_channels(bool reference)
{
    uint8_t bytes[4];
    {
        std::lock_guard<std::mutex> g(mu_);
        std::copy(reference ? opt_.vqe_refch : opt_.vqe_selch, (reference ? opt_.vqe_refch : opt_.vqe_selch) + 4,
                  bytes);
    }
    return send_frame(PANEL_LINK, vqe_channel_message(reference, bytes));
}

bool Sim::set_vqe_selch(const uint8_t (&bytes)[4])
{
    {
        std::lock_guard<std::mutex> g(mu_);
        std::copy(bytes, bytes + 4, opt_.vqe_selch);
    }
    return send_vqe_channels(false);
}

bool Sim::set_vqe_refch(const uint8_t (&bytes)[4])
{
    {
        std::lock_guard<std::mutex> g(mu_);
        std::copy(bytes, bytes + 4, opt_.vqe_refch);
    }
    return send_vqe_channels(true);
}

bool Sim::report_proc_status(uint8_t proc, uint8_t status)
{
    {
        std::lock_guard<std::mutex> g(mu_);
        if (proc >= 1 && proc <= 2)
            opt_.swr_status[proc - 1] = status;
        else if (proc >= 3 && proc <= 6)
            opt_.vqe_status[proc - 3] = status;
    }
    return send_frame(PANEL_LINK, panel_message(11, 0x0002, Bytes{proc, status}));
}

// The effects-processor channel group (8): a read (sub 0 selected, 1
// reference) is answered with the channels kept; a write (sub with bit 7)
// sets them, as the operator's selection on the panel does. True when the
// message was of this group.
bool Sim::answer_vqe_channels(const Bytes &f)
{
    if (f.size() < 7 || f[4] != 0 || f[5] != 8)
        return false;
    uint8_t sub = f[6];
    bool reference = (sub & 0x7F) == 1;
    if ((sub & 0x7F) > 1)
        return true;
    if ((sub & 0x80) == 0) {
        send_vqe_channels(reference);
        return true;
    }
    if (f.size() < 11)
        return true;
    // The written mask: the high-group word, then the low-group word.
    uint16_t global = static_cast<uint16_t>((f[7] << 8) | f[8]);
    uint16_t local = static_cast<uint16_t>((f[9] << 8) | f[10]);
    std::lock_guard<std::mutex> g(mu_);
    uint8_t *bytes = reference ? opt_.vqe_refch : opt_.vqe_selch;
    for (int k = 0; k < 4; k++)
        bytes[k] = static_cast<uint8_t>((((global >> (4 * k)) & 0xF) << 4) | ((local >> (4 * k)) & 0xF));
    return true;
}

Bytes vqe_channel_message(bool reference, const uint8_t (&bytes)[4])
{
    uint16_t global = 0, local = 0;
    for (int k = 0; k < 4; k++) {
        local = static_cast<uint16_t>(local | ((bytes[k] & 0xF) << (4 * k)));
        global = static_cast<uint16_t>(global | ((bytes[k] >> 4) << (4 * k)));
    }
    return panel_group_message(8, Bytes{static_cast<uint8_t>(reference ? 0x81 : 0x80), static_cast<uint8_t>(global >> 8),
                                        static_cast<uint8_t>(global), static_cast<uint8_t>(local >> 8),
                                        static_cast<uint8_t>(local)});
}

bool Sim::startup_sent() const
{
    std::lock_guard<std::mutex> g(mu_);
    return startup_sent_;
}

void Sim::define_swr_item(const SwrItem &item)
{
    std::lock_guard<std::mutex> g(mu_);
    swr_items_.insert(swr_items_.begin(), item);
    swr_index_stale_ = true;
}

std::vector<SwrItem> Sim::swr_items() const
{
    std::lock_guard<std::mutex> g(mu_);
    return swr_items_;
}

// cmd1 as the items are named: bit 7 does not change the item in the
// mix/effect and video-processor regions, nor among the repeated setup
// keys (0x80-0xD4 but 0xB2, 0xB3, 0xB4 and 0xB9, which are items of their
// own).
static uint8_t folded_cmd1(uint8_t region, uint8_t cmd1)
{
    if (region < 8 || region == 0x1E)
        return cmd1 & 0x7F;
    if (region == 0x20 && cmd1 >= 0x80 && cmd1 <= 0xD4 && cmd1 != 0xB2 && cmd1 != 0xB3 && cmd1 != 0xB4 &&
        cmd1 != 0xB9)
        return cmd1 & 0x7F;
    return cmd1;
}

// The item a switcher message addresses; *alen its address length. Unknown
// items take three address bytes and the data they carry.
const SwrItem *Sim::swr_item_of(const Bytes &m, size_t *alen) const
{
    size_t have = m.size() - 3;
    if (swr_index_stale_) {
        swr_index_.clear();
        swr_index_short_ = false;
        for (size_t i = 0; i < swr_items_.size(); i++) {
            const Bytes &a = swr_items_[i].address;
            if (a.size() < 2)
                swr_index_short_ = true;
            else
                swr_index_[static_cast<uint16_t>(a[0] << 8 | a[1])].push_back(i);
        }
        swr_index_stale_ = false;
    }
    // The items that can name the message: those of its region and cmd1,
    // or all of them while an item names fewer bytes.
    static const std::vector<size_t> none;
    const std::vector<size_t> *keyed = &none;
    if (!swr_index_short_ && have >= 2) {
        auto f = swr_index_.find(static_cast<uint16_t>(m[3] << 8 | folded_cmd1(m[3], m[4])));
        if (f != swr_index_.end())
            keyed = &f->second;
    }
    const size_t count = swr_index_short_ ? swr_items_.size() : keyed->size();
    for (size_t k = 0; k < count; k++) {
        const SwrItem &it = swr_items_[swr_index_short_ ? k : (*keyed)[k]];
        if (it.address.size() > have)
            continue;
        bool same = true;
        for (size_t i = 0; i < it.address.size() && same; i++) {
            uint8_t b = m[3 + i];
            if (i == 1)
                b = folded_cmd1(m[3], b);
            same = b == it.address[i];
        }
        if (same) {
            *alen = it.address.size();
            return &it;
        }
    }
    *alen = have < 3 ? have : 3;
    return nullptr;
}

Bytes Sim::swr_value(int unit, const Bytes &address) const
{
    std::lock_guard<std::mutex> g(mu_);
    if (unit < 1 || unit > 2)
        return {};
    for (const auto &kv : swr_store_[unit - 1])
        if (kv.first == address)
            return kv.second;
    return {};
}

std::vector<int> Sim::units_of_host(uint8_t host)
{
    if (host == 1 || host == 2)
        return {host};
    if (host == 128)
        return {1, 2};
    return {};
}

void Sim::play_switchers(const Bytes &m)
{
    if (m.size() < 4 || m[1] != 3 || static_cast<size_t>(m[2]) + 3 != m.size())
        return;
    // Clip events before the snapshot play, which claims every 0x21/0x08 message.
    if (me_play(*this, m) || fmem_play(*this, m) || clipevent_play(*this, m) || snapshot_play(*this, m) ||
        roots_play(*this, m) || setup_sysconf_play(*this, m) || setup_format_play(*this, m) ||
        setup_panelcfg_play(*this, m) || setup_panel_play(*this, m) || setup_auxrtr_play(*this, m) ||
        setup_dcu_play(*this, m) || setup_swr_play(*this, m) || setup_tally_play(*this, m) || setup_play(*this, m))
        return;
    const std::vector<int> units = units_of_host(m[0]);
    if (units.empty())
        return;
    size_t alen = 0;
    // The index bytes of an array item belong to the key of its element.
    size_t index = 0, width = 0;
    bool known;
    {
        std::lock_guard<std::mutex> g(mu_);
        const SwrItem *item = swr_item_of(m, &alen);
        known = item != nullptr;
        if (known) {
            index = static_cast<size_t>(item->index);
            width = static_cast<size_t>(item->width);
        }
    }
    if (m.size() < 3 + alen + index)
        return;
    // The status message names a mix/effect item without the write bit;
    // the store keeps every item under its folded name.
    Bytes echo(m.begin() + 3, m.begin() + 3 + static_cast<long>(alen + index));
    if (echo.size() >= 2 && echo[0] < 8)
        echo[1] &= 0x7F;
    Bytes address = echo;
    if (address.size() >= 2)
        address[1] = folded_cmd1(address[0], address[1]);
    Bytes data(m.begin() + 3 + static_cast<long>(alen + index), m.end());
    bool write = known ? data.size() >= width : !data.empty();
    // The store and the answer go together, so that answers and reports
    // leave in the order the store changed.
    std::lock_guard<std::mutex> order(order_mu_);
    for (int unit : units) {
        Bytes value;
        {
            std::lock_guard<std::mutex> g(mu_);
            auto &store = swr_store_[unit - 1];
            auto it = store.begin();
            while (it != store.end() && it->first != address)
                ++it;
            if (write) {
                if (it == store.end())
                    store.emplace_back(address, data);
                else
                    it->second = data;
                value = data;
            } else if (it != store.end()) {
                value = it->second;
            } else if (known) {
                value = swr_start_value(address, width);
            } else {
                // No width known and never written: no answer.
                log("no width for the read %s", to_hex(m).c_str());
                return;
            }
        }
        Bytes body = echo;
        body.insert(body.end(), value.begin(), value.end());
        send_frame(PROC_LINK, swr_message(static_cast<uint8_t>(unit), body));
    }
}

void Sim::swr_keep(int unit, const Bytes &address, const Bytes &value)
{
    if (unit < 1 || unit > 2)
        return;
    std::lock_guard<std::mutex> g(mu_);
    auto &store = swr_store_[unit - 1];
    auto it = store.begin();
    while (it != store.end() && it->first != address)
        ++it;
    if (it == store.end())
        store.emplace_back(address, value);
    else
        it->second = value;
}

bool Sim::swr_report(int unit, const Bytes &address, const Bytes &value)
{
    if (unit < 1 || unit > 2)
        return false;
    std::lock_guard<std::mutex> order(order_mu_);
    swr_keep(unit, address, value);
    Bytes body = address;
    body.insert(body.end(), value.begin(), value.end());
    return send_frame(PROC_LINK, swr_message(static_cast<uint8_t>(unit), body));
}

Bytes panel_group_message(uint16_t group, const Bytes &data)
{
    Bytes m(6 + data.size());
    m[0] = 0;
    m[1] = 4;
    put_be16(&m[2], static_cast<uint16_t>(2 + data.size()));
    put_be16(&m[4], group);
    std::copy(data.begin(), data.end(), m.begin() + 6);
    return m;
}

Bytes timeline_message(uint8_t item, const Bytes &data)
{
    Bytes d(1 + data.size());
    d[0] = item;
    std::copy(data.begin(), data.end(), d.begin() + 1);
    return panel_group_message(0x1000, d);
}

Bytes vd_notification(uint8_t data) { return panel_message(11, 0x8000, Bytes{data}); }

Bytes frame(const Bytes &payload)
{
    Bytes f(2 + payload.size());
    put_be16(f.data(), static_cast<uint16_t>(payload.size()));
    std::copy(payload.begin(), payload.end(), f.begin() + 2);
    return f;
}

std::string to_hex(const Bytes &b)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string s;
    for (size_t i = 0; i < b.size(); i++) {
        if (i)
            s += ' ';
        s += hex[b[i] >> 4];
        s += hex[b[i] & 15];
    }
    return s;
}

bool parse_hex(const std::string &text, Bytes *out)
{
    out->clear();
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t' || text[i] == ',') {
            i++;
            continue;
        }
        size_t j = i;
        while (j < text.size() && isxdigit(static_cast<unsigned char>(text[j])))
            j++;
        if (j == i || j - i > 2)
            return false;
        out->push_back(static_cast<uint8_t>(strtoul(text.substr(i, j - i).c_str(), nullptr, 16)));
        i = j;
    }
    return true;
}

} // namespace procsim

namespace procsim {

void Sim::answer_panel(const Bytes &f)
{
    if (f.size() < 6 || f[0] != 0 || f[1] != 4)
        return;
    uint16_t group = static_cast<uint16_t>((f[4] << 8) | f[5]);
    if (group == 0xF000) {
        if (opt_.echo_editor)
            send_frame(PANEL_LINK, f);
        return;
    }
    if (editor_answer_panel(*this, f))
        return;
    if (!opt_.answer_reads)
        return;
    if (opt_.editor_keyboard && editor_answer_keyboard(*this, f, opt_.kbd_status, opt_.kbd_type))
        return;
    if (snapshot_answer_panel(*this, f) || master_answer_panel(*this, f) || shotbox_answer_panel(*this, f))
        return;
    if (setup_sysconf_answer_panel(*this, f) || setup_format_answer_panel(*this, f) ||
        setup_panelcfg_answer_panel(*this, f) || setup_panel_answer_panel(*this, f) ||
        setup_auxrtr_answer_panel(*this, f) || setup_dcu_answer_panel(*this, f) || setup_swr_answer_panel(*this, f) ||
        setup_tally_answer_panel(*this, f))
        return;
    if (ddrfile_answer_panel(*this, f))
        return;
    if (panel_data_answer_panel(*this, f))
        return;
    if (opt_.effects_processors && vqe_->answer_panel(*this, f))
        return;
    if (group == 9) {
        send_frame(PANEL_LINK, panel_group_message(9, Bytes(opt_.panel_address, opt_.panel_address + 4)));
        return;
    }
    if (answer_vqe_channels(f))
        return;
    if (group == 10 && f.size() >= 8 && (((f[6] << 8) | f[7]) & 0x7FFF) == 0x104D) {
        uint8_t port;
        {
            std::lock_guard<std::mutex> g(mu_);
            if ((f[6] & 0x80) != 0 && f.size() >= 9)
                opt_.editor_port = f[8];
            port = opt_.editor_port;
        }
        send_frame(PANEL_LINK, panel_message(10, 0x104D, Bytes{port}));
        return;
    }
    if (f.size() < 8 || (f[6] & 0x80) != 0)
        return;
    uint16_t cmd = static_cast<uint16_t>((f[6] << 8) | f[7]);
    Bytes idx(f.begin() + 8, f.end());
    if (group == 10) {
        switch (cmd) {
        case 1:
        case 2:
        case 9:
        case 10:
        case 11:
            send_frame(PANEL_LINK, panel_message(10, cmd, Bytes{0}));
            break;
        case 7:
            send_frame(PANEL_LINK, panel_message(10, cmd, Bytes{opmode()}));
            break;
        case 8:
            if (idx.size() >= 2) {
                uint8_t dev = idx[1];
                uint8_t id = dev == 1 ? opt_.swr_ids[0] : dev == 2 ? opt_.swr_ids[1] : 0;
                if (dev >= 17 && dev <= 20)
                    id = opt_.vqe_ids[dev - 17];
                send_frame(PANEL_LINK, panel_message(10, 8, Bytes{idx[0], dev, id}));
            }
            break;
        default:
            break;
        }
    } else if (group == 11 && cmd == 2 && !idx.empty()) {
        // The status of a processor of the system (1 and 2 the switchers,
        // 3 to 6 the effects processors), as at the start or last reported.
        uint8_t proc = idx[0];
        bool known = false;
        uint8_t status = 0;
        {
            std::lock_guard<std::mutex> g(mu_);
            if (proc >= 1 && proc <= 2 && opt_.swr_ids[proc - 1] != 0)
                known = true, status = opt_.swr_status[proc - 1];
            else if (proc >= 3 && proc <= 6 && opt_.vqe_ids[proc - 3] != 0)
                known = true, status = opt_.vqe_status[proc - 3];
        }
        if (known)
            send_frame(PANEL_LINK, panel_message(11, 2, Bytes{proc, status}));
    } else if (group == 20 && cmd == 1) {
        send_frame(PANEL_LINK, panel_message(20, 1, Bytes(opt_.function_list, opt_.function_list + 32)));
    }
}

} // namespace procsim
