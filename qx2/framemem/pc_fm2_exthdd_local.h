// Helpers the two pages of the external disk share.
#pragma once

#include <cstddef>

namespace exthdd {

// Model type 256 of the reference switcher: five partitions, no file
// counts, one Restore and one Backup.
bool model_256();
// Unit prefix of switcher i (16 the first, 32 the second).
int unit_of(int i);
// The switcher an answer comes from: 0 for a path beginning with "1",
// else 1.
int switcher_of(const char *path);
bool from_reference(const char *path);
// Switcher i is served and chosen in the region pane.
bool chosen(int i);
bool both_chosen();
// A whole decimal number: true and the number.
bool parse_int(const char *s, int *out);
// The partition number after `key` and "@" in a path (0 when none) and,
// in *rest, the text after it.
int partition_from_path(const char *path, const char *key, const char **rest);
// A name of the switcher's into a record field of n bytes.
void copy_name(char *dst, const char *src, size_t n);
// The percentage left of a three-field progress value.
bool progress_remain(const char *value, int *remain);
// The progress pane of the operation.
bool progress_open();
void close_progress();
void reset_backuprestore();

} // namespace exthdd
