// The aux bus source table and the aux bus list item.
#include "varnix/menutree/auxbus.h"

#include "varnix/core/cmdparse.h"
#include "varnix/core/log.h"

const AuxBusSource val_auxbussource[AUXBUS_SOURCES + 1] = {
    {"EDPVW", 0, 0x00, 0}, // 0
    {"AUX1", 1, 0x00, 0}, // 1
    {"AUX2", 2, 0x00, 0}, // 2
    {"AUX3", 3, 0x00, 0}, // 3
    {"AUX4", 4, 0x00, 0}, // 4
    {"AUX5", 5, 0x00, 0}, // 5
    {"AUX6", 6, 0x00, 0}, // 6
    {"AUX7", 7, 0x00, 0}, // 7
    {"AUX8", 8, 0x00, 0}, // 8
    {"AUX9", 9, 0x00, 0}, // 9
    {"AUX10", 10, 0x00, 0}, // 10
    {"AUX11", 11, 0x00, 0}, // 11
    {"AUX12", 12, 0x00, 0}, // 12
    {"AUX13", 13, 0x00, 0}, // 13
    {"AUX14", 14, 0x00, 0}, // 14
    {"AUX15", 15, 0x00, 0}, // 15
    {"AUX16", 16, 0x00, 0}, // 16
    {"AUX17", 17, 0x00, 0}, // 17
    {"AUX18", 18, 0x00, 0}, // 18
    {"AUX19", 19, 0x00, 0}, // 19
    {"AUX20", 20, 0x00, 0}, // 20
    {"AUX21", 21, 0x00, 0}, // 21
    {"AUX22", 22, 0x00, 0}, // 22
    {"AUX23", 23, 0x00, 0}, // 23
    {"AUX24", 24, 0x00, 0}, // 24
    {"AUX25", 25, 0x00, 0}, // 25
    {"AUX26", 26, 0x00, 0}, // 26
    {"AUX27", 27, 0x00, 0}, // 27
    {"AUX28", 28, 0x00, 0}, // 28
    {"AUX29", 29, 0x00, 0}, // 29
    {"AUX30", 30, 0x00, 0}, // 30
    {"AUX31", 31, 0x00, 0}, // 31
    {"AUX32", 32, 0x00, 0}, // 32
    {"AUX33", 33, 0x00, 0}, // 33
    {"AUX34", 34, 0x00, 0}, // 34
    {"AUX35", 35, 0x00, 0}, // 35
    {"AUX36", 36, 0x00, 0}, // 36
    {"AUX37", 37, 0x00, 0}, // 37
    {"AUX38", 38, 0x00, 0}, // 38
    {"AUX39", 39, 0x00, 0}, // 39
    {"AUX40", 40, 0x00, 0}, // 40
    {"AUX41", 41, 0x00, 0}, // 41
    {"AUX42", 42, 0x00, 0}, // 42
    {"AUX43", 43, 0x00, 0}, // 43
    {"AUX44", 44, 0x00, 0}, // 44
    {"AUX45", 45, 0x00, 0}, // 45
    {"AUX46", 46, 0x00, 0}, // 46
    {"AUX47", 47, 0x00, 0}, // 47
    {"AUX48", 48, 0x00, 0}, // 48
    {"AUX49", 49, 0x00, 0}, // 49
    {"AUX50", 50, 0x00, 0}, // 50
    {"AUX51", 51, 0x00, 0}, // 51
    {"AUX52", 52, 0x00, 0}, // 52
    {"AUX53", 53, 0x00, 0}, // 53
    {"AUX54", 54, 0x00, 0}, // 54
    {"AUX55", 55, 0x00, 0}, // 55
    {"AUX56", 56, 0x00, 0}, // 56
    {"AUX57", 57, 0x00, 0}, // 57
    {"AUX58", 58, 0x00, 0}, // 58
    {"AUX59", 59, 0x00, 0}, // 59
    {"AUX60", 60, 0x00, 0}, // 60
    {"AUX61", 61, 0x00, 0}, // 61
    {"AUX62", 62, 0x00, 0}, // 62
    {"AUX63", 63, 0x00, 0}, // 63
    {"AUX64", 64, 0x00, 0}, // 64
    {"MON1", 65, 0x00, 0}, // 65
    {"MON2", 66, 0x00, 0}, // 66
    {"MON3", 67, 0x00, 0}, // 67
    {"MON4", 68, 0x00, 0}, // 68
    {"MON5", 69, 0x00, 0}, // 69
    {"MON6", 70, 0x00, 0}, // 70
    {"MON7", 71, 0x00, 0}, // 71
    {"MON8", 72, 0x00, 0}, // 72
    {"FM1", 73, 0x00, 0}, // 73
    {"FM2", 74, 0x00, 0}, // 74
    {"VQE1V", 75, 0x00, 0}, // 75
    {"VQE1K", 76, 0x00, 0}, // 76
    {"VQE2V", 77, 0x00, 0}, // 77
    {"VQE2K", 78, 0x00, 0}, // 78
    {"VQE3V", 79, 0x00, 0}, // 79
    {"VQE3K", 80, 0x00, 0}, // 80
    {"VQE4V", 81, 0x00, 0}, // 81
    {"VQE4K", 82, 0x00, 0}, // 82
    {"VQE5V", 83, 0x00, 0}, // 83
    {"VQE5K", 84, 0x00, 0}, // 84
    {"VQE6V", 85, 0x00, 0}, // 85
    {"VQE6K", 86, 0x00, 0}, // 86
    {"VQE7V", 87, 0x00, 0}, // 87
    {"VQE7K", 88, 0x00, 0}, // 88
    {"VQE8V", 89, 0x00, 0}, // 89
    {"VQE8K", 90, 0x00, 0}, // 90
    {"PP UTIL 1", 91, 0x00, 0}, // 91
    {"PP UTIL 2", 92, 0x00, 0}, // 92
    {"ME1 UTIL 1", 93, 0x00, 0}, // 93
    {"ME1 UTIL 2", 94, 0x00, 0}, // 94
    {"ME2 UTIL 1", 95, 0x00, 0}, // 95
    {"ME2 UTIL 2", 96, 0x00, 0}, // 96
    {"ME3 UTIL 1", 97, 0x00, 0}, // 97
    {"ME3 UTIL 2", 98, 0x00, 0}, // 98
    {"DSK 1 FILL", 99, 0x00, 0}, // 99
    {"DSK 1 SOURCE", 100, 0x00, 0}, // 100
    {"DSK 2 FILL", 101, 0x00, 0}, // 101
    {"DSK 2 SOURCE", 102, 0x00, 0}, // 102
    {"DSK 3 FILL", 103, 0x00, 0}, // 103
    {"DSK 3 SOURCE", 104, 0x00, 0}, // 104
    {"DSK 4 FILL", 105, 0x00, 0}, // 105
    {"DSK 4 SOURCE", 106, 0x00, 0}, // 106
    {"ME1 KEY1 FILL", 128, 0x02, 0}, // 107
    {"ME1 KEY1 SOURCE", 129, 0x02, 0}, // 108
    {"ME1 KEY2 FILL", 130, 0x02, 0}, // 109
    {"ME1 KEY2 SOURCE", 131, 0x02, 0}, // 110
    {"ME1 KEY3 FILL", 132, 0x02, 0}, // 111
    {"ME1 KEY3 SOURCE", 133, 0x02, 0}, // 112
    {"ME1 KEY4 FILL", 134, 0x02, 0}, // 113
    {"ME1 KEY4 SOURCE", 135, 0x02, 0}, // 114
    {"ME2 KEY1 FILL", 136, 0x02, 0}, // 115
    {"ME2 KEY1 SOURCE", 137, 0x02, 0}, // 116
    {"ME2 KEY2 FILL", 138, 0x02, 0}, // 117
    {"ME2 KEY2 SOURCE", 139, 0x02, 0}, // 118
    {"ME2 KEY3 FILL", 140, 0x02, 0}, // 119
    {"ME2 KEY3 SOURCE", 141, 0x02, 0}, // 120
    {"ME2 KEY4 FILL", 142, 0x02, 0}, // 121
    {"ME2 KEY4 SOURCE", 143, 0x02, 0}, // 122
    {"ME3 KEY1 FILL", 107, 0x00, 0}, // 123
    {"ME3 KEY1 SOURCE", 108, 0x00, 0}, // 124
    {"ME3 KEY2 FILL", 109, 0x00, 0}, // 125
    {"ME3 KEY2 SOURCE", 110, 0x00, 0}, // 126
    {"ME3 KEY3 FILL", 111, 0x00, 0}, // 127
    {"ME3 KEY3 SOURCE", 112, 0x00, 0}, // 128
    {"ME3 KEY4 FILL", 113, 0x00, 0}, // 129
    {"ME3 KEY4 SOURCE", 114, 0x00, 0}, // 130
    {"PP EXT VQE", 115, 0x00, 0}, // 131
    {"ME1 EXT VQE", 116, 0x00, 0}, // 132
    {"ME2 EXT VQE", 117, 0x00, 0}, // 133
    {"ME3 EXT VQE", 118, 0x00, 0}, // 134
    {"VQE UTIL1", 119, 0x00, 0}, // 135
    {"VQE UTIL2", 120, 0x00, 0}, // 136
    {"CCR1", 121, 0x00, 0}, // 137
    {"CCR2", 122, 0x00, 0}, // 138
    {"", 123, 0xFF, 0}, // 139
    {"", 124, 0xFF, 0}, // 140
    {"", 125, 0xFF, 0}, // 141
    {"", 126, 0xFF, 0}, // 142
    {"", 127, 0xFF, 0}, // 143
    {nullptr, -1, 0xFF, 0},
};

MirrorItemHeader AuxBus;
int32_t SIC_AuxBusNameCount;

int sys_enc_auxbus(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "sys_enc_auxbus";
    Log_Output(0, LOGMOD_AUXLIST, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int result = 0;
    switch (record->cmdid) {
    case CMDID_ADD:
    case CMDID_READ:
        AuxBus.needsend = AuxBus.refcount;
        AuxBus.flags |= MIF_NEEDSEND;
        SIC_AuxBusNameCount = 0;
        break;
    case CMDID_FIRSTREF:
        if (AuxBus.refcount < INT8_MAX)
            AuxBus.refcount++;
        AuxBus.needsend = AuxBus.refcount;
        AuxBus.flags |= MIF_NEEDSEND;
        break;
    case CMDID_LASTREF:
        if (AuxBus.refcount > 0)
            AuxBus.refcount--;
        if (AuxBus.needsend > AuxBus.refcount)
            AuxBus.needsend = AuxBus.refcount;
        break;
    case CMDID_REMOVE:
        break;
    default:
        Log_Output(verb_refusal_level(record->cmdid), LOGMOD_AUXLIST, "%s: not supportted command, cmdid [0x%02X].",
                   name, record->cmdid);
        result = -1;
        break;
    }
    Log_Output(0, LOGMOD_AUXLIST, "%s: EXIT (refcount [%d], pending [%d]).", name, AuxBus.refcount, AuxBus.needsend);
    return result;
}
