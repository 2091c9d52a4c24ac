// Reader of the settings file qx2.ini.
#include "qx2/runtime/settings.h"

#include "common/decimal.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

char GL_ServerAddress[64] = "";
int GL_ChatteringTime = 130;
char GL_RegistDataPath[256] = "/mnt/data/";
char GL_TempFile[64] = "/var/tmp/__qx2__.tmp";
char GL_FormatCommand[256] = "";
int GL_DebugMode = 0;
char GL_LogFileName[256] = "";
int GL_LoopCounter = 0;
int GL_NextVersion = 0;
int GL_VqeSdiIF[2] = {0, 0};
int GL_VqeModel[2] = {0, 0};
int SYS_VQEReference = 0;
int GL_InitialReadPopupDisable = 0;
int GL_ContinuousLoad = 0;
int GL_IsRamDisk = 0;
int GL_InstallPutTimeout = 300;
char GL_MasterPassword[17] = "HZD4729VANT";

namespace {

enum class Kind { Text, Secret, Number, LogName, LogLevel, VqeMode, VqeValue };

struct IniKey {
    const char *key;
    Kind kind;
    void *var;
    unsigned size;
    const char *echo;
};

const IniKey kIniKeys[] = {
    {"I/FAddress", Kind::Text, GL_ServerAddress, sizeof GL_ServerAddress, "qx2.ini: GL_ServerAddress = [%s]\n"},
    {"ChatteringTime", Kind::Number, &GL_ChatteringTime, 0, "qx2.ini: GL_ChatteringTime = [%d]\n"},
    {"RegistDataPath", Kind::Text, GL_RegistDataPath, sizeof GL_RegistDataPath, "qx2.ini: GL_RegistDataPath = [%s]\n"},
    {"TempFile", Kind::Text, GL_TempFile, sizeof GL_TempFile, "qx2.ini: GL_TempFile = [%s]\n"},
    {"FormatCommand", Kind::Text, GL_FormatCommand, sizeof GL_FormatCommand, "qx2.ini: GL_FormatCommand = [%s]\n"},
    {"DebugMode", Kind::Number, &GL_DebugMode, 0, "qx2.ini: GL_DebugMode = [%d]\n"},
    {"LogFileName", Kind::LogName, GL_LogFileName, sizeof GL_LogFileName, "qx2.ini: GL_LogFileName = [%s]\n"},
    {"LoopCounter", Kind::Number, &GL_LoopCounter, 0, "qx2.ini: GL_LoopCounter = [%d]\n"},
    {"NextVersion", Kind::Number, &GL_NextVersion, 0, "qx2.ini: GL_NextVersion = [%d]\n"},
    {"LogLevel", Kind::LogLevel, nullptr, 0, "qx2.ini: Log Level = [%d]\n"},
    {"VQEDebugMode", Kind::VqeMode, nullptr, 0, "qx2.ini: VQEDebugMode = [%d]\n"},
    {"VQEDebugSdiIF1", Kind::VqeValue, &GL_VqeSdiIF[0], 0, "qx2.ini: GL_VqeSdiIF[0] = [%d]\n"},
    {"VQEDebugSdiIF2", Kind::VqeValue, &GL_VqeSdiIF[1], 0, "qx2.ini: GL_VqeSdiIF[1] = [%d]\n"},
    {"VQEDebugModel1", Kind::VqeValue, &GL_VqeModel[0], 0, "qx2.ini: GL_VqeModel[0] = [%d]\n"},
    {"VQEDebugModel2", Kind::VqeValue, &GL_VqeModel[1], 0, "qx2.ini: GL_VqeModel[1] = [%d]\n"},
    {"VQEDebugRefCH", Kind::VqeValue, &SYS_VQEReference, 0, "qx2.ini: SYS_VQEReference = [%d]\n"},
    {"InitialReadPopupDisable", Kind::Number, &GL_InitialReadPopupDisable, 0, "qx2.ini: GL_InitialReadPopupDisable = [%d]\n"},
    {"ContinuousLoad", Kind::Number, &GL_ContinuousLoad, 0, "qx2.ini: GL_ContinuousLoad = [%d]\n"},
    {"InstallPutTimeout", Kind::Number, &GL_InstallPutTimeout, 0, "qx2.ini: GL_InstallPutTimeout = [%d]\n"},
    {"MasterPassword", Kind::Secret, GL_MasterPassword, sizeof GL_MasterPassword, "qx2.ini: GL_MasterPassword set\n"},
};

} // namespace

int LoadIniFile()
{
    ktr_strncpy(GL_TempFile, "/var/tmp/__qx2__.tmp", sizeof GL_TempFile);
    ktr_strncpy(GL_RegistDataPath, "/mnt/data/", sizeof GL_RegistDataPath);
    FILE *f = std::fopen("qx2.ini", "r");
    if (!f) {
        std::printf("Error: Can't open qx2.ini\n");
        return -1;
    }
    int vqe_debug = 0;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        if (line[0] == '#')
            continue;
        char *eq = std::strchr(line, '=');
        if (!eq)
            continue;
        *eq = 0;
        char *value = eq + 1;
        value[std::strcspn(value, "\r\n")] = 0;
        for (const IniKey &k : kIniKeys) {
            if (std::strcmp(line, k.key) != 0)
                continue;
            switch (k.kind) {
            case Kind::Text:
                ktr_strncpy(static_cast<char *>(k.var), value, k.size);
                std::printf(k.echo, static_cast<char *>(k.var));
                break;
            case Kind::Secret:
                ktr_strncpy(static_cast<char *>(k.var), value, k.size);
                std::printf("%s", k.echo);
                break;
            case Kind::Number:
                *static_cast<int *>(k.var) = panel_decimal(value);
                std::printf(k.echo, *static_cast<int *>(k.var));
                break;
            case Kind::LogName:
                ktr_strncpy(GL_LogFileName, "/var/log2/qx2.log", sizeof GL_LogFileName);
                std::printf(k.echo, GL_LogFileName);
                break;
            case Kind::LogLevel:
                Log_SetLevel(panel_decimal(value));
                std::printf(k.echo, panel_decimal(value));
                break;
            case Kind::VqeMode:
                vqe_debug = panel_decimal(value);
                std::printf(k.echo, vqe_debug);
                break;
            case Kind::VqeValue:
                if (vqe_debug) {
                    *static_cast<int *>(k.var) = panel_decimal(value);
                    std::printf(k.echo, *static_cast<int *>(k.var));
                }
                break;
            }
            break;
        }
    }
    std::fclose(f);
    // The file pages put their folders straight after the register-data
    // folder: it ends with "/" however the file writes it.
    size_t n = std::strlen(GL_RegistDataPath);
    if (n > 0 && GL_RegistDataPath[n - 1] != '/')
        ktr_strncat(GL_RegistDataPath, "/", sizeof GL_RegistDataPath);
    return 0;
}
