// Whole reads from the editor's stream links (the panel daemon's socket,
// the internal pipe, the file daemon's line).
#pragma once

#include <cstddef>
#include <cstdint>

// Reads exactly n bytes (blocking), through recv when sock is set. 0 when
// all are in, -1 on a read error, -2 when the peer closed first.
int netif_read_exact(int fd, uint8_t *buf, size_t n, bool sock);

// Reads and throws away n bytes, so that the stream stays in step after a
// message that does not fit the buffer. Answers as netif_read_exact.
int netif_drop_bytes(int fd, size_t n, bool sock);
