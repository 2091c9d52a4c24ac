// Transfers on a processor (switcher CPU or effects processor) by FTP.
#pragma once

#include "tolm/core/tolm_types.h"
#include "tolm/ftp/ftp_session.h"

int exec_ktrvqe_transfer(TlmChild *entry, TlmQueueRecord *rec, TlmFtpInfo *info);
