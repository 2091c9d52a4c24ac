// The processor simulator: plays the panel processor towards Varnix.
//
// It listens on the panel processor's port 9801, keeps a processor link to
// Varnix's port 9800 up (dialling again whenever it is down), sends the
// panel's video-field notifications on the link Varnix made at a settable
// rate, and records every frame it receives on either link. Tests script it
// through this interface; answers to particular messages are taught to it
// by handlers. It follows the message layouts of subsystem 2 and nothing
// else.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace procsim {

// The two TCP links with Varnix: PANEL_LINK is the connection Varnix made
// to our port 9801; PROC_LINK the one we made to Varnix's port 9800.
enum Link { PANEL_LINK = 0, PROC_LINK = 1 };

using Bytes = std::vector<uint8_t>;

// Appends n bytes from p to b. Out of line on purpose: GCC 12 misreads the
// growth of a vector built from a brace list when the append is inlined
// into it, and reports the copy as out of bounds.
void append(Bytes &b, const void *p, size_t n);
inline void append(Bytes &b, const Bytes &more) { append(b, more.data(), more.size()); }

// Orders byte strings as std::less does, for maps keyed by them. Out of line
// for the same reason: the three-way compare of two vectors, inlined, has
// GCC 12 report its memcmp bound as too large.
struct BytesLess {
    bool operator()(const Bytes &a, const Bytes &b) const;
};

// The field rate of test systems that walk Varnix's initial read: the walk
// is paced by the fields, so five times the panel's own rate ends it in a
// fifth of the time. The simulator's default stays the panel's rate.
inline constexpr double kQuickFieldRateHz = 299.7;

// The options of a complete default system: the panel with its editing
// keyboard, both switchers of the newer frame-memory generation in dual
// simultaneous operation and the four effects processors, each with its
// channels. small_system() gives the panel and switchers alone: no
// effects processor in the panel's record or on the link, no channel
// selected, and a switcher function list without the newer generation.
struct Options;
Options small_system();

struct Options {
    int port_offset = -1;            // -1: PANEL_PORT_OFFSET of the environment
    double field_rate_hz = 59.94;    // video-field notifications per second
    bool fields = true;              // send video-field notifications
    std::string varnix_addr = "127.0.0.1";
    int redial_ms = 100;             // wait between attempts on the processor link
    bool verbose = false;            // events on standard error
    // Start-up messages on the panel link once both links are up, before
    // the first video field: the panel's address, its System Config, the
    // System Operation Mode and the switchers' processor status.
    bool startup = true;
    uint8_t panel_address[4] = {10, 0x81, 1, 1}; // the last byte is the panel's host id
    uint8_t swr_ids[2] = {1, 2};                 // System Config devices 1 and 2 (0 none)
    uint8_t opmode = 2;                          // System Operation Mode (2 dual simultaneous)
    uint8_t swr_status[2] = {1, 1};              // processor status of switchers 1 and 2
    // The effects processors of this panel's record: System Config
    // devices 17-20 (VQE1-VQE4, 0 none); a named unit's processor status
    // goes out with the start-up messages too. By default all four.
    uint8_t vqe_ids[4] = {1, 2, 3, 4};
    uint8_t vqe_status[4] = {1, 1, 1, 1};
    // The panel's selected and reference channel of each effects processor
    // (VQE1-VQE4), one byte each: channels 1-4 in the low four bits,
    // channels 5-8 in the high four. Sent with the start-up messages when
    // any is set, and answered to reads. By default channel 1 of each
    // processor is selected, and channel 1 of VQE1 is the reference.
    uint8_t vqe_selch[4] = {0x01, 0x01, 0x01, 0x01};
    uint8_t vqe_refch[4] = {0x01, 0, 0, 0};
    // Play the four effects processors on the processor link (vqe()):
    // every item of their address map is answered to reads, and writes
    // are stored and echoed as status messages. A test that plays them
    // with a VqeSim of its own turns this off.
    bool effects_processors = true;
    // The model code of VQE1-VQE4 (their item cmd1 112, cmd2 5): 1, a
    // model with four channels per processor whose pages are all offered
    // (0, 2, 3, 4 and 5 are the other models; 5 has no channels 3 and 4).
    uint32_t vqe_model[4] = {1, 1, 1, 1};
    // The system's video format (active-line code, frame-rate code, scan:
    // 1080 lines, 29.97/59.94, interlaced) and screen aspect (0 4:3, 1
    // 16:9), which the panel, both switchers (set-up item 0x10/0x06, the
    // aspect of every bank 0x10/0x07) and every channel of the effects
    // processors (cmd1 0, cmd2 128 and 129) hold from their start.
    uint8_t video_format[3] = {0x00, 0x01, 0x00};
    uint8_t screen_aspect = 0;
    // The switchers' 32-byte function list (set-up item 0x10/0x11), bit 0
    // of byte 1 the newer command set and frame memory generation.
    uint8_t swr_function_list[32] = {0, 0x01};
    // The configuration of each bank of both switchers (set-up item
    // 0x12/0x0A by bank: P/P, M/E-1, M/E-2, M/E-3): 0 Standard, 1 Multi
    // Program, 3 DSK, 4 Multi Program 2, where a bank runs a second
    // program with menus of its own. By default every bank is Standard.
    uint8_t me_config[4] = {0, 0, 0, 0};
    // Play the two switcher processors on the processor link: writes are
    // stored and echoed as status messages, reads are answered.
    bool switchers = true;
    // Answer the panel reads of the initial read on the panel link: the
    // address (group 9), the Setup bytes and System Config (group 10), the
    // SRAM set-up data (group 18) and the function list (group 20).
    bool answer_reads = true;
    // Report every tally setup item written (area 0x0C) back on the panel
    // link, as the panel does; false: the writes are taken and counted but
    // never answered.
    bool answer_tally_writes = true;
    uint8_t function_list[32] = {};
    // Send every panel message of group 0xF000 (an editor's message for the
    // panel) back unchanged, as the panel answers the editor.
    bool echo_editor = true;
    // The panel's editing keyboard: an editor's read of its running
    // condition (AID 0x2000, 0x0001) is answered with this status (0
    // connected) and keyboard type, as the panel answers it.
    bool editor_keyboard = true;
    uint8_t kbd_status = 0;
    uint8_t kbd_type = 1;
    // The panel's editor port assignment (setup 0x104D): 1 the editing
    // keyboard, 0 the serial tally. A write is kept and reported, a read
    // answered.
    uint8_t editor_port = 1;
    // The panel's SRAM setup data at start (16,256 bytes: the system record,
    // then the operation record from offset 3968); empty: all zero.
    std::vector<uint8_t> sram;
    // The panel has the multi-function Vorla pad module: compact key unit
    // 0 reports its module code 0x43 in place of no module.
    bool multi_function_module = false;
    // The units' models and the switchers' circuit boards, which no
    // processor reports: the installer states them in Varnix's settings
    // file, and varnix_unit_settings() gives those lines for this system
    // (a unit that is not in the panel's record has none). A model is the
    // code on the unit's plate, empty for none; boards are
    // "slot:status[:id]" apart by blanks. By default the models whose menu
    // offers the most pages: the panel with extension ports, switchers
    // with format converters and resizers (both converter boards and both
    // output boards in place) and effects processors with 3D modes.
    // choose_models() sets one of the other model sets.
    std::string panel_model = "WDQ6474B";
    std::string swr_model[2] = {"KTR6444G", "KTR6444G"};
    std::string swr_boards[2] = {"10:OK 9:OK 13:OK 11:OK", "10:OK 9:OK 13:OK 11:OK"};
    std::string vqe_model_code[4] = {"JXR2444", "JXR2444", "JXR2444", "JXR2444"};
};

// A named set of unit models: what each unit of a system is, and which of
// the menu's pages it opens that the default set does not.
struct ModelSet {
    const char *name;
    const char *panel;
    const char *switcher;
    const char *boards;
    const char *vqe;
    const char *opens;
};
// The sets, ended by a row whose name is null; the first is the default.
extern const ModelSet kModelSets[];
// Sets the models and boards of every unit of o from the set of that name;
// false (o unchanged) when there is none.
bool choose_models(Options *o, const std::string &name);
// The lines of Varnix's settings file that state the models and boards of
// o's units ("ModelCodeSWR1=KTR6444G\n" ...).
std::string varnix_unit_settings(const Options &o);

// A switcher item as the simulator knows it: the address bytes that name
// it (region, cmd1 with bit 7 folded in mix/effect regions and in the
// repeated setup keys, ...), its data width, and the index bytes that come
// between the address and the value (the element of an array item). A
// read of an item is answered with the address, the index bytes and a
// value of the item's width; a read of an item the simulator knows no
// width for, and has never seen written, is not answered.
struct SwrItem {
    Bytes address;
    int width;
    int index = 0;
};

// One frame received from Varnix: its payload (without the 2-byte count).
struct Frame {
    Link link;
    Bytes payload;
};

class Sim;
class VqeSim;
// State a play of a menu branch keeps per simulator (plays.h).
struct PlayState {
    virtual ~PlayState() = default;
};
// Called on the simulator's thread for every frame received; it may send.
using Handler = std::function<void(Sim &, Link, const Bytes &payload)>;

class Sim {
public:
    explicit Sim(Options o = Options());
    ~Sim();
    Sim(const Sim &) = delete;
    Sim &operator=(const Sim &) = delete;

    // Opens the listener and starts the simulator; false when the port
    // cannot be bound. stop() closes both links and the listener.
    bool start();
    void stop();
    bool running() const;

    // Closes both links but keeps listening (the processor restarts its
    // network side); the processor link is dialled again afterwards.
    void drop_links();

    bool link_up(Link l) const;
    // Times Varnix connected to our port, and times our link was accepted.
    int panel_accepts() const;
    int proc_connects() const;
    uint32_t fields_sent() const;

    // Sends a payload in a stream frame, or exact bytes; false when the
    // link is down or the write fails.
    bool send_frame(Link l, const Bytes &payload);
    bool send_raw(Link l, const Bytes &bytes);

    void set_field_rate(double hz);
    void set_fields(bool on);
    void set_handler(Handler h);
    // Called on the simulator's thread for every frame as it arrives,
    // before the simulator answers it (set_handler's run after).
    void set_receive_hook(Handler h);
    // Teaches the simulator a switcher item (address length and width).
    void define_swr_item(const SwrItem &item);
    // The switcher items the simulator knows, in the order it looks them
    // up (the first whose address a message starts with names it).
    std::vector<SwrItem> swr_items() const;
    // The switcher units a message's host byte names: 1 or 2 as they are,
    // 128 both; none for any other host.
    static std::vector<int> units_of_host(uint8_t host);
    // The stored value of a switcher item of unit 1 or 2 (empty if none).
    Bytes swr_value(int unit, const Bytes &address) const;
    // Sets a switcher value without a status message, as the switcher
    // changes an item that follows another and does not report it.
    void swr_keep(int unit, const Bytes &address, const Bytes &value);
    // Sets a switcher value and sends its status message (host 1 or 2)
    // on the processor link, as the switcher does after a panel operation.
    bool swr_report(int unit, const Bytes &address, const Bytes &value);
    // The panel's System Operation Mode (0 single, 1 single simultaneous,
    // 2 dual simultaneous, 3 dual processor, 4 single processor 3G): kept
    // for the panel's answers and reported on the panel link.
    bool set_opmode(uint8_t mode);
    uint8_t opmode() const;
    // The panel's selected (or reference) channel bytes of VQE1-VQE4, as
    // in Options: kept and reported as the panel reports an operator's
    // change.
    bool set_vqe_selch(const uint8_t (&bytes)[4]);
    bool set_vqe_refch(const uint8_t (&bytes)[4]);
    // The processor status of processor proc (1, 2 the switchers, 3-6 the
    // effects processors) reported by the panel; the panel's answer to a
    // read of it from then on.
    bool report_proc_status(uint8_t proc, uint8_t status);
    // True once the start-up messages have gone out on this connection.
    bool startup_sent() const;
    // The most bytes received on the processor link between two video
    // fields since the last reset, and the bytes of the current field.
    size_t max_field_bytes() const;
    void reset_field_bytes();

    std::vector<Frame> received() const;
    void clear_received();

    // The effects processors the simulator plays (Options::effects_processors).
    VqeSim &vqe();

    // The plays' own state (plays.h), touched on the simulator thread only
    // (or under the play's own lock).
    std::unique_ptr<PlayState> play_state[16];
    // Options::sram as given (it never changes).
    const std::vector<uint8_t> &initial_sram() const { return opt_.sram; }
    // The system's video format (Options::video_format).
    Bytes video_format() const { return Bytes(opt_.video_format, opt_.video_format + 3); }
    // Options::multi_function_module.
    bool multi_function_module() const { return opt_.multi_function_module; }
    // Options::swr_boards of switcher unit 1 or 2 (empty for another).
    std::string swr_boards(int unit) const { return unit == 1 || unit == 2 ? opt_.swr_boards[unit - 1] : std::string(); }
    // Options::answer_reads.
    bool answers_reads() const { return opt_.answer_reads; }
    // Options::answer_tally_writes.
    bool answers_tally_writes() const { return opt_.answer_tally_writes; }
    // Waits until pred holds over the received frames or ms pass.
    bool wait_received(const std::function<bool(const std::vector<Frame> &)> &pred, int ms) const;
    // Waits until cond holds (checked on every simulator event) or ms pass.
    bool wait_for(const std::function<bool()> &cond, int ms) const;

private:
    void run();
    void wake();
    void close_link(Link l);
    void read_link(Link l);
    void dial();
    bool write_all(int fd, const uint8_t *p, size_t n);
    void log(const char *fmt, ...) const __attribute__((format(printf, 2, 3)));
    void send_startup();
    void play_switchers(const Bytes &payload);
    void answer_panel(const Bytes &payload);
    const SwrItem *swr_item_of(const Bytes &msg, size_t *alen) const;
    bool answer_vqe_channels(const Bytes &msg);
    bool send_vqe_channels(bool reference);

    Options opt_;
    mutable std::mutex mu_;
    mutable std::condition_variable cv_;
    std::mutex write_mu_;
    std::mutex order_mu_; // a switcher store change and its message
    std::thread thread_;
    bool running_ = false;
    bool stopping_ = false;
    bool drop_requested_ = false;
    int listen_fd_ = -1;
    int fds_[2] = {-1, -1};
    Bytes inbuf_[2];
    int wake_pipe_[2] = {-1, -1};
    int panel_accepts_ = 0;
    int proc_connects_ = 0;
    uint32_t fields_sent_ = 0;
    uint8_t field_byte_ = 0;
    double rate_hz_;
    bool fields_;
    Handler handler_;
    Handler receive_hook_;
    std::vector<Frame> received_;
    bool startup_sent_ = false;
    size_t field_bytes_ = 0;
    size_t max_field_bytes_ = 0;
    std::vector<SwrItem> swr_items_;
    // The items by their first two address bytes (region, cmd1), in the
    // order of swr_items_; rebuilt when items were taught.
    mutable std::map<uint16_t, std::vector<size_t>> swr_index_;
    mutable bool swr_index_stale_ = true;
    mutable bool swr_index_short_ = false; // an item of fewer than two address bytes
    std::unique_ptr<VqeSim> vqe_;
    std::vector<std::pair<Bytes, Bytes>> swr_store_[2]; // address -> value per unit
};

// Message builders in the layouts of subsystem 2.
// Panel message: host 0, class 4, 16-bit count, group id, command id, data.
Bytes panel_message(uint16_t group, uint16_t cmd, const Bytes &data);
// Switcher message: host, class 3, count, address bytes and data.
Bytes swr_message(uint8_t host, const Bytes &address_and_data);
// Effects-processor message: host, class 8, count, channel mask, address
// bytes and data.
Bytes vqe_message(uint8_t host, uint8_t channel_mask, const Bytes &address_and_data);
// A panel message of a group without command id (data from byte 6).
Bytes panel_group_message(uint16_t group, const Bytes &data);
// The panel's effects-processor channel message (group 8): the selected
// (sub 0x80) or reference (0x81) channels of VQE1-VQE4 given as one byte
// each, sent as the high-group word (channels 5-8) and the low-group word
// (channels 1-4), one 4-bit field per processor, VQE1 in bits 0-3.
Bytes vqe_channel_message(bool reference, const uint8_t (&bytes)[4]);
// The panel's key-frame timeline message (group 0x1000): the item (0x02
// region selection, 0x10 running state, 0x11 full status) and its data,
// which Varnix relays to its binary clients as a frame of value
// 0x00<item>00AA.
Bytes timeline_message(uint8_t item, const Bytes &data);
// The panel's video-field notification (group 11, command 0x8000, one data
// byte): the message that goes into one stream frame.
Bytes vd_notification(uint8_t data);
// A stream frame: 2-byte big-endian count and the payload.
Bytes frame(const Bytes &payload);
// Hex text "00 0B 80" <-> bytes; parse_hex returns false on bad text.
std::string to_hex(const Bytes &b);
bool parse_hex(const std::string &text, Bytes *out);

} // namespace procsim
