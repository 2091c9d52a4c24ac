// The texture tally readers of the spot lighting texture page: the Exist
// value as eight bytes and the user pattern index of a Name path. A refused
// Exist value must leave the bytes alone; an index is 1-64 or -1, and -1
// for every path that is not a Name path of VQE1 or VQE2.
//
// Input: the path, a '\n', the value (a missing '\n' gives an empty value).
#include "qx2/pages/vqe/vqe_light_vidmod.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string in(reinterpret_cast<const char *>(data), size);
    size_t nl = in.find('\n');
    std::string path = in.substr(0, nl);
    std::string value = nl == std::string::npos ? std::string() : in.substr(nl + 1);
    // Texts reach the readers as C strings.
    path = path.c_str();
    value = value.c_str();
    for (const std::string *text : {&path, &value}) {
        uint8_t bits[8];
        std::memset(bits, 0xA5, sizeof bits);
        int r = vqe_texture_exist_parse(text->c_str(), bits);
        if (r != 0 && r != -1)
            abort();
        if (r == -1) {
            for (uint8_t b : bits)
                if (b != 0xA5)
                    abort();
        } else if (text->size() < 16) {
            abort();
        }
        int index = vqe_texture_name_index(text->c_str());
        if (index != -1 && (index < 1 || index > 64))
            abort();
        if (index != -1 && text->rfind("VQE@Light/Trail@Spot Lighting@Texture Ptn Select@Name@VQE", 0) != 0)
            abort();
    }
    return 0;
}
