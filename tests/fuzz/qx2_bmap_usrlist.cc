// The texture package list bmap_usr.lst as the Texture Package page reads
// it back from a memory card: fuzzed text into the reader that fills the
// 64 pattern slots. Lines without eight fields, pattern numbers outside
// 101-164, sizes and positions outside the memory, long lines and bytes
// that are no text must be refused or skipped without writing past the
// slot table.
#include "qx2/pages/texture/texture_package.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 65536)
        return 0;
    texture_package_Reset();
    // The text in a buffer of its own size, so a read past it is caught.
    std::vector<char> text(data, data + size);
    texture_read_bmap_usrlist(text.data(), text.size());
    for (const TextureSlot &s : Texture)
        if (s.name[0] && (s.x < 0 || s.y < 0 || s.x + s.wcells > 8 || s.y + s.hcells > 8))
            __builtin_trap();
    return 0;
}
