// Switcher leaf decoders by data shape: one decoder per value width, with
// index-byte members for arrays of like items and the video processor.
#pragma once

#include "varnix/codecs/procmsg.h"

int ktr_dec_byte(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags);
int ktr_dec_short(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags);
int ktr_dec_long(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags);
int ktr_dec_data3(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags);
int ktr_dec_data4(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags);
int ktr_dec_data6(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags);
int ktr_dec_data8(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags);
int ktr_dec_data9(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags);
int ktr_dec_data10(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags);
int ktr_dec_data12(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags);
int ktr_dec_data32(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags);
int ktr_dec_byte_with_numarg1(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                              unsigned char *flags);
int ktr_dec_short_with_numarg1(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                               unsigned char *flags);
int ktr_dec_data3_with_numarg1(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                               unsigned char *flags);
int ktr_dec_data4_with_numarg1(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                               unsigned char *flags);
int ktr_dec_data7_with_numarg1(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                               unsigned char *flags);
int ktr_dec_data8_with_numarg1(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                               unsigned char *flags);
int ktr_dec_byte_vproc(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags);
int ktr_dec_short_vproc(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags);

// What a shape decoder takes from a message: the index bytes in front of
// the value and the value's width; the stride of one array element (the
// item's whole size for a plain item). False for a decoder of another kind.
struct KtrShape {
    LeafDecoder decoder;
    const char *name;
    unsigned index_bytes;
    unsigned width;
    unsigned stride;
};
const KtrShape *ktr_shape_of(LeafDecoder d);

// Bus-link hook of the data7 member (type 42) and of the link table entries
// (type 178): the Engineering Setup tree keeps the tables; see
// engsetup/menu_engsetup_v03h06.cc.
int ktr_dec_buslink_intlink_tally(unsigned type, unsigned swr, unsigned a2, unsigned a3, unsigned a4, unsigned a5,
                                  unsigned a6, unsigned a7, unsigned a8);
