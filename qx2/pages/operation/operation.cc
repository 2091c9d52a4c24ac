// Processed-key rotation state of the key pages, kept per bank and key.
#include "qx2/pages/operation/operation.h"

#include <cstdlib>
#include <cstring>

static int Rotation[4][4];

int GL_ProcKey_Rotation(const char *path, const char *value)
{
    static const char *const kBanks[4] = {"M/E-1@Key", "M/E-2@Key", "M/E-3@Key", "PGM/PST@DSK"};
    for (int b = 0; b < 4; b++) {
        size_t n = std::strlen(kBanks[b]);
        if (std::strncmp(path, kBanks[b], n) == 0 && path[n] >= '1' && path[n] <= '4')
            Rotation[b][path[n] - '1'] = std::atoi(value);
    }
    return 0;
}
