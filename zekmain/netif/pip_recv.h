// Messages from the panel: the editor-message dispatcher, the panel AIDs
// and the table of device states reported per logical id.
#pragma once

#include <cstdint>

enum : int { ZEK_DEV_MAX = 77, ZEK_DEV_MARK_SPD_MAX = 73, ZEK_LGID_MAP_WORDS = 3 };

struct ZEK_DEV_CUR_TIME {
    uint32_t time; // packed hours, minutes, seconds, frames; 0xFFFFFFFF none
    uint8_t type;
};

void recieve_pip_zek(int count, uint16_t aid, const uint8_t *data);
void recieve_pip_ip(int count, const uint8_t *data);
void recieve_pip_pnlsetup(int count, const uint8_t *data);

void recieve_pip_zek2000(int count, const uint8_t *data);
void recieve_pip_zek2001(int count, const uint8_t *data);
void recieve_pip_zek2002(int count, const uint8_t *data);
void recieve_pip_zek2003(int count, const uint8_t *data);
void recieve_pip_zek2004(int count, const uint8_t *data);
void recieve_pip_zek2005(int count, const uint8_t *data);
void recieve_pip_zek2006(int count, const uint8_t *data);
void recieve_pip_zek2008(int count, const uint8_t *data);
void recieve_pip_zek2009(int length, const uint8_t *data);
void recieve_pip_zek200a(int length, const uint8_t *data);
void recieve_pip_zek200b(int length, const uint8_t *data);
void recieve_pip_zek20ff(int length, const uint8_t *data);

// Device tables; logical id 0 is entry 73.
uint8_t get_dev_status(int32_t id);
void set_dev_status(int32_t id, uint8_t status);
const ZEK_DEV_CUR_TIME *get_dev_cur_time(int32_t id);
void set_dev_cur_time(int32_t id, uint32_t time, uint8_t type);
int32_t getDeviceSpeed(int32_t id);
void updateDeviceSpeed(int32_t id, int32_t speed);
uint32_t get_dev_mark_data(int32_t id);
int32_t get_dev_mark_speed_data(int32_t id);
void clear_dev_info();
void clear_dev_info_one(int32_t id);
void clear_dev_mark_data();
bool deviceStatusJudge(uint8_t status);
int checkMarkEnable(int32_t id);
int checkMarkEnable_speed(int32_t id);

void updateDeviceStatus(int32_t id, uint8_t status);
void updateDeviceTC(int32_t id, uint32_t time);
void recieveMarkData(int count, const uint8_t *data);
int makeMultiRecMarkTC(int32_t id, uint32_t *time);

// Logical-id maps of three 32-bit words (ids 0-95).
void zek_lgid_map_set(uint32_t *map, int32_t id);
bool zek_lgid_map_test(const uint32_t *map, int32_t id);
