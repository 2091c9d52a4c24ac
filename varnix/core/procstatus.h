// Processor states as the panel reports them.
#pragma once

// Processor number 1-6 and the reported byte: 0 when the state changed,
// -1 otherwise (or when the processor is not part of this panel's system).
int pnl_dec_procstatus_tally(int proc, unsigned char status);
// Forgets the reported states (the panel link has gone).
void procstatus_reset();
