// Initial DMC speeds of the sources, written to the panel from the current
// edit.
#include "common/framing.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/key_common/lgid.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/netif/pip_send.h"

const int32_t SpeedWriteDevice[32] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 42, 43, 44, 45,
                                      46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61};

namespace {

constexpr int32_t NO_SPEED = 0x7FFFFFFF;

int32_t speed_of(const DM_DATA *dm, int32_t id)
{
    if (dm_get_dmc_valid_flag(dm, static_cast<uint32_t>(id)) != 1)
        return NO_SPEED;
    return dm_get_dmc_speed(dm, static_cast<uint32_t>(id));
}

uint8_t *put_entry(uint8_t *e, int32_t id, int32_t speed)
{
    e[0] = static_cast<uint8_t>(id);
    put_be32(e + 1, static_cast<uint32_t>(speed));
    return e + 5;
}

} // namespace

void writeInitialSpeed()
{
    const DM_DATA *dm = dm_get_cur_dmdata();
    uint8_t records[36 * 5];
    uint8_t *e = records;
    for (int32_t id : SpeedWriteDevice)
        e = put_entry(e, id, speed_of(dm, id));
    int32_t rec_speed = speed_of(dm, LID_R);
    for (int32_t id = LID_R1; id <= LID_R4; ++id)
        e = put_entry(e, id, rec_speed);
    pclPipSendInitialSpeedWrite(36, records);
}
