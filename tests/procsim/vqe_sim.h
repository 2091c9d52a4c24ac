// The effects processors as the simulator plays them: up to four units of
// eight channels on the processor link. Writes of taught items are stored
// and echoed as status messages, reads are answered, and tests send the
// status messages the effects-processor decoders read.
#pragma once

#include "tests/procsim/procsim.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace procsim {

// An effects-processor item: its address bytes after the channel mask in
// the plain (read) form of cmd1, and its data width; the index bytes that
// come between the address and the value (the element, part of the key),
// the leading bytes passed over before the value, and the number of forms
// of cmd1 that write (cmd1 + 128) or set defaults (cmd1 + 129 ...).
struct VqeItem {
    Bytes address;
    int width;
    int index = 0;
    int lead = 0;
    int forms = 3;
};

// The items of the processors' address map that keep a value (vqe_map.cc).
void add_vqe_map_items(std::vector<VqeItem> *items);

// Units (bit 0 VQE1 ... bit 3 VQE4) of an effects-processor host id.
unsigned vqe_units(uint8_t host);

class VqeSim {
public:
    void define_item(const VqeItem &item);
    // Teaches every item of the address map (add_vqe_map_items).
    void define_map();
    // Sets an item of unit 1-4 on all its channels without a report, as
    // the unit holds it from its start.
    void preset(int unit, const Bytes &address, const Bytes &value);
    // The stored value of an item of unit 1-4, channel 0-7 (empty if
    // none); an indexed item is named by its address and index bytes.
    Bytes value(int unit, int channel, const Bytes &address) const;
    // Answers the panel's read of the 3D transform mode status of the
    // reference channel (group 11, command 0x0008: N1, then three bytes;
    // zero while the reference channel runs no 3D transform) and stores a
    // write of it; false for any other panel message.
    bool answer_panel(Sim &sim, const Bytes &msg);
    // Answers one frame received from Varnix (install through handler()).
    void handle(Sim &sim, Link link, const Bytes &payload);
    // A simulator handler playing the effects processors, then next.
    Handler handler(Handler next = nullptr);
    // Stores a value as the units report it and sends the status message.
    bool report(Sim &sim, uint8_t host, uint8_t mask, const Bytes &address, const Bytes &value);
    // Messages received for the effects processors, in order.
    std::vector<Bytes> received() const;

    // The units' own items, kept for all eight channels of unit 1-4 (VQE1-
    // VQE4), answered to reads and reported on the processor link: the
    // video format (cmd1 0, cmd2 128; the format code, then two bytes), the
    // screen aspect (cmd1 0, cmd2 129) and the model number (cmd1 112,
    // cmd2 5, 32-bit big-endian). False when the link is down or the unit
    // is out of range.
    bool set_format(Sim &sim, int unit, uint8_t format, uint8_t second = 0, uint8_t third = 0);
    bool set_aspect(Sim &sim, int unit, uint8_t aspect);
    bool set_model(Sim &sim, int unit, uint32_t model);

private:
    const VqeItem *item_of(const Bytes &msg, bool *write, bool *plain) const;
    bool set_unit_item(Sim &sim, int unit, const VqeItem &item, const Bytes &value);
    mutable std::mutex mu_;
    std::vector<VqeItem> items_;
    std::map<std::pair<int, Bytes>, Bytes> store_; // (unit * 8 + channel, address) -> value
    std::vector<Bytes> received_;
    Bytes mode_status_ = Bytes(3, 0);
};

// The address bytes (after the channel mask) of the units' own items.
inline const Bytes VqeFormatAddress{0, 0, 128};
inline const Bytes VqeAspectAddress{0, 0, 129};
inline const Bytes VqeModelAddress{112, 0, 5};
inline const Bytes VqeCornerMarkerAddress{18, 0, 177};

// Status messages the effects-processor decoders read.
// A self-diagnosis item (VqeIF_tbl index 20-24 or 55) on channel 0.
Bytes vqe_selfdiag_message(uint8_t host, uint8_t index, const Bytes &data);
// The auto-load questions: Data Exist and Start with its state byte.
Bytes vqe_autoload_exist_message(uint8_t host);
Bytes vqe_autoload_start_message(uint8_t host, uint8_t state);
// Function list 1 or 2 (32 bytes).
Bytes vqe_function_list_message(uint8_t host, int list, const Bytes &bits);
// A snapshot tally (VqeSnapShot_Tally_tbl index) for one register.
Bytes vqe_ss_tally_message(uint8_t host, uint8_t mask, uint8_t index, uint8_t reg, const Bytes &value);
// The processor's error status and its file-process progress.
Bytes vqe_error_status_message(uint8_t host);
Bytes vqe_progress_message(uint8_t host, uint16_t pid, uint16_t progress);

} // namespace procsim
